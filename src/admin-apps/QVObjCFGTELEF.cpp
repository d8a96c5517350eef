#include "QVObjCFGTELEF.h"

#include "coretables/QVObjDIRITTI.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbase.h"

#include <cstdio>
#include <cstdlib>

namespace {
struct DefaultRow {
    const char* code;
    const char* party;
    const char* sequence;
};
const DefaultRow DefaultRows[QVObjCFGTELEF::DefaultRowCount] = {
    {"00191", "W", "00003"}, {"00178", "W", "00001"}, {"00339", "W", "00000"}, {"00327", "W", "00005"},
    {"00421", "J", "00002"}, {"00116", "Q", "00004"}, {"00174", "Q", "00006"}, {"00252", "T", "00007"},
    {"00404", "Q", "00008"}, {"00287", "F", "00009"},
};
}

QVObjCFGTELEF::QVObjCFGTELEF(QVDbase* connection)
    : QVTableRecord(connection, ObjectId), rights_(std::make_unique<QVObjDIRITTI>(connection)) {
    SetTableName("CFGTELEF", true);
    Column(0, "CODICE", CODICE);
    Column(0, "AUTOMAT_SN", AUTOMAT_SN, "S");
    Column(0, "TIPO_CFPAT", TIPO_CFPAT, "T");
    Column(0, "SEQUENZA", SEQUENZA, "00000");
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Indexes({{"SCFGTELE", "CREATE INDEX SCFGTELE ON CFGTELEF (SEQUENZA)"},
             {"CCFGTELE", "CREATE INDEX CCFGTELE ON CFGTELEF (CODICE)"}});
    ClearRecord();
}

QVObjCFGTELEF::~QVObjCFGTELEF() = default;

bool QVObjCFGTELEF::CreateTable(int tableIndex) {
    if (!QVTableRecord::CreateTable(tableIndex)) return false;
    for (const DefaultRow& row : DefaultRows) {
        SqlCondition insert("INSERT INTO CFGTELEF VALUES('%s','N','%s','%s','S','AUTO','99990101')", row.code,
                            row.party, row.sequence);
        if (!ExecuteBuilt(insert)) return false;
    }
    return true;
}

bool QVObjCFGTELEF::DeleteAll() { return ExecuteSQL("DELETE FROM CFGTELEF"); }

const char* QVObjCFGTELEF::GetKeyCaption(int key) { return key == 0 || key == 1 ? GetMessageText(1) : nullptr; }

const char* QVObjCFGTELEF::GetKeyMask(int key) { return key == 0 || key == 1 ? "99.999" : nullptr; }

bool QVObjCFGTELEF::BrowseFrom(const char* value, int key) {
    if (key != 0 && key != 1) return false;
    return SelectWhere(SqlCondition("CODICE>='%s' ORDER BY CODICE", value ? value : ""), false);
}

bool QVObjCFGTELEF::FormatBrowseLine(char* buffer, int key) {
    if (key != 0 && key != 1) return false;
    const char* text = rights_->GetRightName(std::atoi(CODICE));
    std::snprintf(buffer, 80, "%s %s", CODICE, text ? text : "");
    std::snprintf(buffer + 80, 80, "%s", CODICE);
    return true;
}

bool QVObjCFGTELEF::FindByCode(const char* code) {
    return SelectWhere(SqlCondition("CODICE='%s'", code ? code : ""), true);
}

bool QVObjCFGTELEF::BrowseRange(const char* from, const char* to, int kind) {
    if (kind == 100) return GetConnection()->ExecuteDirect("UPDATE CFGTELEF SET STATO='N',AUTOMAT_SN='N',SEQUENZA='00000'");
    const char* column = nullptr;
    if (kind == 0 || kind == 10) column = "SEQUENZA";
    if (kind == 1 || kind == 11) column = "CODICE";
    if (!column) return false;
    SqlCondition condition("%s>='%s' AND %s<='%s'", column, from ? from : "", column, to ? to : "");
    if (kind >= 10) condition.Add(" AND STATO='S'");
    if (OrderByOn()) condition.Add(" ORDER BY %s", column);
    return SelectWhere(condition, false);
}
