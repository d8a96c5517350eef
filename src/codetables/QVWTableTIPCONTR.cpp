#include "QVWTableTIPCONTR.h"

#include "appstate/ApplicationState.h"
#include "tables/QVObjTIPCONTR.h"

namespace {

CodeTableDeclaration WindowDeclaration() {
    CodeTableDeclaration d;
    d.titleMessage = 16850;
    d.tabMessage = 16851;
    d.newSuffixMessage = 16854;
    d.blankCodeMessage = 16856;
    d.blankCodeLine = 0;
    d.blankCodeSecondMessage = 16857;
    d.codeHelpMessage = 16852;
    d.descriptionHelpMessage = 16853;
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
    d.hookCode = 97;
    return d;
}

}  // namespace

QVWTableTIPCONTR::QVWTableTIPCONTR()
    : CodeTableWindow(WindowDeclaration(), new QVObjTIPCONTR(ApplicationState::Current().CompanyConnection())) {
    Construct();
}
