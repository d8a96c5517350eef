#include "QVWTableTABSUDSC.h"

#include "appstate/ApplicationState.h"
#include "tables/QVObjTABSUDSC.h"

namespace {

CodeTableDeclaration WindowDeclaration() {
    CodeTableDeclaration d = CodeTableDeclaration::ArticleTablesFrame();
    d.codeColumn = "CODSUDSC";
    d.descriptionColumn = "DESSUDSC";
    d.titleMessage = 11750;
    d.tabMessage = 11751;
    d.newSuffixMessage = 11752;
    d.blankCodeMessage = 11753;
    d.codeLookup = {20, 3, 21, 4};
    d.descriptionWidth = 30;
    d.descriptionLookup = {47, 5, 48, 6};
    d.hookCode = 64;
    d.referenceTable = "ANAMAGA";
    d.referenceCondition = "CATESCONTO='%s'";
    d.referenceCodeWidth = 3;
    d.usedMessages[0] = 11754;
    d.usedMessages[1] = 11755;
    d.usedMessages[2] = 11756;
    return d;
}

}  // namespace

QVWTableTABSUDSC::QVWTableTABSUDSC()
    : CodeTableWindow(WindowDeclaration(), new QVObjTABSUDSC(ApplicationState::Current().CompanyConnection())) {
    Construct();
}
