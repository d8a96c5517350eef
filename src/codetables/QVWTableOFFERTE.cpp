#include "QVWTableOFFERTE.h"

#include "appstate/ApplicationState.h"
#include "db/MessageCatalogue.h"
#include "framework/MessageFunctions.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCharRect.h"
#include "framework/QVGroupFrame.h"
#include "framework/QVNumberField.h"
#include "framework/QVTextField.h"
#include "tables/QVObjOFFERTE.h"

namespace {

constexpr int BothKindsMessage = 11362;
constexpr int HalfQuantityMessage = 11363;

CodeTableDeclaration WindowDeclaration() {
    CodeTableDeclaration d;
    d.codeColumn = "CODOFFERTA";
    d.descriptionColumn = "DESOFFERTA";
    d.titleMessage = 11350;
    d.tabMessage = 11351;
    d.newSuffixMessage = 11361;
    d.blankCodeMessage = 11364;
    d.window = {0, 2, 79, 20};
    d.codeLabel = {1, 4};
    d.codeField = {16, 4};
    d.codeWidth = 1;
    d.codeMask = "X";
    d.codeHelpMessage = 11352;
    d.codeLookup = {18, 4, 19, 5};
    d.descriptionLabel = {1, 6};
    d.descriptionField = {16, 6};
    d.descriptionWidth = 20;
    d.descriptionHelpMessage = 11353;
    d.descriptionLookup = {37, 6, 38, 7};
    d.statusBox = {41, 10, 57, 11};
    d.hookCode = 78;
    d.lastCodeStopsLookUp = false;
    return d;
}

}  // namespace

QVWTableOFFERTE::QVWTableOFFERTE()
    : CodeTableWindow(WindowDeclaration(), new QVObjOFFERTE(ApplicationState::Current().CompanyConnection())) {
    Construct();
}

void QVWTableOFFERTE::AddOwnControls() {
    AddLabel({1, 8}, 11354);
    Bind(FieldBinding::Text(AddField({16, 8}, 1, "X"), "TIPOSCONTO"));
    AddLabel({41, 2}, 11355);
    Place(new QVGroupFrame(this, QVCharRect(41, 3, 65, 8)));
    auto number = [this](CellPoint at, float width, int digits, int decimals, int id, int help, const char* column) {
        auto* field = new QVNumberField(this, QVCharPoint(at.column, at.row), width, digits, decimals);
        field->SetId(id);
        field->SetHelpText(GetMessageText(static_cast<unsigned short>(help)));
        Place(field);
        Bind(FieldBinding::Number(field, column));
        return field;
    };
    AddLabel({42, 4}, 11356);
    discount_ = number({51, 4}, 5, 5, 2, DiscountId, 11357, "SCONTOFFE");
    AddLabel({42, 6}, 11358);
    quantity_ = number({51, 6}, 4, 4, 0, QuantityId, 11359, "QUANTIOFFE");
    AddLabel({57, 6}, std::string("X"));
    per_ = number({60, 6}, 4, 4, 0, PerId, 11360, "PEROFFE");
}

void QVWTableOFFERTE::DoCommand(int id, long argument) {
    switch (id) {
    case DiscountId:
        CheckDiscount();
        return;
    case QuantityId:
        CheckQuantity();
        return;
    case PerId:
        CheckPer();
        return;
    default:
        CodeTableWindow::DoCommand(id, argument);
    }
}

void QVWTableOFFERTE::Refuse(int message, CView* field) {
    ShowMessage(this, "", GetMessageText(static_cast<unsigned short>(message)), "");
    SetCurrentField(field);
}

// An offer is a discount or a quantity offered for another quantity, not both.
void QVWTableOFFERTE::CheckDiscount() {
    if (discount_->GetNumber() != 0 && (quantity_->GetNumber() != 0 || per_->GetNumber() != 0))
        Refuse(BothKindsMessage, discount_);
}

void QVWTableOFFERTE::CheckQuantity() {
    if (discount_->GetNumber() != 0 && quantity_->GetNumber() != 0) Refuse(BothKindsMessage, quantity_);
    if (per_->GetNumber() != 0 && quantity_->GetNumber() == 0) Refuse(HalfQuantityMessage, per_);
}

void QVWTableOFFERTE::CheckPer() {
    if (discount_->GetNumber() != 0 && per_->GetNumber() != 0) Refuse(BothKindsMessage, per_);
    if (per_->GetNumber() == 0 && quantity_->GetNumber() != 0) Refuse(HalfQuantityMessage, per_);
}
