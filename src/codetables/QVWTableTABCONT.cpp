#include "QVWTableTABCONT.h"

#include "appstate/ApplicationState.h"
#include "coretables/GoodsGroupLevel.h"
#include "coretables/QVObjGRUPMERC.h"
#include "coretables/QVObjGRUPMERCFamily.h"
#include "coretables/QVObjGRUPMERCSubfamily.h"
#include "coretables/QVObjPIACON.h"
#include "db/MessageCatalogue.h"
#include "db/TextAndAmount.h"
#include "framework/MessageFunctions.h"
#include "framework/QVButton.h"
#include "framework/QVButtonSalva.h"
#include "framework/QVCharRect.h"
#include "framework/QVCheckBox.h"
#include "framework/QVDisplayApplication.h"
#include "framework/QVLookupButton.h"
#include "framework/QVTextField.h"
#include "tables/QVObjTABCONT.h"
#include "tables/QVObjTIPCONTR.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int SaveHook = 77;
constexpr int NewRowSuffix = 10732;

// What the group field is by depth: label, help, mask, the messages of a group not active, not
// found and empty on Save.
struct GroupShape {
    int label;
    int help;
    const char* mask;
    const char* empty;
    int inactive[2];
    int missing[2];
    int blank[2];
};
constexpr GroupShape Shapes[3] = {
    {10708, 10709, "XXX", "   ", {10723, 10724}, {10725, 0}, {10736, 10737}},
    {10706, 10707, "XXX.XXX", "   .   ", {10720, 10721}, {10722, 0}, {10734, 10735}},
    {10704, 10705, "XXX.XXX.XXX", "   .   .   ", {10718, 10717}, {10718, 10719}, {10734, 10735}},
};

std::string Text(int number) { return number > 0 ? GetMessageText(static_cast<unsigned short>(number)) : ""; }

CodeTableDeclaration WindowDeclaration() {
    CodeTableDeclaration d;
    d.codeColumn = "TIPOCONTP";
    d.descriptionColumn = "";
    d.titleMessage = 10700;
    d.tabMessage = 10701;
    d.newSuffixMessage = NewRowSuffix;
    d.window = {0, 4, 79, 22};
    d.codeLabelMessage = 10702;
    d.codeLabel = {1, 3};
    d.codeField = {11, 3};
    d.codeWidth = 3;
    d.codeMask = "XXX";
    d.codeHelpMessage = 10703;
    d.codeLookup = {15, 3, 16, 4};
    d.descriptionLabelMessage = 0;
    d.descriptionField = {27, 3};
    d.descriptionWidth = 30;
    d.descriptionLookup = {58, 3, 59, 4};
    d.statusBox = {35, 11, 45, 12};
    d.buttonRow = 14;
    d.hookCode = SaveHook;
    d.titleShowsFoundCode = false;
    d.saveOrder = CodeTableDeclaration::SaveOrder::OwnChecks;
    return d;
}

GoodsGroupLevel* NewGroups(int depth, bool numeric, int width) {
    QVDbase* company = ApplicationState::Current().CompanyConnection();
    if (depth == 1) return new QVObjGRUPMERCFamily(company, numeric, width, "A");
    if (depth == 2) return new QVObjGRUPMERCSubfamily(company, numeric, width, "A");
    return new QVObjGRUPMERC(company, numeric, width, "A");
}

}  // namespace

QVWTableTABCONT::QVWTableTABCONT(bool numericAccounts, int accountWidth, int depth)
    : CodeTableWindow(WindowDeclaration(), new QVObjTABCONT(ApplicationState::Current().CompanyConnection())),
      depth_(depth < 0 || depth > 2 ? 0 : depth) {
    QVDbase* company = ApplicationState::Current().CompanyConnection();
    emptyGroup_ = Shapes[depth_].empty;
    types_ = std::make_unique<QVObjTIPCONTR>(company);
    accounts_ = std::make_unique<QVObjPIACON>(company, numericAccounts, accountWidth, "A", false);
    groups_.reset(NewGroups(depth_, numericAccounts, accountWidth));
    Construct();
    CodeField()->SetSearchObject(types_.get());
    DescriptionField()->Disable();
}

QVWTableTABCONT::~QVWTableTABCONT() = default;

QVObjTABCONT* QVWTableTABCONT::Postings() const { return static_cast<QVObjTABCONT*>(Record()); }

void QVWTableTABCONT::AddOwnControls() {
    const GroupShape& shape = Shapes[depth_];
    AddLabel({1, 5}, shape.label);
    const float width = static_cast<float>(std::strlen(shape.mask));
    group_ = AddField({11, 5}, width, shape.mask, GroupId);
    group_->SetHelpText(Text(shape.help));
    group_->SetSearchObject(groups_.get());
    const float lookup = depth_ == 0 ? 15 : (depth_ == 1 ? 19 : 23);
    Place(new QVLookupButton(this, QVCharRect(lookup, 5, lookup + 1, 6), group_, group_, 1, 0));
    groupDescription_ = AddField({27, 5}, 40, std::string(40, 'X'));
    groupDescription_->Disable();
    Place(new QVLookupButton(this, QVCharRect(68, 5, 69, 6), group_, groupDescription_, 0, 0));
    const std::string mask = accounts_->GetKeyMask(1);
    const std::string descriptionMask = accounts_->GetKeyMask(0);
    const float a = static_cast<float>(mask.size());
    const float described = static_cast<float>(descriptionMask.size()) - 3;
    const int labels[2] = {10710, 10712};
    const int helps[2] = {10711, 10713};
    for (int i = 0; i < 2; ++i) {
        const float row = 7 + 2 * static_cast<float>(i);
        AddLabel({1, row}, labels[i]);
        QVTextField* field = AddField({11, row}, a, mask, RevenueId + i);
        field->SetHelpText(Text(helps[i]));
        field->SetSearchObject(accounts_.get());
        Place(new QVLookupButton(this, QVCharRect(12 + a, row, 13 + a, row + 1), field, field, 1, 0));
        QVTextField* description = AddField({27, row}, described, descriptionMask);
        description->Disable();
        Place(new QVLookupButton(this, QVCharRect(75, row, 76, row + 1), field, description, 0, 0));
        (i == 0 ? revenue_ : cost_) = field;
        (i == 0 ? revenueDescription_ : costDescription_) = description;
    }
}

// The group code as stored: the field's parts without their points.
std::string QVWTableTABCONT::StoredGroup() const {
    const std::string text = group_->GetText();
    std::string stored;
    for (int part = 0; part <= depth_; ++part) {
        const size_t from = static_cast<size_t>(part) * 4;
        stored += from < text.size() ? text.substr(from, 3) : std::string();
    }
    return stored;
}

bool QVWTableTABCONT::GroupIsEmpty() const {
    const std::string text = group_->GetText();
    return depth_ == 0 ? IsBlank(text.c_str()) : text == emptyGroup_;
}

void QVWTableTABCONT::Refuse(CView* field, int first, int second) {
    SetWindowCursor(this, 0);
    if (second != 0 && first != 0)
        ShowMessage(this, Text(first).c_str(), Text(second).c_str(), nullptr);
    else
        ShowMessage(this, "", Text(first).c_str(), "");
    SetCurrentField(field);
    FocusCurrentField();
}

void QVWTableTABCONT::DoCommand(int id, long argument) {
    switch (id) {
    case CodeFieldId:
        TypeCheck(argument);
        return;
    case GroupId:
        GroupCheck(argument);
        return;
    case RevenueId:
    case CostId:
        AccountCheck(id == CostId);
        return;
    case KeyLookUpId:
        KeyLookUp(argument);
        return;
    case QVButtonSalva::Command:
        SaveRow();
        return;
    default:
        CodeTableWindow::DoCommand(id, argument);
    }
}

void QVWTableTABCONT::TypeCheck(long argument) {
    const std::string type = CodeField()->GetText();
    if (IsBlank(type.c_str())) {
        DescriptionField()->SetText("");
        return;
    }
    SetWindowCursor(this, 4);
    const bool found = types_->FindByCode(type.c_str());
    if (found && types_->STATO[0] == 'S') {
        DescriptionField()->SetText(types_->DESCRIZION);
        if (!GroupIsEmpty() && argument != -1) DoCommand(KeyLookUpId, SaveLookUp);
        SetWindowCursor(this, 0);
        return;
    }
    types_->ClearRecord();
    DescriptionField()->SetText("");
    Refuse(CodeField(), found ? 10714 : 10715);
}

void QVWTableTABCONT::GroupCheck(long argument) {
    if (GroupIsEmpty()) {
        groupDescription_->SetText("");
        return;
    }
    SetWindowCursor(this, 4);
    currentGroup_ = StoredGroup();
    const bool found = groups_->FindByCode(currentGroup_.c_str());
    if (found && groups_->STATO[0] == 'S') {
        groupDescription_->SetText(groups_->DESCRIZION);
        if (!IsBlank(CodeField()->GetText().c_str()) && argument != -1) DoCommand(KeyLookUpId, SaveLookUp);
        SetWindowCursor(this, 0);
        return;
    }
    const GroupShape& shape = Shapes[depth_];
    groups_->ClearRecord();
    groupDescription_->SetText("");
    const int* lines = found ? shape.inactive : shape.missing;
    Refuse(group_, lines[0], lines[1]);
}

void QVWTableTABCONT::AccountCheck(bool cost) {
    QVTextField* field = AccountField(cost);
    QVTextField* description = AccountDescription(cost);
    if (accounts_->IsEmptyAccount(field->GetText().c_str())) {
        description->SetText("");
        return;
    }
    SetWindowCursor(this, 4);
    field->SetText(accounts_->NormalizeAccount(field->GetText().c_str()));
    const std::string key = accounts_->AccountKey(field->GetText().c_str());
    const bool found = accounts_->FindByCode(key.c_str());
    if (found && accounts_->STATO[0] == 'S') {
        description->SetText(accounts_->DESCRIZION);
        SetWindowCursor(this, 0);
        return;
    }
    accounts_->ClearRecord();
    description->SetText("");
    Refuse(field, cost ? (found ? 10728 : 10729) : (found ? 10726 : 10727));
}

void QVWTableTABCONT::ShowAccount(bool cost, const char* stored, int inactiveMessage) {
    QVTextField* field = AccountField(cost);
    field->SetText(accounts_->NormalizeAccount(stored));
    const std::string key = accounts_->AccountKey(field->GetText().c_str());
    if (!accounts_->FindByCode(key.c_str())) return;
    if (accounts_->STATO[0] == 'S') {
        AccountDescription(cost)->SetText(accounts_->DESCRIZION);
        return;
    }
    SetWindowCursor(this, 0);
    ShowMessage(this, "", Text(inactiveMessage).c_str(), "");
    SetWindowCursor(this, 4);
    accounts_->ClearRecord();
    AccountDescription(cost)->SetText("");
}

void QVWTableTABCONT::KeyLookUp(long argument) {
    if (argument == -1) return;
    SetWindowCursor(this, 4);
    QVObjTABCONT* postings = Postings();
    const std::string type = CodeField()->GetText();
    postings->SetLookupGroup(currentGroup_.c_str());
    SetLastCode(type);
    if (postings->FindByCode(type.c_str())) {
        ShowFoundRow();
        ShowAccount(false, postings->SOTRICAV, 10730);
        ShowAccount(true, postings->SOTCOSTO, 10731);
        SetTitleSuffix(" " + type + " - " + group_->GetText());
    } else {
        ShowNotFound();
        accounts_->ClearRecord();
    }
    lastKey_ = type + group_->GetText();
    for (QVTextField* field : {revenue_, cost_}) field->Enable();
    DeleteButton()->Enable();
    SaveButton()->Enable();
    SetWindowCursor(this, 0);
}

bool QVWTableTABCONT::StoreOwnFields() {
    QVObjTABCONT* postings = Postings();
    std::snprintf(postings->GRUPPMERC, sizeof postings->GRUPPMERC, "%s", currentGroup_.c_str());
    std::snprintf(postings->SOTRICAV, sizeof postings->SOTRICAV, "%s", accounts_->AccountKey(revenue_->GetText().c_str()));
    std::snprintf(postings->SOTCOSTO, sizeof postings->SOTCOSTO, "%s", accounts_->AccountKey(cost_->GetText().c_str()));
    // The base finds the shown row again under the group of its look-up.
    postings->SetLookupGroup(currentGroup_.c_str());
    return true;
}

void QVWTableTABCONT::ResetOwnFields() {
    accounts_->ClearRecord();
    types_->ClearRecord();
    groups_->ClearRecord();
    lastKey_.clear();
    currentGroup_.clear();
    group_->SetText(emptyGroup_);
    groupDescription_->SetText("");
    DescriptionField()->SetText("");
    for (QVTextField* field : {revenue_, cost_}) {
        field->SetText(accounts_->NormalizeAccount(""));
        field->Disable();
    }
    revenueDescription_->SetText("");
    costDescription_->SetText("");
}

void QVWTableTABCONT::SaveRow() {
    SetWindowCursor(this, 4);
    const std::string type = CodeField()->GetText();
    if (IsBlank(type.c_str())) {
        DescriptionField()->SetText("");
        Refuse(CodeField(), 10733);
        return;
    }
    if (GroupIsEmpty()) {
        groupDescription_->SetText("");
        const GroupShape& shape = Shapes[depth_];
        Refuse(group_, shape.blank[0], shape.blank[1]);
        return;
    }
    if (type + group_->GetText() != lastKey_) {
        DoCommand(GroupId, SaveLookUp);
        DoCommand(KeyLookUpId, SaveLookUp);
    }
    if (!CheckAllFields()) {
        SetWindowCursor(this, 0);
        return;
    }
    // The base finds the shown row again by the type under the group of its look-up.
    Postings()->SetLookupGroup(currentGroup_.c_str());
    CodeTableWindow::DoCommand(QVButtonSalva::Command, 0);
}
