#include "QVWTableTAZOCO.h"

#include "appstate/ApplicationState.h"
#include "tables/QVObjTAZOCO.h"

namespace {

CodeTableDeclaration WindowDeclaration() {
    CodeTableDeclaration d;
    d.titleMessage = 12160;
    d.tabMessage = 12161;
    d.newSuffixMessage = 12162;
    d.blankCodeMessage = 12163;
    d.frame = {2, 2, 55, 7};
    d.codeLabel = {3, 3};
    d.codeField = {16, 3};
    d.codeWidth = 2;
    d.codeMask = "XX";
    d.codeLookup = {19, 3, 20, 4};
    d.descriptionLabel = {3, 5};
    d.descriptionField = {16, 5};
    d.descriptionWidth = 30;
    d.descriptionLookup = {47, 5, 48, 6};
    d.statusBox = {38, 9, 48, 10};
    d.hookCode = 54;
    d.blankExit = CodeTableDeclaration::BlankExit::DisableSave;
    return d;
}

}  // namespace

QVWTableTAZOCO::QVWTableTAZOCO()
    : CodeTableWindow(WindowDeclaration(), new QVObjTAZOCO(ApplicationState::Current().CommonConnection())) {
    Construct();
}
