#include "QVWTableUFFIMDIR.h"

#include "appstate/ApplicationState.h"
#include "tables/QVObjUFFIMDIR.h"

namespace {

CodeTableDeclaration WindowDeclaration() {
    return TaxOfficeWindow::FamilyDeclaration(
        {14050, 14051, 14065, 14068, 14052, "DESCRIZION", 2, 14053, 50,
         {67, 4, 68, 5}, false, true, 39});
}

TaxOfficeWindow::Texts WindowTexts() {
    return {14066, 14067, 14054, 14055, 14056, 14057, 14058, 14059, 14060, 14061, 14062, 14063, 14064, true};
}

}  // namespace

QVWTableUFFIMDIR::QVWTableUFFIMDIR() : QVWTableUFFIMDIR(new QVObjUFFIMDIR(ApplicationState::Current().CommonConnection())) {}

QVWTableUFFIMDIR::QVWTableUFFIMDIR(QVObjUFFIMDIR* record)
    : TaxOfficeWindow(WindowDeclaration(), WindowTexts(), record, record->Municipality()) {
    Construct();
}
