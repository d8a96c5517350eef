#include "QVWTableTATRIB.h"

#include "appstate/ApplicationState.h"
#include "tables/QVObjTATRIB.h"

namespace {

CodeTableDeclaration WindowDeclaration() {
    CodeTableDeclaration d;
    d.codeColumn = "CODTRIB";
    d.descriptionColumn = "DESCRTRIB";
    d.titleMessage = 30900;
    d.tabMessage = 30901;
    d.newSuffixMessage = 30905;
    d.blankCodeMessage = 0;
    d.window = {0, 1, 79, 20};
    d.codeLabelMessage = 30902;
    d.codeLabel = {1, 3};
    d.codeField = {15, 3};
    d.codeWidth = 4;
    d.codeMask = "XXXX";
    d.codeHelpMessage = 30903;
    d.codeLookup = {20, 3, 21, 4};
    d.descriptionLabelMessage = 0;
    d.descriptionField = {24, 3};
    d.descriptionWidth = 50;
    d.descriptionHelpMessage = 30904;
    d.descriptionLookup = {75, 3, 77, 4};
    d.statusBox = {43, 13, 53, 14};
    d.buttonRow = 15;
    d.hookCode = 124;
    d.deleteHookFirst = true;
    d.blankExit = CodeTableDeclaration::BlankExit::Ignore;
    d.saveOrder = CodeTableDeclaration::SaveOrder::BlankChecks;
    return d;
}

}  // namespace

QVWTableTATRIB::QVWTableTATRIB()
    : CodeTableWindow(WindowDeclaration(), new QVObjTATRIB(ApplicationState::Current().CompanyConnection())) {
    Construct();
}
