#include "QVWTableTABMANS.h"

#include "appstate/ApplicationState.h"
#include "tables/QVObjTABMANS.h"

namespace {

CodeTableDeclaration WindowDeclaration() {
    CodeTableDeclaration d;
    d.titleMessage = 12000;
    d.tabMessage = 12001;
    d.newSuffixMessage = 12002;
    d.blankCodeMessage = 12003;
    d.frame = {2, 2, 55, 7};
    d.codeLabel = {3, 3};
    d.codeField = {16, 3};
    d.codeWidth = 3;
    d.codeMask = "XXX";
    d.codeLookup = {20, 3, 21, 4};
    d.descriptionLabel = {3, 5};
    d.descriptionField = {16, 5};
    d.descriptionWidth = 30;
    d.descriptionLookup = {47, 5, 48, 6};
    d.statusBox = {38, 9, 48, 10};
    d.hookCode = 27;
    d.blankExit = CodeTableDeclaration::BlankExit::DisableSaveAndClear;
    return d;
}

}  // namespace

QVWTableTABMANS::QVWTableTABMANS()
    : CodeTableWindow(WindowDeclaration(), new QVObjTABMANS(ApplicationState::Current().CommonConnection())) {
    Construct();
}
