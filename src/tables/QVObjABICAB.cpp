#include "QVObjABICAB.h"

#include "db/RecordSettings.h"
#include "db/SqlCondition.h"

#include <cstdio>
#include <cstring>

QVObjABICAB::QVObjABICAB(QVDbase* connection) : QVTableRecord(connection, ObjectId) {
    SetTableName("ABICAB", true);
    Column(0, "ABI", ABI);
    Column(0, "CAB", CAB);
    Column(0, "CODICE", CODICE);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "DESCRBANCA", DESCRBANCA);
    Column(0, "DESCRSPORT", DESCRSPORT);
    Column(0, "INDIRIZZO", INDIRIZZO);
    Column(0, "NUMEROCIV", NUMEROCIV);
    Column(0, "LOCALITA", LOCALITA);
    Column(0, "PROVINCIA", PROVINCIA);
    Column(0, "COMUNE", COMUNE);
    Column(0, "DESCOMUNE", DESCOMUNE);
    Column(0, "CAP", CAP);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    BrowseKeys(2100, {{"XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"},
                      {"99999.99999"},
                      {"XXXXXXXXXXXXXXXXXXXX", 2101},
                      {"XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", 2102}});
    Indexes({{"EABICAB", "CREATE INDEX EABICAB ON ABICAB (DESCRIZION)"},
             {"ACABICAB", "CREATE INDEX ACABICAB ON ABICAB (ABI,CAB)", &UniqueCodeIndexes},
             {"KABICAB", "CREATE INDEX KABICAB ON ABICAB (CODICE)"},
             {"DABICAB", "CREATE INDEX DABICAB ON ABICAB (DESCRBANCA)"},
             {"CABICAB", "CREATE INDEX CABICAB ON ABICAB (DESCOMUNE)"},
             {"LABICAB", "CREATE INDEX LABICAB ON ABICAB (LOCALITA)"}});
    ClearRecord();
}

bool QVObjABICAB::BrowseFrom(const char* value, int key) {
    static const char* const columns[] = {"DESCRIZION", "CODICE", "LOCALITA", "DESCOMUNE"};
    static const char* const orders[] = {"DESCRIZION", "CODICE", "LOCALITA", "DESCOMUNE, DESCRIZION"};
    if (key < 0 || key > 3) return false;
    SqlCondition condition("%s>='%s'", columns[key], value ? value : "");
    if (OrderByOn()) condition.Add(" ORDER BY %s", orders[key]);
    return SelectWhere(condition, false);
}

bool QVObjABICAB::FormatBrowseLine(char* buffer, int key) {
    // The line area holds 79 characters and its end.
    char line[128];
    if (key == 0 || key == 1)
        std::snprintf(line, sizeof line, "%5.5s.%5.5s %24.24s %20.20s %2.2s %18.18s", ABI, CAB, DESCRBANCA, DESCRSPORT, PROVINCIA,
                      LOCALITA);
    else if (key == 2)
        std::snprintf(line, sizeof line, "%24.24s %24.24s %20.20s", DESCRBANCA, DESCRSPORT, LOCALITA);
    else if (key == 3)
        std::snprintf(line, sizeof line, "%24.24s %24.24s %30.30s", DESCRBANCA, DESCRSPORT, DESCOMUNE);
    else
        return false;
    std::snprintf(buffer, 80, "%.79s", line);
    std::snprintf(buffer + 80, 80, "%5.5s.%5.5s", ABI, CAB);
    return true;
}

bool QVObjABICAB::FindByCode(const char* code) {
    char abi[6] = "     ";
    char cab[6] = "     ";
    const char* text = code ? code : "";
    if (text[0] != '\0' && std::strcmp(text, EmptyCode) != 0) {
        std::snprintf(abi, sizeof abi, "%5.5s", text);
        if (std::strlen(text) > 5) std::snprintf(cab, sizeof cab, "%5.5s", text + 5);
    }
    return SelectWhere(SqlCondition("ABI='%s' AND CAB='%s'", abi, cab), true);
}

bool QVObjABICAB::BrowseRange(const char* from, const char* to, int key) {
    const char* low = from ? from : "";
    const char* high = to ? to : "";
    SqlCondition condition;
    const char* order = nullptr;
    switch (key) {
    case 0: condition.Add("DESCRBANCA>='%s' AND DESCRBANCA<='%s'", low, high); order = " ORDER BY DESCRBANCA"; break;
    case 1: condition.Add("CODICE>='%s' AND CODICE<='%s'", low, high); order = " ORDER BY CODICE"; break;
    case 2: condition.Add("LOCALITA>='%s' AND LOCALITA<='%s'", low, high); order = " ORDER BY LOCALITA"; break;
    case 4: condition.Add("ABI='%s'", low); order = " ORDER BY ABI"; break;
    default: return false;
    }
    if (OrderByOn()) condition.AddText(order);
    return SelectWhere(condition, false);
}

bool QVObjABICAB::FormatPrintLine(char* buffer, int printKind) {
    if (printKind != 0 && printKind != 1) return true;
    char line[300];
    std::snprintf(line, sizeof line, "  %1.1s     %5.5s.%5.5s  %50.50s  %50.50s", STATO, ABI, CAB, DESCRIZION, DESCOMUNE);
    std::sprintf(buffer, "%-132.132s", line);
    return true;
}
