#include "QVWIbanAlignmentRequest.h"

#include "IbanAlignmentFiles.h"

#include "admin/QVObjDITTE.h"
#include "appstate/ApplicationState.h"
#include "coretables/QVObjBANCHE.h"
#include "coretables/QVObjPIACON.h"
#include "db/QVDbase.h"
#include "framework/MessageFunctions.h"
#include "framework/QVButton.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCharRect.h"
#include "framework/QVDateField.h"
#include "framework/QVGroupFrame.h"
#include "framework/QVLabel.h"
#include "framework/QVLookupButton.h"
#include "framework/QVRadioButton.h"
#include "framework/QVTextField.h"
#include "kit/FileDialog.h"
#include "print/QVPrintJob.h"
#include "receivables/QVObjCLIFOIban.h"
#include "vat/QVObjCLIFO.h"

#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

constexpr const char* Title = "Creazione File Allineamento IBAN";
constexpr const char* LogHeading = "Codici NON INVIATI per richiesta allineamento";
constexpr const char* LogColumns =
    "Identificativo---------------------------------------------------------- Errori----------------------------------------";

std::string Trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') == std::string::npos ? 0 : text.find_last_not_of(' ') + 1);
    return text;
}

// "AL" and the local date and time of the run to the second.
std::string SupportName() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char name[21];
    std::strftime(name, sizeof name, "AL%Y%m%d%H%M%S", &local);
    return name;
}

}  // namespace

QVWIbanAlignmentRequest::QVWIbanAlignmentRequest(bool numericAccounts, int accountWidth)
    : RowFormWindow(QVCharRect(0, 1, 79, 21)), numericAccounts_(numericAccounts),
      accountWidth_(accountWidth > 0 && accountWidth <= 10 ? accountWidth : 10) {
    SetWindowCursor(this, 4);
    ApplicationState& state = ApplicationState::Current();
    QVDbase* company = state.CompanyConnection();
    AddTab("Generali");
    banks_ = std::make_unique<QVObjBANCHE>(company, state.CommonConnection(), numericAccounts_, accountWidth_, false);
    request_ = std::make_unique<QVObjCLIFOIban>(company);
    company_ = std::make_unique<QVObjDITTE>(state.CommonConnection());
    if (!company_->FindByCode(state.CompanyCode().c_str())) company_->ClearRecord();
    partners_ = std::make_unique<QVObjCLIFO>(company, "", numericAccounts_, accountWidth_, false);
    accounts_ = std::make_unique<QVObjPIACON>(company, numericAccounts_, accountWidth_, "A", false);
    request_->SetCompany(company_.get());
    request_->SetLookupRecords(accounts_.get(), nullptr);

    const float w = static_cast<float>(accountWidth_);
    AddToPage(0, new QVLabel(this, QVCharPoint(2, 3), "Banca"));
    bank_ = new QVTextField(this, QVCharPoint(14, 3), w, banks_->GetKeyMask(0));
    AddToPage(0, bank_);
    bank_->SetId(BankId);
    bank_->SetSearchObject(banks_.get());
    bank_->SetHelpText("Inserire il sottoconto della banca di allineamento");
    AddToPage(0, new QVLookupButton(this, QVCharRect(w + 15, 3, w + 16, 4), bank_, bank_, 0, 0));
    const float bankWidth = 57 - w > 50 ? 50 : 57 - w;
    bankDescription_ = new QVTextField(this, QVCharPoint(w + 19, 3), bankWidth, std::string(50, 'X'));
    AddToPage(0, bankDescription_);
    bankDescription_->Disable();

    AddToPage(0, new QVGroupFrame(this, QVCharRect(1, 5, 78, 9.4f)));
    const char* kinds[3] = {"Cli.", "For.", "Tutti"};
    for (int i = 0; i < 3; ++i) {
        const float top = 6 + static_cast<float>(i);
        radios_[i] = new QVRadioButton(this, QVCharRect(2, top, 8, top + 1), kinds[i], i == 1 ? 1 : 0);
        radios_[i]->SetId(CustomersId + i);
        AddToPage(0, radios_[i]);
    }
    from_ = AddCodeRange(6, 60002, FromId, 60003, fromDescription_);
    to_ = AddCodeRange(8, 60004, ToId, 60005, toDescription_);
    const char* states[2] = {"Solo Attivi", "Tutti"};
    for (int i = 0; i < 2; ++i) {
        const float top = 11 + static_cast<float>(i);
        radios_[3 + i] = new QVRadioButton(this, QVCharRect(2, top, 8, top + 1), states[i], i == 0 ? 1 : 0);
        radios_[3 + i]->SetId(ActiveOnlyId + i);
        AddToPage(0, radios_[3 + i]);
    }
    AddToPage(0, new QVLabel(this, QVCharPoint(42, 11), "Data di presentazione"));
    date_ = new QVDateField(this, QVCharPoint(66, 11), 10, true);
    AddToPage(0, date_);
    date_->SetId(DateId);
    date_->SetHelpText("Inserire la data di presentazione della richiesta");
    BuildRunButtonRow(16, bank_);

    ResetForm();
    SetLayoutInProgress(false);
    AttachPagePanel(0, bank_);
    SetCurrentField(bank_);
    Show();
    SetWindowCursor(this, 0);
}

QVWIbanAlignmentRequest::~QVWIbanAlignmentRequest() = default;

QVTextField* QVWIbanAlignmentRequest::AddCodeRange(float row, int label, int id, int help, QVTextField*& description) {
    const float w = static_cast<float>(accountWidth_);
    const float d = 52 - w > 50 ? 50 : 52 - w;
    AddToPage(0, new QVLabel(this, QVCharPoint(10, row), Text(label)));
    auto* field = new QVTextField(this, QVCharPoint(14, row), w, partners_->GetKeyMask(1));
    AddToPage(0, field);
    field->SetId(id);
    field->SetSearchObject(partners_.get());
    field->SetHelpText(Text(help));
    AddToPage(0, new QVLookupButton(this, QVCharRect(w + 15, row, w + 16, row + 1), field, field, 1, 0));
    description = new QVTextField(this, QVCharPoint(w + 19, row), d, std::string(50, 'X'));
    AddToPage(0, description);
    description->Disable();
    AddToPage(0, new QVLookupButton(this, QVCharRect(w + d + 20, row, w + d + 21, row + 1), field, description, 0, 1));
    return field;
}

QVRadioButton* QVWIbanAlignmentRequest::Button(int id) const {
    return id >= CustomersId && id <= AllStatesId ? radios_[id - CustomersId] : nullptr;
}

void QVWIbanAlignmentRequest::ResetForm() {
    QVWindow::ResetForm();
    SetModeText(StandardText(3));
    SetTitle(Title);
    ForgetBank();
    banks_->ClearRecord();
    request_->ClearRecord();
    for (int i = 0; i < 3; ++i) radios_[i]->SetValue(i == 1 ? 1 : 0);
    bank_->SetText(banks_->Accounts().NormalizeAccount(banks_->SOTTOCONTO));
    bankDescription_->SetText("");
    date_->SetDate(ApplicationState::Current().Today());
    for (QVTextField* field : {from_, to_, fromDescription_, toDescription_}) field->SetText("");
    for (QVTextField* field : {from_, to_})
        if (!field->IsEnabled()) field->Enable();
}

// Esegui never runs with a bank other than the one shown: it waits for an accepted bank again.
void QVWIbanAlignmentRequest::ForgetBank() {
    abi_[0] = '\0';
    RunButton()->Disable();
}

void QVWIbanAlignmentRequest::DoCommand(int id, long argument) {
    switch (id) {
    case BankId:
        BankLeft();
        return;
    case FromId:
        CodeLeft(from_, fromDescription_, false);
        return;
    case ToId:
        CodeLeft(to_, toDescription_, true);
        return;
    case DateId:
        DateLeft();
        return;
    case CustomersId:
    case SuppliersId:
    case BothKindsId:
    case ActiveOnlyId:
    case AllStatesId:
        RadioChosen(id);
        return;
    case 20006:
        Close();
        return;
    case RunCommand:
        SetWindowCursor(this, 4);
        cancelled_ = false;
        CreateRequest();
        SetWindowCursor(this, 0);
        return;
    default:
        RowFormWindow::DoCommand(id, argument);
    }
}

void QVWIbanAlignmentRequest::BankLeft() {
    QVObjPIACON& chart = banks_->Accounts();
    const std::string typed = bank_->GetText();
    ForgetBank();
    if (chart.IsEmptyAccount(typed.c_str())) {
        ShowMessage(this, "", "Inserire il codice sottoconto!", "");
        bankDescription_->SetText("");
        FocusField(bank_);
        return;
    }
    const std::string normal = chart.NormalizeAccount(typed.c_str());
    bank_->SetText(normal);
    const std::string key = chart.AccountKey(normal.c_str());
    if (!banks_->FindByCode(key.c_str())) {
        ShowMessage(this, "", "Codice sottoconto inesistente!", "");
        FocusField(bank_);
        return;
    }
    if (std::strcmp(banks_->STATO, "N") == 0) {
        ShowMessage(this, "Il sottoconto scelto si", "riferisce ad una banca", "non attiva!");
        bankDescription_->SetText("");
        FocusField(bank_);
        return;
    }
    bankDescription_->SetText(Trimmed(banks_->AccountDescription));
    std::snprintf(abi_, sizeof abi_, "%5.5s", banks_->CODBANCA);
    RunButton()->Enable();
}

void QVWIbanAlignmentRequest::CodeLeft(QVTextField* field, QVTextField* description, bool to) {
    std::string code = field->GetText();
    if (partners_->IsCodeEmpty(code.c_str())) {
        description->SetText("");
        return;
    }
    char shown[64];
    std::snprintf(shown, sizeof shown, "%s", code.c_str());
    field->SetText(partners_->FormatCode(shown));
    code = field->GetText();
    const int refusal = !partners_->FindByCode(partners_->FormatCodeKey(code.c_str())) ? 60030
                        : radios_[0]->GetValue() && std::strcmp(partners_->TIPO, "C") != 0 ? 60031
                        : radios_[1]->GetValue() && std::strcmp(partners_->TIPO, "F") != 0 ? 60032
                                                                                             : 0;
    if (refusal != 0) {
        ShowMessage(this, "", Text(refusal).c_str(), "");
        description->SetText("");
        FocusField(field);
        return;
    }
    description->SetText(Trimmed(partners_->RAGIONESOC));
    if (to && from_->GetText() > to_->GetText()) {
        ShowMessage(this, Text(60033).c_str(), Text(60034).c_str(), "");
        FocusField(to_);
    }
}

void QVWIbanAlignmentRequest::DateLeft() {
    if (date_->IsBlank()) {
        ShowMessage(this, Text(19031).c_str(), Text(19032).c_str(), "");
        FocusField(date_);
    } else if (!date_->Validate()) {
        ShowMessage(this, "", Text(19033).c_str(), "");
        FocusField(date_);
    }
}

void QVWIbanAlignmentRequest::RadioChosen(int id) {
    QVRadioButton* pressed = Button(id);
    const int first = id <= BothKindsId ? 0 : 3;
    const int last = id <= BothKindsId ? 3 : 5;
    // The click already flipped the button: one that was on stays on, and nothing else changes.
    if (!pressed->GetValue()) {
        pressed->SetValue(1);
        return;
    }
    for (int i = first; i < last; ++i)
        if (radios_[i] != pressed) radios_[i]->SetValue(0);
    if (id > BothKindsId) return;
    partners_->SetType(id == CustomersId ? "C" : id == SuppliersId ? "F" : " ");
    for (QVTextField* field : {from_, to_, fromDescription_, toDescription_}) {
        const bool codes = field == from_ || field == to_;
        if (id == BothKindsId && field->IsEnabled()) field->Disable();
        if (id != BothKindsId && codes && !field->IsEnabled()) field->Enable();
    }
}

// The stored form of a range code, as CLIFO keeps it; blank stays open.
std::string QVWIbanAlignmentRequest::RangeKey(const std::string& shown) const {
    if (partners_->IsCodeEmpty(shown.c_str())) return "";
    return partners_->FormatCodeKey(shown.c_str());
}

std::string QVWIbanAlignmentRequest::Kinds() const {
    if (radios_[2]->GetValue()) return "Clienti e Fornitori - ";
    return radios_[0]->GetValue() ? "Clienti - " : "Fornitori - ";
}

bool QVWIbanAlignmentRequest::ChooseRequestFile() {
    cancelled_ = false;
    const std::string support = SupportName();
    const std::string folder = IbanAlignmentFiles::InitialFolder();
    std::string path;
    if (!FileDialog::Save(this, "Salvataggio file", IbanAlignmentFiles::FullPath(folder, support + ".DAT"),
                          "File DAT (*.DAT)", path)) {
        ShowMessage(this, Text(60072).c_str(), Text(60073).c_str(), "");
        cancelled_ = true;
        return false;
    }
    std::snprintf(request_->SupportName, sizeof request_->SupportName, "%s", support.c_str());
    requestPath_ = IbanAlignmentFiles::FullPath(folder, path);
    const std::string log = IbanAlignmentFiles::NewLogName();
    if (log.empty()) {
        ShowMessage(this, Text(60070).c_str(), Text(60071).c_str(), "");
        cancelled_ = true;
        return false;
    }
    // The request goes beside the chosen file and replaces it only once it is whole.
    request_->RequestPath = requestPath_ + ".new";
    request_->ErrorListPath = log;
    return true;
}

void QVWIbanAlignmentRequest::CreateRequest() {
    const std::string from = RangeKey(from_->GetText());
    const std::string to = RangeKey(to_->GetText());
    std::snprintf(request_->CreationDate, sizeof request_->CreationDate, "%s", date_->GetDate().c_str());
    std::snprintf(request_->AlignmentBankAbi, sizeof request_->AlignmentBankAbi, "%s", abi_);
    std::snprintf(request_->TypeFilter, sizeof request_->TypeFilter, "%s",
                  radios_[2]->GetValue() ? "" : radios_[0]->GetValue() ? "C" : "F");
    std::snprintf(request_->STATO, sizeof request_->STATO, "%s", radios_[3]->GetValue() ? "S" : "");
    if (!request_->BrowseRange(from.c_str(), to.c_str(), 0)) {
        ShowMessage(this, "Nessun record trovato", "per la selezione immessa!", "");
        return;
    }
    if (!ChooseRequestFile()) {
        if (request_->GetConnection()->GetActiveStatements() == 1)
            while (request_->Fetch()) {
            }
        return;
    }
    const bool written = request_->WriteAlignmentRequest();
    if (request_->OpenLog(request_->ErrorListPath)) {
        PrintLog();
    }
    request_->CloseLog();
    std::remove(request_->ErrorListPath.c_str());
    if (!written) {
        std::remove(request_->RequestPath.c_str());
        ShowMessage(this, Text(65500).c_str(), Text(65501).c_str(), "");
        return;
    }
    if (request_->DispositionCount < 1) {
        std::remove(request_->RequestPath.c_str());
        ShowMessage(this, "Flusso di richiesta non creato:", "anagrafiche con dati incompleti.", "Controllare il log!");
        return;
    }
    if (std::rename(request_->RequestPath.c_str(), requestPath_.c_str()) != 0) {
        std::remove(request_->RequestPath.c_str());
        ShowMessage(this, Text(65500).c_str(), Text(65501).c_str(), "");
        return;
    }
    char count[48];
    std::snprintf(count, sizeof count, "Richieste %d anagrafiche.", request_->DispositionCount);
    ShowMessage(this, "Flusso di richiesta creato", "con successo!", count);
}

void QVWIbanAlignmentRequest::PrintLog() {
    if (PrintJob == nullptr) return;
    char subheading[QVPrintJob::LineWidth + 1];
    std::snprintf(subheading, sizeof subheading, "%sDa codice: %s - a codice: %s - %s", Kinds().c_str(),
                  from_->GetText().c_str(), to_->GetText().c_str(),
                  radios_[3]->GetValue() ? "Solo attivi" : "Attivi e non attivi");
    PrintJob->SetHeadings(1, LogHeading, subheading, LogColumns);
    PrintJob->SetTitle(LogHeading);
    PrintJob->Start(this, request_.get(), 1, 0);
}
