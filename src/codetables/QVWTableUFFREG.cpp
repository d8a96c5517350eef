#include "QVWTableUFFREG.h"

#include "appstate/ApplicationState.h"
#include "tables/QVObjUFFREG.h"

namespace {

CodeTableDeclaration WindowDeclaration() {
    CodeTableDeclaration d;
    d.descriptionColumn = "UFFICIO";
    d.titleMessage = 12650;
    d.tabMessage = 12651;
    d.newSuffixMessage = 12666;
    d.blankCodeMessage = 12669;
    d.window = {0, 1, 79, 22};
    d.codeLabel = {2, 2};
    d.codeField = {16, 2};
    d.codeWidth = 3;
    d.codeMask = "XXX";
    d.blankExit = CodeTableDeclaration::BlankExit::Ignore;
    d.codeHelpMessage = 12652;
    d.codeLookup = {20, 2, 21, 3};
    d.descriptionLabelMessage = 12653;
    d.descriptionLabel = {2, 4};
    d.descriptionField = {16, 4};
    d.descriptionWidth = 40;
    d.descriptionHelpMessage = 12654;
    d.descriptionLookup = {57, 4, 58, 5};
    d.statusBox = {41, 14, 49, 15};
    d.buttonRow = 17;
    d.hookCode = 38;
    return d;
}

TaxOfficeWindow::Texts WindowTexts() {
    return {12667, 12668, 12655, 12656, 12657, 12658, 12659, 12660, 12661, 12662, 12663, 12664, 12665, false};
}

}  // namespace

QVWTableUFFREG::QVWTableUFFREG() : QVWTableUFFREG(new QVObjUFFREG(ApplicationState::Current().CommonConnection())) {}

QVWTableUFFREG::QVWTableUFFREG(QVObjUFFREG* record)
    : TaxOfficeWindow(WindowDeclaration(), WindowTexts(), record, record->Municipality()) {
    Construct();
}
