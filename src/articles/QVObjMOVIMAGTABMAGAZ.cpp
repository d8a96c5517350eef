#include "QVObjMOVIMAGTABMAGAZ.h"

QVObjMOVIMAGTABMAGAZ::QVObjMOVIMAGTABMAGAZ(QVDbase* connection, int mode)
    : QVTableRecord(connection, ObjectId), mode_(mode) {
    if (mode_ == 0) {
        SetTableName("MOVIMAG", true);
        Column(0, "ARTICOLO", ARTICOLO);
        Column(0, "VAVEVOZED", VAVEVOZED);
        SetTableName("TABMAGAZ", true);
        Column(1, "CODMAGAZ", CODMAGAZ);
        Column(1, "UBICAZ_SN", UBICAZ_SN);
    }
    ClearRecord();
}

QVObjMOVIMAGTABMAGAZ::~QVObjMOVIMAGTABMAGAZ() = default;

void QVObjMOVIMAGTABMAGAZ::ClearRecord() {
    ARTICOLO[0] = VAVEVOZED[0] = CODMAGAZ[0] = UBICAZ_SN[0] = '\0';
}

bool QVObjMOVIMAGTABMAGAZ::FindByCode(const char*) { return Select("1=1", true); }

bool QVObjMOVIMAGTABMAGAZ::SelectLocationMovements(const char* warehouse) {
    SqlCondition condition(" MOVIMAG.TIPO<>'..' AND MOVIMAG.VAVEVOZED='%s' ", warehouse ? warehouse : "");
    condition.AddText(" AND MOVIMAG.VAVEVOZED=TABMAGAZ.CODMAGAZ ");
    condition.AddText(" AND MOVIMAG.UBICAZIONE<>'          ' AND MOVIMAG.UBICAZIONE IS NOT NULL ");
    return SelectWhere(condition, false);
}
