#include "QVWTableTACONTI.h"

#include "appstate/ApplicationState.h"
#include "coretables/QVObjPIACON.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbase.h"
#include "db/TextAndAmount.h"
#include "framework/MessageFunctions.h"
#include "framework/QVButton.h"
#include "framework/QVButtonSalva.h"
#include "framework/QVCharRect.h"
#include "framework/QVCheckBox.h"
#include "framework/QVDisplayApplication.h"
#include "framework/QVListButton.h"
#include "framework/QVLookupButton.h"
#include "framework/QVTextField.h"
#include "QVObjSPMASTRI.h"
#include "QVObjTABCLABI.h"
#include "QVObjTACONTI.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int SaveHook = 65;
constexpr int NewRowSuffix = 15627;
constexpr const char* Types = "APCROD";
constexpr const char* EmptyCode = "   .   ";

std::string Text(int number) { return number > 0 ? GetMessageText(static_cast<unsigned short>(number)) : ""; }

CodeTableDeclaration WindowDeclaration() {
    CodeTableDeclaration d;
    d.titleMessage = 15600;
    d.tabMessage = 15601;
    d.newSuffixMessage = NewRowSuffix;
    d.window = {0, 1, 79, 23};
    d.codeLabel = {2, 3};
    d.codeField = {15, 3};
    d.codeWidth = 7;
    d.codeMask = "999.999";
    d.codeHelpMessage = 15692;
    d.codeLookup = {23, 3, 24, 4};
    d.descriptionLabel = {2, 7};
    d.descriptionField = {15, 7};
    d.descriptionWidth = 40;
    d.descriptionHelpMessage = 15604;
    d.descriptionLookup = {56, 7, 57, 8};
    d.statusBox = {23, 15, 33, 16};
    d.buttonRow = 18;
    d.hookCode = SaveHook;
    d.saveOrder = CodeTableDeclaration::SaveOrder::OwnChecks;
    return d;
}

// The part of the code from its position read as a number, "%0.3d", or "  0" for 0.
std::string CodePart(const std::string& code, size_t from) {
    const int number = from < code.size() ? std::atoi(code.c_str() + from) : 0;
    char part[16];
    if (number == 0)
        std::snprintf(part, sizeof part, "  0");
    else
        std::snprintf(part, sizeof part, "%03d", number);
    return part;
}

}  // namespace

QVWTableTACONTI::QVWTableTACONTI()
    : CodeTableWindow(WindowDeclaration(), new QVObjTACONTI(ApplicationState::Current().CompanyConnection(),
                                                            ApplicationState::Current().CommonConnection())) {
    ApplicationState& state = ApplicationState::Current();
    groups_ = std::make_unique<QVObjSPMASTRI>(state.CompanyConnection(), state.CommonConnection());
    subAccounts_ = std::make_unique<QVObjPIACON>(state.CompanyConnection(), true, 6, "", false);
    classifications_ = std::make_unique<QVObjTABCLABI>(state.CommonConnection());
    Construct();
}

QVWTableTACONTI::~QVWTableTACONTI() = default;

QVObjTACONTI* QVWTableTACONTI::Accounts() const { return static_cast<QVObjTACONTI*>(Record()); }

void QVWTableTACONTI::AddOwnControls() {
    AddLabel({2, 5}, 15603);
    groupDescription_ = AddField({15, 5}, 40, std::string(40, 'X'));
    groupDescription_->Disable();
    AddLabel({2, 9}, 15605);
    typology_ = AddList({15, 9, 27, 14}, {Text(15606), Text(15607), Text(15608)}, TypologyId);
    AddLabel({43, 9}, 15609);
    type_ = AddList({49, 9, 72, 16}, {Text(15610), Text(15611), Text(15612), Text(15613), Text(15614), Text(15615)}, TypeId);
    AddLabel({2, 11}, 15616);
    classification_ = AddField({15, 11}, 10, "XXXXXXXXXX", ClassificationId);
    classification_->SetSearchObject(classifications_.get());
    classification_->SetHelpText(Text(15617));
    Place(new QVLookupButton(this, QVCharRect(26, 11, 27, 12), classification_, classification_, 1, 0));
    classificationDescription_ = AddField({30, 11}, 40, std::string(40, 'X'));
    classificationDescription_->Disable();
    Place(new QVLookupButton(this, QVCharRect(71, 11, 72, 12), classification_, classificationDescription_, 0, 0));
    Bind(FieldBinding::Check(AddCheck({4, 13, 21, 14}, Text(15618), 0), "COMPENSAZ"));
    openItems_ = AddCheck({23, 13, 41, 14}, Text(15619), 0);
    Bind(FieldBinding::Check(openItems_, "PART_APERT"));
    AddLabel({43, 13}, 15620);
    sign_ = AddList({57, 13, 72, 18}, {Text(15621), Text(15622), Text(15623)});
    Bind(FieldBinding::List(sign_, "SGN_ATTESO", {"N", "D", "A"}));
    Bind(FieldBinding::Check(AddCheck({4, 15, 14, 16}, Text(15624), 0), "VALUTA"));
    cashBank_ = AddCheck({38, 15, 68, 16}, "Tipo cassa/banca (flussi di cassa)", 0);
}

bool QVWTableTACONTI::IsBlankCode(const std::string& code) const {
    return IsBlank(code.c_str()) || code == EmptyCode;
}

std::string QVWTableTACONTI::NormalizedCode() {
    const std::string code = CodeField()->GetText();
    // The account number follows the point (the field's mask keeps it at the fourth place).
    const size_t point = code.find('.');
    const std::string normal = CodePart(code, 0) + "." + CodePart(code, point == std::string::npos ? 4 : point + 1);
    CodeField()->SetText(normal);
    return normal;
}

void QVWTableTACONTI::ApplyType(char type) {
    const char* at = type != '\0' ? std::strchr(Types, type) : nullptr;
    if (at == nullptr) return;
    type_->SetSelected(static_cast<int>(at - Types));
    cashBank_->SetValue(0);
    if (type == 'A' || type == 'P')
        cashBank_->Enable();
    else
        cashBank_->Disable();
}

void QVWTableTACONTI::RefuseGroup(int first, int second) {
    SetWindowCursor(this, 0);
    if (second != 0)
        ShowMessage(this, Text(first).c_str(), Text(second).c_str(), nullptr);
    else
        ShowMessage(this, "", Text(first).c_str(), "");
    ResetForm();
    FocusCode();
}

void QVWTableTACONTI::AccountExit(long argument) {
    if (argument == -1) return;
    const std::string code = NormalizedCode();
    if (code == LastCode()) return;
    SetLastCode(code);
    SetWindowCursor(this, 4);
    const std::string group = code.substr(0, 3);
    const bool groupFound = groups_->FindByCode(group.c_str());
    if (Accounts()->FindByCode(code.c_str())) {
        if (groupFound && groups_->STATO[0] == 'N') {
            RefuseGroup(15625, 15626);
            return;
        }
        ShowFoundRow();
        if (groupFound) groupDescription_->SetText(groups_->DESCRIZION);
        typology_->Disable();
    } else {
        if (!groupFound) {
            RefuseGroup(15628, 0);
            return;
        }
        if (groups_->STATO[0] == 'N') {
            RefuseGroup(15625, 15626);
            return;
        }
        ShowNotFound();
        typology_->Enable();
        groupDescription_->SetText(groups_->DESCRIZION);
        ApplyType(groups_->TIPO[0]);
        loadedType_.clear();
        loadedClassification_.clear();
        if (cashBank_->IsEnabled()) cashBank_->SetValue(groups_->MONETA_SN[0] == 'S' ? 1 : 0);
    }
    if (std::atoi(code.c_str() + 4) == 0) {
        SaveButton()->Disable();
    } else {
        SaveButton()->Enable();
        SetLastCode(code);
    }
    SetWindowCursor(this, 0);
}

void QVWTableTACONTI::ShowOwnFields() {
    QVObjTACONTI* a = Accounts();
    classification_->SetText(a->COD_CLASS);
    char loaded[16];
    std::snprintf(loaded, sizeof loaded, "%10.10s", a->COD_CLASS);
    loadedClassification_ = loaded;
    classificationDescription_->SetText(classifications_->FindByCode(a->COD_CLASS) ? classifications_->DESCRIZION : "");
    loadedType_ = a->TIPO;
    ApplyType(a->TIPO[0]);
    typology_->SetSelected(a->TIPOLOGIA[0] == 'C' ? 1 : (a->TIPOLOGIA[0] == 'F' ? 2 : 0));
    if (cashBank_->IsEnabled()) {
        cashBank_->SetValue(a->MONETA_SN[0] == 'S' ? 1 : 0);
        loadedCashBank_ = a->MONETA_SN;
    }
}

void QVWTableTACONTI::ResetOwnFields() {
    groups_->ClearRecord();
    classifications_->ClearRecord();
    CodeField()->SetText(EmptyCode);
    groupDescription_->SetText("");
    classification_->SetText("");
    classificationDescription_->SetText("");
    typology_->SetSelected(0);
    typology_->Enable();
    type_->SetSelected(0);
    cashBank_->SetValue(0);
    cashBank_->Disable();
    loadedClassification_.clear();
    loadedType_.clear();
    loadedCashBank_ = Accounts()->MONETA_SN;
}

void QVWTableTACONTI::ClassificationCheck() {
    const std::string code = classification_->GetText();
    if (IsBlank(code.c_str())) {
        classificationDescription_->SetText("");
        return;
    }
    SetWindowCursor(this, 4);
    if (classifications_->FindByCode(code.c_str())) {
        classificationDescription_->SetText(classifications_->DESCRIZION);
        SetWindowCursor(this, 0);
        return;
    }
    SetWindowCursor(this, 0);
    ShowMessage(this, Text(15629).c_str(), Text(15630).c_str(), nullptr);
    SetCurrentField(classification_);
    FocusCurrentField();
}

void QVWTableTACONTI::TypologyRule(long argument) {
    if (argument == -1) return;
    openItems_->SetValue(typology_->GetSelected() == 1 || typology_->GetSelected() == 2 ? 1 : 0);
}

void QVWTableTACONTI::TypeRule() {
    const int item = type_->GetSelected();
    if (item == 0 || item == 1) {
        if (!cashBank_->IsEnabled()) {
            cashBank_->Enable();
            cashBank_->SetValue(0);
        }
        cashBank_->SetValue(groups_->MONETA_SN[0] == 'S' ? 1 : 0);
    } else if (cashBank_->IsEnabled()) {
        cashBank_->SetValue(0);
        cashBank_->Disable();
    }
}

void QVWTableTACONTI::DoCommand(int id, long argument) {
    switch (id) {
    case CodeFieldId:
        AccountExit(argument);
        return;
    case ClassificationId:
        ClassificationCheck();
        return;
    case TypologyId:
        TypologyRule(argument);
        return;
    case TypeId:
        TypeRule();
        return;
    case QVButtonSalva::Command:
        SaveAccount();
        return;
    default:
        CodeTableWindow::DoCommand(id, argument);
    }
}

bool QVWTableTACONTI::Ask(int first, int second, int third) {
    if (AskConfirmation(this, Text(first).c_str(), Text(second).c_str(), Text(third).c_str())) return true;
    SetWindowCursor(this, 0);
    SetCurrentField(DeleteButton());
    return false;
}

bool QVWTableTACONTI::StoreOwnFields() {
    QVObjTACONTI* a = Accounts();
    const int typology = typology_->GetSelected();
    std::snprintf(a->TIPOLOGIA, sizeof a->TIPOLOGIA, "%c", typology == 1 ? 'C' : (typology == 2 ? 'F' : 'A'));
    const int type = type_->GetSelected();
    std::snprintf(a->TIPO, sizeof a->TIPO, "%c", type >= 0 && type < 6 ? Types[type] : 'A');
    std::snprintf(a->COD_CLASS, sizeof a->COD_CLASS, "%s", classification_->GetText().c_str());
    std::snprintf(a->MONETA_SN, sizeof a->MONETA_SN, "%s", cashBank_->IsEnabled() && cashBank_->GetValue() ? "S" : "N");
    return true;
}

void QVWTableTACONTI::SaveAccount() {
    const std::string code = NormalizedCode();
    if (std::atoi(code.c_str() + 4) == 0) {
        SaveButton()->Disable();
        ShowMessage(this, "", Text(15631).c_str(), "");
        FocusCode();
        return;
    }
    const bool partners = typology_->GetSelected() == 1 || typology_->GetSelected() == 2;
    if (IsBlank(classification_->GetText().c_str()) && partners) {
        ShowMessage(this, Text(15632).c_str(), Text(15633).c_str(), nullptr);
        SetCurrentField(classification_);
        FocusCurrentField();
        return;
    }
    if (!LookUpAndCheckFields()) return;
    const bool existing = IsModifyMode();
    const std::string cashBank = cashBank_->IsEnabled() && cashBank_->GetValue() ? "S" : "N";
    cashBankChanged_ = existing && cashBank_->IsEnabled() && cashBank != loadedCashBank_.substr(0, 1);
    if (cashBankChanged_ && !Ask(15643, 15635, 15636)) return;
    const int type = type_->GetSelected();
    const std::string newType(1, type >= 0 && type < 6 ? Types[type] : 'A');
    typeChanged_ = existing && newType != loadedType_.substr(0, 1);
    if (typeChanged_ && !Ask(15634, 15635, 15636)) return;
    char classification[16];
    std::snprintf(classification, sizeof classification, "%10.10s", classification_->GetText().c_str());
    classificationChanged_ = existing && typology_->GetSelected() != 0 && classification != loadedClassification_;
    if (classificationChanged_ && !Ask(15637, 15638, 15639)) return;

    // The sub-accounts and the account are written in one transaction: the base's write joins it
    // and commits it, or rolls all of it back.
    QVDbase* connection = Record()->GetConnection();
    connection->BeginTransaction();
    bool written = true;
    if (cashBankChanged_) written = subAccounts_->SetCurrencyFlag(code.c_str(), cashBank.c_str());
    if (written && typeChanged_) written = subAccounts_->SetAccountType(code.c_str(), newType.c_str());
    if (written && classificationChanged_)
        written = subAccounts_->SetClassification(code.c_str(), nullptr, classification_->GetText().c_str());
    if (!written) {
        if (connection->InTransaction()) connection->RollbackTransaction();
        SetWindowCursor(this, 0);
        return;
    }
    CodeTableWindow::DoCommand(QVButtonSalva::Command, 0);
    // A write the base refused has rolled its transaction back; make sure nothing stays open.
    if (connection->InTransaction() && !LastCode().empty()) connection->RollbackTransaction();
}

bool QVWTableTACONTI::CanDelete(const std::string& code) {
    if (Accounts()->HasNoSubAccounts(code.c_str())) return true;
    SetWindowCursor(this, 0);
    ShowMessage(this, Text(15640).c_str(), Text(15641).c_str(), Text(15642).c_str());
    return false;
}
