#include "QVWTableUFFCONC.h"

#include "appstate/ApplicationState.h"
#include "tables/QVObjUFFCONC.h"

namespace {

CodeTableDeclaration WindowDeclaration() {
    CodeTableDeclaration d;
    d.descriptionColumn = "DESCRIZION";
    d.titleMessage = 12300;
    d.tabMessage = 12301;
    d.newSuffixMessage = 12319;
    d.blankCodeMessage = 12322;
    d.window = {0, 1, 79, 24};
    d.codeLabel = {2, 2};
    d.codeField = {16, 2};
    d.codeWidth = 3;
    d.numericCodeDigits = 3;
    d.codeMask = "999";
    d.codeHelpMessage = 12302;
    d.codeLookup = {20, 2, 21, 3};
    d.descriptionLabelMessage = 2;
    d.descriptionLabel = {2, 4};
    d.descriptionField = {16, 4};
    d.descriptionWidth = 30;
    d.descriptionHelpMessage = 12303;
    d.descriptionLookup = {47, 4, 48, 5};
    d.statusBox = {66, 16, 74, 17};
    d.buttonRow = 19;
    d.hookCode = 35;
    return d;
}

TaxOfficeWindow::Texts WindowTexts() {
    return {12320, 12321, 12304, 12305, 12306, 12307, 12308, 12309, 12310, 12311, 12312, 12313, 12314, true};
}

}  // namespace

QVWTableUFFCONC::QVWTableUFFCONC() : QVWTableUFFCONC(new QVObjUFFCONC(ApplicationState::Current().CommonConnection())) {}

QVWTableUFFCONC::QVWTableUFFCONC(QVObjUFFCONC* record)
    : TaxOfficeWindow(WindowDeclaration(), WindowTexts(), record, record->Municipality()) {
    Construct();
}

void QVWTableUFFCONC::AddFurtherFields() {
    AddBoundField({51, 14}, 12315, {66, 14}, 8, 12316, "COCOPOSICI");
    AddBoundField({2, 16}, 12317, {16, 16}, 40, 12318, "DIZIONECON");
}
