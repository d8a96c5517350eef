#include "QVWTableASPEBENI.h"

#include "appstate/ApplicationState.h"
#include "tables/QVObjASPEBENI.h"

namespace {

CodeTableDeclaration WindowDeclaration() {
    CodeTableDeclaration d;
    d.titleMessage = 3800;
    d.tabMessage = 3801;
    d.newSuffixMessage = 3802;
    d.blankCodeMessage = 3803;
    d.codeWidth = 5;
    d.codeMask = "XXXXX";
    d.codeLookup = {20, 3, 21, 4};
    d.descriptionWidth = 59;
    d.descriptionLookup = {75, 5, 76, 6};
    d.statusBox = {48, 10, 65, 11};
    d.hookCode = 49;
    return d;
}

}  // namespace

QVWTableASPEBENI::QVWTableASPEBENI()
    : CodeTableWindow(WindowDeclaration(), new QVObjASPEBENI(ApplicationState::Current().CommonConnection())) {
    Construct();
}
