#include "QVObjRAGGRMAG.h"

#include "db/RecordSettings.h"
#include "db/SqlCondition.h"

#include <cstdio>

QVObjRAGGRMAG::QVObjRAGGRMAG(QVDbase* connection) : CodeTableRecord(connection, ObjectId) {
    SetTableName("RAGGRMAG", true);
    Column(0, "CODRAGGRMA", CODRAGGRMA);
    Column(0, "DESRAGGRMA", DESRAGGRMA);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    RecordText({"CODRAGGRMA", "DESRAGGRMA", "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(12700, {{"XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"}, {"XXX"}});
    CodeAndDescription("CODRAGGRMA", CODRAGGRMA, "DESRAGGRMA", DESRAGGRMA);
    Indexes({{"CRAGGRMA", "CREATE INDEX CRAGGRMA ON RAGGRMAG (CODRAGGRMA)", &UniqueIndexes},
             {"DRAGGRMA", "CREATE INDEX DRAGGRMA ON RAGGRMAG (DESRAGGRMA)"}});
    ClearRecord();
}

bool QVObjRAGGRMAG::BrowseFrom(const char* value, int key) {
    if (key != 0) return CodeTableRecord::BrowseFrom(value, key);
    SqlCondition condition("(DESRAGGRMA>='%s' OR DESRAGGRMA IS NULL)", value ? value : "");
    condition.AddText(" ORDER BY DESRAGGRMA");
    return SelectWhere(condition, false);
}

bool QVObjRAGGRMAG::FormatPrintLine(char* buffer, int printKind) {
    if (printKind == 0 || printKind == 1) std::sprintf(buffer, "  %1.1s     %3.3s  %40.40s", STATO, CODRAGGRMA, DESRAGGRMA);
    return true;
}
