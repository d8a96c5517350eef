#include "QVWFileList.h"

#include "Bell.h"
#include "ContactLookup.h"
#include "FaxFolderFiles.h"
#include "RegularFile.h"
#include "admin/QVSendInfoRecord.h"
#include "admin/TextFunctions.h"
#include "appstate/CompanyParameters.h"
#include "db/MessageCatalogue.h"
#include "db/RecordSettings.h"
#include "framework/CustomisationHooks.h"
#include "framework/MessageFunctions.h"
#include "framework/QVButtonAnnulla.h"
#include "framework/QVButtonCercaPlus.h"
#include "framework/QVButtonEsegui.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCharRect.h"
#include "framework/QVCheckBox.h"
#include "framework/QVDateField.h"
#include "framework/QVLabel.h"
#include "framework/QVListButton.h"
#include "framework/QVTextField.h"
#include "framework/QVWindow.h"
#include "partners/QVObjTABRIAZ.h"
#include "print/DocumentReportCollector.h"
#include "print/PrintContext.h"
#include "print/PrintOutputs.h"
#include "CDesktop.h"

#include <cstdio>

namespace {
constexpr long DialogAttributes = 2066;
constexpr int FailedMessage = 65251;
constexpr size_t MaxPreselected = 31;

std::string Text(int number) { return GetMessageText(static_cast<unsigned short>(number)); }

std::string FaxFolder() { return PrintState().spoolFolder; }

// Whether the printed text is a graphical document whose PDF the collector is to deliver.
DocumentReportCollector* PendingPdf() {
    DocumentReportCollector* collector = DocumentReportCollector::Current();
    return collector && collector->IsPdfPending() ? collector : nullptr;
}
}

QVWFileList::QVWFileList(CWindow* parent, const std::string& faxNumber, const std::string& baseName,
                         const std::string& line2, char, const std::string& cover, const std::string& partyCode)
    : QVModalWindow(parent, QVCharRect(1, 4, 80, 25), Text(22370), DialogAttributes),
      baseName_(baseName), preselected_(cover.substr(0, MaxPreselected)) {
    contacts_ = ContactLookup::ForParty(partyCode);
    SetLayoutInProgress(true);
    new QVLabel(this, QVCharPoint(3, 2), Text(22371));
    faxNumber_ = new QVTextField(this, QVCharPoint(16, 2), 20, std::string(20, '9'));
    faxNumber_->SetId(FaxNumberId);
    faxNumber_->SetSearchObject(contacts_.get());
    faxNumber_->SetText(faxNumber);
    new QVLabel(this, QVCharPoint(39, 2), Text(22372));
    date_ = new QVDateField(this, QVCharPoint(51, 2), 10, true);
    date_->SetId(DateId);
    new QVLabel(this, QVCharPoint(63, 2), Text(22373));
    time_ = new QVTextField(this, QVCharPoint(73, 2), 5, "99:99");
    new QVLabel(this, QVCharPoint(3, 4), Text(22374));
    lines_[0] = AddLine(4);
    new QVLabel(this, QVCharPoint(3, 6), Text(22375));
    lines_[1] = AddLine(6);
    lines_[1]->SetText(line2);
    new QVLabel(this, QVCharPoint(3, 8), Text(22376));
    for (int n = 2; n < 6; ++n) lines_[n] = AddLine(static_cast<float>(8 + (n - 2) * 2));
    new QVLabel(this, QVCharPoint(3, 16), Text(22377));
    reference_ = new QVTextField(this, QVCharPoint(20, 16), 12, std::string(12, 'X'));
    new QVLabel(this, QVCharPoint(35, 16), Text(22380));
    covers_ = new QVListButton(this, QVCharRect(43, 16, 60, 22), {}, -1);
    option_ = new QVCheckBox(this, QVCharRect(63, 4, 73, 5), Text(22378), 0);
    if (GraphicalReports) option_->Disable();
    new QVButtonEsegui(this, QVCharRect(1, 18, 11, 20));
    extendedSearch_ = new QVButtonCercaPlus(this, QVCharRect(12, 18, 22, 20));
    new QVButtonAnnulla(this, QVCharRect(68, 18, 78, 20));
    SetLayoutInProgress(false);
    ClearForm();
    SetCurrentField(faxNumber_);
    FocusCurrentField();
    if (PendingPdf()) covers_->Disable();
    else FillCoverList();
}

QVWFileList::~QVWFileList() = default;

QVTextField* QVWFileList::AddLine(float row) {
    return new QVTextField(this, QVCharPoint(20, row), 40, std::string(40, 'X'));
}

void QVWFileList::ClearForm() {
    date_->SetText("  /  /    ");
    time_->SetText("  :  ");
    for (int n : {0, 2, 3, 4, 5}) lines_[n]->SetText("");
    reference_->SetText("");
    ContactLookup::Offer(*contacts_, false);
}

bool QVWFileList::FillCoverList() { return FaxFolderFiles::Fill(*covers_, FaxFolder(), false, preselected_); }

std::string QVWFileList::FaxFile(const char* extension) const {
    return FaxFolder() + "/" + baseName_ + extension;
}

void QVWFileList::RemovePrintedText() const {
    if (!baseName_.empty()) std::remove(FaxFile(".txt").c_str());
}

void QVWFileList::TakeFields(QVSendInfoRecord& record, bool printRun, bool flagA, bool flagB) const {
    QVSendInfoRecord::FaxFields fields;
    fields.faxNumber = TrimmedRight(faxNumber_->GetText());
    fields.sendDate = date_->GetDate();
    fields.sendTime = time_->GetText();
    for (int n = 0; n < 6; ++n) fields.lines[n] = lines_[n]->GetText();
    fields.coverFile = FaxFolderFiles::Chosen(*covers_);
    fields.senderCode = CompanyParameters::Current().FaxCoverPage;
    fields.reference = reference_->GetText();
    fields.option = option_->GetValue() != 0;
    fields.flagA = flagA;
    fields.flagB = flagB;
    record = printRun ? QVSendInfoRecord::ForPrintRun(fields) : QVSendInfoRecord::ForFaxWindow(fields);
}

void QVWFileList::DoCommand(int id, long) {
    switch (id) {
    case DateId:
        if (!date_->Validate()) {
            Bell::Ring();
            SetCurrentField(date_);
        }
        return;
    case AnnullaCommand:
        RemovePrintedText();
        Close();
        return;
    case EseguiCommand: Send(); return;
    default: return;
    }
}

// The information file is written beside its final name and renamed into place, so that the fax
// product watching the folder never reads half a record.
void QVWFileList::Send() {
    if (Trimmed(faxNumber_->GetText()).empty()) {
        Bell::Ring();
        SetCurrentField(faxNumber_);
        FocusCurrentField();
        return;
    }
    QVSendInfoRecord record;
    TakeFields(record, false, false, false);
    if (DocumentReportCollector* collector = PendingPdf()) {
        collector->SetPdfPending(false);
        RemovePrintedText();
        collector->CopyPdf(FaxFile(".pdf"));
    }
    const std::string line = std::string(record.Data(), QVSendInfoRecord::Length) + "\n";
    if (baseName_.empty() || RegularFile::Replace(FaxFile(".inf"), line, 0644) != 0)
        ShowMessage(this, Text(FailedMessage).c_str(), FaxFile(".inf").c_str());
    std::vector<char> name(baseName_.begin(), baseName_.end());
    name.push_back('\0');
    HookSaveObject(name.data(), SentHook);
    Close();
}

void QVWFileList::OpenForPrint(const FaxDispatchRequest& request) {
    CDesktop::RunModal(new QVWFileList(request.parent, request.number, request.spoolNumber, request.recipient, 0,
                                       request.formName, ""));
}

void QVWFileList::InstallAsFaxDispatch() { PrintOutputLinks().openFaxDispatch = &QVWFileList::OpenForPrint; }
