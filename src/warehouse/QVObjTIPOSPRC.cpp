#include "QVObjTIPOSPRC.h"

#include "db/RecordSettings.h"
#include "framework/LaunchOptions.h"

#include <cctype>
#include <cstdio>

namespace {
const char* const FiftyX = "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX";
const char* const StandardRows[9] = {"Non gestito",
                                     "Acquisti o Vendite in genere",
                                     "Acquisti beni per rivendita",
                                     "Acquisti beni ammortizzabili",
                                     "Acquisti beni ammortizzabili con detr. 6%",
                                     "Vendita beni strumentali art. 17",
                                     "Beni per rivendita da non ventilare",
                                     "Altri beni strumentali acquistati in leasing",
                                     "Spese generali"};
}

QVObjTIPOSPRC::QVObjTIPOSPRC(QVDbase* connection) : QVTableRecord(connection, ObjectId) {
    SetTableName("TIPOSPRC", true);
    Column(0, "CODICE", CODICE);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    BrowseKeys(52520, {{FiftyX}, {"X"}});
    Indexes({{"CTIPSPRC", "CREATE INDEX CTIPSPRC ON TIPOSPRC (CODICE)", &UniqueCodeIndexes},
             {"DTIPSPRC", "CREATE INDEX DTIPSPRC ON TIPOSPRC (DESCRIZION)"}});
    UTENTE[0] = ULT_AGG[0] = '\0';
    ClearRecord();
}

void QVObjTIPOSPRC::ClearRecord() {
    CODICE[0] = DESCRIZION[0] = '\0';
    std::snprintf(STATO, sizeof STATO, "S");
}

bool QVObjTIPOSPRC::CreateTable(int tableIndex) {
    if (!QVTableRecord::CreateTable(tableIndex)) return false;
    for (int code = 0; code < 9; ++code) {
        std::snprintf(CODICE, sizeof CODICE, "%d", code);
        std::snprintf(DESCRIZION, sizeof DESCRIZION, "%s", StandardRows[code]);
        if (AllCapitalsInput)
            for (char* c = DESCRIZION; *c; ++c) *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
        std::snprintf(STATO, sizeof STATO, "S");
        std::snprintf(UTENTE, sizeof UTENTE, "%s", CurrentUserCode);
        std::snprintf(ULT_AGG, sizeof ULT_AGG, "20050101");
        Append(false);
    }
    return true;
}

bool QVObjTIPOSPRC::BrowseFrom(const char* value, int key) {
    SqlCondition condition;
    if (key == 0) {
        condition.Add("DESCRIZION>='%s'", value ? value : "");
        if (OrderByOn()) condition.AddText(" ORDER BY DESCRIZION");
    } else if (key == 1) {
        condition.Add("CODICE>='%s'", value ? value : "");
        if (OrderByOn()) condition.AddText(" ORDER BY CODICE");
    } else {
        return false;
    }
    return SelectWhere(condition, false);
}

bool QVObjTIPOSPRC::BrowseRange(const char* from, const char* to, int key) {
    if (key == 0)
        return SelectWhere(SqlCondition("DESCRIZION>='%s' AND DESCRIZION<='%s' ORDER BY DESCRIZION", from ? from : "",
                                        to ? to : ""),
                           false);
    if (key == 1)
        return SelectWhere(
            SqlCondition("CODICE>='%s' AND CODICE<='%s' ORDER BY CODICE", from ? from : "", to ? to : ""), false);
    return false;
}

bool QVObjTIPOSPRC::FindByCode(const char* code) {
    return SelectWhere(SqlCondition("CODICE='%s'", code ? code : ""), true);
}

bool QVObjTIPOSPRC::FormatBrowseLine(char* buffer, int key) {
    if (key != 0 && key != 1) return false;
    std::snprintf(buffer, 80, "%s %s", CODICE, DESCRIZION);
    std::snprintf(buffer + 80, 80, "%s", CODICE);
    return true;
}

bool QVObjTIPOSPRC::FormatPrintLine(char* buffer, int printKind) {
    if (printKind == 0 || printKind == 1) std::sprintf(buffer, "  %s   %s     %s", STATO, CODICE, DESCRIZION);
    return true;
}
