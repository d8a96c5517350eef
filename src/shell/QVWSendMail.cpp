#include "QVWSendMail.h"

#include "AttachmentArchive.h"
#include "Bell.h"
#include "ContactLookup.h"
#include "FaxFolderFiles.h"
#include "RegularFile.h"
#include "admin/QVSendInfoRecord.h"
#include "admin/TextFunctions.h"
#include "appstate/CompanyParameters.h"
#include "db/MessageCatalogue.h"
#include "framework/FolderServices.h"
#include "framework/LaunchOptions.h"
#include "framework/MailBridge.h"
#include "framework/MessageFunctions.h"
#include "framework/QVButtonAnnulla.h"
#include "framework/QVButtonCercaPlus.h"
#include "framework/QVButtonEsegui.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCharRect.h"
#include "framework/QVCheckBox.h"
#include "framework/QVGroupFrame.h"
#include "framework/QVLabel.h"
#include "framework/QVListButton.h"
#include "framework/QVTextField.h"
#include "partners/QVObjTABRIAZ.h"
#include "print/PrintContext.h"

#include <cstdio>
#include <cstring>
#include <fstream>

namespace {
constexpr long DialogAttributes = 2066;
constexpr long AddressAttributes = 8328;
constexpr long SubjectAttributes = 8320;
constexpr size_t MaxPreselected = 31;
constexpr int BodyMessage = 7605;
constexpr int ArchiveFailedMessage = 65252;
constexpr int WriteFailedMessage = 65253;

bool& PdfAttachments() {
    static bool on = false;
    return on;
}

std::string Text(int number) { return GetMessageText(static_cast<unsigned short>(number)); }

char SuiteLetter() {
    if (LotusSuiteSwitch) return 'S';
    if (StarSuiteSwitch) return 'O';
    if (OpenOfficeSuiteSwitch) return 'F';
    return ' ';
}

std::string FirstLine(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    return line;
}

bool WriteLine(const std::string& path, const std::string& line) {
    return RegularFile::Replace(path, line + "\r\n", 0600) == 0;
}

// "%s%c%-8.8s.%s;" of a folder, the base name and the extension.
std::string AttachmentPath(const std::string& folder, const std::string& base, const std::string& extension) {
    char name[16];
    std::snprintf(name, sizeof name, "%-8.8s", base.c_str());
    return folder + "/" + name + "." + extension + ";";
}
}

void QVWSendMail::SetPdfAttachments(bool on) { PdfAttachments() = on; }

std::string QVWSendMail::UserFile(const std::string& name) {
    char folder[1024] = {};
    return GetUserDataFolder(folder, sizeof folder) ? std::string(folder) + name : name;
}

std::string QVWSendMail::ListFile(const std::string& baseName) {
    char name[16];
    std::snprintf(name, sizeof name, "%-8.8s", baseName.c_str());
    return UserFile(name);
}

std::string QVWSendMail::Extension(Format format, char suite, bool newer) {
    switch (format) {
    case WordPad: return newer ? "RTF" : "WRI";
    case Paint: return newer ? "BMP" : "PCX";
    case WordProcessor:
        if (suite == 'S') return "LWP";
        if (suite == 'O') return "SDW";
        if (suite == 'F') return newer ? "ODT" : "SXW";
        return newer ? "DOCX" : "DOC";
    case Spreadsheet:
        if (suite == 'S') return "123";
        if (suite == 'O') return "SDC";
        if (suite == 'F') return newer ? "ODS" : "SXC";
        return newer ? "XLSX" : "XLS";
    case Viewer: return "TIF";
    case Sound: return "WAV";
    default: return "";
    }
}

QVWSendMail::QVWSendMail(CWindow* parent, bool layoutList, const std::string& layout, bool recipientMode,
                         const std::string& partyCode, char* recipient, bool attachmentOptions)
    : QVModalWindow(parent, QVCharRect(1, 4, 80, 16), Text(34600), DialogAttributes), layoutList_(layoutList),
      recipientMode_(recipientMode), options_(recipientMode && attachmentOptions),
      preselected_(layout.substr(0, MaxPreselected)), recipient_(recipient) {
    SetLayoutInProgress(true);
    if (recipientMode_) BuildRecipientForm();
    else BuildOperatorForm();
    if (options_) BuildOptions();
    new QVButtonEsegui(this, QVCharRect(1, 9, 11, 11));
    new QVButtonAnnulla(this, QVCharRect(68, 9, 78, 11));
    if (recipientMode_) {
        new QVButtonCercaPlus(this, QVCharRect(12, 9, 22, 11));
        contacts_ = ContactLookup::ForParty(partyCode);
        recipientField_->SetSearchObject(contacts_.get());
    }
    SetLayoutInProgress(false);
    ClearForm();
    if (layouts_) FillLayoutList();
    SetCurrentField(recipientMode_ ? recipientField_ : operator_);
    FocusCurrentField();
}

QVWSendMail::~QVWSendMail() = default;

void QVWSendMail::BuildOperatorForm() {
    new QVLabel(this, QVCharPoint(3, 2), "EMail Operatore");
    operator_ = new QVTextField(this, QVCharPoint(20, 2), 40, std::string(64, 'X'), AddressAttributes);
    operator_->SetText(FirstLine(UserFile(OperatorFileName)));
    new QVLabel(this, QVCharPoint(3, 4), Text(34601));
    subject_ = new QVTextField(this, QVCharPoint(20, 4), 40, std::string(40, 'X'), SubjectAttributes);
    optionA_ = new QVCheckBox(this, QVCharRect(19.5f, 5.5f, 41, 6.5f), Text(34602), 1);
    optionB_ = new QVCheckBox(this, QVCharRect(45, 5.5f, 70, 6.5f), Text(34603), 1);
    new QVLabel(this, QVCharPoint(3, 7), Text(22380));
    layouts_ = new QVListButton(this, QVCharRect(20, 7, 35, 11), {}, -1);
}

void QVWSendMail::BuildRecipientForm() {
    new QVLabel(this, QVCharPoint(3, 2), "EMail");
    recipientField_ = new QVTextField(this, QVCharPoint(20, 2), 40, std::string(256, 'X'), AddressAttributes);
    recipientField_->SetId(RecipientId);
    char initial[RecipientSize] = {};
    std::snprintf(initial, sizeof initial, "%-255.255s", recipient_ ? recipient_ : "");
    recipientField_->SetText(TrimmedRight(initial));
    new QVLabel(this, QVCharPoint(3, 4), Text(34601));
    subject_ = new QVTextField(this, QVCharPoint(20, 4), 40, std::string(40, 'X'), SubjectAttributes);
    if (layoutList_) {
        new QVLabel(this, QVCharPoint(3, 6), Text(22380));
        layouts_ = new QVListButton(this, QVCharRect(20, 6, 35, 11), {}, -1);
    }
}

void QVWSendMail::BuildOptions() {
    const char suite = SuiteLetter();
    const int suiteOffset = suite == 'S' ? 1 : suite == 'O' ? 2 : suite == 'F' ? 3 : 0;
    new QVLabel(this, QVCharPoint(37.5f, 5.5f), Text(7611));
    new QVGroupFrame(this, QVCharRect(37.5f, 6.5f, 67, layoutList_ ? 10.5f : 11));
    formats_[WordPad] = new QVCheckBox(this, QVCharRect(38, 7, 46, 8), "WordPad", 0);
    formats_[Paint] = new QVCheckBox(this, QVCharRect(38, 8, 46, 9), "Paint", 0);
    formats_[WordProcessor] = new QVCheckBox(this, QVCharRect(48, 7, 56, 8), Text(7612 + suiteOffset), 0);
    formats_[Spreadsheet] = new QVCheckBox(this, QVCharRect(48, 8, 56, 9), Text(7616 + suiteOffset), 0);
    formats_[Viewer] = new QVCheckBox(this, QVCharRect(58, 7, 66, 8), "Viewer", 0);
    formats_[Sound] = new QVCheckBox(this, QVCharRect(58, 8, 66, 9), "Suono", 0);
    if (layoutList_) {
        compress_ = new QVCheckBox(this, QVCharRect(38, 9, 65, 10), Text(7622), 0);
    } else {
        pdf_ = new QVCheckBox(this, QVCharRect(38, 9, 46, 10), "PDF", 0);
        secondPdf_ = new QVCheckBox(this, QVCharRect(48, 9, 56, 10), Text(7621), 0);
        compress_ = new QVCheckBox(this, QVCharRect(38, 10, 65, 11), Text(7622), 0);
        copy_ = new QVCheckBox(this, QVCharRect(61, 2, 70, 3), Text(7620), 0);
    }
    compress_->SetId(CompressId);
}

void QVWSendMail::SetResultBuffer(char* record, char* confirmed) {
    record_ = record;
    confirmed_ = confirmed;
    if (confirmed_) *confirmed_ = 0;
}

void QVWSendMail::ClearForm() {
    subject_->SetText("");
    if (contacts_) ContactLookup::Offer(*contacts_, true);
    newerFormat.fill(false);
}

bool QVWSendMail::FillLayoutList() {
    return FaxFolderFiles::Fill(*layouts_, PrintState().spoolFolder, PdfAttachments(), preselected_);
}

bool QVWSendMail::Checked(const QVCheckBox* box) { return box && box->IsEnabled() && box->GetValue() != 0; }

bool QVWSendMail::AnyFormatChecked() const {
    for (const QVCheckBox* box : formats_)
        if (Checked(box)) return true;
    return Checked(pdf_) || Checked(secondPdf_);
}

void QVWSendMail::ConfirmCompression() {
    if (!compress_ || compress_->GetValue() == 0) return;
    if (AnyFormatChecked()) Bell::Ring();
    else compress_->SetValue(0);
}

void QVWSendMail::DoCommand(int id, long) {
    switch (id) {
    case RecipientId:
        if (recipient_) std::snprintf(recipient_, RecipientSize, "%s", TrimmedRight(recipientField_->GetText()).c_str());
        return;
    case CompressId: ConfirmCompression(); return;
    case AnnullaCommand:
        if (confirmed_) *confirmed_ = 0;
        Close();
        return;
    case EseguiCommand: Send(); return;
    default: return;
    }
}

std::string QVWSendMail::BaseName() const {
    return record_ ? std::string(record_ + QVSendInfoRecord::BaseNameAt, 8) : std::string(8, ' ');
}

std::string QVWSendMail::SecondBaseName() const {
    return record_ ? std::string(record_ + QVSendInfoRecord::SenderCodeAt, 8) : std::string(8, ' ');
}

std::string QVWSendMail::ChosenLayout() const { return layouts_ ? FaxFolderFiles::Chosen(*layouts_) : ""; }

std::string QVWSendMail::AttachmentText() const {
    const std::string folder = CompanyParameters::Current().OfficeFilesFolder;
    const char suite = SuiteLetter();
    std::string text;
    for (int format = 0; format < FormatCount; ++format) {
        if (!Checked(formats_[format])) continue;
        const bool newer = format < static_cast<int>(newerFormat.size()) && newerFormat[format];
        text += AttachmentPath(folder, BaseName(), Extension(static_cast<Format>(format), suite, newer));
    }
    if (!layoutList_) {
        if (Checked(pdf_)) text += AttachmentPath(pdfFolder, BaseName(), "PDF");
        if (Checked(secondPdf_)) text += AttachmentPath(secondPdfFolder, SecondBaseName(), "PDF");
    }
    return text;
}

// Writes the attachment list and, when asked, the archive of the attachments. An archive that was
// not made is reported; the record then keeps the uncompressed list.
bool QVWSendMail::WriteAttachments(std::string& attachments, bool& compressed) {
    const std::string listFile = ListFile(BaseName());
    std::remove(listFile.c_str());
    attachments = AttachmentText();
    compressed = false;
    if (Trimmed(attachments).empty()) return false;
    attachments.pop_back();  // the last ";"
    if (!WriteLine(listFile, attachments)) {
        ShowMessage(this, Text(WriteFailedMessage).c_str(), listFile.c_str());
        return false;
    }
    if (!Checked(compress_) || !AnyFormatChecked()) return true;
    const std::string archive = listFile + ".ZIP";
    char name[16];
    std::snprintf(name, sizeof name, "%-8.8s", BaseName().c_str());
    const std::string target = CompanyParameters::Current().OfficeFilesFolder + "/" + name + ".ZIP";
    if (!AttachmentArchive::ZipFiles(listFile) || !CopyDiskFile(archive.c_str(), target.c_str(), true)) {
        std::remove(archive.c_str());
        ShowMessage(this, Text(ArchiveFailedMessage).c_str());
        return true;
    }
    std::remove(archive.c_str());
    compressed = true;
    attachments = target;
    WriteLine(listFile, target + ";");
    return true;
}

void QVWSendMail::SendDirectly(const std::string& attachments, bool compressed) {
    std::remove(ListFile(BaseName()).c_str());
    std::string recipients = recipient_ ? recipient_ : "";
    const std::string copyFile = UserFile(CopyFileName);
    if (copy_ && Checked(copy_)) {
        recipients = TrimmedRight(recipients);
        if (!Trimmed(copyAddress).empty()) recipients += "," + copyAddress;
        WriteLine(copyFile, "S");
    } else {
        std::remove(copyFile.c_str());
    }
    recipients = TrimmedRight(recipients);
    char subject[48];
    std::snprintf(subject, sizeof subject, "%40.40s", subject_->GetText().c_str());
    const std::string body = Text(BodyMessage);
    SendMapiMail(TrimmedRight(subject).c_str(), recipients.c_str(), attachments.c_str(),
                 compressed ? ArchiveName : "", body.c_str(), true);
    if (!compressed && !attachments.empty() && attachments.find(';') == std::string::npos)
        std::remove(attachments.c_str());
}

void QVWSendMail::Send() {
    if (operator_) WriteLine(UserFile(OperatorFileName), TrimmedRight(operator_->GetText()));
    const QVSendInfoRecord caller =
        record_ ? QVSendInfoRecord::FromBuffer(record_) : QVSendInfoRecord();
    QVSendInfoRecord::MailFields fields;
    fields.subject = subject_->GetText();
    fields.flagA = !recipientMode_ && Checked(optionA_);
    fields.flagB = !recipientMode_ && Checked(optionB_);
    if (layoutList_) fields.layoutFile = ChosenLayout();
    if (options_) {
        std::string attachments;
        bool compressed = false;
        fields.listFileWritten = WriteAttachments(attachments, compressed);
        fields.compressed = compressed;
        if (!layoutList_) SendDirectly(attachments, compressed);
    }
    if (record_) QVSendInfoRecord::ForMail(fields, caller).CopyTo(record_);
    if (confirmed_) *confirmed_ = 1;
    Close();
}
