#include "QVWTableBANCHE.h"

#include "admin/BankCodes.h"
#include "admin/QVCurrency.h"
#include "appstate/ApplicationState.h"
#include "coretables/QVObjPIACON.h"
#include "db/MessageCatalogue.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"
#include "framework/MessageFunctions.h"
#include "framework/QVAmountField.h"
#include "framework/QVButton.h"
#include "framework/QVButtonSalva.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCharRect.h"
#include "framework/QVCheckBox.h"
#include "framework/QVDisplayApplication.h"
#include "framework/QVGroupFrame.h"
#include "framework/QVListButton.h"
#include "framework/QVLookupButton.h"
#include "framework/QVNumberField.h"
#include "framework/QVTextField.h"
#include "tables/QVObjABICAB.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int NewRowSuffix = 15303;
constexpr int BlankAccountMessage = 15299;
constexpr int UnknownAccountMessage = 15304;
constexpr int InactiveAccountMessage = 15302;
constexpr int BlankBankCodeMessage = 15296;
constexpr int InactiveBranchMessage = 15297;
constexpr int UnknownBranchMessage = 15298;
constexpr int StoredBranchMessages[2] = {15300, 15301};
constexpr int RateMessage = 15305;
constexpr int ValueDaysMessages[2] = {15319, 15320};
constexpr int CinQuestion[3] = {49100, 49101, 49102};
// A converted amount cannot be computed: the currency table has no base rate.
constexpr int NoConversionMessages[2] = {15330, 15331};
constexpr int SaveHook = 5;
constexpr const char* EmptyBankCode = "     .     ";
// The six value-days columns, in page order.
constexpr const char* ValueDaysColumns[6] = {"GG_RICBAN", "GG_RIBA", "GG_TRATTA", "GG_TRATTAC", "GG_CAMB", "GG_RID"};

std::string Text(int number) { return GetMessageText(static_cast<unsigned short>(number)); }

// A description without the blanks that pad its column, so that its field shows its beginning.
std::string Shown(const char* description) {
    std::string text = description;
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The key-1 mask of the chart of accounts: "#" (numeric codes) or "X", as many as the length.
const char* AccountMask(bool numeric, int width) {
    static const char hashes[] = "##########";
    static const char letters[] = "XXXXXXXXXX";
    int length = width < 1 ? 1 : (width > 10 ? 10 : width);
    return (numeric ? hashes : letters) + (10 - length);
}

CodeTableDeclaration WindowDeclaration(bool numericAccounts, int accountWidth) {
    CodeTableDeclaration d;
    d.codeColumn = "SOTTOCONTO";
    // The account's description is the chart's, not a column of the banks.
    d.descriptionColumn = "";
    d.titleMessage = 15250;
    d.tabMessage = 15251;
    d.newSuffixMessage = NewRowSuffix;
    d.window = {0, 1, 79, 23};
    d.frame = {1, 2, 78, 7};
    d.codeLabelMessage = 15252;
    d.codeLabel = {2, 3};
    d.codeField = {13, 3};
    d.codeWidth = static_cast<float>(accountWidth);
    d.codeMask = AccountMask(numericAccounts, accountWidth);
    d.codeHelpMessage = 15253;
    d.codeLookup = {25, 3, 26, 4};
    d.descriptionLabelMessage = 0;
    d.descriptionField = {29, 3};
    d.descriptionWidth = 45;
    d.descriptionMask = "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX";
    d.descriptionHelpMessage = 15254;
    d.descriptionLookup = {75, 3, 76, 4};
    d.statusBox = {65, 16, 75, 17};
    d.buttonRow = 18;
    d.hookCode = SaveHook;
    d.titleShowsFoundCode = false;
    d.saveOrder = CodeTableDeclaration::SaveOrder::OwnChecks;
    return d;
}

}  // namespace

QVWTableBANCHE::QVWTableBANCHE(bool numericAccounts, int accountWidth)
    : CodeTableWindow(WindowDeclaration(numericAccounts, accountWidth),
                      new QVObjBANCHE(ApplicationState::Current().CompanyConnection(),
                                      ApplicationState::Current().CommonConnection(), numericAccounts, accountWidth, true)),
      numericAccounts_(numericAccounts), accountWidth_(accountWidth) {
    dualCurrency_ = EuroPrint;
    euroView_ = dualCurrency_ && EuroCompany;
    ibHeaderDefault_ = ApplicationState::Current().NewBankIbHeader();
    Construct();
    DescriptionField()->Disable();
}

QVObjBANCHE* QVWTableBANCHE::Banks() const { return static_cast<QVObjBANCHE*>(Record()); }

std::string QVWTableBANCHE::RecordKey(const std::string& code) const {
    return Banks()->Accounts().AccountKey(code.c_str());
}

QVNumberField* QVWTableBANCHE::AddNumber(CellPoint at, int digits, int decimals, const char* column, int id, int page) {
    auto* field = new QVNumberField(this, QVCharPoint(at.column, at.row), static_cast<float>(digits), digits, decimals);
    if (id != 0) field->SetId(id);
    Place(field, page);
    Bind(FieldBinding::Number(field, column));
    return field;
}

void QVWTableBANCHE::AddAmount(CellPoint at, int digits, double QVObjBANCHE::* national, double QVObjBANCHE::* euro,
                               bool thousands, int page) {
    Amount& amount = amounts_[static_cast<size_t>(amountCount_++)];
    amount.field = new QVAmountField(this, QVCharPoint(at.column, at.row), 0, digits, euroView_ ? 2 : 0);
    if (euroView_) amount.field->SetCurrencyDecimals(1, 0);
    amount.national = national;
    amount.euro = euro;
    amount.thousands = thousands;
    Place(amount.field, page);
    if (thousands && !euroView_) AddLabel({at.column + static_cast<float>(digits), at.row}, "000", page);
}

void QVWTableBANCHE::AddOwnControls() {
    AddFirstPage();
    AddSecondPage();
}

void QVWTableBANCHE::AddFirstPage() {
    QVObjABICAB& branches = Banks()->Branches();
    AddLabel({2, 5}, 15255);
    bankCode_ = AddField({13, 5}, 11, branches.GetKeyMask(1), BankCodeId);
    bankCode_->SetHelpText(Text(15256));
    bankCode_->SetSearchObject(&branches);
    Place(new QVLookupButton(this, QVCharRect(25, 5, 26, 6), bankCode_, bankCode_, 1, 0));
    bankDescription_ = AddField({29, 5}, 45, branches.GetKeyMask(0));
    bankDescription_->SetHelpText(Text(15257));
    bankDescription_->Disable();
    Place(new QVLookupButton(this, QVCharRect(75, 5, 76, 6), bankCode_, bankDescription_, 0, 0));
    accountType_ = AddList({2, 8, 22, 14}, {Text(15258), Text(15259), Text(15260), Text(15261)});
    Bind(FieldBinding::List(accountType_, "TIPO_CC", {"0", "1", "2", "3"}));
    AddLabel({24, 8}, 15262);
    accountNumber_ = AddField({27, 8}, 15, "XXXXXXXXXXXXXXX");
    accountNumber_->SetHelpText(Text(15263));
    Bind(FieldBinding::Text(accountNumber_, "NUMERO_CC"));
    AddLabel({45, 8}, "CIN");
    cin_ = AddField({50, 8}, 1, "X", CinId);
    cin_->SetHelpText("Inserire il carattere di controllo CIN");
    AddLabel({54, 8}, 15264);
    AddAmount({61, 8}, 11, &QVObjBANCHE::FIDO, &QVObjBANCHE::EFIDO, true, 0);
    AddLabel({2, 10}, "IBAN");
    iban_ = AddField({8, 10}, 34, std::string(34, 'X'), IbanId);
    iban_->SetHelpText(Text(15321));
    AddLabel({50, 10}, "BIC-SWIFT");
    bic_ = AddField({61, 10}, 11, "XXXXXXXXXXX");
    bic_->SetHelpText(Text(15322));
    AddLabel({1, 12}, 15306);
    Place(new QVGroupFrame(this, QVCharRect(1, 13, 73, 15.8f)));
    const float labels[6] = {2, 17, 27, 39, 53, 64};
    const float fields[6] = {12, 22, 34, 48, 59, 68};
    for (int i = 0; i < 6; ++i) {
        AddLabel({labels[i], 14}, 15307 + 2 * i);
        valueDays_[static_cast<size_t>(i)] = AddNumber({fields[i], 14}, 3, 0, ValueDaysColumns[i], FirstValueDaysId + i, 0);
    }
    ibHeader_ = AddCheck({1, 16, 30, 17}, Text(15323), ibHeaderDefault_ ? 1 : 0);
    Bind(FieldBinding::Check(ibHeader_, "IBIR_MD_SN"));
    fixedValueDate_ = AddCheck({35, 16, 60, 17}, Text(15325), 0);
    Bind(FieldBinding::Check(fixedValueDate_, "DTVLBON_SN"));
}

void QVWTableBANCHE::AddSecondPage() {
    constexpr int page = 1;
    AddTab(Text(15266));
    AddLabel({2, 2}, 15267, page);
    AddLabel({27, 2}, "%", page);
    overdraftRate_ = AddNumber({19, 2}, 7, 3, "INTSUPFIDO", OverdraftRateId, page);
    AddLabel({30, 2}, 15269, page);
    AddNumber({51, 2}, 3, 0, "LIMESCLUS", 0, page);
    AddLabel({2, 4}, 15271, page);
    AddLabel({27, 4}, "%", page);
    commissionRate_ = AddNumber({19, 4}, 7, 3, "COMMAXSCOP", CommissionRateId, page);
    AddLabel({30, 4}, 15273, page);
    AddAmount({63, 4}, 11, &QVObjBANCHE::LIMMAXSCOP, &QVObjBANCHE::ELIMMAXSCO, true, page);
    AddLabel({2, 6}, 15275, page);
    Place(new QVGroupFrame(this, QVCharRect(1, 7, 75, 10)), page);
    struct Days {
        CellPoint label;
        CellPoint suffix;
        CellPoint field;
        int message;
        const char* column;
    };
    const Days days[4] = {{{2, 8}, {12, 8}, {8, 8}, 15276, "GGBANCAFP"},
                          {{17, 8}, {27, 8}, {23, 8}, 15279, "GGBANCASP"},
                          {{33, 8}, {50, 8}, {46, 8}, 15281, "GGXINTPAS"},
                          {{55, 8}, {72, 8}, {68, 8}, 15283, "GGXINTATT"}};
    for (const Days& d : days) {
        AddLabel(d.label, d.message, page);
        AddLabel(d.suffix, 15278, page);
        AddNumber(d.field, 3, 0, d.column, 0, page);
    }
    AddLabel({2, 10}, 15285, page);
    Place(new QVGroupFrame(this, QVCharRect(1, 11, 75, 16)), page);
    struct Charge {
        CellPoint label;
        CellPoint field;
        int message;
        double QVObjBANCHE::* national;
        double QVObjBANCHE::* euro;
    };
    const Charge charges[5] = {{{2, 12}, {17, 12}, 15286, &QVObjBANCHE::SPESEEFFET, &QVObjBANCHE::ESPESEEFFE},
                               {{28, 12}, {43, 12}, 15288, &QVObjBANCHE::SPESECONTO, &QVObjBANCHE::ESPESECONT},
                               {{54, 12}, {66, 12}, 15290, &QVObjBANCHE::SPESEINSOL, &QVObjBANCHE::ESPESEINSO},
                               {{2, 14}, {17, 14}, 15292, &QVObjBANCHE::SPESECHIUS, &QVObjBANCHE::ESPESECHIU},
                               {{28, 14}, {43, 14}, 15294, &QVObjBANCHE::SPESESCRIT, &QVObjBANCHE::ESPESESCRI}};
    for (const Charge& c : charges) {
        AddLabel(c.label, c.message, page);
        AddAmount(c.field, 5, c.national, c.euro, false, page);
    }
}

void QVWTableBANCHE::FocusField(CView* field) {
    SetCurrentField(field);
    FocusCurrentField();
}

void QVWTableBANCHE::DoCommand(int id, long argument) {
    switch (id) {
    case CodeFieldId:
        AccountExit(argument);
        return;
    case BankCodeId:
        BankCodeExit(argument);
        return;
    case CinId:
        CinExit();
        return;
    case IbanId:
        IbanExit();
        return;
    case CommissionRateId:
    case OverdraftRateId:
        RateCheck(id);
        return;
    case QVButtonSalva::Command:
        SaveAccount();
        return;
    default:
        if (id >= FirstValueDaysId && id < FirstValueDaysId + 6) {
            ValueDaysCheck(id);
            return;
        }
        CodeTableWindow::DoCommand(id, argument);
    }
}

void QVWTableBANCHE::RefuseAccount(int message, bool focus) {
    accountRefusal_ = message;
    SetWindowCursor(this, 0);
    ShowMessage(this, "", Text(message).c_str(), "");
    SetCurrentField(CodeField());
    if (focus) FocusCurrentField();
}

void QVWTableBANCHE::AccountExit(long argument) {
    QVObjPIACON& chart = Banks()->Accounts();
    const std::string typed = CodeField()->GetText();
    if (chart.IsEmptyAccount(typed.c_str())) {
        SaveButton()->Disable();
        ShowMessage(this, "", Text(BlankAccountMessage).c_str(), "");
        FocusField(CodeField());
        return;
    }
    const std::string normal = chart.NormalizeAccount(typed.c_str());
    if (argument == -1 && normal == LastCode()) {
        // The check pass looks nothing up, but a refused account stays refused until it changes.
        if (accountRefusal_ != 0) RefuseAccount(accountRefusal_, accountRefusal_ == InactiveAccountMessage);
        return;
    }
    CodeField()->SetText(normal);
    if (normal == LastCode()) return;
    SetLastCode(normal);
    accountRefusal_ = 0;
    SetWindowCursor(this, 4);
    const std::string key = chart.AccountKey(normal.c_str());
    if (Banks()->FindByCode(key.c_str())) {
        ShowBankRow();
        return;
    }
    // No bank row under this account: whatever the chart says, the form is a new row now.
    ShowNotFound();
    for (Amount& amount : amounts_) amount.loaded = 0;
    if (!chart.FindByCode(key.c_str())) {
        DescriptionField()->SetText("");
        RefuseAccount(UnknownAccountMessage, false);
        return;
    }
    if (chart.STATO[0] == 'N') {
        RefuseAccount(InactiveAccountMessage, true);
        return;
    }
    DescriptionField()->SetText(Shown(chart.DESCRIZION));
    SaveButton()->Enable();
    SetWindowCursor(this, 0);
}

void QVWTableBANCHE::ShowBankRow() {
    ShowFoundRow();
    SetTitleSuffix(CodeField()->GetText());
    ShowBranch();
    if (Banks()->Accounts().IsEmptyAccount(CodeField()->GetText().c_str()))
        SaveButton()->Disable();
    else
        SaveButton()->Enable();
    SetWindowCursor(this, 0);
}

void QVWTableBANCHE::ShowBranch() {
    QVObjBANCHE* banks = Banks();
    if (banks->LookupBranch(banks->CODBANCA)) {
        bankDescription_->SetText(Shown(banks->BranchDescription));
        return;
    }
    SetWindowCursor(this, 0);
    ShowMessage(this, Text(StoredBranchMessages[0]).c_str(), Text(StoredBranchMessages[1]).c_str(), nullptr);
    SetWindowCursor(this, 4);
    bankDescription_->SetText("");
    FocusField(bankCode_);
}

void QVWTableBANCHE::ShowOwnFields() {
    QVObjBANCHE* banks = Banks();
    DescriptionField()->SetText(Shown(banks->AccountDescription));
    bankCode_->SetText(banks->CODBANCA);
    cin_->SetText(banks->CIN);
    iban_->SetText(banks->IBAN);
    bic_->SetText(banks->BIC);
    for (Amount& amount : amounts_) {
        if (euroView_) {
            amount.loaded = banks->*amount.euro;
            amount.field->SetNumber(amount.loaded);
            continue;
        }
        const double national = banks->*amount.national;
        amount.field->SetNumber(amount.thousands ? national / 1000 : national);
        if (dualCurrency_) amount.loaded = national;
    }
}

void QVWTableBANCHE::ResetOwnFields() {
    QVObjBANCHE* banks = Banks();
    bankCode_->SetText(EmptyBankCode);
    bankDescription_->SetText("");
    for (Amount& amount : amounts_) {
        amount.field->SetNumber(banks->*(euroView_ ? amount.euro : amount.national));
        amount.loaded = 0;
    }
    cin_->SetText("");
    iban_->SetText("");
    bic_->SetText("");
    ibHeader_->SetValue(ibHeaderDefault_ ? 1 : 0);
    accountRefusal_ = 0;
}

bool QVWTableBANCHE::StoreOwnFields() {
    QVObjBANCHE* banks = Banks();
    std::snprintf(banks->SOTTOCONTO, sizeof banks->SOTTOCONTO, "%s",
                  banks->Accounts().AccountKey(CodeField()->GetText().c_str()));
    std::snprintf(banks->CODBANCA, sizeof banks->CODBANCA, "%s", bankCode_->GetText().c_str());
    std::snprintf(banks->CIN, sizeof banks->CIN, "%s", cin_->GetText().c_str());
    std::snprintf(banks->IBAN, sizeof banks->IBAN, "%s", iban_->GetText().c_str());
    std::snprintf(banks->BIC, sizeof banks->BIC, "%s", bic_->GetText().c_str());
    return StoreAmounts();
}

// Each amount into its columns; with two currencies only a changed amount is converted. A
// conversion that cannot be made stops the save before anything is written.
bool QVWTableBANCHE::StoreAmounts() {
    QVObjBANCHE* banks = Banks();
    const QVCurrency& currency = ApplicationState::Current().Currency();
    for (const Amount& amount : amounts_) {
        const double shown = amount.field->GetNumber();
        const double national = amount.thousands && !euroView_ ? shown * 1000 : shown;
        if (!dualCurrency_) {
            banks->*amount.national = national;
            continue;
        }
        if ((euroView_ ? shown : national) == amount.loaded) continue;
        const double converted = euroView_ ? currency.FromBase(shown, 0) : currency.ToBase(national, 2);
        if (currency.BaseRate() <= 0) {
            SetWindowCursor(this, 0);
            ShowMessage(this, "", Text(NoConversionMessages[0]).c_str(), Text(NoConversionMessages[1]).c_str());
            FocusField(amount.field);
            return false;
        }
        banks->*amount.euro = euroView_ ? shown : converted;
        banks->*amount.national = euroView_ ? converted : national;
    }
    return true;
}

void QVWTableBANCHE::BankCodeExit(long argument) {
    SetWindowCursor(this, 4);
    const std::string text = bankCode_->GetText();
    const double abi = std::atof(text.substr(0, 5).c_str());
    const double cab = text.size() > 6 ? std::atof(text.substr(6, 5).c_str()) : 0;
    if (abi == 0 || cab == 0) {
        SaveButton()->Disable();
        SetWindowCursor(this, 0);
        ShowMessage(this, "", Text(BlankBankCodeMessage).c_str(), "");
        FocusField(bankCode_);
        return;
    }
    char normal[32];
    std::snprintf(normal, sizeof normal, "%05.0f.%05.0f", abi, cab);
    if (argument != -1 && Banks()->Accounts().IsEmptyAccount(CodeField()->GetText().c_str())) ResetForm();
    bankCode_->SetText(normal);
    char key[32];
    std::snprintf(key, sizeof key, "%05.0f%05.0f", abi, cab);
    QVObjABICAB& branches = Banks()->Branches();
    if (!branches.FindByCode(key)) {
        SetWindowCursor(this, 0);
        ShowMessage(this, "", Text(UnknownBranchMessage).c_str(), "");
        bankDescription_->SetText("");
        SetCurrentField(bankCode_);
        return;
    }
    if (branches.STATO[0] == 'N') {
        SetWindowCursor(this, 0);
        ShowMessage(this, "", Text(InactiveBranchMessage).c_str(), "");
        FocusField(bankCode_);
        return;
    }
    bankDescription_->SetText(Shown(branches.DESCRIZION));
    SaveButton()->Enable();
    SetWindowCursor(this, 0);
}

void QVWTableBANCHE::CinExit() {
    const std::string entered = cin_->GetText();
    if (IsBlank(entered.c_str())) return;
    const std::string bank = bankCode_->GetText();
    const char computed =
        ComputeCin(bank.c_str(), bank.size() > 6 ? bank.c_str() + 6 : "", accountNumber_->GetText().c_str());
    if (computed == ' ' || computed == '\0' || entered[0] == computed) return;
    char lines[3][128];
    std::snprintf(lines[0], sizeof lines[0], Text(CinQuestion[0]).c_str(), entered.c_str());
    std::snprintf(lines[1], sizeof lines[1], Text(CinQuestion[1]).c_str(), computed);
    std::snprintf(lines[2], sizeof lines[2], "%s", Text(CinQuestion[2]).c_str());
    if (AskConfirmation(this, lines[0], lines[1], lines[2])) cin_->SetText(std::string(1, computed));
}

void QVWTableBANCHE::IbanExit() {
    const std::string entered = iban_->GetText();
    if (!IsBlank(entered.c_str())) {
        char copy[64];
        std::snprintf(copy, sizeof copy, "%s", entered.c_str());
        if (IsValidIban(copy)) return;
        char lines[3][64];
        std::snprintf(lines[0], sizeof lines[0], "Checkdigit IBAN immesso  : %4.4s", entered.c_str());
        std::snprintf(lines[1], sizeof lines[1], "Checkdigit IBAN calcolato: %4.4s", copy);
        std::snprintf(lines[2], sizeof lines[2], " Sostituirlo?");
        if (AskConfirmation(this, lines[0], lines[1], lines[2])) iban_->SetText(copy);
        return;
    }
    char account[64];
    std::snprintf(account, sizeof account, "%s", accountNumber_->GetText().c_str());
    NormalizeBankAccount(account, sizeof account);
    const std::string bank = bankCode_->GetText();
    char abi[6];
    std::snprintf(abi, sizeof abi, "%.5s", bank.c_str());
    const std::string cin = cin_->GetText();
    char composed[64] = "";
    if (MakeIban(composed, cin.empty() ? ' ' : cin[0], abi, bank.size() > 6 ? bank.c_str() + 6 : "", account))
        iban_->SetText(composed);
}

void QVWTableBANCHE::RateCheck(int id) {
    QVNumberField* field = RateField(id);
    if (field->GetNumber() <= 100) return;
    ShowMessage(this, "", Text(RateMessage).c_str(), "");
    SetCurrentField(field);
}

void QVWTableBANCHE::ValueDaysCheck(int id) {
    QVNumberField* field = valueDays_[static_cast<size_t>(id - FirstValueDaysId)];
    if (field->GetNumber() >= 0) return;
    ShowMessage(this, Text(ValueDaysMessages[0]).c_str(), Text(ValueDaysMessages[1]).c_str(), nullptr);
    FocusField(field);
}

void QVWTableBANCHE::SaveAccount() {
    SetWindowCursor(this, 4);
    if (!CheckAllFields()) {
        SetWindowCursor(this, 0);
        return;
    }
    CodeTableWindow::DoCommand(QVButtonSalva::Command, 0);
}
