#include "QVObjVETTORILookup.h"

#include <cstdio>

QVObjVETTORILookup::QVObjVETTORILookup(QVDbase* connection, bool, int) : QVTableRecord(connection, ObjectId) {
    SetTableName("VETTORI", true);
    SetTableName("CLIFO", false);
    Column(0, "CODVETTORE", CODVETTORE);
    Column(0, "CODFORNITO", CODFORNITO);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "IDVETTORE", IDVETTORE);
    Column(1, "CODICE", CODICE);
    Column(1, "RAGIONESOC", RAGIONESOC);
    Column(1, "TIPO", TIPO);
    RecordText({"CODVETTORE", "CODFORNITO", "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(14500, {{"XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"}, {"XXXXX"}});
    ClearRecord();
}

const char* QVObjVETTORILookup::GetKeyCaption(int key) {
    if (key == 0) return "Des.(vettori)";
    if (key == 1) return "Cod.(vettori)";
    return nullptr;
}

// The join and the supplier kind stand before the key comparison, so that the search window's
// modes, which rewrite that comparison, keep them.
bool QVObjVETTORILookup::BrowseFrom(const char* value, int key) {
    SqlCondition condition("CLIFO.CODICE=VETTORI.CODFORNITO AND CLIFO.TIPO='F' AND ");
    if (key == 0) {
        condition.Add("CLIFO.RAGIONESOC>='%s' ORDER BY CLIFO.RAGIONESOC", value ? value : "");
    } else if (key == 1) {
        condition.Add("VETTORI.CODVETTORE>='%s'", value ? value : "");
        if (OrderByOn()) condition.AddText(" ORDER BY VETTORI.CODVETTORE");
    } else {
        return false;
    }
    return SelectWhere(condition, false);
}

bool QVObjVETTORILookup::FormatBrowseLine(char* buffer, int key) {
    if (key != 0 && key != 1) return false;
    std::snprintf(buffer, 80, "%s %s %s", CODVETTORE, CODFORNITO, RAGIONESOC);
    std::snprintf(buffer + 80, 80, "%s", CODVETTORE);
    return true;
}
