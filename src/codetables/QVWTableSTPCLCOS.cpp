#include "QVWTableSTPCLCOS.h"

#include "appstate/ApplicationState.h"
#include "tables/QVObjSTPCLCOS.h"

namespace {

CodeTableDeclaration WindowDeclaration() {
    CodeTableDeclaration d;
    d.titleMessage = 22900;
    d.tabMessage = 22901;
    d.newSuffixMessage = 22903;
    d.blankCodeMessage = 22904;
    d.codeLabel = {3, 3};
    d.codeField = {16, 3};
    d.codeWidth = 2;
    d.codeMask = "XX";
    d.codeLookup = {19, 3, 20, 4};
    d.descriptionLabel = {3, 5};
    d.descriptionField = {16, 5};
    d.descriptionWidth = 20;
    d.descriptionLookup = {38, 5, 39, 6};
    d.hookCode = 96;
    return d;
}

}  // namespace

QVWTableSTPCLCOS::QVWTableSTPCLCOS()
    : CodeTableWindow(WindowDeclaration(), new QVObjSTPCLCOS(ApplicationState::Current().CommonConnection())) {
    Construct();
}

void QVWTableSTPCLCOS::AddOwnControls() {
    AddLabel({3, 7}, 22902);
    Bind(FieldBinding::Text(AddField({16, 7}, 20, std::string(20, 'X')), "DESMARGINE"));
}
