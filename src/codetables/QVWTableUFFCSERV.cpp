#include "QVWTableUFFCSERV.h"

#include "appstate/ApplicationState.h"
#include "tables/QVObjUFFCSERV.h"

namespace {

CodeTableDeclaration WindowDeclaration() {
    return TaxOfficeWindow::FamilyDeclaration(
        {12400, 12401, 12415, 12418, 12402, "DESCRIZION", 2, 12403, 40,
         {57, 4, 58, 5}, false, true, 36});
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
