#include "QVObjRSCHEDUL.h"

#include <cstring>

QVObjRSCHEDUL::QVObjRSCHEDUL(QVDbase* connection) : QVTableRecord(connection, ObjectId)
{
    SetTableName("RSCHEDUL", true);
    Column(0, "CODICEPGM", CODICEPGM);
    Column(0, "SESSIONE", SESSIONE);
    Column(0, "RIGA", RIGA);
    Column(0, "PARAMETRO", PARAMETRO);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Indexes({{"TSESSIONE", "CREATE INDEX TSESSIONE ON RSCHEDUL (SESSIONE)"},
             {"RSESSIONE", "CREATE INDEX RSESSIONE ON RSCHEDUL (SESSIONE, RIGA)"}});
    ClearRecord();
}

bool QVObjRSCHEDUL::FindByCode(const char* key)
{
    const char* text = key ? key : "";
    return SelectWhere(SqlCondition("SESSIONE='%7.7s' AND RIGA='%5.5s'", text, std::strlen(text) > 7 ? text + 7 : ""),
                       true);
}

bool QVObjRSCHEDUL::BrowseRange(const char* session, const char*, int key)
{
    if (key != 0)
        return true;
    SqlCondition condition("SESSIONE='%s' ", session ? session : "");
    condition.AddText("ORDER BY SESSIONE,RIGA");
    return SelectWhere(condition, false);
}

// One statement for all the session's rows, so that the delete is whole or nothing.
bool QVObjRSCHEDUL::DeleteSessionParameters(const char* session)
{
    return ExecuteBuilt(SqlCondition("DELETE FROM RSCHEDUL WHERE SESSIONE='%s'", session ? session : ""));
}

bool QVObjRSCHEDUL::FormatPrintLine(char* buffer, int)
{
    if (buffer != nullptr)
        buffer[0] = '\0';
    return true;
}
