#include "QVWTableCENTRCOS.h"

#include "appstate/ApplicationState.h"
#include "coretables/QVObjCENTRCOS.h"
#include "db/MessageCatalogue.h"
#include "db/TextAndAmount.h"
#include "framework/MessageFunctions.h"
#include "framework/QVButton.h"
#include "framework/QVButtonSalva.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCharRect.h"
#include "framework/QVCheckBox.h"
#include "framework/QVDisplayApplication.h"
#include "framework/QVGroupFrame.h"
#include "framework/QVListButton.h"
#include "framework/QVLookupButton.h"
#include "framework/QVRadioButton.h"
#include "framework/QVTextField.h"
#include "tables/QVObjTACLCCOS.h"
#include "vat/QVObjCLIFO.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr int SaveHook = 84;
constexpr int NewRowSuffix = 5357;
constexpr int MaxLevels = 6;

std::string Text(int number) { return number > 0 ? GetMessageText(static_cast<unsigned short>(number)) : ""; }

CodeTableDeclaration WindowDeclaration() {
    CodeTableDeclaration d;
    d.titleMessage = 5350;
    d.tabMessage = 5351;
    d.newSuffixMessage = NewRowSuffix;
    d.window = {0, 1, 79, 24};
    d.codeLabel = {3, 2};
    d.codeField = {16, 2};
    d.codeWidth = 6;
    d.codeMask = "XXXXXX";
    d.codeLookup = {23, 2, 24, 3};
    d.descriptionLabel = {3, 4};
    d.descriptionField = {16, 4};
    d.descriptionWidth = 40;
    d.descriptionLookup = {57, 4, 58, 6};
    d.statusBox = {3, 16, 12, 17};
    d.userLayout = "CENCOS";
    d.buttonRow = 19;
    d.hookCode = SaveHook;
    d.saveOrder = CodeTableDeclaration::SaveOrder::OwnChecks;
    return d;
}

QVObjCENTRCOS* NewCentres(bool numericCodes, int codeWidth, int levels, const std::vector<std::string>& names) {
    const char* captions[MaxLevels] = {};
    for (size_t i = 0; i < names.size() && i < MaxLevels; ++i) captions[i] = names[i].c_str();
    return new QVObjCENTRCOS(ApplicationState::Current().CompanyConnection(), numericCodes, codeWidth, levels, captions);
}

char* Classification(QVObjCENTRCOS* c, int level) {
    char* columns[MaxLevels] = {c->CLASSIFIC1, c->CLASSIFIC2, c->CLASSIFIC3, c->CLASSIFIC4, c->CLASSIFIC5, c->CLASSIFIC6};
    return columns[level];
}

}  // namespace

QVWTableCENTRCOS::QVWTableCENTRCOS(bool numericCodes, int codeWidth, int levels, const std::vector<std::string>& levelNames)
    : CodeTableWindow(WindowDeclaration(), NewCentres(numericCodes, codeWidth, levels, levelNames)), codeWidth_(codeWidth) {
    parties_ = std::make_unique<QVObjCLIFO>(ApplicationState::Current().CompanyConnection(), "C", numericCodes, codeWidth,
                                            false);
    const int count = Centres()->GetLevelCount();
    for (int i = 0; i < count; ++i) {
        Level level;
        const char type[2] = {static_cast<char>('0' + i), '\0'};
        level.table = std::make_unique<QVObjTACLCCOS>(ApplicationState::Current().CompanyConnection(), type);
        levels_.push_back(std::move(level));
    }
    Construct();
}

QVWTableCENTRCOS::~QVWTableCENTRCOS() = default;

QVObjCENTRCOS* QVWTableCENTRCOS::Centres() const { return static_cast<QVObjCENTRCOS*>(Record()); }

void QVWTableCENTRCOS::AddOwnControls() {
    for (size_t i = 0; i < levels_.size(); ++i) {
        Level& level = levels_[i];
        const float row = 6 + 1.7f * static_cast<float>(i);
        AddLabel({3, row}, Centres()->GetLevelCaption(static_cast<int>(i)));
        level.field = AddField({24, row}, 3, "XXX", FirstLevelId + static_cast<int>(i));
        level.field->SetSearchObject(level.table.get());
        Place(new QVLookupButton(this, QVCharRect(29, row, 30, row + 1), level.field, level.field, 1, 0));
        level.description = AddField({34, row}, 30, std::string(30, 'X'));
        level.description->Disable();
        Place(new QVLookupButton(this, QVCharRect(66, row, 67, row + 1), level.field, level.description, 0, 0));
    }
    allocation_ = AddCheck({28, 2, 37, 3}, Text(5352), 1, AllocationId);
    AddLabel({47, 2}, "Liv. Ripart.");
    std::vector<std::string> items;
    for (int i = 0; i < 10; ++i) {
        char item[16];
        std::snprintf(item, sizeof item, "Livello %1.1i", i);
        items.push_back(item);
    }
    allocationLevel_ = AddList({60, 2, 73, 6}, items);
    allocationLevel_->Disable();

    constexpr int page = 1;
    AddTab(Text(5353));
    Place(new QVGroupFrame(this, QVCharRect(3, 2, 74, 8)), page);
    customersRadio_ = new QVRadioButton(this, QVCharRect(4, 3, 17, 4), Text(5354), 1);
    customersRadio_->SetId(CustomersId);
    Place(customersRadio_, page);
    suppliersRadio_ = new QVRadioButton(this, QVCharRect(4, 4, 17, 5), Text(5355), 0);
    suppliersRadio_->SetId(SuppliersId);
    Place(suppliersRadio_, page);
    const float w = static_cast<float>(codeWidth_);
    party_ = AddField({5, 6}, w, parties_->GetKeyMask(1), PartyId, page);
    party_->SetSearchObject(parties_.get());
    party_->SetHelpText(Text(5356));
    Place(new QVLookupButton(this, QVCharRect(w + 6, 6, w + 7, 7), party_, party_, 1, 0), page);
    const float n = static_cast<float>(std::min(50, 60 - codeWidth_));
    partyName_ = AddField({w + 10, 6}, n, std::string(static_cast<size_t>(n), 'X'), 0, page);
    partyName_->Disable();
    Place(new QVLookupButton(this, QVCharRect(w + n + 11, 6, w + n + 12, 7), party_, partyName_, 0, 0), page);
}

void QVWTableCENTRCOS::DoCommand(int id, long argument) {
    if (id >= FirstLevelId && id < FirstLevelId + LevelCount()) {
        SetWindowCursor(this, 4);
        if (!CheckClassification(id - FirstLevelId)) SetCurrentField(LevelField(id - FirstLevelId));
        SetWindowCursor(this, 0);
        return;
    }
    switch (id) {
    case CodeFieldId:
        CentreExit(argument);
        return;
    case PartyId:
        PartyCheck();
        return;
    case CustomersId:
    case SuppliersId:
        SwitchKind(id == SuppliersId, argument);
        return;
    case AllocationId:
        AllocationRule();
        return;
    case QVButtonSalva::Command:
        SaveCentre();
        return;
    default:
        CodeTableWindow::DoCommand(id, argument);
    }
}

void QVWTableCENTRCOS::CentreExit(long argument) {
    if (argument == -1) return;
    const std::string code = CodeField()->GetText();
    if (IsBlank(code.c_str())) {
        SaveButton()->Disable();
        if (Declaration().userLayout) ShowUserFieldValues(LastCode());
        SetWindowCursor(this, 0);
        return;
    }
    if (code == LastCode()) return;
    SetLastCode(code);
    SetWindowCursor(this, 4);
    if (Centres()->FindByCode(code.c_str()))
        ShowFoundRow();
    else
        ShowNotFound();
    SaveButton()->Enable();
    if (Declaration().userLayout) ShowUserFieldValues(code);
    SetWindowCursor(this, 0);
}

void QVWTableCENTRCOS::ShowOwnFields() {
    QVObjCENTRCOS* c = Centres();
    for (int i = 0; i < LevelCount(); ++i) {
        LevelField(i)->SetText(Classification(c, i));
        CheckClassification(i);
    }
    // The kind switch empties the party when the kind changes: the stored one is shown after it.
    const std::string stored = c->CLI_FOR;
    SwitchKind(c->C_F[0] != 'C', 0);
    char code[16];
    std::snprintf(code, sizeof code, "%s", stored.c_str());
    party_->SetText(parties_->FormatCode(code));
    PartyCheck();
    allocation_->SetValue(c->RIPARTIB[0] == 'S' ? 1 : 0);
    if (allocation_->GetValue()) {
        allocationLevel_->Enable();
        allocationLevel_->SetSelected(std::clamp(std::atoi(c->LIV_RIP), 0, 9));
    }
}

bool QVWTableCENTRCOS::CheckClassification(int level) {
    Level& l = levels_[static_cast<size_t>(level)];
    const std::string code = l.field->GetText();
    if (IsBlank(code.c_str())) {
        l.description->SetText("");
        return true;
    }
    if (l.table->FindByCode(code.c_str())) {
        if (l.table->STATO[0] == 'S') {
            l.description->SetText(l.table->DESCRIZION);
            return true;
        }
        SetWindowCursor(this, 0);
        ShowMessage(this, "", Text(5373).c_str(), "");
    }
    l.description->SetText("");
    return false;
}

void QVWTableCENTRCOS::PartyCheck() {
    const std::string typed = party_->GetText();
    if (parties_->IsCodeEmpty(typed.c_str())) {
        partyName_->SetText("");
        return;
    }
    SetWindowCursor(this, 4);
    char code[32];
    std::snprintf(code, sizeof code, "%s", typed.c_str());
    const std::string shown = parties_->FormatCode(code);
    party_->SetText(shown);
    const std::string key = parties_->FormatCodeKey(shown.c_str());
    if (parties_->FindByCode(key.c_str())) {
        partyName_->SetText(parties_->RAGIONESOC);
        SetWindowCursor(this, 0);
        return;
    }
    SetWindowCursor(this, 0);
    ShowMessage(this, "", Text(5358).c_str(), "");
    partyName_->SetText("");
    SetCurrentField(party_);
    FocusCurrentField();
}

std::string QVWTableCENTRCOS::EmptyPartyCode() {
    char empty[16] = "";
    return parties_->FormatCode(empty);
}

void QVWTableCENTRCOS::SwitchKind(bool suppliers, long argument) {
    if (argument == -1) return;
    const bool wasSuppliers = std::strcmp(parties_->GetTypeFilter(), "F") == 0;
    if (wasSuppliers != suppliers) {
        party_->SetText(EmptyPartyCode());
        parties_->RAGIONESOC[0] = '\0';
        partyName_->SetText("");
    }
    parties_->SetType(suppliers ? "F" : "C");
    suppliersRadio_->SetValue(suppliers ? 1 : 0);
    customersRadio_->SetValue(suppliers ? 0 : 1);
}

void QVWTableCENTRCOS::AllocationRule() {
    if (allocation_->GetValue()) {
        allocationLevel_->Enable();
        return;
    }
    allocationLevel_->Disable();
    allocationLevel_->SetSelected(0);
}

void QVWTableCENTRCOS::SaveCentre() {
    const std::string code = CodeField()->GetText();
    if (IsBlank(code.c_str())) {
        ShowMessage(this, Text(5359).c_str(), nullptr, nullptr);
        SetCurrentField(CodeField());
        FocusCurrentField();
        return;
    }
    SetWindowCursor(this, 4);
    if (code != LastCode()) DoCommand(CodeFieldId, SaveLookUp);
    if (!CheckAllFields()) {
        CView* failed = GetCurrentField();
        SetWindowCursor(this, 0);
        ShowMessage(this, Text(5360).c_str(), nullptr, nullptr);
        SetCurrentField(failed);
        FocusCurrentField();
        return;
    }
    CodeTableWindow::DoCommand(QVButtonSalva::Command, 0);
}

bool QVWTableCENTRCOS::StoreOwnFields() {
    QVObjCENTRCOS* c = Centres();
    for (int i = 0; i < LevelCount(); ++i) {
        char* column = Classification(c, i);
        std::snprintf(column, 4, "%s", LevelField(i)->GetText().c_str());
    }
    std::snprintf(c->C_F, sizeof c->C_F, "%s", customersRadio_->GetValue() ? "C" : "F");
    const std::string party = party_->GetText();
    std::snprintf(c->CLI_FOR, sizeof c->CLI_FOR, "%s",
                  parties_->IsCodeEmpty(party.c_str()) ? "" : parties_->FormatCodeKey(party.c_str()));
    const bool allocated = allocation_->GetValue() != 0;
    std::snprintf(c->RIPARTIB, sizeof c->RIPARTIB, "%s", allocated ? "S" : "N");
    const std::string item = allocationLevel_->GetItem(allocationLevel_->GetSelected());
    std::snprintf(c->LIV_RIP, sizeof c->LIV_RIP, "%1.1s", allocated && item.size() > 8 ? item.c_str() + 8 : " ");
    return true;
}

void QVWTableCENTRCOS::ResetOwnFields() {
    for (Level& level : levels_) {
        level.field->SetText("");
        level.description->SetText("");
    }
    allocation_->SetValue(0);
    allocationLevel_->SetSelected(0);
    allocationLevel_->Disable();
    parties_->SetType("C");
    customersRadio_->SetValue(1);
    suppliersRadio_->SetValue(0);
    party_->SetText(EmptyPartyCode());
    partyName_->SetText("");
}

bool QVWTableCENTRCOS::CanDelete(const std::string& code) {
    if (Centres()->IsFreeOfMovements(code.c_str())) return true;
    SetWindowCursor(this, 0);
    ShowMessage(this, Text(5361).c_str(), Text(5362).c_str(), Text(5363).c_str());
    return false;
}
