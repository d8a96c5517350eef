#include "QVWTableUFFREG.h"

#include "appstate/ApplicationState.h"
#include "tables/QVObjUFFREG.h"

namespace {

CodeTableDeclaration WindowDeclaration() {
    return TaxOfficeWindow::FamilyDeclaration(
        {12650, 12651, 12666, 12669, 12652, "UFFICIO", 12653, 12654, 40,
         {57, 4, 58, 5}, false, false, 38});
}

TaxOfficeWindow::Texts WindowTexts() {
    return {12667, 12668, 12655, 12656, 12657, 12658, 12659, 12660, 12661, 12662, 12663, 12664, 12665, false};
}

}  // namespace

QVWTableUFFREG::QVWTableUFFREG() : QVWTableUFFREG(new QVObjUFFREG(ApplicationState::Current().CommonConnection())) {}

QVWTableUFFREG::QVWTableUFFREG(QVObjUFFREG* record)
    : TaxOfficeWindow(WindowDeclaration(), WindowTexts(), record, record->Municipality()) {
    Construct();
}
