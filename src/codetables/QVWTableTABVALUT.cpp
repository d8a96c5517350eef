#include "QVWTableTABVALUT.h"

#include "appstate/ApplicationState.h"
#include "vat/QVObjTABVALUT.h"

namespace {

CodeTableDeclaration WindowDeclaration() {
    CodeTableDeclaration d = CodeTableDeclaration::ArticleTablesFrame();
    d.titleMessage = 11850;
    d.tabMessage = 11851;
    d.newSuffixMessage = 11854;
    d.blankCodeMessage = 11855;
    d.codeHelpMessage = 11852;
    d.descriptionHelpMessage = 11853;
    d.window = {0, 4, 79, 19};
    d.codeField = {20, 3};
    d.codeLookup = {24, 3, 25, 4};
    d.descriptionField = {20, 5};
    d.descriptionWidth = 20;
    d.descriptionLookup = {41, 5, 42, 6};
    d.statusBox = {58, 8, 68, 9};
    d.buttonRow = 11;
    d.hookCode = 45;
    return d;
}

}  // namespace

QVWTableTABVALUT::QVWTableTABVALUT()
    : CodeTableWindow(WindowDeclaration(), new QVObjTABVALUT(ApplicationState::Current().CommonConnection())) {
    Construct();
}
