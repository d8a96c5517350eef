#include "QVWTableUFFCONC.h"

#include "appstate/ApplicationState.h"
#include "tables/QVObjUFFCONC.h"

namespace {

CodeTableDeclaration WindowDeclaration() {
    return TaxOfficeWindow::FamilyDeclaration(
        {12300, 12301, 12319, 12322, 12302, "DESCRIZION", 2, 12303, 30,
         {47, 4, 48, 5}, true, true, 35});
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
