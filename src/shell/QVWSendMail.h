#pragma once
#include "framework/QVModalWindow.h"

#include <array>
#include <memory>
#include <string>

class QVCheckBox;
class QVListButton;
class QVObjTABRIAZ;
class QVTextField;

// The e-mail sending dialog. Operator mode: the user's own address, a subject, two options and the
// layout file, returned in the sending record to a document print run. Recipient mode: the
// recipient (helped by the contact persons of the customer or supplier), the subject, the layout and
// the formats of the document to attach, written as an attachment list and optionally compressed
// into one ZIP file. Direct sending: recipient mode without the layout list, handed to the mail
// client at once.
class QVWSendMail : public QVModalWindow {
public:
    static constexpr int RecipientId = 5;
    static constexpr int CompressId = 100;
    static constexpr int EseguiCommand = 20054;
    static constexpr int AnnullaCommand = 20005;
    static constexpr int RecipientSize = 257;
    static constexpr const char* OperatorFileName = "QVWmailOP";
    static constexpr const char* CopyFileName = "QVWmail1";
    static constexpr const char* ArchiveName = "DOCUM.ZIP";

    enum Format { WordPad, Paint, WordProcessor, Spreadsheet, Viewer, Sound, FormatCount };

    // recipient: the caller's buffer of RecipientSize bytes, read and written back.
    QVWSendMail(CWindow* parent, bool layoutList, const std::string& layout, bool recipientMode,
                const std::string& partyCode, char* recipient, bool attachmentOptions);
    ~QVWSendMail() override;

    // The caller's sending record (QVSendInfoRecord::Size bytes) and its confirmed flag, set to 0.
    void SetResultBuffer(char* record, char* confirmed);
    void ClearForm();
    bool FillLayoutList();
    void DoCommand(int id, long argument) override;

    // The extension of a format under the office suite ('S', 'O', 'F' or other) and its newer-format
    // switch.
    static std::string Extension(Format format, char suite, bool newer);
    // Whether documents are attached as PDF: the layout list then offers only "*.src" files.
    static void SetPdfAttachments(bool on);
    // The per-user work files and the attachment list of a document base name.
    static std::string UserFile(const std::string& name);
    static std::string ListFile(const std::string& baseName);

    // Set by the caller after construction.
    std::array<bool, 4> newerFormat{};  // WordPad, Paint, word processor, spreadsheet
    std::string pdfFolder;
    std::string secondPdfFolder;
    std::string copyAddress;

    QVTextField* OperatorField() const { return operator_; }
    QVTextField* RecipientField() const { return recipientField_; }
    QVTextField& Subject() const { return *subject_; }
    QVCheckBox* OptionA() const { return optionA_; }
    QVCheckBox* OptionB() const { return optionB_; }
    QVListButton* Layouts() const { return layouts_; }
    QVCheckBox* FormatBox(Format format) const { return formats_[format]; }
    QVCheckBox* PdfBox() const { return pdf_; }
    QVCheckBox* SecondPdfBox() const { return secondPdf_; }
    QVCheckBox* CompressBox() const { return compress_; }
    QVCheckBox* CopyBox() const { return copy_; }

private:
    void BuildOperatorForm();
    void BuildRecipientForm();
    void BuildOptions();
    void ConfirmCompression();
    bool AnyFormatChecked() const;
    void Send();
    std::string AttachmentText() const;
    std::string ChosenLayout() const;
    bool WriteAttachments(std::string& attachments, bool& compressed);
    void SendDirectly(const std::string& attachments, bool compressed);
    std::string BaseName() const;
    std::string SecondBaseName() const;
    static bool Checked(const QVCheckBox* box);

    bool layoutList_;
    bool recipientMode_;
    bool options_;
    std::string preselected_;
    char* recipient_;
    char* record_ = nullptr;
    char* confirmed_ = nullptr;
    std::unique_ptr<QVObjTABRIAZ> contacts_;
    QVTextField* operator_ = nullptr;
    QVTextField* recipientField_ = nullptr;
    QVTextField* subject_ = nullptr;
    QVCheckBox* optionA_ = nullptr;
    QVCheckBox* optionB_ = nullptr;
    QVListButton* layouts_ = nullptr;
    std::array<QVCheckBox*, FormatCount> formats_{};
    QVCheckBox* pdf_ = nullptr;
    QVCheckBox* secondPdf_ = nullptr;
    QVCheckBox* compress_ = nullptr;
    QVCheckBox* copy_ = nullptr;
};
