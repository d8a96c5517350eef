#include "TaxOfficeWindow.h"

#include "MunicipalityLookup.h"
#include "RecordColumns.h"

#include "db/MessageCatalogue.h"
#include "db/TextAndAmount.h"
#include "framework/MessageFunctions.h"
#include "framework/QVButton.h"
#include "framework/QVCharRect.h"
#include "framework/QVGroupFrame.h"
#include "framework/QVLookupButton.h"
#include "framework/QVNumberField.h"
#include "framework/QVTextField.h"
#include "tables/QVObjCOMUNI.h"

TaxOfficeWindow::TaxOfficeWindow(const CodeTableDeclaration& declaration, const Texts& texts, QVObject* record,
                                 QVObjCOMUNI* municipalities)
    : CodeTableWindow(declaration, record), texts_(texts), municipalities_(municipalities) {}

CodeTableDeclaration TaxOfficeWindow::FamilyDeclaration(const Frame& frame) {
    CodeTableDeclaration d;
    d.descriptionColumn = frame.nameColumn;
    d.titleMessage = frame.titleMessage;
    d.tabMessage = frame.tabMessage;
    d.newSuffixMessage = frame.newSuffixMessage;
    d.blankCodeMessage = frame.missingCodeMessage;
    d.window = frame.tallWindow ? CellBox{0, 1, 79, 24} : CellBox{0, 1, 79, 22};
    d.codeLabel = {2, 2};
    d.codeField = {16, 2};
    d.codeWidth = 3;
    if (frame.numericCode) {
        d.numericCodeDigits = 3;
        d.codeMask = "999";
    } else {
        d.codeMask = "XXX";
        d.blankExit = CodeTableDeclaration::BlankExit::Ignore;
    }
    d.codeHelpMessage = frame.codeHelpMessage;
    d.codeLookup = {20, 2, 21, 3};
    d.descriptionLabelMessage = frame.nameLabelMessage;
    d.descriptionLabel = {2, 4};
    d.descriptionField = {16, 4};
    d.descriptionWidth = frame.nameWidth;
    d.descriptionHelpMessage = frame.nameHelpMessage;
    d.descriptionLookup = frame.nameLookup;
    d.statusBox = frame.tallWindow ? CellBox{66, 16, 74, 17} : CellBox{41, 14, 49, 15};
    d.buttonRow = frame.tallWindow ? 19 : 17;
    d.hookCode = frame.hookCode;
    return d;
}

QVTextField* TaxOfficeWindow::AddBoundField(CellPoint label, int labelMessage, CellPoint at, float width, int helpMessage,
                                            const char* column) {
    if (labelMessage) AddLabel(label, labelMessage);
    QVTextField* field = AddField(at, width, std::string(static_cast<size_t>(width), 'X'));
    if (helpMessage) field->SetHelpText(GetMessageText(static_cast<unsigned short>(helpMessage)));
    if (column) Bind(FieldBinding::Text(field, column));
    return field;
}

void TaxOfficeWindow::AddOwnControls() {
    const Texts& t = texts_;
    AddBoundField({2, 6}, t.addressLabel, {16, 6}, 35, t.addressHelp, "INDIRIZZO");
    AddBoundField({55, 6}, t.numberLabel, {59, 6}, 10, t.numberHelp, "NUMEROCIV");
    Place(new QVGroupFrame(this, QVCharRect(1, 8, 78, 13)));
    municipality_ = AddBoundField({2, 9}, t.municipalityLabel, {16, 9}, 4, t.municipalityHelp, "COMUNE");
    municipality_->SetId(MunicipalityFieldId);
    municipality_->SetSearchObject(municipalities_);
    Place(new QVLookupButton(this, QVCharRect(21, 9, 22, 10), municipality_, municipality_, 1, 0));
    municipalityName_ = AddBoundField({0, 0}, 0, {25, 9}, 49, 0, nullptr);
    municipalityName_->Disable();
    Place(new QVLookupButton(this, QVCharRect(75, 9, 76, 11), municipality_, municipalityName_, 0, 1));
    province_ = AddBoundField({2, 11}, t.provinceLabel, {16, 11}, 5, 0, nullptr);
    province_->Disable();
    postcode_ = AddBoundField({64, 11}, t.postcodeLabel, {69, 11}, 5, t.postcodeHelp, "CAP");
    AddBoundField({2, 14}, t.accountLabel, {16, 14}, 8, t.accountHelp, "CONCORRPOS");
    AddFurtherFields();
}

void TaxOfficeWindow::DoCommand(int id, long argument) {
    if (id == MunicipalityFieldId) {
        MunicipalityCheck(argument);
        return;
    }
    if (id == CodeFieldId && argument != -1 && texts_.zeroStopsLookUp && IsBlankCode(CodeText())) {
        SaveButton()->Disable();
        DeleteButton()->Disable();
        return;
    }
    CodeTableWindow::DoCommand(id, argument);
}

void TaxOfficeWindow::ClearMunicipality(bool withPostcode) {
    municipalityName_->SetText("");
    province_->SetText("");
    if (withPostcode) postcode_->SetText("");
}

void TaxOfficeWindow::MunicipalityCheck(long argument) {
    if (argument == -1) return;
    SetWindowCursor(this, 4);
    MunicipalityLookup::Result result = MunicipalityLookup::Find(*municipalities_, municipality_->GetText());
    SetWindowCursor(this, 0);
    switch (result) {
    case MunicipalityLookup::Result::Blank:
        ClearMunicipality(true);
        return;
    case MunicipalityLookup::Result::NotFound:
    case MunicipalityLookup::Result::Inactive: {
        int message = result == MunicipalityLookup::Result::NotFound ? texts_.notFoundMessage : texts_.inactiveMessage;
        ShowMessage(this, "", GetMessageText(static_cast<unsigned short>(message)), "");
        ClearMunicipality(true);
        SetCurrentField(municipality_);
        return;
    }
    case MunicipalityLookup::Result::Found:
        MunicipalityLookup::Show(*municipalities_, municipalityName_, province_, postcode_);
        return;
    }
}

void TaxOfficeWindow::ShowOwnFields() {
    if (IsBlank(municipality_->GetText().c_str())) {
        ClearMunicipality(false);
    } else {
        DoCommand(MunicipalityFieldId, SaveLookUp);
    }
    // The stored postcode is shown whatever the check did with it.
    postcode_->SetText(RecordColumns::Get(Record(), "CAP"));
}

void TaxOfficeWindow::ResetOwnFields() { ClearMunicipality(false); }
