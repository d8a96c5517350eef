#include "QVWTablePERIOFA.h"

#include "appstate/ApplicationState.h"
#include "tables/QVObjPERIOFA.h"

namespace {

CodeTableDeclaration WindowDeclaration() {
    CodeTableDeclaration d;
    d.titleMessage = 9550;
    d.tabMessage = 9551;
    d.newSuffixMessage = 9554;
    d.blankCodeMessage = 9555;
    d.codeLabelMessage = 9552;
    d.descriptionLabelMessage = 9553;
    d.frame = {2, 3, 50, 8};
    d.codeLabel = {3, 4};
    d.codeField = {18, 4};
    d.codeWidth = 1;
    d.codeMask = "X";
    d.codeLookup = {20, 4, 21, 5};
    d.descriptionLabel = {3, 6};
    d.descriptionField = {18, 6};
    d.descriptionWidth = 25;
    d.descriptionLookup = {44, 6, 45, 7};
    d.statusBox = {40, 10, 50, 11};
    d.hookCode = 41;
    d.blankExit = CodeTableDeclaration::BlankExit::EnableSave;
    d.saveOrder = CodeTableDeclaration::SaveOrder::ChecksBlankLookUp;
    d.titleShowsFoundCode = false;
    return d;
}

}  // namespace

QVWTablePERIOFA::QVWTablePERIOFA()
    : CodeTableWindow(WindowDeclaration(), new QVObjPERIOFA(ApplicationState::Current().CommonConnection())) {
    Construct();
}
