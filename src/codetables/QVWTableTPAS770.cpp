#include "QVWTableTPAS770.h"

#include "appstate/ApplicationState.h"
#include "db/MessageCatalogue.h"
#include "db/TextAndAmount.h"
#include "framework/MessageFunctions.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCharRect.h"
#include "framework/QVLookupButton.h"
#include "framework/QVNumberField.h"
#include "framework/QVTextField.h"
#include "tables/QVObjTATRIB.h"
#include "tables/QVObjTPAS770.h"

namespace {

CodeTableDeclaration WindowDeclaration() {
    CodeTableDeclaration d;
    d.titleMessage = 16950;
    d.tabMessage = 16951;
    d.newSuffixMessage = 16966;
    d.blankCodeMessage = 16967;
    d.window = {0, 2, 79, 24};
    d.codeLabel = {3, 2};
    d.codeField = {16, 2};
    d.codeWidth = 1;
    d.codeMask = "X";
    d.codeHelpMessage = 16985;
    d.codeLookup = {19, 2, 20, 3};
    d.descriptionLabel = {24, 2};
    d.descriptionField = {37, 2};
    d.descriptionWidth = 20;
    d.descriptionHelpMessage = 16986;
    d.descriptionLookup = {58, 2, 59, 3};
    d.statusBox = {58, 16, 68, 17};
    d.buttonRow = 18;
    d.hookCode = 86;
    d.blankExit = CodeTableDeclaration::BlankExit::ClearDescription;
    return d;
}

// One percentage: its column, label and help messages, places and size.
struct Percent {
    const char* column;
    int label;
    int help;
    float column0, row, percentColumn;
    int digits, decimals;
};

const Percent Percents[] = {
    {"IMP_IRPEF", 16954, 16955, 3, 4, 31, 5, 2},   {"PERC_IRPEF", 16956, 16957, 40, 4, 69, 5, 2},
    {"IMP_ENASAD", 16958, 16959, 3, 6, 31, 5, 2},  {"PERC_ENASD", 16960, 16961, 40, 6, 69, 5, 2},
    {"IMP_ENASAS", 16968, 16959, 3, 8, 31, 5, 2},  {"PERC_ENASS", 16969, 16961, 40, 8, 69, 5, 2},
    {"IMP_INPSD", 16970, 16971, 3, 10, 33, 7, 4},  {"PERC_INPSD", 16972, 16973, 40, 10, 68, 5, 2},
    {"IMP_INPSS", 16974, 16975, 3, 12, 33, 7, 4},  {"PERC_INPSS", 16976, 16977, 40, 12, 69, 5, 2},
    {"IMP_CAP", 16962, 16963, 3, 14, 31, 5, 2},    {"PERC_CAP", 16964, 16965, 40, 14, 69, 5, 2},
};

}  // namespace

QVWTableTPAS770::QVWTableTPAS770()
    : CodeTableWindow(WindowDeclaration(), new QVObjTPAS770(ApplicationState::Current().CompanyConnection())),
      taxCodes_(std::make_unique<QVObjTATRIB>(ApplicationState::Current().CompanyConnection())) {
    Construct();
}

QVWTableTPAS770::~QVWTableTPAS770() = default;

void QVWTableTPAS770::AddOwnControls() {
    int id = FirstPercentId;
    for (const Percent& p : Percents) {
        AddLabel({p.column0, p.row}, p.label);
        float fieldColumn = p.column0 == 3 ? 24 : 62;
        auto* field = new QVNumberField(this, QVCharPoint(fieldColumn, p.row), static_cast<float>(p.digits), p.digits, p.decimals);
        field->SetId(id++);
        field->SetHelpText(GetMessageText(static_cast<unsigned short>(p.help)));
        Place(field);
        Bind(FieldBinding::Number(field, p.column));
        percents_.push_back(field);
        AddLabel({p.percentColumn, p.row}, std::string("%"));
    }
    AddTab(GetMessageText(16952));
    AddLabel({1, 2}, 16979, 1);
    taxCode_ = AddField({11, 2}, 4, "XXXX", TaxCodeId, 1);
    taxCode_->SetHelpText(GetMessageText(16980));
    taxCode_->SetSearchObject(taxCodes_.get());
    Bind(FieldBinding::Text(taxCode_, "CODTRIB"));
    Place(new QVLookupButton(this, QVCharRect(16, 2, 17, 3), taxCode_, taxCode_, 1, 0), 1);
    taxDescription_ = AddField({20, 2}, 50, std::string(50, 'X'), 0, 1);
    Place(new QVLookupButton(this, QVCharRect(71, 2, 72, 3), taxCode_, taxDescription_, 0, 0), 1);
    AttachPagePanel(1, taxCode_);
}

void QVWTableTPAS770::DoCommand(int id, long argument) {
    if (id == TaxCodeId) {
        TaxCodeExit();
        return;
    }
    if (id >= FirstPercentId && id <= LastPercentId) {
        PercentExit(id);
        return;
    }
    CodeTableWindow::DoCommand(id, argument);
}

void QVWTableTPAS770::Refuse(const char* first, const char* second, CView* field) {
    ShowMessage(this, first, second, "");
    SetCurrentField(field);
    FocusCurrentField();
}

void QVWTableTPAS770::TaxCodeExit() {
    std::string code = taxCode_->GetText();
    if (IsBlank(code.c_str())) return;
    SetWindowCursor(this, 4);
    bool found = taxCodes_->FindByCode(code.c_str());
    SetWindowCursor(this, 0);
    if (found && taxCodes_->STATO[0] == 'S') {
        taxDescription_->SetText(taxCodes_->DESCRTRIB);
        return;
    }
    taxDescription_->SetText("");
    Refuse("", GetMessageText(found ? 16981 : 16982), taxCode_);
}

void QVWTableTPAS770::PercentExit(int id) {
    double value = PercentField(id)->GetNumber();
    if (value >= 0 && value <= 100) return;
    Refuse(GetMessageText(16983), GetMessageText(16984), PercentField(id));
}

void QVWTableTPAS770::ShowOwnFields() {
    taxDescription_->SetText("");
    DoCommand(TaxCodeId, SaveLookUp);
}

void QVWTableTPAS770::ResetOwnFields() {
    taxCodes_->ClearRecord();
    taxDescription_->SetText("");
}
