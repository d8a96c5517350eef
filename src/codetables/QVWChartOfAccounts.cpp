#include "QVWChartOfAccounts.h"

#include "RecordColumns.h"

#include "accounting/QVObjCEECLABI.h"
#include "appstate/ApplicationState.h"
#include "coretables/QVObjCENTRCOS.h"
#include "coretables/QVObjPIACON.h"
#include "coretables/QVObjTACONTI.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbase.h"
#include "db/SqlCondition.h"
#include "db/TextAndAmount.h"
#include "documents/QVObjCONTROPA.h"
#include "framework/MessageFunctions.h"
#include "framework/QVButton.h"
#include "framework/QVButtonCancella.h"
#include "framework/QVButtonFine.h"
#include "framework/QVButtonNuovo.h"
#include "framework/QVButtonSalva.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCharRect.h"
#include "framework/QVCheckBox.h"
#include "framework/QVListButton.h"
#include "framework/QVLookupButton.h"
#include "framework/QVNumberField.h"
#include "framework/QVTextField.h"
#include "kit/Bell.h"
#include "tables/QVObjTABCLABI.h"
#include "tables/QVObjTASALSOT.h"
#include "warehouse/QVObjCount.h"
#include "warehouse/QVObjTIPOSPRC.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int SaveHook = 67;
constexpr int SaveVeto = 439;
constexpr const char* EmptyAccount = "   .   ";
constexpr const char* SchemeCode = "CEE";
constexpr const char* SignCodes[] = {"N", "D", "A"};

std::string Text(int number) { return number > 0 ? GetMessageText(static_cast<unsigned short>(number)) : ""; }

std::string TrimmedRight(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

void Tell(CView* window, int first, int second = 0, int third = 0) {
    ShowMessage(window, Text(first).c_str(), Text(second).c_str(), Text(third).c_str());
}

// Code field at column 9 of row 2, its lookup after it, the description of 50 without a label.
CodeTableDeclaration WindowDeclaration(const char* codeMask, int codeWidth) {
    const float w = static_cast<float>(codeWidth);
    CodeTableDeclaration d;
    d.codeColumn = "SOTTOCONTO";
    d.titleMessage = 20200;
    d.tabMessage = 20201;
    d.newSuffixMessage = 20229;
    d.window = {0, 1, 79, 23};
    d.codeLabelMessage = 20202;
    d.codeLabel = {1, 2};
    d.codeField = {9, 2};
    d.codeWidth = w;
    d.codeMask = codeMask;
    d.codeHelpMessage = 20203;
    d.codeLookup = {w + 10, 2, w + 11, 3};
    d.descriptionLabelMessage = 0;
    d.descriptionField = {w + 14, 2};
    d.descriptionWidth = 50;
    d.descriptionLookup = {w + 65, 2, w + 66, 3};
    d.statusBox = {58, 16, 75, 17};
    d.buttonRow = 18;
    d.userLayout = "PIACON";
    d.hookCode = SaveHook;
    d.saveVetoCode = SaveVeto;
    d.saveOrder = CodeTableDeclaration::SaveOrder::OwnChecks;
    return d;
}

QVObjPIACON* NewSubAccounts(bool numericCodes, int codeWidth) {
    return new QVObjPIACON(ApplicationState::Current().CompanyConnection(), numericCodes, codeWidth, "A", false);
}

// The posting parameters' default accounts that keep a sub-account, in the order they are compared.
std::vector<const char*> DefaultAccounts(const QVObjCONTROPA& p) {
    std::vector<const char*> columns = {p.CONTROACQ,  p.CONTROVEN,  p.EFFETTI,    p.SPESEBOLLI, p.SPESEINCAS,
                                        p.SPESETRASP, p.CONTOSCONT, p.RESOCLIENT, p.SPESEVARIE};
    for (const auto& account : p.EffectAccounts) columns.push_back(account);
    for (const auto& account : p.EffectAccounts2) columns.push_back(account);
    for (const char* account : {p.PROF_E_PER, p.APEBILANCI, p.CHIUBILANC, p.UTILE_PERD, p.ABBUONIATT, p.ABBUONIPAS,
                                p.DIFCAMBATT, p.DIFCAMBPAS, p.INSOLUTI, p.OMAGG_MERC, p.OMAGG_IVA, p.STONERIBAN})
        columns.push_back(account);
    return columns;
}

}  // namespace

QVWChartOfAccounts::QVWChartOfAccounts(bool numericCodes, int codeWidth, bool costCentres)
    : QVWChartOfAccounts(NewSubAccounts(numericCodes, codeWidth), codeWidth, costCentres) {}

QVWChartOfAccounts::QVWChartOfAccounts(QVObjPIACON* subAccounts, int codeWidth, bool costCentres)
    : CodeTableWindow(WindowDeclaration(subAccounts->GetKeyMask(1), codeWidth), subAccounts), costCentres_(costCentres) {
    ApplicationState& state = ApplicationState::Current();
    const bool numeric = std::strchr(subAccounts->GetKeyMask(1), '#') != nullptr;
    accounts_ = std::make_unique<QVObjTACONTI>(state.CompanyConnection(), state.CommonConnection());
    accounts_->SetTypologyFilter("A");
    static const char* const noCaptions[QVObjCENTRCOS::MaxLevels] = {};
    centres_ = std::make_unique<QVObjCENTRCOS>(state.CompanyConnection(), numeric, codeWidth, 0, noCaptions);
    links_ = std::make_unique<QVObjCEECLABI>(state.CommonConnection(), state.CompanyConnection(), false);
    spRcCodes_ = std::make_unique<QVObjTIPOSPRC>(state.CommonConnection());
    classifications_ = std::make_unique<QVObjTABCLABI>(state.CommonConnection());
    Construct();
}

QVWChartOfAccounts::~QVWChartOfAccounts() = default;

QVObjPIACON* QVWChartOfAccounts::SubAccounts() const { return static_cast<QVObjPIACON*>(Record()); }

void QVWChartOfAccounts::AddOwnControls() {
    AddAccountControls();
    AddCodeControls();
    AddFlagBoxes();
}

void QVWChartOfAccounts::AddAccountControls() {
    AddLabel({1, 4}, 20204);
    account_ = AddField({15, 4}, 7, "999.999", AccountId);
    account_->SetSearchObject(accounts_.get());
    account_->SetHelpText(Text(20205));
    Place(new QVLookupButton(this, QVCharRect(24, 4, 25, 5), account_, account_, 1, 0));
    accountDescription_ = AddField({28, 4}, 40, std::string(40, 'X'));
    accountDescription_->Disable();
    Place(new QVLookupButton(this, QVCharRect(71, 4, 72, 5), account_, accountDescription_, 0, 0));
    AddLabel({1, 6}, 20206);
    sequence_ = new QVNumberField(this, QVCharPoint(15, 6), 6, 6, 0);
    sequence_->SetId(SequenceId);
    Place(sequence_);
    AddLabel({33, 6}, 20207);
    sign_ = AddList({46, 6, 61, 11}, {Text(20208), Text(20209), Text(20210)}, 15001);
    Bind(FieldBinding::List(sign_, "SEGNO", {"N", "D", "A"}));
}

// The TIPO_SP_RC, classification and cost-centre codes, each with its description.
void QVWChartOfAccounts::AddCodeControls() {
    AddLabel({1, 8}, 20211);
    spRc_ = AddField({15, 8}, 1, "X", SpRcId);
    spRc_->SetSearchObject(spRcCodes_.get());
    Place(new QVLookupButton(this, QVCharRect(18, 8, 19, 9), spRc_, spRc_, 1, 0));
    spRcDescription_ = AddField({22, 8}, 40, std::string(50, 'X'));
    Place(new QVLookupButton(this, QVCharRect(63, 8, 64, 9), spRc_, spRcDescription_, 0, 0));
    AddLabel({1, 10}, 20212);
    classification_ = AddField({15, 10}, 10, "XXXXXXXXXX", ClassificationId);
    classification_->SetSearchObject(classifications_.get());
    classification_->SetHelpText(Text(20213));
    Place(new QVLookupButton(this, QVCharRect(26, 10, 27, 11), classification_, classification_, 1, 0));
    classificationDescription_ = AddField({30, 10}, 40, std::string(40, 'X'));
    classificationDescription_->Disable();
    Place(new QVLookupButton(this, QVCharRect(71, 10, 72, 11), classification_, classificationDescription_, 0, 0));
    AddLabel({1, 12}, 20238);
    costCentre_ = AddField({15, 12}, 6, "XXXXXX", CostCentreId);
    costCentre_->SetSearchObject(centres_.get());
    costCentre_->SetHelpText(Text(20239));
    Place(new QVLookupButton(this, QVCharRect(26, 12, 27, 13), costCentre_, costCentre_, 1, 0));
    costCentreDescription_ = AddField({30, 12}, 40, std::string(40, 'X'));
    costCentreDescription_->Disable();
    Place(new QVLookupButton(this, QVCharRect(71, 12, 72, 13), costCentre_, costCentreDescription_, 0, 0));
}

void QVWChartOfAccounts::AddFlagBoxes() {
    Bind(FieldBinding::Check(AddCheck({1, 14, 17, 15}, Text(20214), 0, 10002), "AUTO_SN"));
    Bind(FieldBinding::Check(AddCheck({1, 15, 17, 16}, Text(20216), 0, 10004), "VALUTA_SN"));
    Bind(FieldBinding::Check(AddCheck({1, 16, 17, 17}, Text(20240), 0, 10005), "ANALITICA"));
    Bind(FieldBinding::Check(AddCheck({58, 15, 75, 16}, Text(20215), 0, 10003), "PARTAP_SN"));
    purchaseVat_ = AddCheck({20, 14, 36, 15}, Text(20255), 0);
    salesVat_ = AddCheck({20, 15, 36, 16}, Text(20256), 0);
    cashBank_ = AddCheck({20, 16, 36, 17}, Text(20259), 0);
}

bool QVWChartOfAccounts::IsBlankCode(const std::string& code) const {
    return SubAccounts()->IsEmptyAccount(code.c_str());
}

std::string QVWChartOfAccounts::CodeText() const { return RecordKey(CodeField()->GetText()); }

std::string QVWChartOfAccounts::RecordKey(const std::string& code) const {
    return SubAccounts()->AccountKey(code.c_str());
}

void QVWChartOfAccounts::Focus(CView* control) {
    SetCurrentField(control);
    FocusCurrentField();
}

void QVWChartOfAccounts::DoCommand(int id, long argument) {
    switch (id) {
    case CodeFieldId:
        LookUpSubAccount(argument);
        return;
    case AccountId:
        AccountLookUp(argument);
        return;
    case SequenceId:
        SequenceCheck();
        return;
    case ClassificationId:
        ClassificationLookUp();
        return;
    case CostCentreId:
        CostCentreLookUp();
        return;
    case SpRcId:
        SpRcLookUp();
        return;
    case QVButtonSalva::Command:
        SaveSubAccount();
        return;
    case QVButtonCancella::Command:
        DeleteSubAccount();
        return;
    case QVButtonFine::Command:
    case QVButtonNuovo::Command:
        // Salva enabled stands for unsaved changes here, whatever was typed.
        SetModified(SaveButton()->IsEnabled() ? 1 : 0);
        CodeTableWindow::DoCommand(id, argument);
        return;
    default:
        if (id >= 10001 && id <= 10005) return;
        if (id == 15001) return;
        CodeTableWindow::DoCommand(id, argument);
    }
}

void QVWChartOfAccounts::ShowNotEditableHere(char kind) {
    const int second = kind == 'C' ? 20231 : (kind == 'F' ? 20232 : 0);
    Tell(this, 20230, second);
}

void QVWChartOfAccounts::LookUpSubAccount(long argument) {
    if (argument == -1) return;
    QVObjPIACON* subAccounts = SubAccounts();
    const std::string typed = CodeField()->GetText();
    if (subAccounts->IsEmptyAccount(typed.c_str())) {
        SaveButton()->Disable();
        DeleteButton()->Disable();
        if (QVWindow::HasUserFields()) ShowUserFieldValues(LastCode());
        SetWindowCursor(this, 0);
        return;
    }
    const std::string shown = subAccounts->NormalizeAccount(typed.c_str());
    CodeField()->SetText(shown);
    if (shown == LastCode()) return;
    SetWindowCursor(this, 4);
    if (subAccounts->FindByCode(RecordKey(shown).c_str())) {
        if (subAccounts->TIPOCONTO[0] != 'A') {
            // The form, and the row it shows, stay as they were.
            refusedCode_ = shown;
            refusedKind_ = subAccounts->TIPOCONTO[0];
            ShowNotEditableHere(refusedKind_);
            FocusCode();
            SetWindowCursor(this, 0);
            return;
        }
        SetLastCode(shown);
        ShowFoundRow();
        account_->Disable();
    } else {
        SetLastCode(shown);
        ShowNotFound();
        cashBank_->SetValue(0);
        cashBank_->Disable();
        salesVat_->SetValue(0);
        purchaseVat_->SetValue(0);
        account_->Enable();
    }
    refusedCode_.clear();
    SaveButton()->Enable();
    Focus(DescriptionField());
    if (QVWindow::HasUserFields()) ShowUserFieldValues(LastCode());
    SetWindowCursor(this, 0);
}

void QVWChartOfAccounts::ShowOwnFields() {
    QVObjPIACON* s = SubAccounts();
    char account[16];
    std::snprintf(account, sizeof account, "%3.3s.%3.3s", s->GRUPPO, s->CONTO);
    account_->SetText(account);
    AccountLookUp(SaveLookUp);
    sequence_->SetNumber(std::atoi(s->SEQUENZA));
    spRc_->SetText(s->TIPO_SP_RC);
    SpRcLookUp();
    cashBank_->SetValue(s->MONETA_SN[0] == 'S' ? 1 : 0);
    purchaseVat_->SetValue(s->CIVAACQ_SN[0] == 'S' ? 1 : 0);
    salesVat_->SetValue(s->CIVAVEN_SN[0] == 'S' ? 1 : 0);
    classification_->SetText(s->CODCLASSIF);
    ClassificationLookUp();
    if (costCentres_) {
        costCentre_->SetText(s->CENTRCO);
        CostCentreLookUp();
    }
}

void QVWChartOfAccounts::ApplyAccountType(char type, bool cashBankAccount) {
    if (type == 'A' || type == 'P') {
        cashBank_->Enable();
        if (!IsModifyMode()) cashBank_->SetValue(cashBankAccount ? 1 : 0);
    } else if (type != '\0' && std::strchr("CDOR", type) != nullptr) {
        cashBank_->SetValue(0);
        cashBank_->Disable();
    }
}

void QVWChartOfAccounts::AccountLookUp(long argument) {
    const std::string text = account_->GetText();
    if (!accounts_->FindByCode(text.c_str())) {
        SubAccounts()->GRUPPO[0] = '\0';
        accountType_ = '\0';
        Tell(this, 20219, 20220);
        accountDescription_->SetText("");
        cashBank_->SetValue(0);
        cashBank_->Disable();
        Focus(account_);
        return;
    }
    accountDescription_->SetText(TrimmedRight(accounts_->DESCRIZION));
    accountType_ = accounts_->TIPO[0];
    if (accounts_->TIPOLOGIA[0] != 'A') {
        // A warning only: the check pass goes on.
        Tell(this, 20217, 20218);
        if (argument != -1) Focus(account_);
    }
    if (!IsModifyMode() && IsBlank(classification_->GetText().c_str()) && !IsBlank(accounts_->COD_CLASS)) {
        classification_->SetText(accounts_->COD_CLASS);
        ClassificationLookUp();
    }
    if (text != lastAccount_) ApplyAccountType(accountType_, accounts_->MONETA_SN[0] == 'S');
    lastAccount_ = text;
}

void QVWChartOfAccounts::SequenceCheck() {
    if (sequence_->GetNumber() >= 0) return;
    sequence_->SetNumber(0);
    Tell(this, 20221, 20222);
    Focus(sequence_);
}

void QVWChartOfAccounts::ClassificationLookUp() {
    SubAccounts()->CODCLASSIF[0] = '\0';
    const std::string code = classification_->GetText();
    if (IsBlank(code.c_str())) {
        classificationDescription_->SetText("");
        return;
    }
    if (!classifications_->FindByCode(code.c_str())) {
        classificationDescription_->SetText("");
        Tell(this, 20225, 20226);
        Focus(classification_);
        return;
    }
    if (classifications_->STATO[0] != 'S') {
        Tell(this, 20223, 20224);
        Focus(classification_);
        return;
    }
    std::snprintf(SubAccounts()->CODCLASSIF, sizeof SubAccounts()->CODCLASSIF, "%s", code.c_str());
    classificationDescription_->SetText(TrimmedRight(classifications_->DESCRIZION));
}

void QVWChartOfAccounts::CostCentreLookUp() {
    const std::string code = costCentre_->GetText();
    if (IsBlank(code.c_str())) {
        costCentreDescription_->SetText("");
        return;
    }
    SetWindowCursor(this, 4);
    const bool found = centres_->FindByCode(code.c_str());
    SetWindowCursor(this, 0);
    if (!found || centres_->STATO[0] != 'S') {
        ShowMessage(this, "", Text(found ? 20242 : 20241).c_str(), "");
        costCentreDescription_->SetText("");
        Focus(costCentre_);
        return;
    }
    costCentreDescription_->SetText(TrimmedRight(centres_->DESCRIZION));
}

void QVWChartOfAccounts::SpRcLookUp() {
    const std::string code = spRc_->GetText();
    if (IsBlank(code.c_str())) return;
    const bool found = spRcCodes_->FindByCode(code.c_str());
    if (!found || spRcCodes_->STATO[0] != 'S') {
        ShowMessage(this, Text(found ? 20253 : 20252).c_str(), "", "");
        spRcDescription_->SetText("");
        SetCurrentField(spRc_);
        return;
    }
    spRcDescription_->SetText(TrimmedRight(spRcCodes_->DESCRIZION));
}

bool QVWChartOfAccounts::Ask(int first, int second, CView* focus) {
    if (AskConfirmation(this, Text(first).c_str(), Text(second).c_str(), "")) return true;
    Focus(focus);
    return false;
}

// Salva's checks before the write; false when one stopped the save (its message shown).
bool QVWChartOfAccounts::SaveChecks() {
    QVObjPIACON* subAccounts = SubAccounts();
    const std::string typed = CodeField()->GetText();
    if (subAccounts->IsEmptyAccount(typed.c_str())) {
        Tell(this, 20227);
        FocusCode();
        return false;
    }
    if (IsBlank(DescriptionField()->GetText().c_str())) {
        Focus(DescriptionField());
        return false;
    }
    // A customer or supplier code refused by the look-up is refused again, its message once.
    const bool refusedBefore = subAccounts->NormalizeAccount(typed.c_str()) == refusedCode_;
    if (!refusedBefore && typed != LastCode()) DoCommand(CodeFieldId, SaveLookUp);
    if (!refusedCode_.empty() && subAccounts->NormalizeAccount(CodeField()->GetText().c_str()) == refusedCode_) {
        if (refusedBefore) ShowNotEditableHere(refusedKind_);
        FocusCode();
        return false;
    }
    const std::string classification = classification_->GetText();
    if (!IsBlank(classification.c_str())) {
        links_->SetClassification(SchemeCode);
        if (!links_->FindByCode(classification.c_str()) &&
            !AskConfirmation(this, "Classificazione non associata", "a nessuna voce del bilancio",
                             "Verificare il Contenuto Riclassificazione")) {
            Focus(classification_);
            return false;
        }
    }
    if (purchaseVat_->GetValue() && accountType_ != 'C' && !Ask(20257, 20249, purchaseVat_)) return false;
    if (salesVat_->GetValue() && accountType_ != 'R' && !Ask(20258, 20249, salesVat_)) return false;
    SetWindowCursor(this, 4);
    if (!CheckAllFields()) {
        Tell(this, 20228);
        FocusCurrentField();
        SetWindowCursor(this, 0);
        return false;
    }
    return true;
}

void QVWChartOfAccounts::SaveSubAccount() {
    if (!SaveChecks()) return;
    QVObjPIACON* subAccounts = SubAccounts();
    // A code that another user has written since the look-up: the save becomes its update.
    if (!IsModifyMode() && subAccounts->FindByCode(RecordKey(LastCode()).c_str())) {
        if (subAccounts->TIPOCONTO[0] != 'A') {
            ShowNotEditableHere(subAccounts->TIPOCONTO[0]);
            FocusCode();
            SetWindowCursor(this, 0);
            return;
        }
        AdoptFoundRow();
    }
    CodeTableWindow::DoCommand(QVButtonSalva::Command, 0);
}

bool QVWChartOfAccounts::StoreOwnFields() {
    QVObjPIACON* s = SubAccounts();
    const std::string account = account_->GetText();
    std::snprintf(s->GCONTO, sizeof s->GCONTO, "%7.7s", account.c_str());
    std::snprintf(s->GRUPPO, sizeof s->GRUPPO, "%3.3s", account.c_str());
    std::snprintf(s->CONTO, sizeof s->CONTO, "%3.3s", account.size() > 4 ? account.c_str() + 4 : "");
    std::snprintf(s->TIPO_SP_RC, sizeof s->TIPO_SP_RC, "%s", spRc_->GetText().c_str());
    std::snprintf(s->TIPOCONTO, sizeof s->TIPOCONTO, "A");
    std::snprintf(s->SEQUENZA, sizeof s->SEQUENZA, "%6.0f", sequence_->GetNumber());
    std::snprintf(s->CODCLASSIF, sizeof s->CODCLASSIF, "%s", classification_->GetText().c_str());
    if (costCentres_) std::snprintf(s->CENTRCO, sizeof s->CENTRCO, "%s", costCentre_->GetText().c_str());
    std::snprintf(s->TIPO, sizeof s->TIPO, "%c", accountType_ != '\0' ? accountType_ : ' ');
    auto flag = [](QVCheckBox* box) { return box->IsEnabled() && box->GetValue() ? "S" : "N"; };
    std::snprintf(s->MONETA_SN, sizeof s->MONETA_SN, "%s", flag(cashBank_));
    std::snprintf(s->CIVAACQ_SN, sizeof s->CIVAACQ_SN, "%s", flag(purchaseVat_));
    std::snprintf(s->CIVAVEN_SN, sizeof s->CIVAVEN_SN, "%s", flag(salesVat_));
    return true;
}

void QVWChartOfAccounts::ResetOwnFields() {
    accounts_->ClearRecord();
    account_->SetText(EmptyAccount);
    account_->Enable();
    accountDescription_->SetText("");
    sequence_->SetNumber(0);
    spRc_->SetText("0");
    spRcDescription_->SetText(Text(20254));
    classification_->SetText("");
    classificationDescription_->SetText("");
    if (costCentres_) {
        costCentre_->SetText("");
        costCentreDescription_->SetText("");
    }
    lastAccount_.clear();
    accountType_ = '\0';
    refusedCode_.clear();
    cashBank_->SetValue(0);
    cashBank_->Disable();
    purchaseVat_->SetValue(0);
    salesVat_->SetValue(0);
}

void QVWChartOfAccounts::DeleteSubAccount() {
    if (!IsModifyMode()) {
        Bell::Ring();
        return;
    }
    deleteRefused_ = false;
    CodeTableWindow::DoCommand(QVButtonCancella::Command, 0);
    if (!deleteRefused_) return;
    // A refused deletion leaves the window for a new sub-account.
    deleteRefused_ = false;
    ResetForm();
    FocusCode();
}

// The row the look-up found, whatever the code field shows now.
bool QVWChartOfAccounts::CanDelete(const std::string&) {
    if (CanDeleteSubAccount(RecordKey(LastCode()))) return true;
    deleteRefused_ = true;
    return false;
}

bool QVWChartOfAccounts::CanDeleteSubAccount(const std::string& key) {
    QVDbase* company = ApplicationState::Current().CompanyConnection();
    QVObjCount movements(company, "MOVCO", "*", false);
    SqlCondition condition("SOTTOCONTO='%s'", key.c_str());
    if (condition.Overflowed() || movements.GetCount(condition.Text()) != 0) {
        SetWindowCursor(this, 0);
        Tell(this, 20233, 20234, 20235);
        return false;
    }
    QVObjCONTROPA parameters(company);
    bool named = false;
    if (parameters.FindByCode("")) {
        const std::string code = TrimmedRight(key);
        for (const char* account : DefaultAccounts(parameters)) {
            if (TrimmedRight(account) == code) {
                named = true;
                break;
            }
        }
    } else {
        // No row at all lets the movements decide; a read that failed keeps the sub-account.
        named = parameters.GetErrorCode() != QVObject::ErrNone;
    }
    if (!named) return true;
    SetWindowCursor(this, 0);
    Tell(this, 20236, 20237);
    return false;
}

// The balances of every financial year go with the sub-account, each row locked before it goes.
bool QVWChartOfAccounts::DeleteOwnRows() {
    const std::string key = RecordKey(LastCode());
    char year[8];
    std::snprintf(year, sizeof year, "%04d", ApplicationState::Current().Year());
    QVObjTASALSOT balances(ApplicationState::Current().CompanyConnection(), year);
    std::vector<std::string> years;
    if (balances.BrowseRange(key.c_str(), "", 2)) {
        do {
            years.emplace_back(balances.ESERCIZIO);
        } while (balances.Fetch());
    }
    if (balances.GetErrorCode() != QVObject::ErrNone) return false;
    for (const std::string& each : years) {
        balances.SetUniqueIdentifier(SqlCondition("ESERCIZIO='%s' AND CODSOTT='%s'", each.c_str(), key.c_str()).Text());
        balances.Lock();
        if (!balances.Delete(true)) return false;
    }
    return true;
}
