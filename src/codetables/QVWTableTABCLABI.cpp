#include "QVWTableTABCLABI.h"

#include "RecordColumns.h"

#include "Bell.h"
#include "appstate/ApplicationState.h"
#include "db/MessageCatalogue.h"
#include "db/TextAndAmount.h"
#include "framework/MessageFunctions.h"
#include "framework/QVButton.h"
#include "framework/QVCharRect.h"
#include "framework/QVListButton.h"
#include "framework/QVLookupButton.h"
#include "framework/QVTextField.h"
#include "tables/QVObjTABCLABI.h"

#include <cstring>

namespace {

const std::vector<std::string> TypeLetters{"A", "P", "C", "R", "O", "D"};

CodeTableDeclaration WindowDeclaration() {
    CodeTableDeclaration d;
    d.titleMessage = 10600;
    d.tabMessage = 10601;
    d.newSuffixMessage = 10615;
    d.blankCodeMessage = 10613;
    d.blankCodeLine = 0;
    d.blankCodeSecondMessage = 10614;
    d.window = {0, 2, 79, 19};
    d.codeLabel = {2, 3};
    d.codeField = {10, 3};
    d.codeWidth = 10;
    d.codeMask = "XXXXXXXXXX";
    d.codeHelpMessage = 10602;
    d.codeLookup = {21, 3, 22, 4};
    d.descriptionLabelMessage = 0;
    d.descriptionField = {2, 5};
    d.descriptionWidth = 65;
    d.descriptionHelpMessage = 10603;
    d.descriptionLookup = {68, 5, 69, 6};
    d.statusBox = {2, 11, 12, 12};
    d.buttonRow = 13;
    d.hookCode = 44;
    d.lastCodeStopsLookUp = false;
    return d;
}

}  // namespace

QVWTableTABCLABI::QVWTableTABCLABI()
    : CodeTableWindow(WindowDeclaration(), new QVObjTABCLABI(ApplicationState::Current().CommonConnection())),
      opposites_(std::make_unique<QVObjTABCLABI>(ApplicationState::Current().CommonConnection())) {
    Construct();
}

QVWTableTABCLABI::~QVWTableTABCLABI() = default;

void QVWTableTABCLABI::AddOwnControls() {
    AddLabel({2, 7}, 10604);
    opposite_ = AddField({19, 7}, 10, "XXXXXXXXXX", OppositeFieldId);
    opposite_->SetHelpText(GetMessageText(10605));
    opposite_->SetSearchObject(opposites_.get());
    Place(new QVLookupButton(this, QVCharRect(30, 7, 31, 8), opposite_, opposite_, 1, 0));
    AddLabel({35, 7}, 10606);
    std::vector<std::string> captions;
    for (int n = 10607; n <= 10612; ++n) captions.emplace_back(GetMessageText(static_cast<unsigned short>(n)));
    types_ = AddList({42, 7, 66, 14}, captions, TypeListId);
    Bind(FieldBinding::List(types_, "TIPO", TypeLetters));
    oppositeDescription_ = AddField({2, 9}, 65, std::string(65, 'X'));
    oppositeDescription_->Disable();
    Place(new QVLookupButton(this, QVCharRect(68, 9, 69, 10), opposite_, oppositeDescription_, 0, 1));
    Bind(FieldBinding::Check(AddCheck({19, 11, 27, 12}, "Fondo", 0), "FONDO_SN"));
}

bool QVWTableTABCLABI::HasOppositeSection() const {
    int type = types_->GetSelected();
    return type == 0 || type == 1;
}

void QVWTableTABCLABI::ClearOpposite() {
    opposite_->SetText("");
    oppositeDescription_->SetText("");
}

void QVWTableTABCLABI::DoCommand(int id, long argument) {
    switch (id) {
    case CodeFieldId:
        if (argument != -1 && IsBlankCode(CodeText())) {
            ShowBlankCodeMessage();
            SaveButton()->Disable();
            DeleteButton()->Disable();
            FocusCode();
            return;
        }
        break;
    case OppositeFieldId:
        OppositeExit();
        return;
    case TypeListId:
        if (!HasOppositeSection()) ClearOpposite();
        return;
    case 20009:
        if (!IsBlankCode(CodeText()) && !OppositeExists()) {
            Bell::Ring();
            SetCurrentField(opposite_);
            FocusCurrentField();
            return;
        }
        break;
    default:
        break;
    }
    CodeTableWindow::DoCommand(id, argument);
}

bool QVWTableTABCLABI::OppositeExists() {
    return IsBlank(opposite_->GetText().c_str()) || opposites_->FindByCode(opposite_->GetText().c_str());
}

void QVWTableTABCLABI::RefuseOpposite(int first, int second) {
    ShowMessage(this, GetMessageText(static_cast<unsigned short>(first)), GetMessageText(static_cast<unsigned short>(second)));
    SetCurrentField(opposite_);
    FocusCurrentField();
}

void QVWTableTABCLABI::OppositeExit() {
    if (IsBlank(opposite_->GetText().c_str())) {
        oppositeDescription_->SetText("");
        return;
    }
    if (!HasOppositeSection()) {
        oppositeDescription_->SetText("");
        RefuseOpposite(10616, 10617);
        return;
    }
    if (!opposites_->FindByCode(opposite_->GetText().c_str())) {
        oppositeDescription_->SetText("");
        Bell::Ring();
        SetCurrentField(opposite_);
        return;
    }
    oppositeDescription_->SetText(opposites_->DESCRIZION);
    // A section item faces an item of the other section only.
    char type = opposites_->TIPO[0];
    int edited = types_->GetSelected();
    if ((type == 'A' && edited != 1) || (type == 'P' && edited != 0)) RefuseOpposite(10620, 10621);
}

void QVWTableTABCLABI::ShowOwnFields() {
    opposite_->SetText(RecordColumns::Get(Record(), "SEZOPPOST"));
    oppositeDescription_->SetText("");
    if (!IsBlank(opposite_->GetText().c_str()) && opposites_->FindByCode(opposite_->GetText().c_str()))
        oppositeDescription_->SetText(opposites_->DESCRIZION);
    std::string type = RecordColumns::Get(Record(), "TIPO");
    if (type != "A" && type != "P") ClearOpposite();
}

bool QVWTableTABCLABI::StoreOwnFields() {
    RecordColumns::Put(Record(), "SEZOPPOST", opposite_->GetText());
    return true;
}

void QVWTableTABCLABI::ResetOwnFields() { ClearOpposite(); }
