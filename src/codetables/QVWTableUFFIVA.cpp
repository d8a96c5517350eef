#include "QVWTableUFFIVA.h"

#include "appstate/ApplicationState.h"
#include "tables/QVObjUFFIVA.h"

namespace {

CodeTableDeclaration WindowDeclaration() {
    return TaxOfficeWindow::FamilyDeclaration(
        {12550, 12551, 12566, 12569, 12552, "DIZIONE", 12553, 12554, 40,
         {57, 4, 58, 5}, false, true, 37});
}

TaxOfficeWindow::Texts WindowTexts() {
    return {12567, 12568, 12555, 12556, 12557, 12558, 12559, 12560, 12561, 12562, 12563, 12564, 12565, false};
}

}  // namespace

QVWTableUFFIVA::QVWTableUFFIVA() : QVWTableUFFIVA(new QVObjUFFIVA(ApplicationState::Current().CommonConnection())) {}

QVWTableUFFIVA::QVWTableUFFIVA(QVObjUFFIVA* record)
    : TaxOfficeWindow(WindowDeclaration(), WindowTexts(), record, record->Municipality()) {
    Construct();
}
