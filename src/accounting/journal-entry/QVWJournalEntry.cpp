#include "QVWJournalEntry.h"

#include "EntryText.h"
#include "JournalEntryTitle.h"
#include "accounting/AccountRow.h"
#include "accounting/VatRow.h"
#include "admin/QVObjEUROFIX.h"
#include "appstate/ApplicationState.h"
#include "coretables/QVObjCAUSCONT.h"
#include "coretables/QVObjESC.h"
#include "coretables/QVObjPIACON.h"
#include "coretables/QVObjREGIVA.h"
#include "db/MessageCatalogue.h"
#include "db/RecordSettings.h"
#include "documents/QVObjCONTROPA.h"
#include "framework/CustomisationHooks.h"
#include "framework/MessageFunctions.h"
#include "framework/QVAmountField.h"
#include "framework/QVButton.h"
#include "framework/QVButtonCancella.h"
#include "framework/QVButtonCerca.h"
#include "framework/QVButtonCercaPlus.h"
#include "framework/QVButtonEsplodi.h"
#include "framework/QVButtonFine.h"
#include "framework/QVButtonGuida.h"
#include "framework/QVButtonNuovo.h"
#include "framework/QVButtonSalva.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCharRect.h"
#include "framework/QVDateField.h"
#include "framework/QVDisplayApplication.h"
#include "framework/QVLabel.h"
#include "framework/QVListBox.h"
#include "framework/QVListButton.h"
#include "framework/QVTextField.h"
#include "platform/PrintfFormat.h"
#include "tables/QVObjCPG.h"
#include "tables/QVObjTASALSOT.h"
#include "tables/QVObjTIDOIVA.h"
#include "vat/QVObjCFVEN.h"
#include "vat/QVObjCLIFO.h"
#include "warehouse/QVObjTABIVA.h"

#include <cstdio>

namespace {

constexpr long WindowAttributes = 147;
constexpr int HeaderCaption = 24822;
constexpr int RowsCaption = 24863;
constexpr int VatCaption = 24883;
constexpr int DueDatesCaption = 24895;
constexpr int DocumentsCaption = 24903;
constexpr int NavigatorCaption = 38271;
constexpr int NavigatorImage = 7114;
constexpr int NavigatorCommand = 20085;
constexpr int DropQuestion = 6;
constexpr int OutsideYears[2] = {25056, 25057};
constexpr int BlockedYear[3] = {33755, 33756, 33757};
// The accrual date moved into another financial year: two lines, then the new year's code.
constexpr int YearChanged[3] = {25059, 25060, 25058};
constexpr int ExplodeRight = 191;
constexpr int NavigatorRight = 339;
constexpr int FineCommand = 20006;
constexpr int NewCommand = 20007;
constexpr int PageSwitch = 20099;
constexpr int AddCommand = 20021;
constexpr int RemoveCommand = 20022;
// Company switch: VAT on a cash basis.
constexpr long CashVatSwitch = 10253;
// Company switch: the document date is required.
constexpr long DocumentDateSwitch = 10357;

// The standard text as loaded at start-up, else the catalogue's.
std::string StandardText(int number)
{
    const std::string& loaded = StandardTexts[number - 3];
    return loaded.empty() ? EntryText::Message(number) : loaded;
}

QVCharRect ButtonRect(float left)
{
    return QVCharRect(left, 26, left + 10, 28);
}

} // namespace

QVWJournalEntry::QVWJournalEntry(const JournalEntryOpening& opening)
    : QVWindow(QVCharRect(0, 1, 98, 31), "", WindowAttributes, ProgramWindowType, ProgramMenuBar),
      opening_(opening)
{
    SetWindowCursor(this, 4);
    worked_ = JournalEntryOpening::Fold(opening_.entryCase);
    openedEntry_ = !EntryText::IsBlank(opening_.entryNumber);
    context_.costCentresEnabled = opening_.options.costCentresEnabled != 0;
    context_.newEntry = !openedEntry_;
    if (ApplicationState::Current().CompanyOptions().Flag(CashVatSwitch))
        vatAdjustmentList_ = std::make_unique<QVVatCodeAmounts>();
    SetUpCurrency();
    CreateRecords();
    if (opening_.callerNotify && opening_.callerNotifyTarget != nullptr)
        *opening_.callerNotifyTarget = 1;
    vatRows_ = std::make_unique<VatRowStore>(context_, amounts_, *vatCodeTableA_);
    accountRows_ = std::make_unique<AccountRowStore>(context_, amounts_, *vatRows_, *vatCodeTableA_, *accountSpareTable_);
    context_.showMessage = [this](int a, int b, int c) { Refuse(a, b, c); };
    BuildHeaderPage();
    BuildRowsPage();
    BuildVatPage();
    BuildDueDatePage();
    BuildDocumentsPage();
    BuildButtons();
    AttachPagePanel(0, header_->AccountField());
    AttachPagePanel(1, rowPage_->AccountField());
    AttachPagePanel(2, vatPage_->TaxableField());
    AttachPagePanel(3, dueDatePage_->PaymentKindList());
    AttachPagePanel(4, save_);
    // The controls are laid out: the buttons draw themselves from now on.
    SetLayoutInProgress(false);
    if (!ApplyInitialCausal()) {
        closedAtOnce_ = true;
    } else {
        LoadFinancialYears();
        ResetAndCheckDates();
        Show();
    }
    SetWindowCursor(this, 0);
    if (closedAtOnce_) {
        if (opening_.closedAtOnceOut != nullptr)
            opening_.closedAtOnceOut[0] = 'S';
        Close();
    }
}

QVWJournalEntry::~QVWJournalEntry() = default;

void QVWJournalEntry::SetUpCurrency()
{
    ApplicationState& state = ApplicationState::Current();
    QVObjEUROFIX euroFix(state.CommonConnection());
    if (!euroFix.FillCurrency(currencies_))
        euroFix.ClearRecord();
    // The decimals of foreign-currency amounts, as the company opening gave the program's currencies.
    currencies_.SetPriceDecimals(QVCurrency::Application().PriceDecimals());
    fields_.dualCurrency = state.ApplicationOptions().Flag(50000);
    fields_.natDec = NationalDecimals;
    fields_.curDec = currencies_.PriceDecimals();
}

void QVWJournalEntry::CreateRecords()
{
    ApplicationState& state = ApplicationState::Current();
    QVDbase* company = state.CompanyConnection();
    QVDbase* common = state.CommonConnection();
    bool numeric = opening_.numericPartnerCodes;
    int width = opening_.accountCodeWidth;
    causalTable_ = std::make_unique<QVObjCAUSCONT>(company, common);
    vatDocTypeTable_ = std::make_unique<QVObjTIDOIVA>(common);
    paymentTermsTable_ = std::make_unique<QVObjCPG>(common);
    // The code kind of the partners: the party type's letter, blank for any account and in mode 2.
    std::string kind = opening_.partyType.substr(0, 1);
    if (worked_.mode == 2 || kind == "A")
        kind = " ";
    partnerTable_ = std::make_unique<QVObjCLIFO>(company, kind.empty() ? " " : kind.c_str(), numeric, width, false);
    partnerDataTable_ = std::make_unique<QVObjCFVEN>(company);
    accountTable_ = std::make_unique<QVObjPIACON>(company, numeric, width, "", false);
    headerAccountTable_ = std::make_unique<QVObjPIACON>(company, numeric, width, "", false);
    accountSpareTable_ = std::make_unique<QVObjPIACON>(company, numeric, width, "", false);
    vatCodeTableA_ = std::make_unique<QVObjTABIVA>(common);
    vatCodeTable_ = std::make_unique<QVObjTABIVA>(common);
    financialYearTable_ = std::make_unique<QVObjESC>(company);
    vatRegisterTable_ = std::make_unique<QVObjREGIVA>(company, numeric, width);
    linkedVatRegisterTable_ = std::make_unique<QVObjREGIVA>(company, numeric, width);
    postingParametersTable_ = std::make_unique<QVObjCONTROPA>(company);
    if (!postingParametersTable_->FindByCode(""))
        postingParametersTable_->ClearRecord();
    context_.nonDeductibleAccount = postingParametersTable_->SOIVAINDET;
    headerAccountTable_->SetAccountKind("");
}

void QVWJournalEntry::BuildHeaderPage()
{
    AddTab(EntryText::Message(HeaderCaption));
    HeaderPage::Parts parts{*this,
                            *headerAccountTable_,
                            *vatDocTypeTable_,
                            *paymentTermsTable_,
                            *partnerTable_,
                            *partnerDataTable_,
                            opening_.partyType,
                            worked_.mode,
                            worked_.modeVariant6,
                            worked_.reversalEntry,
                            opening_.vatRegisterCode,
                            openedEntry_,
                            opening_.numericPartnerCodes,
                            opening_.accountCodeWidth,
                            ApplicationState::Current().CompanyOptions().Flag(DocumentDateSwitch),
                            fields_.natDec};
    header_ = std::make_unique<HeaderPage>(parts);
    header_->Build();
    header_->selectYear = [this](const std::string& date) { SelectEntryYear(date); };
    header_->checkRegistrationDate = [this](const std::string& date) { return CheckRegistrationDate(date); };
    header_->setHeading = [this](const std::string& line) {
        rowPage_->SetHeading(line);
        vatPage_->SetHeading(line);
    };
    header_->onTotals = [this] { RecomputeTotals(); };
    header_->proposeRowAccount = [this](const std::string& account) {
        rowPage_->AccountField()->SetText(account);
    };
}

void QVWJournalEntry::BuildRowsPage()
{
    AddTab(EntryText::Message(RowsCaption));
    rowsImbalance_ = new QVAmountField(this, QVCharPoint(82.5f, 2), 0, 13, fields_.natDec);
    AccountRowPage::Parts parts{*this,
                                context_,
                                amounts_,
                                *accountRows_,
                                *vatRows_,
                                years_,
                                entryYear_,
                                *causalTable_,
                                *accountTable_,
                                *vatCodeTableA_,
                                *postingParametersTable_,
                                opening_.causalCode,
                                worked_.reversalEntry,
                                openedEntry_,
                                opening_.numericPartnerCodes,
                                opening_.accountCodeWidth};
    rowPage_ = std::make_unique<AccountRowPage>(parts);
    rowPage_->Build(rowsImbalance_);
    rowPage_->onChanged = [this] {
        MarkChanged();
        vatPage_->ShowRows();
    };
    rowPage_->onTotals = [this] { RecomputeTotals(); };
}

void QVWJournalEntry::BuildVatPage()
{
    AddTab(EntryText::Message(VatCaption));
    vatImbalance_ = new QVAmountField(this, QVCharPoint(82.5f, 2), 0, 13, fields_.natDec);
    VatRowPage::Parts parts{*this,
                            context_,
                            amounts_,
                            *vatRows_,
                            *vatCodeTable_,
                            worked_.mode,
                            worked_.givenCase,
                            worked_.reversalEntry,
                            opening_.entryNumber,
                            opening_.vatRegisterCode};
    vatPage_ = std::make_unique<VatRowPage>(parts);
    vatPage_->Build(vatImbalance_);
    vatPage_->onChanged = [this] {
        MarkChanged();
        rowPage_->ShowRows();
    };
    vatPage_->onTotals = [this] { RecomputeTotals(); };
    vatPage_->headerValues = [this] {
        VatRowPage::HeaderValues header;
        header.registrationDate = header_->RegistrationDateField()->GetDate();
        header.accountKey = accountTable_->AccountKey(header_->AccountField()->GetText().c_str());
        header.partyType = opening_.partyType.substr(0, 1);
        return header;
    };
}

void QVWJournalEntry::BuildDueDatePage()
{
    AddTab(EntryText::Message(DueDatesCaption));
    DueDatePage::Parts parts{*this,
                             *paymentTermsTable_,
                             *causalTable_,
                             *postingParametersTable_,
                             opening_.causalCode,
                             opening_.partyType.substr(0, 1),
                             openedEntry_,
                             opening_.accountCodeWidth,
                             fields_.natDec};
    dueDatePage_ = std::make_unique<DueDatePage>(parts);
    dueDatePage_->Build();
}

void QVWJournalEntry::BuildDocumentsPage()
{
    AddTab(EntryText::Message(DocumentsCaption));
    bool invoiceNumbering = causalTable_->FindByCode(opening_.causalCode.c_str()) && causalTable_->TIPONUMERA[0] == 'F';
    DocumentsPage::Parts parts{*this, opening_.options, invoiceNumbering, openedEntry_, opening_.vatRegisterCode};
    documentsPage_ = std::make_unique<DocumentsPage>(parts);
    documentsPage_->Build();
}

void QVWJournalEntry::BuildButtons()
{
    // The order of creation is the tab order of the row.
    ApplicationState& state = ApplicationState::Current();
    save_ = new QVButtonSalva(this, ButtonRect(1.8f));
    if (!openedEntry_) {
        new_ = new QVButtonNuovo(this, ButtonRect(12.3f));
        explode_ = new QVButtonEsplodi(this, ButtonRect(33.3f));
    } else {
        explode_ = new QVButtonEsplodi(this, ButtonRect(33.3f));
        delete_ = new QVButtonCancella(this, ButtonRect(22.8f));
    }
    new QVButtonCercaPlus(this, ButtonRect(54.3f));
    new QVButtonCerca(this, ButtonRect(64.8f));
    new QVButtonGuida(this, ButtonRect(75.3f));
    close_ = new QVButtonFine(this, ButtonRect(85.8f));
    if (!openedEntry_) {
        delete_ = new QVButtonCancella(this, ButtonRect(22.8f));
        delete_->Disable();
    } else {
        new_ = new QVButtonNuovo(this, ButtonRect(12.3f));
        new_->Disable();
    }
    navigator_ = new QVButton(QVButtonDescription{this, ButtonRect(43.8f), EntryText::Message(NavigatorCaption), NavigatorImage,
                                                  NavigatorImage});
    navigator_->SetId(NavigatorCommand);
    if (!state.HasRight(ExplodeRight))
        explode_->Disable();
    if (!state.HasRight(NavigatorRight))
        navigator_->Disable();
}

void QVWJournalEntry::Refuse(int message, int second, int third)
{
    std::string lines[3] = {message ? EntryText::Message(message) : std::string(), second ? EntryText::Message(second) : std::string(),
                            third ? EntryText::Message(third) : std::string()};
    ShowMessage(this, lines[0].c_str(), second ? lines[1].c_str() : nullptr, third ? lines[2].c_str() : nullptr);
}

bool QVWJournalEntry::ApplyInitialCausal()
{
    JournalEntryCausalSetup setup({*causalTable_, *vatRegisterTable_, *linkedVatRegisterTable_, *accountTable_,
                                   *postingParametersTable_});
    JournalEntryCausalSetup::Input input;
    input.causalCode = opening_.causalCode;
    input.vatRegisterCode = opening_.vatRegisterCode;
    input.linkedVatRegisterCode = opening_.linkedVatRegisterCode;
    input.openedEntry = openedEntry_;
    input.mode = worked_.mode;
    input.reversalEntry = worked_.reversalEntry;
    input.initialPartyType = opening_.partyType;
    input.templateCode = opening_.templateCode;
    input.initialRegistrationDate = opening_.registrationDate;
    input.costCentresEnabled = context_.costCentresEnabled;
    ApplicationState& state = ApplicationState::Current();
    input.cashVatEnabled = state.CompanyOptions().Flag(CashVatSwitch);
    causal_ = JournalEntryCausalSetup::Result();
    if (!setup.Apply(input, causal_)) {
        SetWindowCursor(this, 0);
        Refuse(causal_.message, causal_.secondMessage);
        return false;
    }
    if (causal_.inactiveCausalViewOnly) {
        Refuse(JournalEntryCausalSetup::InactiveCashCausalMessage, JournalEntryCausalSetup::InactiveCashCausalMessage2);
        save_->Disable();
        if (delete_ != nullptr)
            delete_->Disable();
    }
    context_.grossAmounts = causal_.grossAmounts;
    context_.headerOnDebit = causal_.headerOnDebit;
    context_.creditNoteNumbering = causalTable_->TIPONUMERA[0] == 'C';
    context_.registerType = EntryText::IsBlank(opening_.vatRegisterCode) ? ' ' : vatRegisterTable_->TIPO[0];
    context_.rowVatCodeEnabled = causal_.rowVatCodeEnabled;
    header_->SetRegisterIsOss(causal_.registerIsOss);
    if (!causal_.rowVatCodeEnabled)
        rowPage_->VatCodeField()->Disable();
    vatPage_->EnableEditing(causal_.vatEditingEnabled);
    fields_.registerType = context_.registerType;
    return true;
}

void QVWJournalEntry::LoadFinancialYears()
{
    years_.Load(*financialYearTable_, fields_.dualCurrency);
}

void QVWJournalEntry::ResetForm()
{
    QVWindow::ResetForm();
    accountRows_->Clear();
    vatRows_->Clear();
    entryYear_.Clear();
    secondYear_.Clear();
    context_.debitTotal = 0;
    context_.creditTotal = 0;
    context_.rowGrossAmount = 0;
    context_.accountRowOldSign.clear();
    rowPage_->ClearFields();
    vatPage_->ClearFields();
    rowPage_->SetHeading("");
    vatPage_->SetHeading("");
    header_->ClearFields(opening_.accrualDate, opening_.registrationDate);
    // A new entry takes the causal's VAT document type.
    if (!openedEntry_)
        header_->SetDocumentType(causal_.causalVatDocType);
    ShowRowLists();
    RecomputeTotals();
    changedSinceReset_ = false;
    SetModified(0);
    UpdateTitle();
}

void QVWJournalEntry::ResetAndCheckDates()
{
    ResetForm();
    if (!header_->AccrualDateField()->IsBlank())
        SelectEntryYear(header_->AccrualDateField()->GetDate());
}

void QVWJournalEntry::SelectEntryYear(const std::string& date)
{
    if (years_.Lines().empty())
        return;
    if (years_.IsOutside(date)) {
        std::string range = years_.RangeLine();
        ShowMessage(this, EntryText::Message(OutsideYears[0]).c_str(), EntryText::Message(OutsideYears[1]).c_str(), range.c_str());
        entryYear_.Clear();
        UpdateTitle();
        SetCurrentField(header_->AccrualDateField());
        return;
    }
    bool placed = !entryYear_.IsFree();
    if (years_.Find(date, 'C', entryYear_) && placed) {
        std::string third = PrintfFormat::Format(GetMessageText(YearChanged[2]), entryYear_.code);
        ShowMessage(this, EntryText::Message(YearChanged[0]).c_str(), EntryText::Message(YearChanged[1]).c_str(), third.c_str());
    }
    UpdateTitle();
    if (financialYearTable_->FindByCode(entryYear_.code)) {
        if (financialYearTable_->QVF[3][0] == 'S') {
            ShowMessage(this, EntryText::Message(BlockedYear[0]).c_str(), EntryText::Message(BlockedYear[1]).c_str(), EntryText::Message(BlockedYear[2]).c_str());
            save_->Disable();
            if (openedEntry_)
                delete_->Disable();
            SetCurrentField(close_);
            FocusCurrentField();
        } else if (!causal_.inactiveCausalViewOnly) {
            // An entry opened for viewing only keeps Save disabled whatever its year.
            save_->Enable();
        }
    }
}

bool QVWJournalEntry::CheckRegistrationDate(const std::string& date)
{
    FinancialYearList::DateRefusal refusal = FinancialYearList::CheckRegistrationDate(date, entryYear_);
    if (refusal.message == 0)
        return true;
    std::string third = PrintfFormat::Format(GetMessageText(static_cast<unsigned short>(refusal.formatMessage)),
                                             refusal.date.substr(6, 2).c_str(), refusal.date.substr(4, 2).c_str(),
                                             refusal.date.substr(0, 4).c_str());
    ShowMessage(this, EntryText::Message(refusal.message).c_str(), EntryText::Message(refusal.secondMessage).c_str(), third.c_str());
    return false;
}

void QVWJournalEntry::UpdateTitle()
{
    JournalEntryTitle::Keys keys;
    keys.openedEntryNumber = opening_.entryNumber;
    keys.causalCode = opening_.causalCode;
    keys.vatRegisterCode = opening_.vatRegisterCode;
    keys.protocolNumber = opening_.protocolNumber;
    keys.linkedVatRegisterCode = opening_.linkedVatRegisterCode;
    keys.yearCode = entryYear_.code;
    titleText_ = JournalEntryTitle::Build(keys);
    SetTitle(titleText_);
}

void QVWJournalEntry::ShowRowLists()
{
    rowPage_->ShowRows();
    vatPage_->ShowRows();
}

void QVWJournalEntry::RecomputeTotals()
{
    fields_.documentTotal = header_->TotalField()->GetNumber();
    JournalEntryAmounts::TotalsInput input;
    input.partnerDebit = context_.headerOnDebit;
    input.creditNoteNumbering = context_.creditNoteNumbering;
    input.mode = worked_.mode;
    input.reversalEntry = worked_.reversalEntry;
    amounts_.ComputeDebitCredit(input, accountRows_->Rows(), accountRows_->Count(), vatRows_->Rows(),
                                vatRows_->Count(), context_.debitTotal, context_.creditTotal);
    QVObjTASALSOT totals(ApplicationState::Current().CompanyConnection(), entryYear_.code);
    totals.EDARE = context_.debitTotal;
    totals.EAVERE = context_.creditTotal;
    HookSaveObject(&totals, TotalsHook);
    // The difference shown at the entry's decimals, so that sums of cents never show a residue.
    double imbalance = JournalEntryAmounts::RoundAmount(context_.debitTotal - context_.creditTotal,
                                                        amounts_.EntryDecimals());
    rowsImbalance_->SetNumber(imbalance);
    vatImbalance_->SetNumber(imbalance);
    if (amounts_.ConversionFailed() && !conversionReported_) {
        conversionReported_ = true;
        Refuse(JournalEntryAmounts::MissingBaseRateMessage);
    }
}

bool QVWJournalEntry::MayDropEntry(QVButton* focusOnNo)
{
    if (!IsChanged())
        return true;
    if (AskConfirmation(this, StandardText(DropQuestion).c_str()))
        return true;
    if (focusOnNo != nullptr) {
        SetCurrentField(focusOnNo);
        FocusCurrentField();
    }
    return false;
}

void QVWJournalEntry::CloseRequested()
{
    DoCommand(FineCommand, 0);
}

void QVWJournalEntry::DoCommand(int id, long argument)
{
    switch (id) {
    case FineCommand:
        if (MayDropEntry(close_))
            Close();
        return;
    case NewCommand:
        if (!MayDropEntry(new_))
            return;
        ResetForm();
        SetCurrentField(header_->AccrualDateField());
        FocusCurrentField();
        return;
    case PageSwitch:
        fields_.currentPage = static_cast<int>(argument);
        RecomputeTotals();
        return;
    case AddCommand:
    case RemoveCommand:
        // The add and remove buttons act on the page in view.
        if (GetCurrentPage() - 1 == AccountRowPage::Page)
            rowPage_->DoCommand(id == AddCommand ? AccountRowPage::ConfirmCommand : AccountRowPage::RemoveCommand,
                                -999);
        else if (GetCurrentPage() - 1 == VatRowPage::Page)
            vatPage_->DoCommand(id == AddCommand ? VatRowPage::AddCommand : VatRowPage::RemoveCommand, -999);
        return;
    case HeaderPage::AccountId:
        header_->DoCommand(id, argument);
        rowPage_->SetHeaderAccount(header_->AccountField()->GetText());
        context_.partyCostCentre = header_->PartyCostCentre();
        return;
    case 999:
    case 15760:
        return;
    default:
        if (!header_->DoCommand(id, argument) && !rowPage_->DoCommand(id, argument) &&
            !vatPage_->DoCommand(id, argument))
            QVWindow::DoCommand(id, argument);
    }
}
