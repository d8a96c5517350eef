#include "QVWTableSEDIINPS.h"

#include "appstate/ApplicationState.h"
#include "tables/QVObjSEDIINPS.h"

namespace {

CodeTableDeclaration WindowDeclaration() {
    CodeTableDeclaration d;
    d.titleMessage = 30880;
    d.tabMessage = 30881;
    d.newSuffixMessage = 30884;
    d.blankCodeMessage = 30885;
    d.blankDisablesButtons = false;
    d.codeLabel = {3, 5};
    d.codeField = {16, 5};
    d.codeWidth = 5;
    d.codeMask = "XXXXX";
    d.codeHelpMessage = 30882;
    d.codeLookup = {22, 5, 23, 6};
    d.descriptionLabel = {3, 7};
    d.descriptionField = {16, 7};
    d.descriptionWidth = 50;
    d.descriptionHelpMessage = 30883;
    d.descriptionLookup = {67, 7, 68, 9};
    d.hookCode = 125;
    d.deleteHookFirst = true;
    d.blankExit = CodeTableDeclaration::BlankExit::ClearDescription;
    return d;
}

}  // namespace

QVWTableSEDIINPS::QVWTableSEDIINPS()
    : CodeTableWindow(WindowDeclaration(), new QVObjSEDIINPS(ApplicationState::Current().CommonConnection())) {
    Construct();
}
