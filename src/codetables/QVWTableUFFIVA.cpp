#include "QVWTableUFFIVA.h"

#include "appstate/ApplicationState.h"
#include "tables/QVObjUFFIVA.h"

namespace {

CodeTableDeclaration WindowDeclaration() {
    CodeTableDeclaration d;
    d.descriptionColumn = "DIZIONE";
    d.titleMessage = 12550;
    d.tabMessage = 12551;
    d.newSuffixMessage = 12566;
    d.blankCodeMessage = 12569;
    d.window = {0, 1, 79, 22};
    d.codeLabel = {2, 2};
    d.codeField = {16, 2};
    d.codeWidth = 3;
    d.numericCodeDigits = 3;
    d.codeMask = "999";
    d.codeHelpMessage = 12552;
    d.codeLookup = {20, 2, 21, 3};
    d.descriptionLabelMessage = 12553;
    d.descriptionLabel = {2, 4};
    d.descriptionField = {16, 4};
    d.descriptionWidth = 40;
    d.descriptionHelpMessage = 12554;
    d.descriptionLookup = {57, 4, 58, 5};
    d.statusBox = {41, 14, 49, 15};
    d.buttonRow = 17;
    d.hookCode = 37;
    return d;
}

TaxOfficeWindow::Texts WindowTexts() {
    return {12567, 12568, 12555, 12556, 12557, 12558, 12559, 12560, 12561, 12562, 12563, 12564, 12565, false};
}

}  // namespace

QVWTableUFFIVA::QVWTableUFFIVA() : QVWTableUFFIVA(new QVObjUFFIVA(ApplicationState::Current().CommonConnection())) {}

QVWTableUFFIVA::QVWTableUFFIVA(QVObjUFFIVA* record)
    : TaxOfficeWindow(WindowDeclaration(), WindowTexts(), record, record->Municipality()) {
    Construct();
}
