#include "QVWTableRAGCAUMA.h"

#include "appstate/ApplicationState.h"
#include "tables/QVObjRAGCAUMA.h"

namespace {

CodeTableDeclaration WindowDeclaration() {
    CodeTableDeclaration d = CodeTableDeclaration::ArticleTablesFrame();
    d.codeColumn = "CODRAGCAU";
    d.descriptionColumn = "DESRAGCAU";
    d.titleMessage = 9740;
    d.tabMessage = 9741;
    d.newSuffixMessage = 9744;
    d.blankCodeMessage = 9745;
    d.codeHelpMessage = 9742;
    d.descriptionHelpMessage = 9743;
    d.codeLookup = {20, 3, 21, 4};
    d.descriptionWidth = 20;
    d.descriptionLookup = {37, 5, 38, 6};
    d.hookCode = 70;
    d.referenceTable = "CAUSMAGA";
    d.referenceCondition = "CODRAGCAU='%s'";
    d.usedMessages[0] = 9746;
    d.usedMessages[1] = 9747;
    d.usedMessages[2] = 9748;
    return d;
}

}  // namespace

QVWTableRAGCAUMA::QVWTableRAGCAUMA()
    : CodeTableWindow(WindowDeclaration(), new QVObjRAGCAUMA(ApplicationState::Current().CompanyConnection())) {
    Construct();
}
