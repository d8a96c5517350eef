#pragma once
#include "framework/QVModalWindow.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class QVCheckBox;
class QVDateField;
class QVListButton;
class QVObjTABRIAZ;
class QVSendInfoRecord;
class QVTextField;
struct FaxDispatchRequest;

// The fax sending window: the fax number, a deferred send date and time, six lines of cover text, a
// reference, a cover file of the fax folder and one option. Esegui writes them as the sending
// record into the information file beside the printed text in the fax folder, where the outside
// fax product picks both up; Annulla removes the printed text so that nothing is sent.
class QVWFileList : public QVModalWindow {
public:
    static constexpr int DateId = 1;
    static constexpr int FaxNumberId = 3;
    static constexpr int EseguiCommand = 20054;
    static constexpr int AnnullaCommand = 20005;
    static constexpr int SentHook = 123;

    // baseName: the printed text's name without folder and extension; the unnamed byte is not used.
    QVWFileList(CWindow* parent, const std::string& faxNumber, const std::string& baseName,
                const std::string& line2, char, const std::string& cover, const std::string& partyCode);
    ~QVWFileList() override;

    void DoCommand(int id, long argument) override;
    void ClearForm();
    // Fills the cover list from the fax folder; false when the folder cannot be read.
    bool FillCoverList();

    // The print engine opens this window after a print to the fax target.
    static void InstallAsFaxDispatch();
    static void OpenForPrint(const FaxDispatchRequest& request);

    QVTextField& FaxNumber() const { return *faxNumber_; }
    QVDateField& SendDate() const { return *date_; }
    QVTextField& SendTime() const { return *time_; }
    QVTextField& Line(int n) const { return *lines_[n]; }
    QVTextField& Reference() const { return *reference_; }
    QVListButton& Covers() const { return *covers_; }
    QVCheckBox& Option() const { return *option_; }
    // The fax folder's file of the printed text with this extension.
    std::string FaxFile(const char* extension) const;

protected:
    // The fields as typed, for the sending record.
    void TakeFields(QVSendInfoRecord& record, bool printRun, bool flagA, bool flagB) const;
    QVTextField* AddLine(float row);
    QVTextField* faxNumber_ = nullptr;
    QVDateField* date_ = nullptr;
    QVTextField* time_ = nullptr;
    std::array<QVTextField*, 6> lines_{};
    QVTextField* reference_ = nullptr;
    QVListButton* covers_ = nullptr;
    QVCheckBox* option_ = nullptr;
    CView* extendedSearch_ = nullptr;

private:
    void Send();
    void RemovePrintedText() const;

    std::string baseName_;
    std::string preselected_;
    std::unique_ptr<QVObjTABRIAZ> contacts_;
};
