#include "QVWTableATTIVITA.h"

#include "appstate/ApplicationState.h"
#include "tables/QVObjATTIVITA.h"

namespace {

CodeTableDeclaration WindowDeclaration() {
    CodeTableDeclaration d;
    d.titleMessage = 5460;
    d.tabMessage = 5461;
    d.newSuffixMessage = 5464;
    d.blankCodeMessage = 5465;
    d.codeHelpMessage = 5462;
    d.descriptionHelpMessage = 5463;
    d.codeLabel = {3, 3};
    d.codeField = {16, 3};
    d.codeWidth = 5;
    d.codeMask = "XXXXX";
    d.codeLookup = {22, 3, 23, 4};
    d.descriptionLabel = {3, 5};
    d.descriptionField = {16, 5};
    d.descriptionWidth = 40;
    d.descriptionLookup = {57, 5, 58, 6};
    d.hookCode = 79;
    d.blankDisablesButtons = false;
    return d;
}

}  // namespace

QVWTableATTIVITA::QVWTableATTIVITA()
    : CodeTableWindow(WindowDeclaration(), new QVObjATTIVITA(ApplicationState::Current().CommonConnection())) {
    Construct();
}
