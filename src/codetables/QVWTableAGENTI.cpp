#include "QVWTableAGENTI.h"

#include "appstate/ApplicationState.h"
#include "db/MessageCatalogue.h"
#include "db/TextAndAmount.h"
#include "framework/MessageFunctions.h"
#include "framework/PlacePhoneCall.h"
#include "framework/QVButton.h"
#include "framework/QVButtonSalva.h"
#include "framework/QVButtonTelefona.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCharRect.h"
#include "framework/QVCheckBox.h"
#include "framework/QVDisplayApplication.h"
#include "framework/QVGroupFrame.h"
#include "framework/QVListButton.h"
#include "framework/QVLookupButton.h"
#include "framework/QVNumberField.h"
#include "framework/QVRadioButton.h"
#include "framework/QVTextField.h"
#include "kit/Bell.h"
#include "kit/CView.h"
#include "tables/QVObjAGENTI.h"
#include "vat/QVObjCLIFO.h"

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>

namespace {

constexpr int SaveHook = 73;
constexpr long RaisedExit = -999;
// The supplier name field ends before column 63.
constexpr int NameFieldEnd = 63;

std::string Text(int number) { return number > 0 ? GetMessageText(static_cast<unsigned short>(number)) : ""; }

CodeTableDeclaration WindowDeclaration(int codeWidth) {
    CodeTableDeclaration d;
    d.descriptionColumn = "";
    d.titleMessage = 2400;
    d.tabMessage = 2401;
    d.newSuffixMessage = 2430;
    d.window = {0, 1, 79, 24};
    d.codeLabelMessage = 2402;
    d.codeLabel = {2, 3};
    d.codeField = {13, 3};
    d.codeWidth = 5;
    d.codeMask = "XXXXX";
    d.codeHelpMessage = 2403;
    d.codeLookup = {19, 3, 20, 4};
    // The description place holds the supplier's name, beside the supplier field.
    d.descriptionLabelMessage = 0;
    d.descriptionField = {19 + static_cast<float>(codeWidth), 6};
    d.descriptionWidth = static_cast<float>(std::min(50, 53 - codeWidth));
    d.descriptionLookup = {0, 0, 0, 0};
    d.frame = {1, 5, 76, 8};
    d.statusBox = {53, 16, 71, 17};
    d.userLayout = "AGENTI";
    d.buttonRow = 19;
    d.hookCode = SaveHook;
    d.saveOrder = CodeTableDeclaration::SaveOrder::OwnChecks;
    return d;
}

std::string Fixed(const char* text, int width) {
    char out[64];
    std::snprintf(out, sizeof out, "%.*s", width, text);
    return IsBlank(out) ? std::string() : std::string(out);
}

}  // namespace

QVWTableAGENTI::QVWTableAGENTI(bool telephony, bool numericCodes, int codeWidth)
    : CodeTableWindow(WindowDeclaration(codeWidth),
                      new QVObjAGENTI(ApplicationState::Current().CompanyConnection(), numericCodes, codeWidth)),
      telephony_(telephony), settlement_(ApplicationState::Current().CommissionSettlement()) {
    QVDbase* company = ApplicationState::Current().CompanyConnection();
    areaManagers_ = std::make_unique<QVObjAGENTI>(company, numericCodes, codeWidth);
    suppliers_ = std::make_unique<QVObjCLIFO>(company, "F", numericCodes, codeWidth, false);
    Construct();
    DescriptionField()->Disable();
}

QVWTableAGENTI::~QVWTableAGENTI() = default;

QVObjAGENTI* QVWTableAGENTI::Agents() const { return static_cast<QVObjAGENTI*>(Record()); }

void QVWTableAGENTI::AddOwnControls() {
    const float width = Declaration().descriptionField.column - 19;
    AddLabel({2, 6}, 2404);
    supplier_ = AddField({13, 6}, width, suppliers_->GetKeyMask(1), SupplierId);
    supplier_->SetHelpText(Text(2405));
    supplier_->SetSearchObject(suppliers_.get());
    Place(new QVLookupButton(this, QVCharRect(14 + width, 6, 15 + width, 7), supplier_, supplier_, 1, 0));
    const float nameEnd = 20 + width + Declaration().descriptionWidth;
    Place(new QVLookupButton(this, QVCharRect(nameEnd, 6, nameEnd + 1, 7), supplier_, DescriptionField(), 0, 0));
    Place(new QVGroupFrame(this, QVCharRect(1, 9, 76, 14)));
    areaManagerBox_ = AddCheck({54, 10, 73, 11}, Text(2406), 0, AreaManagerBoxId);
    areaManagerBox_->SetHelpText(Text(2407));
    AddLabel({2, 12}, 2408);
    areaManager_ = AddField({13, 12}, 5, "XXXXX", AreaManagerId);
    areaManager_->SetHelpText(Text(2409));
    areaManager_->SetSearchObject(areaManagers_.get());
    Place(new QVLookupButton(this, QVCharRect(19, 12, 20, 13), areaManager_, areaManager_, 0, 0));
    areaManagerName_ = AddField({24, 12}, 45, std::string(45, 'X'));
    areaManagerName_->Disable();
    AddLabel({2, 16}, 2410);
    commission_ = new QVNumberField(this, QVCharPoint(13, 16), 5, 5, 2);
    commission_->SetHelpText(Text(2411));
    Place(commission_);
    Bind(FieldBinding::Number(commission_, "PERCPROVVI"));
    if (telephony_) {
        phone_ = new QVButtonTelefona(this, QVCharRect(30, 2, 40, 4));
        Place(phone_);
    }

    constexpr int page = 1;
    AddTab(Text(2433));
    AddLabel({2, 1}, 2434, page);
    Place(new QVGroupFrame(this, QVCharRect(1, 2, 78, 16)), page);
    maturationNo_ = new QVRadioButton(this, QVCharRect(2, 3, 60, 4), Text(2435), 1);
    maturationNo_->SetId(MaturationNoId);
    Place(maturationNo_, page);
    maturationYes_ = new QVRadioButton(this, QVCharRect(2, 4, 60, 5), Text(2436), 0);
    maturationYes_->SetId(MaturationYesId);
    Place(maturationYes_, page);
    AddLabel({57, 6}, 2437, page);
    unpaidPercent_ = new QVNumberField(this, QVCharPoint(68, 6), 5, 5, 2);
    AddLabel({57, 10}, 2437, page);
    paidPercent_ = new QVNumberField(this, QVCharPoint(68, 10), 5, 5, 2);
    for (QVNumberField* percent : {unpaidPercent_, paidPercent_}) {
        percent->SetHelpText(Text(2438));
        percent->Disable();
        Place(percent, page);
    }
    AddLabel({2, 6}, 2439, page);
    unpaidRule_ = AddList({2, 8, 65, 15}, {Text(2440), Text(2442)}, UnpaidRuleId, page);
    AddLabel({2, 10}, 2445, page);
    paidRule_ = AddList({2, 12, 75, 19}, {Text(2440), Text(2441), Text(2442), Text(2443), Text(2444)}, PaidRuleId, page);
    if (!settlement_) {
        for (CView* control : {static_cast<CView*>(maturationNo_), static_cast<CView*>(maturationYes_),
                               static_cast<CView*>(unpaidRule_), static_cast<CView*>(paidRule_)})
            control->Disable();
    }
}

void QVWTableAGENTI::DoCommand(int id, long argument) {
    switch (id) {
    case CodeFieldId:
        AgentExit(argument);
        return;
    case SupplierId:
        SupplierCheck();
        return;
    case AreaManagerId:
        AreaManagerCheck();
        return;
    case AreaManagerBoxId:
        AreaManagerBoxRule();
        return;
    case MaturationNoId:
        MaturationNo();
        return;
    case MaturationYesId:
        MaturationYes();
        return;
    case UnpaidRuleId:
        UnpaidRule();
        return;
    case PaidRuleId:
        PaidRule();
        return;
    case QVButtonSalva::Command:
        SaveAgent();
        return;
    case QVButtonTelefona::Command:
        Call();
        return;
    default:
        CodeTableWindow::DoCommand(id, argument);
    }
}

void QVWTableAGENTI::UpdateSaveButton() {
    if (!IsBlank(CodeField()->GetText().c_str()) && entryValid_)
        SaveButton()->Enable();
    else
        SaveButton()->Disable();
}

void QVWTableAGENTI::AgentExit(long argument) {
    if (argument == -1) return;
    const std::string code = CodeField()->GetText();
    if (IsBlank(code.c_str())) {
        ShowMessage(this, "", Text(2412).c_str(), "");
        SaveButton()->Disable();
        SetCurrentField(CodeField());
        return;
    }
    if (code == LastCode()) return;
    SetLastCode(code);
    SetWindowCursor(this, 4);
    if (Agents()->FindByCode(code.c_str())) {
        ShowFoundRow();
    } else {
        ShowNotFound();
        SetTitleSuffix(Text(2413));
    }
    if (Declaration().userLayout) ShowUserFieldValues(code);
    UpdateSaveButton();
    SetWindowCursor(this, 0);
}

void QVWTableAGENTI::ShowOwnFields() {
    QVObjAGENTI* agent = Agents();
    char code[16];
    std::snprintf(code, sizeof code, "%s", agent->CODFORNITO);
    supplier_->SetText(suppliers_->FormatCode(code));
    DoCommand(SupplierId, RaisedExit);
    if (agent->CAP_ZON_SN[0] == 'S') {
        areaManagerBox_->SetValue(1);
        areaManager_->SetText("");
        areaManagerName_->SetText("");
        areaManager_->Disable();
    } else {
        areaManagerBox_->SetValue(0);
        areaManager_->Enable();
        areaManager_->SetText(agent->CODCAPOZON);
        DoCommand(AreaManagerId, RaisedExit);
    }
    if (!settlement_) return;
    const bool matures = agent->MATURAT_SN[0] == 'S';
    maturationYes_->SetValue(matures ? 1 : 0);
    maturationNo_->SetValue(matures ? 0 : 1);
    if (!matures) {
        DoCommand(MaturationNoId, RaisedExit);
        return;
    }
    DoCommand(MaturationYesId, RaisedExit);
    unpaidRule_->SetSelected(std::atoi(agent->NOPAGLIQPR));
    DoCommand(UnpaidRuleId, RaisedExit);
    unpaidPercent_->SetNumber(agent->NOPAGPERAC);
    paidRule_->SetSelected(std::atoi(agent->SIPAGLIQPR));
    DoCommand(PaidRuleId, RaisedExit);
    paidPercent_->SetNumber(agent->SIPAGPERAC);
}

void QVWTableAGENTI::RefuseSupplier(int message) {
    phoneName_.clear();
    phonePrefix_.clear();
    phoneNumber_.clear();
    DescriptionField()->SetText("");
    entryValid_ = false;
    SetWindowCursor(this, 0);
    ShowMessage(this, "", Text(message).c_str(), "");
    SetCurrentField(supplier_);
}

void QVWTableAGENTI::SupplierCheck() {
    SetWindowCursor(this, 4);
    char code[32];
    std::snprintf(code, sizeof code, "%s", supplier_->GetText().c_str());
    const std::string shown = suppliers_->FormatCode(code);
    supplier_->SetText(shown);
    if (suppliers_->IsCodeEmpty(shown.c_str())) {
        RefuseSupplier(2418);
        return;
    }
    const std::string key = suppliers_->FormatCodeKey(shown.c_str());
    if (suppliers_->FindByCode(key.c_str())) {
        if (suppliers_->TIPO[0] == 'P') {
            RefuseSupplier(2432);
            return;
        }
        DescriptionField()->SetText(suppliers_->RAGIONESOC);
        phoneName_ = Fixed(suppliers_->RAGIONESOC, 50);
        phonePrefix_ = Fixed(suppliers_->PTEL, 10);
        phoneNumber_ = Fixed(suppliers_->TEL, 30);
        entryValid_ = true;
    } else {
        RefuseSupplier(2417);
    }
    UpdateSaveButton();
    SetWindowCursor(this, 0);
}

void QVWTableAGENTI::RefuseAreaManager(int first, int second, int third) {
    SetWindowCursor(this, 0);
    ShowMessage(this, Text(first).c_str(), Text(second).c_str(), Text(third).c_str());
    SetCurrentField(areaManager_);
    entryValid_ = false;
}

void QVWTableAGENTI::AreaManagerCheck() {
    const std::string code = areaManager_->GetText();
    if (IsBlank(code.c_str())) {
        areaManagerName_->SetText("");
        return;
    }
    SetWindowCursor(this, 4);
    if (code == CodeField()->GetText()) {
        RefuseAreaManager(2419, 2420, 0);
        return;
    }
    if (!areaManagers_->FindByCode(code.c_str())) {
        RefuseAreaManager(0, 2426, 0);
        return;
    }
    if (areaManagers_->STATO[0] != 'S') {
        RefuseAreaManager(0, 2425, 0);
        return;
    }
    if (areaManagers_->CAP_ZON_SN[0] != 'S') {
        RefuseAreaManager(0, 2423, 2424);
        return;
    }
    if (!suppliers_->FindByCode(areaManagers_->CODFORNITO)) {
        areaManagerName_->SetText("");
        RefuseAreaManager(0, 2421, 2422);
        return;
    }
    areaManagerName_->SetText(suppliers_->RAGIONESOC);
    entryValid_ = true;
    SetWindowCursor(this, 0);
}

void QVWTableAGENTI::AreaManagerBoxRule() {
    if (areaManagerBox_->GetValue() == 0) {
        areaManager_->Enable();
        SetCurrentField(areaManager_);
        return;
    }
    areaManager_->SetText("");
    areaManagerName_->SetText("");
    areaManager_->Disable();
    SetCurrentField(commission_);
}

void QVWTableAGENTI::SetPercent(QVNumberField* field, bool enabled) {
    field->SetNumber(0);
    if (enabled)
        field->Enable();
    else
        field->Disable();
}

void QVWTableAGENTI::MaturationNo() {
    maturationNo_->SetValue(1);
    maturationYes_->SetValue(0);
    for (QVListButton* list : {unpaidRule_, paidRule_}) {
        list->SetSelected(0);
        list->Disable();
    }
    SetPercent(unpaidPercent_, false);
    SetPercent(paidPercent_, false);
}

void QVWTableAGENTI::MaturationYes() {
    if (maturationYes_->GetValue() == 0) {
        maturationYes_->SetValue(1);
        return;
    }
    maturationNo_->SetValue(0);
    if (!unpaidRule_->IsEnabled()) {
        unpaidRule_->Enable();
        unpaidRule_->SetSelected(0);
        SetPercent(unpaidPercent_, false);
    }
    if (!paidRule_->IsEnabled()) {
        paidRule_->Enable();
        paidRule_->SetSelected(3);
        SetPercent(paidPercent_, false);
    }
}

void QVWTableAGENTI::UnpaidRule() {
    if (!paidRule_->IsEnabled()) {
        paidRule_->Enable();
        paidRule_->SetSelected(3);
        SetPercent(paidPercent_, false);
    }
    if (unpaidRule_->GetSelected() == 1) {
        if (!unpaidPercent_->IsEnabled()) SetPercent(unpaidPercent_, true);
    } else if (unpaidPercent_->IsEnabled()) {
        SetPercent(unpaidPercent_, false);
    }
}

void QVWTableAGENTI::PaidRule() {
    const int item = paidRule_->GetSelected();
    if (item == 2 || item == 4)
        paidPercent_->Enable();
    else if (paidPercent_->IsEnabled())
        SetPercent(paidPercent_, false);
}

void QVWTableAGENTI::SaveAgent() {
    const std::string code = CodeField()->GetText();
    if (IsBlank(code.c_str())) {
        ShowMessage(this, "", Text(2427).c_str(), "");
        SaveButton()->Disable();
        DeleteButton()->Disable();
        SetCurrentField(CodeField());
        return;
    }
    if (code != LastCode()) DoCommand(CodeFieldId, RaisedExit);
    const std::string key = suppliers_->FormatCodeKey(supplier_->GetText().c_str());
    if (areaManagers_->IsSupplierUsedByOther(key.c_str(), code.c_str()) &&
        !AskConfirmation(this, Text(2414).c_str(), Text(2415).c_str(), Text(2431).c_str()))
        return;
    if (settlement_) {
        const std::pair<QVNumberField*, int> percents[2] = {{unpaidPercent_, 2448}, {paidPercent_, 2447}};
        for (const auto& [field, message] : percents) {
            if (field->IsEnabled() && field->GetNumber() <= 0.005) {
                ShowMessage(this, Text(2446).c_str(), Text(message).c_str(), Text(2449).c_str());
                SetCurrentField(field);
                return;
            }
        }
    }
    SetWindowCursor(this, 4);
    if (!CheckAllFields()) {
        SetWindowCursor(this, 0);
        return;
    }
    CodeTableWindow::DoCommand(QVButtonSalva::Command, 0);
}

bool QVWTableAGENTI::StoreOwnFields() {
    QVObjAGENTI* agent = Agents();
    std::snprintf(agent->CODFORNITO, sizeof agent->CODFORNITO, "%s",
                  suppliers_->FormatCodeKey(supplier_->GetText().c_str()));
    const bool areaManager = areaManagerBox_->GetValue() != 0;
    std::snprintf(agent->CAP_ZON_SN, sizeof agent->CAP_ZON_SN, "%s", areaManager ? "S" : "N");
    const std::string manager = areaManager ? std::string() : areaManager_->GetText();
    std::snprintf(agent->CODCAPOZON, sizeof agent->CODCAPOZON, "%s", IsBlank(manager.c_str()) ? "" : manager.c_str());
    if (settlement_) {
        std::snprintf(agent->MATURAT_SN, sizeof agent->MATURAT_SN, "%s", maturationYes_->GetValue() ? "S" : "N");
        std::snprintf(agent->NOPAGLIQPR, sizeof agent->NOPAGLIQPR, "%i", unpaidRule_->GetSelected());
        std::snprintf(agent->SIPAGLIQPR, sizeof agent->SIPAGLIQPR, "%i", paidRule_->GetSelected());
        agent->NOPAGPERAC = unpaidPercent_->GetNumber();
        agent->SIPAGPERAC = paidPercent_->GetNumber();
    }
    return true;
}

void QVWTableAGENTI::ResetOwnFields() {
    entryValid_ = false;
    areaManagers_->ClearRecord();
    char code[16];
    std::snprintf(code, sizeof code, "%s", Agents()->CODFORNITO);
    supplier_->SetText(suppliers_->FormatCode(code));
    areaManager_->SetText(Agents()->CODCAPOZON);
    areaManagerName_->SetText("");
    areaManagerBox_->SetValue(0);
    areaManager_->Enable();
    phoneName_.clear();
    phonePrefix_.clear();
    phoneNumber_.clear();
    if (settlement_) {
        maturationNo_->SetValue(1);
        maturationYes_->SetValue(0);
        MaturationNo();
    }
}

// An area manager is deleted only when no agent reports to it: the loaded agent's code is checked
// whatever the form's box shows, and agents that cannot be read count as reporting.
bool QVWTableAGENTI::CanDelete(const std::string&) {
    if (areaManagers_->HasNoAreaAgents(Agents()->CODICE)) return true;
    SetWindowCursor(this, 0);
    ShowMessage(this, "", Text(2428).c_str(), Text(2429).c_str());
    return false;
}

void QVWTableAGENTI::Call() {
    if (IsBlank(phoneNumber_.c_str())) {
        Bell::Ring();
        return;
    }
    PlacePhoneCall((phonePrefix_ + phoneNumber_).c_str(), phoneName_.c_str(), "");
}
