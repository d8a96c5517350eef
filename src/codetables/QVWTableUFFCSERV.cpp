#include "QVWTableUFFCSERV.h"

#include "appstate/ApplicationState.h"
#include "tables/QVObjUFFCSERV.h"

namespace {

CodeTableDeclaration WindowDeclaration() {
    CodeTableDeclaration d;
    d.descriptionColumn = "DESCRIZION";
    d.titleMessage = 12400;
    d.tabMessage = 12401;
    d.newSuffixMessage = 12415;
    d.blankCodeMessage = 12418;
    d.window = {0, 1, 79, 22};
    d.codeLabel = {2, 2};
    d.codeField = {16, 2};
    d.codeWidth = 3;
    d.numericCodeDigits = 3;
    d.codeMask = "999";
    d.codeHelpMessage = 12402;
    d.codeLookup = {20, 2, 21, 3};
    d.descriptionLabelMessage = 2;
    d.descriptionLabel = {2, 4};
    d.descriptionField = {16, 4};
    d.descriptionWidth = 40;
    d.descriptionHelpMessage = 12403;
    d.descriptionLookup = {57, 4, 58, 5};
    d.statusBox = {41, 14, 49, 15};
    d.buttonRow = 17;
    d.hookCode = 36;
    return d;
}

TaxOfficeWindow::Texts WindowTexts() {
    return {12416, 12417, 12404, 12405, 12406, 12407, 12408, 12409, 12410, 12411, 12412, 12413, 12414, true};
}

}  // namespace

QVWTableUFFCSERV::QVWTableUFFCSERV() : QVWTableUFFCSERV(new QVObjUFFCSERV(ApplicationState::Current().CommonConnection())) {}

QVWTableUFFCSERV::QVWTableUFFCSERV(QVObjUFFCSERV* record)
    : TaxOfficeWindow(WindowDeclaration(), WindowTexts(), record, record->Municipality()) {
    Construct();
}
