#include "QVWTableREGIVA.h"

#include "appstate/ApplicationState.h"
#include "coretables/QVObjPIACON.h"
#include "coretables/QVObjREGIVA.h"
#include "db/MessageCatalogue.h"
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
#include "tables/QVObjNUMERAT.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int SaveHook = 62;
constexpr int NewRowSuffix = 9868;
// The messages of a numbering that is not active and of one not found, per numbering.
constexpr int InactiveNumbering[3][2] = {{9871, 0}, {9873, 9874}, {9873, 9874}};
constexpr int UnknownNumbering[3][2] = {{9872, 0}, {9875, 9876}, {9875, 9876}};

std::string Text(int number) { return number > 0 ? GetMessageText(static_cast<unsigned short>(number)) : ""; }

CodeTableDeclaration WindowDeclaration() {
    CodeTableDeclaration d;
    d.descriptionColumn = "DESCRIZ";
    d.titleMessage = 9850;
    d.tabMessage = 9851;
    d.newSuffixMessage = NewRowSuffix;
    d.window = {0, 4, 79, 26};
    d.codeLabelMessage = 9852;
    d.codeLabel = {2, 3};
    d.codeField = {9, 3};
    d.codeWidth = 2;
    d.codeMask = "XX";
    d.codeHelpMessage = 9853;
    d.codeLookup = {12, 3, 13, 4};
    d.descriptionLabelMessage = 0;
    d.descriptionField = {24, 3};
    d.descriptionWidth = 40;
    d.descriptionLookup = {65, 3, 66, 4};
    d.statusBox = {55, 15, 65, 16};
    d.buttonRow = 18;
    d.hookCode = SaveHook;
    d.blankExit = CodeTableDeclaration::BlankExit::ClearDescription;
    d.saveOrder = CodeTableDeclaration::SaveOrder::OwnChecks;
    return d;
}

std::string YearText() {
    char year[16];
    std::snprintf(year, sizeof year, "%d", ApplicationState::Current().Year());
    return year;
}

}  // namespace

QVWTableREGIVA::QVWTableREGIVA(bool numericAccounts, int accountWidth)
    : CodeTableWindow(WindowDeclaration(),
                      new QVObjREGIVA(ApplicationState::Current().CompanyConnection(), numericAccounts, accountWidth)) {
    QVDbase* company = ApplicationState::Current().CompanyConnection();
    accounts_ = std::make_unique<QVObjPIACON>(company, numericAccounts, accountWidth, "", false);
    counters_ = std::make_unique<QVObjNUMERAT>(company, YearText().c_str());
    Construct();
}

QVWTableREGIVA::~QVWTableREGIVA() = default;

QVObjREGIVA* QVWTableREGIVA::Registers() const { return static_cast<QVObjREGIVA*>(Record()); }

void QVWTableREGIVA::AddOwnControls() {
    AddLabel({2, 5}, 9854);
    type_ = AddList({8, 5, 32, 11}, {Text(9855), Text(9856), Text(9857), Text(9858), Text(9859), Text(9884)});
    Bind(FieldBinding::List(type_, "TIPO", {"A", "V", "C", "S", "Q", "O"}));
    AddLabel({2, 7}, 9860);
    const std::string mask = accounts_->GetKeyMask(1);
    const float width = static_cast<float>(mask.size());
    account_ = AddField({9, 7}, width, mask, AccountId);
    account_->SetSearchObject(accounts_.get());
    account_->SetHelpText(Text(9861));
    Place(new QVLookupButton(this, QVCharRect(width + 10, 7, width + 11, 8), account_, account_, 1, 0));
    const std::string descriptionMask = accounts_->GetKeyMask(0);
    accountDescription_ = AddField({24, 7}, static_cast<float>(descriptionMask.size()), descriptionMask);
    accountDescription_->Disable();
    Place(new QVLookupButton(this, QVCharRect(75, 7, 76, 8), account_, accountDescription_, 0, 0));
    const int labels[3] = {9862, 9864, 9866};
    const int helps[3] = {9863, 9865, 9867};
    const char* columns[3] = {"NUMFAT", "NUMNDC", "NUMNDD"};
    for (int i = 0; i < 3; ++i) {
        const float row = 9 + 2 * static_cast<float>(i);
        Numbering& n = numberings_[static_cast<size_t>(i)];
        AddLabel({2, row}, labels[i]);
        n.field = AddField({9, row}, 2, "XX", InvoiceNumberingId + i);
        n.field->SetSearchObject(counters_.get());
        n.field->SetHelpText(Text(helps[i]));
        Bind(FieldBinding::Text(n.field, columns[i]));
        Place(new QVLookupButton(this, QVCharRect(12, row, 13, row + 1), n.field, n.field, 1, 0));
        n.description = AddField({24, row}, 20, std::string(20, 'X'));
        n.description->Disable();
        Place(new QVLookupButton(this, QVCharRect(46, row, 47, row + 1), n.field, n.description, 0, 0));
    }
    AddLabel({2, 15}, 9879);
    settlement_ = AddField({24, 15}, 1, "X", SettlementId);
    settlement_->SetHelpText(Text(9880));
    Bind(FieldBinding::Text(settlement_, "TIPO_LIQ"));
    Bind(FieldBinding::Check(AddCheck({55, 14, 69, 15}, "Dati FE/FR", 1), "SPEXML_SN"));
}

void QVWTableREGIVA::EnableDetails(bool on) {
    for (CView* control : {static_cast<CView*>(type_), static_cast<CView*>(account_), static_cast<CView*>(settlement_),
                           static_cast<CView*>(numberings_[0].field), static_cast<CView*>(numberings_[1].field),
                           static_cast<CView*>(numberings_[2].field)}) {
        if (on)
            control->Enable();
        else
            control->Disable();
    }
}

void QVWTableREGIVA::ShowOwnFields() {
    QVObjREGIVA* r = Registers();
    account_->SetText(accounts_->NormalizeAccount(r->CODSOTIVA));
    const std::string key = accounts_->AccountKey(account_->GetText().c_str());
    accountDescription_->SetText(accounts_->FindByCode(key.c_str()) ? accounts_->DESCRIZION : "");
    for (int i = 0; i < 3; ++i) ShowNumbering(i);
}

void QVWTableREGIVA::ResetOwnFields() {
    accounts_->ClearRecord();
    counters_->ClearRecord();
    account_->SetText(accounts_->NormalizeAccount(""));
    accountDescription_->SetText("");
    for (Numbering& n : numberings_) n.description->SetText("");
    EnableDetails(false);
}

bool QVWTableREGIVA::StoreOwnFields() {
    QVObjREGIVA* r = Registers();
    std::snprintf(r->CODSOTIVA, sizeof r->CODSOTIVA, "%s", accounts_->AccountKey(account_->GetText().c_str()));
    return true;
}

void QVWTableREGIVA::Refuse(CView* field, int first, int second, int third) {
    SetWindowCursor(this, 0);
    if (third != 0)
        ShowMessage(this, Text(first).c_str(), Text(second).c_str(), Text(third).c_str());
    else
        ShowMessage(this, "", Text(first).c_str(), Text(second).c_str());
    SetCurrentField(field);
    FocusCurrentField();
}

void QVWTableREGIVA::DoCommand(int id, long argument) {
    switch (id) {
    case CodeFieldId:
        RegisterExit(argument);
        return;
    case AccountId:
        AccountCheck();
        return;
    case InvoiceNumberingId:
    case InvoiceNumberingId + 1:
    case InvoiceNumberingId + 2:
        NumberingCheck(id - InvoiceNumberingId);
        return;
    case SettlementId:
        SettlementCheck();
        return;
    case QVButtonSalva::Command:
        SaveRegister();
        return;
    default:
        CodeTableWindow::DoCommand(id, argument);
    }
}

void QVWTableREGIVA::RegisterExit(long argument) {
    if (argument == -1) return;
    const std::string code = CodeField()->GetText();
    const bool lookUp = !IsBlank(code.c_str()) && code != LastCode();
    CodeExit(argument);
    if (!lookUp) return;
    EnableDetails(true);
    SaveButton()->Enable();
    DeleteButton()->Enable();
}

void QVWTableREGIVA::AccountCheck() {
    SetWindowCursor(this, 4);
    account_->SetText(accounts_->NormalizeAccount(account_->GetText().c_str()));
    const std::string shown = account_->GetText();
    if (accounts_->IsEmptyAccount(shown.c_str())) {
        accountDescription_->SetText("");
        SetWindowCursor(this, 0);
        return;
    }
    const std::string key = accounts_->AccountKey(shown.c_str());
    const bool found = accounts_->FindByCode(key.c_str());
    if (found && accounts_->STATO[0] == 'S') {
        accountDescription_->SetText(accounts_->DESCRIZION);
        SetWindowCursor(this, 0);
        return;
    }
    accounts_->ClearRecord();
    accountDescription_->SetText("");
    Refuse(account_, found ? 9869 : 9870);
}

// The numbering's description: true when the code is blank or a counter of the current year that
// is active.
bool QVWTableREGIVA::ShowNumbering(int index) {
    Numbering& n = numberings_[static_cast<size_t>(index)];
    const std::string code = n.field->GetText();
    n.description->SetText("");
    if (IsBlank(code.c_str())) return true;
    if (!counters_->FindByCode(code.c_str()) || counters_->STATO[0] != 'S') return false;
    n.description->SetText(counters_->DESCRIZION);
    return true;
}

void QVWTableREGIVA::NumberingCheck(int index) {
    SetWindowCursor(this, 4);
    if (ShowNumbering(index)) {
        SetWindowCursor(this, 0);
        return;
    }
    const bool found = counters_->FindByCode(NumberingField(index)->GetText().c_str());
    const int* messages = found ? InactiveNumbering[index] : UnknownNumbering[index];
    Refuse(NumberingField(index), messages[0], messages[1]);
}

void QVWTableREGIVA::SettlementCheck() {
    const std::string value = settlement_->GetText();
    if (IsBlank(value.c_str()) || (value[0] >= '0' && value[0] <= '9')) return;
    Refuse(settlement_, 9881, 9882, 9883);
}

void QVWTableREGIVA::SaveRegister() {
    const std::string code = CodeField()->GetText();
    if (IsBlank(code.c_str())) {
        DescriptionField()->SetText("");
        Refuse(CodeField(), 9877);
        return;
    }
    if (accounts_->IsEmptyAccount(account_->GetText().c_str())) {
        Refuse(account_, 9878);
        return;
    }
    if (!LookUpAndCheckFields()) return;
    CodeTableWindow::DoCommand(QVButtonSalva::Command, 0);
}
