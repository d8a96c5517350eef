#include "AccountRowPage.h"

#include "EntryText.h"
#include "AccountRowStore.h"
#include "EntryVatCodeCheck.h"
#include "EntryRowContext.h"
#include "FinancialYearList.h"
#include "JournalEntryAmounts.h"
#include "VatRowStore.h"
#include "accounting/AccountRow.h"
#include "accounting/FinancialYear.h"
#include "accounting/QVObjMOVCO.h"
#include "appstate/ApplicationState.h"
#include "coretables/QVObjCAUSCONT.h"
#include "coretables/QVObjPIACON.h"
#include "db/MessageCatalogue.h"
#include "documents/QVObjCONTROPA.h"
#include "framework/CustomisationHooks.h"
#include "framework/MessageFunctions.h"
#include "framework/QVAmountField.h"
#include "framework/QVButtonAggiungi.h"
#include "framework/QVButtonRimuovi.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCharRect.h"
#include "framework/QVCheckBox.h"
#include "framework/QVDateField.h"
#include "framework/QVLabel.h"
#include "framework/QVListBox.h"
#include "framework/QVListButton.h"
#include "framework/QVObjValueMap.h"
#include "framework/QVTextField.h"
#include "framework/QVWindow.h"
#include "kit/Bell.h"
#include "warehouse/QVObjTABIVA.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace {

constexpr int AccountHook = 397;
constexpr int RowHook = 561;
constexpr int UnknownAccount = 24923;
constexpr int InactiveAccount = 24924;
constexpr int AnalyticAccount[2] = {25073, 25074};
constexpr int NegativeAmount = 24918;
constexpr int UnknownVatCode = 24940;
constexpr int BadPeriodDate = 44359;
constexpr int PeriodBackwards[2] = {44360, 44361};
constexpr int TooManyRows = 24955;
constexpr int AccountNotAccepted = 24956;
constexpr int EmptyAccount = 24957;
// The causal sets the kind: blank period, then accrued from, accrued to, deferred from, deferred to.
constexpr int CausalBlankPeriod[3] = {44366, 44367, 44368};
constexpr int CausalPeriods[4][3] = {{44369, 44370, 44371}, {44372, 44373, 44374}, {44375, 44376, 44377},
                                     {44378, 44379, 44380}};
// The row's list sets the kind.
constexpr int RowBlankPeriod[3] = {44381, 44382, 44383};
constexpr int RowPeriods[4][3] = {{44384, 44385, 44386}, {44387, 44388, 44389}, {44390, 44391, 44392},
                                  {44393, 44394, 44395}};

std::vector<std::string> Texts(std::initializer_list<int> numbers)
{
    std::vector<std::string> texts;
    for (int number : numbers)
        texts.push_back(EntryText::Message(number));
    return texts;
}

} // namespace

AccountRowPage::AccountRowPage(const Parts& parts) : parts_(parts) {}

void AccountRowPage::Build(QVAmountField* imbalance)
{
    QVWindow& w = parts_.window;
    auto place = [&](CView* control) { w.AddToPage(Page, control); };
    heading_ = new QVTextField(&w, QVCharPoint(2, 2), 64, std::string(54, 'X'));
    heading_->Disable();
    place(heading_);
    place(new QVLabel(&w, QVCharPoint(70, 2), EntryText::Message(33784)));
    imbalance->Disable();
    place(imbalance);
    auto* kinds = new QVListButton(&w, QVCharRect(1, 4.5f, 15, 11.5f), Texts({44346, 44347, 44348, 44349}), 0);
    kinds->SetId(AccountKindListId);
    place(kinds);
    place(new QVLabel(&w, QVCharPoint(16, 4.5f), EntryText::Message(33793)));
    int width = parts_.accountWidth > 0 ? parts_.accountWidth : 10;
    account_ = new QVTextField(&w, QVCharPoint(27, 4.5f), static_cast<float>(width),
                               std::string(static_cast<size_t>(width), parts_.numericAccounts ? '#' : 'X'));
    account_->SetId(AccountId);
    place(account_);
    accountDescription_ = new QVTextField(&w, QVCharPoint(42, 4.5f), 50, std::string(50, 'X'));
    accountDescription_->Disable();
    place(accountDescription_);
    place(new QVLabel(&w, QVCharPoint(1, 7), EntryText::Message(24856)));
    amount_ = new QVAmountField(&w, QVCharPoint(11, 7), 0, 13, parts_.amounts.GetDocumentDecimals());
    amount_->SetId(AmountId);
    place(amount_);
    place(new QVLabel(&w, QVCharPoint(28, 7), EntryText::Message(33765)));
    vatCode_ = new QVTextField(&w, QVCharPoint(33, 7), 4, "XXXX");
    vatCode_->SetId(VatCodeId);
    place(vatCode_);
    vatCodeDescription_ = new QVTextField(&w, QVCharPoint(42, 7), 38, std::string(50, 'X'));
    vatCodeDescription_->Disable();
    place(vatCodeDescription_);
    sign_ = new QVListButton(&w, QVCharRect(87, 7, 96, 11), Texts({24874, 24875}), parts_.context.headerOnDebit ? 1 : 0);
    sign_->SetId(SignListId);
    place(sign_);
    place(new QVLabel(&w, QVCharPoint(1, 11), EntryText::Message(33795)));
    description_ = new QVTextField(&w, QVCharPoint(11, 11), 30, std::string(30, 'X'));
    place(description_);
    place(new QVLabel(&w, QVCharPoint(42.5f, 11), EntryText::Message(24878)));
    languageDescription_ = new QVTextField(&w, QVCharPoint(50.5f, 11), 22, std::string(30, 'X'));
    place(languageDescription_);
    exclusion_ = new QVCheckBox(&w, QVCharRect(75, 11, 95, 12), EntryText::Message(62268), 0);
    place(exclusion_);
    accrualKind_ = new QVListButton(&w, QVCharRect(78, 14, 95, 19), Texts({62269, 62270, 62271}), 0);
    accrualKind_->SetId(AccrualKindListId);
    place(accrualKind_);
    place(new QVLabel(&w, QVCharPoint(77, 16.5f), EntryText::Message(44354)));
    periodFrom_ = new QVDateField(&w, QVCharPoint(84, 16.5f), 10, true);
    periodFrom_->SetId(PeriodFromId);
    place(periodFrom_);
    place(new QVLabel(&w, QVCharPoint(77, 18), EntryText::Message(44356)));
    periodTo_ = new QVDateField(&w, QVCharPoint(84, 18), 10, true);
    periodTo_->SetId(PeriodToId);
    place(periodTo_);
    add_ = new QVButtonAggiungi(&w, QVCharRect(75, 20, 85, 22));
    place(add_);
    remove_ = new QVButtonRimuovi(&w, QVCharRect(75, 22, 85, 24));
    place(remove_);
    place(new QVLabel(&w, QVCharPoint(1, 12.5f), EntryText::Message(parts_.context.costCentresEnabled ? 24881 : 24882)));
    rowsList_ = new QVListBox(&w, QVCharRect(1, 14, 74, 24), {}, false);
    rowsList_->SetId(RowsListId);
    place(rowsList_);

    // The causal may fix the accrual kind of every row.
    accrualKindFromCausal_ = 0;
    rowAccrualKind_.clear();
    periodFrom_->Disable();
    periodTo_->Disable();
    if (parts_.causals.FindByCode(parts_.causalCode.c_str())) {
        bool accrued = parts_.causals.RATEI_SN[0] == 'S';
        bool deferred = parts_.causals.RISCONT_SN[0] == 'S';
        if (accrued || deferred) {
            accrualKind_->SetSelected(deferred ? 2 : 1);
            accrualKind_->Disable();
            periodFrom_->Enable();
            periodTo_->Enable();
            accrualKindFromCausal_ = 1;
            rowAccrualKind_ = deferred ? "D" : "A";
        }
    }
}

void AccountRowPage::SetHeading(const std::string& text)
{
    heading_->SetText(text);
}

void AccountRowPage::ShowRows()
{
    rowsList_->SetItems(parts_.rows.Lines());
}

bool AccountRowPage::DoCommand(int id, long argument)
{
    switch (id) {
    case AccountId:
        AccountExit(argument);
        return true;
    case VatCodeId:
        VatCodeExit(argument);
        return true;
    case AmountId:
        AmountExit();
        return true;
    case PeriodFromId:
    case PeriodToId:
        PeriodExit(id);
        return true;
    case AccrualKindListId:
        AccrualKindChosen();
        return true;
    case RowsListId:
        RowChosen();
        return true;
    case ConfirmCommand:
        Confirm();
        return true;
    case RemoveCommand:
        Remove();
        return true;
    case CostCentreId:
    case 10024:
    case 10025:
    case 10026:
        return true;
    default:
        return false;
    }
}

void AccountRowPage::Refuse(int message, int second, int third, CView* field)
{
    std::string lines[3] = {EntryText::Message(message), EntryText::Message(second), EntryText::Message(third)};
    ShowMessage(&parts_.window, lines[0].c_str(), second ? lines[1].c_str() : nullptr,
                third ? lines[2].c_str() : nullptr);
    if (field != nullptr)
        Focus(field);
}

void AccountRowPage::Focus(CView* field)
{
    parts_.window.SetCurrentField(field);
    parts_.window.FocusCurrentField();
}

std::string AccountRowPage::AccountText() const
{
    return account_->GetText();
}

void AccountRowPage::AccountExit(long argument)
{
    (void)argument;
    QVObjPIACON& accounts = parts_.accounts;
    std::string key = accounts.AccountKey(AccountText().c_str());
    ApplicationState& state = ApplicationState::Current();
    if (!EntryText::IsBlank(key)) {
        QVObjValueMap request(state.CompanyConnection(), true);
        QVObjValueMap::Put(request.C_INPUT, key);
        if (!HookSaveObject(&request, AccountHook)) {
            if (!EntryText::IsBlank(request.C_OUTPUT)) {
                char text[16];
                std::snprintf(text, sizeof text, "%-10.10s", request.C_OUTPUT);
                account_->SetText(text);
            }
            parts_.window.SetCurrentField(account_);
            return;
        }
    }
    if (!EntryText::IsBlank(headerAccount_)) {
        QVObjMOVCO row(state.CompanyConnection(), parts_.entryYear.code, state.Today().c_str(),
                       state.UserCode().c_str(), false, false);
        EntryText::Put(row.SOTTOCONTO, key);
        EntryText::Put(row.DESLINGUA, languageDescription_->GetText());
        EntryText::Put(row.DESCRAGG, description_->GetText());
        if (!HookSaveObject(&row, RowHook)) {
            languageDescription_->SetText(row.DESLINGUA);
            description_->SetText(row.DESCRAGG);
        }
    }
    account_->SetText(accounts.NormalizeAccount(AccountText().c_str()));
    if (accounts.IsEmptyAccount(AccountText().c_str())) {
        accountDescription_->SetText("");
        accountValid_ = true;
        accountType_.clear();
        accountName_.clear();
        return;
    }
    int refusal = 0;
    int second = 0;
    if (!accounts.FindByCode(accounts.AccountKey(AccountText().c_str())))
        refusal = UnknownAccount;
    else if (accounts.STATO[0] != 'S')
        refusal = InactiveAccount;
    else if (parts_.context.costCentresEnabled && parts_.causals.SOLOANALIT[0] != 'S' && accounts.ANALITICA[0] == 'S')
        refusal = AnalyticAccount[0], second = AnalyticAccount[1];
    if (refusal != 0) {
        accountDescription_->SetText("");
        accountValid_ = false;
        accountType_.clear();
        accountName_.clear();
        Refuse(refusal, second, 0, account_);
        return;
    }
    accountValid_ = true;
    accountName_ = EntryText::TrimRight(accounts.DESCRIZION);
    accountDescription_->SetText(accountName_);
    accountType_ = accounts.TIPOCONTO;
}

bool AccountRowPage::CheckVatCode()
{
    return EntryVatCodeCheck::Check(parts_.window, *vatCode_, *vatCodeDescription_, parts_.vatCodes,
                                    parts_.reversalEntry);
}

void AccountRowPage::SplitGrossOnce()
{
    double amount = amount_->GetNumber();
    if (amount == 0 || !parts_.context.grossAmounts || splitDone_)
        return;
    double rate = EntryText::IsBlank(vatCode_->GetText()) ? 0 : parts_.vatCodes.PERCENTIVA;
    parts_.context.rowGrossAmount = amount;
    double ignored = 0;
    double net = parts_.amounts.SplitGrossAmount(amount, rate, ignored);
    amount_->SetNumber(net);
    splitDone_ = true;
    lastAmount_ = net;
}

void AccountRowPage::VatCodeExit(long argument)
{
    vatCodeValid_ = CheckVatCode();
    if (!vatCodeValid_)
        return;
    char code[8];
    std::snprintf(code, sizeof code, "%-4.4s", vatCode_->GetText().c_str());
    if (lastVatCode_ != code) {
        lastVatCode_ = code;
        splitDone_ = false;
    }
    if (argument != -999)
        SplitGrossOnce();
}

void AccountRowPage::AmountExit()
{
    double amount = amount_->GetNumber();
    if (amount < 0) {
        Refuse(NegativeAmount, 0, 0, amount_);
        return;
    }
    if (amount != lastAmount_) {
        lastAmount_ = amount;
        splitDone_ = false;
    }
    if (!EntryText::IsBlank(vatCode_->GetText()))
        SplitGrossOnce();
}

void AccountRowPage::PeriodExit(int id)
{
    int kind = accrualKind_->GetSelected();
    if (kind != 1 && kind != 2)
        return;
    QVDateField* field = id == PeriodFromId ? periodFrom_ : periodTo_;
    QVDateField* other = id == PeriodFromId ? periodTo_ : periodFrom_;
    if (field->IsBlank() || !field->Validate()) {
        Refuse(BadPeriodDate, 0, 0, field);
        return;
    }
    if (!other->IsBlank() && periodTo_->GetDate() < periodFrom_->GetDate())
        Refuse(PeriodBackwards[0], PeriodBackwards[1], 0, field);
}

void AccountRowPage::AccrualKindChosen()
{
    int kind = accrualKind_->GetSelected();
    rowAccrualKind_ = kind == 1 ? "A" : kind == 2 ? "D" : "";
    if (kind == 1 || kind == 2) {
        periodFrom_->Enable();
        periodTo_->Enable();
    } else {
        periodFrom_->Disable();
        periodTo_->Disable();
    }
}

void AccountRowPage::RowChosen()
{
    int i = rowsList_->GetSelection();
    selectedRow_ = i;
    if (i < 0 || i >= parts_.rows.Count()) {
        selectedRow_ = -1;
        return;
    }
    splitDone_ = false;
    const AccountRow& row = parts_.rows.Row(i);
    account_->SetText(row.account);
    description_->SetText(row.description);
    languageDescription_->SetText(row.languageDescription);
    AccountExit(-999);
    exclusion_->SetValue(std::strcmp(row.exclusionFlag, "N") != 0 ? 1 : 0);
    sign_->SetSelected(row.sign[0] == 'D' ? 0 : 1);
    parts_.context.accountRowOldSign = row.sign;
    vatCode_->SetText(row.vatCode);
    VatCodeExit(-999);
    if (row.accrualKind[0] == 'A' || row.accrualKind[0] == 'D') {
        accrualKind_->SetSelected(row.accrualKind[0] == 'A' ? 1 : 2);
        rowAccrualKind_ = row.accrualKind;
        periodFrom_->SetDate(row.periodFrom);
        periodTo_->SetDate(row.periodTo);
        periodFrom_->Enable();
        periodTo_->Enable();
    } else {
        accrualKind_->SetSelected(0);
        rowAccrualKind_.clear();
        periodFrom_->SetDate("        ");
        periodTo_->SetDate("        ");
        periodFrom_->Disable();
        periodTo_->Disable();
    }
    bool dual = parts_.amounts.Fields().dualCurrency;
    double shown = row.amount;
    if (parts_.context.grossAmounts && row.vatCode[0] != '\0')
        shown = dual ? std::fabs(row.euroTax) + row.euroNet : row.amount + row.nationalTax;
    amount_->SetNumber(shown);
    lastAmount_ = shown;
    Focus(amount_);
}

bool AccountRowPage::CheckPeriods(bool accrued, const int (&blank)[3], const int (&messages)[4][3])
{
    if (periodFrom_->IsBlank() || periodTo_->IsBlank()) {
        Refuse(blank[0], blank[1], blank[2], periodFrom_->IsBlank() ? periodFrom_ : periodTo_);
        return false;
    }
    std::string year = parts_.entryYear.code;
    const int* fromMessages = messages[accrued ? 0 : 2];
    const int* toMessages = messages[accrued ? 1 : 3];
    if (!parts_.years.CheckPeriodDate(periodFrom_->GetDate(), true, accrued, year)) {
        Refuse(fromMessages[0], fromMessages[1], fromMessages[2], periodFrom_);
        return false;
    }
    if (!parts_.years.CheckPeriodDate(periodTo_->GetDate(), false, accrued, year)) {
        Refuse(toMessages[0], toMessages[1], toMessages[2], periodTo_);
        return false;
    }
    return true;
}

bool AccountRowPage::CheckAccountRow()
{
    if (parts_.rows.Count() >= AccountRowStore::Capacity) {
        Refuse(TooManyRows, 0, 0, account_);
        return false;
    }
    if (!accountValid_) {
        Refuse(AccountNotAccepted, 0, 0, account_);
        return false;
    }
    if (!vatCodeValid_) {
        Refuse(UnknownVatCode, 0, 0, vatCode_);
        return false;
    }
    QVObjPIACON& accounts = parts_.accounts;
    if (accounts.IsEmptyAccount(AccountText().c_str())) {
        Refuse(EmptyAccount, 0, 0, account_);
        return false;
    }
    if (!parts_.causals.FindByCode(parts_.causalCode.c_str()))
        parts_.causals.ClearRecord();
    bool costAccount = accounts.TIPO[0] == 'C' || accounts.TIPO[0] == 'R';
    bool accruedCausal = parts_.causals.RATEI_SN[0] == 'S';
    bool deferredCausal = parts_.causals.RISCONT_SN[0] == 'S';
    if (accruedCausal || deferredCausal) {
        if (parts_.causals.TIPORATRIS[0] != 'N' || !costAccount)
            return true;
        if (accruedCausal && !CheckPeriods(true, CausalBlankPeriod, CausalPeriods))
            return false;
        if (deferredCausal && !CheckPeriods(false, CausalBlankPeriod, CausalPeriods))
            return false;
        return true;
    }
    int kind = accrualKind_->GetSelected();
    if ((kind == 1 || kind == 2) && costAccount)
        return CheckPeriods(kind == 1, RowBlankPeriod, RowPeriods);
    return true;
}

void AccountRowPage::Confirm()
{
    if (!CheckAccountRow())
        return;
    if (selectedRow_ < 0)
        VatCodeExit(-999);
    if (!EntryText::IsBlank(vatCode_->GetText()))
        SplitGrossOnce();
    AccountRowStore::Values values;
    values.account = AccountText();
    values.accountType = accountType_;
    values.accountName = accountName_;
    values.description = description_->GetText();
    values.languageDescription = languageDescription_->GetText();
    values.sign = sign_->GetSelected() == 0 ? "D" : "A";
    values.amount = amount_->GetNumber();
    values.vatCode = EntryText::TrimRight(vatCode_->GetText());
    values.spreadDate = std::string(8, ' ');
    values.periodFrom = periodFrom_->IsBlank() ? std::string(8, ' ') : periodFrom_->GetDate();
    values.periodTo = periodTo_->IsBlank() ? std::string(8, ' ') : periodTo_->GetDate();
    values.accrualKind = rowAccrualKind_;
    values.exclusionFlag = exclusion_->GetValue() ? "S" : "N";
    bool stored = selectedRow_ < 0 ? parts_.rows.AddAccountRow(values, true, "", true)
                                   : parts_.rows.ChangeAccountRow(selectedRow_, values);
    Finish(stored);
}

void AccountRowPage::Finish(bool stored)
{
    if (stored) {
        ShowRows();
        if (onChanged)
            onChanged();
        ClearFields();
        Focus(account_);
    }
    parts_.context.rowGrossAmount = 0;
    splitDone_ = false;
    if (onTotals)
        onTotals();
}

void AccountRowPage::Remove()
{
    if (selectedRow_ < 0) {
        Bell::Ring();
        Focus(account_);
        return;
    }
    std::string code = EntryText::TrimRight(vatCode_->GetText());
    parts_.rows.RemoveAccountRow(selectedRow_, code.c_str(), parts_.context.grossAmounts, selectedRow_,
                                 sign_->GetSelected() == 0 ? "D" : "A");
    Finish(true);
}

void AccountRowPage::ClearFields()
{
    selectedRow_ = -1;
    account_->SetText("");
    accountDescription_->SetText("");
    accountValid_ = true;
    vatCodeValid_ = true;
    accountType_.clear();
    accountName_.clear();
    sign_->SetSelected(parts_.context.headerOnDebit ? 1 : 0);
    amount_->SetNumber(0);
    lastAmount_ = 0;
    vatCode_->SetText("");
    vatCodeDescription_->SetText("");
    parts_.context.accountRowOldSign.clear();
    description_->SetText("");
    languageDescription_->SetText("");
    exclusion_->SetValue(0);
    periodFrom_->SetDate("        ");
    periodTo_->SetDate("        ");
    if (accrualKindFromCausal_ == 0) {
        accrualKind_->SetSelected(0);
        rowAccrualKind_.clear();
        periodFrom_->Disable();
        periodTo_->Disable();
    }
}
