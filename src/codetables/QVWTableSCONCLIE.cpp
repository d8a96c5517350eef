#include "QVWTableSCONCLIE.h"

#include "appstate/ApplicationState.h"
#include "tables/QVObjSCONCLIE.h"

namespace {

CodeTableDeclaration WindowDeclaration() {
    CodeTableDeclaration d = CodeTableDeclaration::ArticleTablesFrame();
    d.titleMessage = 13050;
    d.tabMessage = 13051;
    d.newSuffixMessage = 13052;
    d.blankCodeMessage = 13053;
    d.codeLookup = {20, 3, 21, 4};
    d.descriptionWidth = 30;
    d.descriptionLookup = {47, 5, 48, 6};
    d.hookCode = 63;
    d.referenceTable = "CFVEN";
    d.referenceCondition = "CODSCINC='%s'";
    d.referenceCodeWidth = 3;
    d.usedMessages[0] = 13054;
    d.usedMessages[1] = 13055;
    d.usedMessages[2] = 13056;
    return d;
}

}  // namespace

QVWTableSCONCLIE::QVWTableSCONCLIE()
    : CodeTableWindow(WindowDeclaration(), new QVObjSCONCLIE(ApplicationState::Current().CompanyConnection())) {
    Construct();
}
