#include "QVObjDIZIONAR.h"

QVObjDIZIONAR::QVObjDIZIONAR(QVDbase* connection) : QVTableRecord(connection, ObjectId) {
    SetTableName("DIZIONAR", true);
    Column(0, "KEYWORD", KEYWORD);
    Column(0, "DOCUMENTO", DOCUMENTO);
    RecordText({"KEYWORD", "DOCUMENTO"});
    Indexes({{"KDIZION", "CREATE INDEX KDIZION ON DIZIONAR (KEYWORD,DOCUMENTO)"},
             {"DDIZION", "CREATE INDEX DDIZION ON DIZIONAR (DOCUMENTO,KEYWORD)"}});
    ClearRecord();
}

bool QVObjDIZIONAR::DeleteByDocument(const char* entry) {
    return ExecuteBuilt(SqlCondition("DELETE FROM DIZIONAR WHERE DOCUMENTO='%s'", entry ? entry : ""));
}

bool QVObjDIZIONAR::BrowseRange(const char* from, const char* to, int key) {
    if (key != 0 && key != 1) return false;
    SqlCondition condition(key == 0 ? "KEYWORD>='%s' AND KEYWORD<='%s'" : "DOCUMENTO>='%s' AND DOCUMENTO<='%s'",
                           from ? from : "", to ? to : "");
    if (OrderByOn()) condition.AddText(key == 0 ? " ORDER BY KEYWORD,DOCUMENTO" : " ORDER BY DOCUMENTO,KEYWORD");
    return SelectWhere(condition, false);
}

bool QVObjDIZIONAR::FormatPrintLine(char* buffer, int) {
    if (buffer) buffer[0] = '\0';
    return true;
}
