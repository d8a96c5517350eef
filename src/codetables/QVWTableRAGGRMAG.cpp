#include "QVWTableRAGGRMAG.h"

#include "appstate/ApplicationState.h"
#include "tables/QVObjRAGGRMAG.h"

namespace {

CodeTableDeclaration WindowDeclaration() {
    CodeTableDeclaration d = CodeTableDeclaration::ArticleTablesFrame();
    d.codeColumn = "CODRAGGRMA";
    d.descriptionColumn = "DESRAGGRMA";
    d.titleMessage = 12750;
    d.tabMessage = 12751;
    d.newSuffixMessage = 12752;
    d.blankCodeMessage = 12753;
    d.codeLookup = {20, 3, 21, 4};
    d.descriptionWidth = 40;
    d.descriptionLookup = {57, 5, 58, 6};
    d.userLayout = "RAGMAG";
    d.hookCode = 91;
    d.referenceTable = "TABMAGAZ";
    d.referenceCondition = "CODRAGGRMA='%s'";
    d.usedMessages[0] = 12754;
    d.usedMessages[1] = 12755;
    d.usedMessages[2] = 12756;
    return d;
}

}  // namespace

QVWTableRAGGRMAG::QVWTableRAGGRMAG()
    : CodeTableWindow(WindowDeclaration(), new QVObjRAGGRMAG(ApplicationState::Current().CompanyConnection())) {
    Construct();
}
