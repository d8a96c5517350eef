#include "QVWTableUFFIMDIR.h"

#include "appstate/ApplicationState.h"
#include "tables/QVObjUFFIMDIR.h"

namespace {

CodeTableDeclaration WindowDeclaration() {
    CodeTableDeclaration d;
    d.descriptionColumn = "DESCRIZION";
    d.titleMessage = 14050;
    d.tabMessage = 14051;
    d.newSuffixMessage = 14065;
    d.blankCodeMessage = 14068;
    d.window = {0, 1, 79, 22};
    d.codeLabel = {2, 2};
    d.codeField = {16, 2};
    d.codeWidth = 3;
    d.numericCodeDigits = 3;
    d.codeMask = "999";
    d.codeHelpMessage = 14052;
    d.codeLookup = {20, 2, 21, 3};
    d.descriptionLabelMessage = 2;
    d.descriptionLabel = {2, 4};
    d.descriptionField = {16, 4};
    d.descriptionWidth = 50;
    d.descriptionHelpMessage = 14053;
    d.descriptionLookup = {67, 4, 68, 5};
    d.statusBox = {41, 14, 49, 15};
    d.buttonRow = 17;
    d.hookCode = 39;
    return d;
}

TaxOfficeWindow::Texts WindowTexts() {
    return {14066, 14067, 14054, 14055, 14056, 14057, 14058, 14059, 14060, 14061, 14062, 14063, 14064, true};
}

}  // namespace

QVWTableUFFIMDIR::QVWTableUFFIMDIR() : QVWTableUFFIMDIR(new QVObjUFFIMDIR(ApplicationState::Current().CommonConnection())) {}

QVWTableUFFIMDIR::QVWTableUFFIMDIR(QVObjUFFIMDIR* record)
    : TaxOfficeWindow(WindowDeclaration(), WindowTexts(), record, record->Municipality()) {
    Construct();
}
