#include "QVObjCOMUNI.h"

#include "db/RecordSettings.h"
#include "db/SqlCondition.h"
#include "db/TextAndAmount.h"

#include <cstdio>
#include <cstring>

QVObjCOMUNI::QVObjCOMUNI(QVDbase* connection) : QVTableRecord(connection, ObjectId) {
    SetTableName("COMUNI", true);
    Column(0, "STATO", STATO);
    Column(0, "COM", COM);
    Column(0, "DENCOM", DENCOM);
    Column(0, "PROVCOM", PROVCOM);
    Column(0, "CAPCOM", CAPCOM);
    Column(0, "CODISTAT", CODISTAT);
    Column(0, "UFFIIDD1", UFFIIDD1);
    Column(0, "UFFIIDD2", UFFIIDD2);
    Column(0, "UFFIIDD3", UFFIIDD3);
    Column(0, "UFFIVA1", UFFIVA1);
    Column(0, "UFFIVA2", UFFIVA2);
    Column(0, "UFFIVA3", UFFIVA3);
    Column(0, "UFFREG", UFFREG);
    Column(0, "UFFCONC", UFFCONC);
    Column(0, "UFFCSERV", UFFCSERV);
    Column(0, "UFFESPROV", UFFESPROV);
    Column(0, "UFFESCOM", UFFESCOM);
    Column(0, "ALIQICI", ALIQICI);
    Column(0, "COMAGG", COMAGG);
    Column(0, "TERRMON", TERRMON);
    Column(0, "ATTIVO", ATTIVO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    RecordText({"STATO", "COM", "DENCOM", "PROVCOM", "CAPCOM", "CODISTAT", "UFFIIDD1", "UFFIIDD2", "UFFIIDD3",
                "UFFIVA1", "UFFIVA2", "UFFIVA3", "UFFREG", "UFFCONC", "UFFCSERV", "UFFESPROV", "UFFESCOM", "ALIQICI",
                "COMAGG", "TERRMON", "ATTIVO", "UTENTE", "ULT_AGG"});
    BrowseKeys(5500, {{"XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"}, {"XXXX"}});
    Indexes({{"CSCOMUNI", "CREATE INDEX CSCOMUNI ON COMUNI (STATO,COM)", &UniqueCodeIndexes},
             {"DCOMUNI", "CREATE INDEX DCOMUNI ON COMUNI (DENCOM)"},
             {"DSCOMUNI", "CREATE INDEX DSCOMUNI ON COMUNI (STATO,DENCOM)"}});
    ClearRecord();
}

void QVObjCOMUNI::ClearRecord() {
    ClearColumns();
    StateFilter[0] = '\0';
    printLine_ = 0;
}

const char* QVObjCOMUNI::BrowseState() const { return IsBlank(StateFilter) ? HomeState : StateFilter; }

bool QVObjCOMUNI::BrowseFrom(const char* value, int key) {
    const char* column = key == 0 ? "DENCOM" : key == 1 ? "COM" : nullptr;
    if (!column) return false;
    SqlCondition condition("STATO='%s' AND %s>='%s'", BrowseState(), column, value ? value : "");
    if (OrderByOn()) condition.Add(" ORDER BY %s", column);
    return SelectWhere(condition, false);
}

bool QVObjCOMUNI::FormatBrowseLine(char* buffer, int key) {
    if (key != 0 && key != 1) return false;
    std::snprintf(buffer, 80, "%s %s", COM, DENCOM);
    std::snprintf(buffer + 80, 80, "%s", COM);
    return true;
}

bool QVObjCOMUNI::FindByCode(const char* code) {
    if (code == nullptr || std::strlen(code) != 7) return false;
    return SelectWhere(SqlCondition("COM='%s' AND STATO='%.3s'", code + 3, code), true);
}

bool QVObjCOMUNI::BrowseRange(const char* from, const char* to, int key) {
    if (key == 0) {
        SqlCondition condition("DENCOM>='%s' AND DENCOM<='%s'", from ? from : "", to ? to : "");
        if (OrderByOn()) condition.AddText(" ORDER BY DENCOM");
        return SelectWhere(condition, false);
    }
    if (key != 1) return false;
    bool fromWhole = from && std::strlen(from) == 7;
    bool toWhole = to && std::strlen(to) == 7;
    SqlCondition condition("COM>='%s' AND STATO>='%.3s' AND COM<='%s' AND STATO<='%.3s' ", fromWhole ? from + 3 : " ",
                           fromWhole ? from : " ", toWhole ? to + 3 : "|", toWhole ? to : "|");
    if (OrderByOn()) condition.AddText(" ORDER BY STATO,COM");
    return SelectWhere(condition, false);
}

namespace {

bool Significant(const char* office, bool registry) {
    if (IsBlank(office)) return false;
    return registry || std::strcmp(office, "  0") != 0;
}

}  // namespace

bool QVObjCOMUNI::FormatPrintLine(char* buffer, int printKind) {
    if (printKind != 0 && printKind != 1) return true;
    if (printLine_ == 0) {
        std::sprintf(buffer, "  %1.1s     %4.4s   %50.50s  %5.5s  %5.5s    %4.4s     %6.2f  %6.0f   %1.1s        %3.3s     %3.3s",
                     ATTIVO, COM, DENCOM, PROVCOM, CAPCOM, COMAGG, ALIQICI, CODISTAT, TERRMON[0] == 'S' ? "S" : "N",
                     UFFESPROV, UFFESCOM);
        printLine_ = 1;
        return false;
    }
    if (printLine_ == 1) {
        const char* offices[] = {UFFIIDD1, UFFIIDD2, UFFIIDD3, UFFIVA1, UFFIVA2, UFFIVA3, UFFREG, UFFCONC, UFFCSERV};
        bool any = false;
        for (const char* office : offices) any = any || Significant(office, office == UFFREG);
        if (!any) {
            std::strcpy(buffer, " ");
            printLine_ = 0;
            return true;
        }
        char* out = buffer;
        for (const char* office : offices) out += std::sprintf(out, "        %3.3s", office);
        printLine_ = 2;
        return false;
    }
    std::strcpy(buffer, " ");
    printLine_ = 0;
    return true;
}
