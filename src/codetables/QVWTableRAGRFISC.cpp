#include "QVWTableRAGRFISC.h"

#include "appstate/ApplicationState.h"
#include "warehouse/QVObjRAGRFISC.h"

namespace {

CodeTableDeclaration WindowDeclaration() {
    CodeTableDeclaration d;
    d.codeColumn = "CODRFISC";
    d.descriptionColumn = "DESRFISC";
    d.titleMessage = 9650;
    d.tabMessage = 9651;
    d.newSuffixMessage = 9653;
    d.blankCodeMessage = 9654;
    d.codeLabel = {3, 3};
    d.codeField = {20, 3};
    d.codeWidth = 5;
    d.codeMask = "XXXXX";
    d.codeLookup = {26, 3, 27, 4};
    d.descriptionLabel = {3, 5};
    d.descriptionField = {20, 5};
    d.descriptionWidth = 40;
    d.descriptionLookup = {61, 5, 62, 6};
    d.hookCode = 69;
    d.referenceTable = "ANAMAGA";
    d.referenceCondition = "RAGGRUPFIS='%s'";
    d.usedMessages[0] = 9655;
    d.usedMessages[1] = 9656;
    d.usedMessages[2] = 9657;
    return d;
}

}  // namespace

QVWTableRAGRFISC::QVWTableRAGRFISC()
    : CodeTableWindow(WindowDeclaration(), new QVObjRAGRFISC(ApplicationState::Current().CompanyConnection())) {
    Construct();
}

void QVWTableRAGRFISC::AddOwnControls() {
    AddLabel({3, 7}, 9652);
    unit_ = AddField({20, 7}, 3, "XXX");
    Bind(FieldBinding::Text(unit_, "UNITAMISUR"));
}
