#include "QVObjTABUBICA.h"

#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {
const char* const DimensionColumns[5] = {"DescrizioneDimensioneUno", "DescrizioneDimensioneDue",
                                         "DescrizioneDimensioneTre", "DescrizioneDimensioneQuattro",
                                         "DescrizioneDimensioneCinque"};

// The first length characters of a bound, or an empty bound when the column is blank.
std::string Cut(const char* bound, size_t length) {
    if (IsBlank(bound)) return "";
    return std::string(bound).substr(0, length);
}
}

QVObjTABUBICA::QVObjTABUBICA(QVDbase* connection, bool perWarehouse, bool stockKey)
    : QVTableRecord(connection, ObjectId), perWarehouse_(perWarehouse), stockKey_(stockKey),
      managed_(LocationsManaged) {
    SetTableName("TABUBICA", true);
    Column(0, "CODUBICA", CODUBICA);
    Column(0, "PIANO", PIANO);
    Column(0, "CORRIDOIO", CORRIDOIO);
    Column(0, "FILA", FILA);
    Column(0, "SCAFFALE", SCAFFALE);
    Column(0, "PIANOSCAFF", PIANOSCAFF);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "VAVEVOZED", VAVEVOZED);
    Column(0, "ARTINI", ARTINI);
    Column(0, "ARTFIN", ARTFIN);
    Column(0, "GRUPPINI", GRUPPINI);
    Column(0, "GRUPPFIN", GRUPPFIN);
    Column(0, "BLOCCOCARI", BLOCCOCARI, "N");
    Column(0, "BLOCCOSCAR", BLOCCOSCAR, "N");
    if (managed_) {
        RecordText({"CODUBICA", "PIANO", "CORRIDOIO", "FILA", "SCAFFALE", "PIANOSCAFF", "STATO", "UTENTE", "ULT_AGG",
                    "DESCRIZION", "VAVEVOZED", "ARTINI", "ARTFIN", "GRUPPINI", "GRUPPFIN", "BLOCCOCARI", "BLOCCOSCAR"});
        BrowseKeys(10400, {{DescriptionMask}, {"XXXXXXXXXX"}});
    } else {
        RecordText({"CODUBICA", "PIANO", "CORRIDOIO", "FILA", "SCAFFALE", "PIANOSCAFF", "STATO", "UTENTE", "ULT_AGG"});
        BrowseKeys(10400, {{"XXXXXXXXXX", CodeCaption}});
    }
    Indexes({{"CTABUBIC", "CREATE INDEX CTABUBIC ON TABUBICA (CODUBICA, VAVEVOZED)", &UniqueIndexes},
             {"DTABUBIC", "CREATE INDEX DTABUBIC ON TABUBICA (DESCRIZION)"}});
    ClearRecord();
}

void QVObjTABUBICA::ClearRecord() { ClearColumns(); }

void QVObjTABUBICA::SetWarehouseFilter(const char* warehouse) {
    std::snprintf(warehouse_, sizeof warehouse_, "%.3s", warehouse && !IsBlank(warehouse) ? warehouse : "");
}

void QVObjTABUBICA::SetArticleFilter(const char* article) {
    std::snprintf(article_, sizeof article_, "%s", article ? article : "");
}

bool QVObjTABUBICA::BrowseFrom(const char* valueIn, int key) {
    const char* value = valueIn ? valueIn : "";
    SqlCondition condition;
    if (!managed_) {
        if (key != 0) return false;
        condition.Add("CODUBICA>='%s'", value);
        if (OrderByOn()) condition.AddText(" ORDER BY CODUBICA");
        return SelectWhere(condition, false);
    }
    if (key != 0 && key != 1) return false;
    const char* column = key == 0 ? "DESCRIZION" : "CODUBICA";
    if (warehouse_[0]) condition.Add("VAVEVOZED='%3.3s' AND ", warehouse_);
    condition.Add("%s>='%s'", column, value);
    if (OrderByOn()) condition.Add(stockKey_ ? " ORDER BY %s" : " ORDER BY VAVEVOZED,%s", column);
    return SelectWhere(condition, false);
}

bool QVObjTABUBICA::FormatBrowseLine(char* buffer, int key) {
    if (!managed_) {
        if (key != 0) return false;
        std::snprintf(buffer, 80, "%s %s %s %s %s %s", CODUBICA, PIANO, CORRIDOIO, FILA, SCAFFALE, PIANOSCAFF);
    } else if (key == 0 || key == 1) {
        if (perWarehouse_)
            std::snprintf(buffer, 80, "%10.10s %40.40s %3.3s", CODUBICA, DESCRIZION, VAVEVOZED);
        else
            std::snprintf(buffer, 80, "%10.10s %40.40s", CODUBICA, DESCRIZION);
    } else {
        return false;
    }
    std::snprintf(buffer + 80, 80, "%s", CODUBICA);
    return true;
}

bool QVObjTABUBICA::FindByCode(const char* codeIn) {
    const char* code = codeIn ? codeIn : "";
    if (!managed_) return SelectWhere(SqlCondition("CODUBICA='%s'", code), true);
    char warehouse[4];
    std::snprintf(warehouse, sizeof warehouse, "%.3s", code);
    const char* location = std::strlen(code) > 3 ? code + 3 : "";
    SqlCondition condition("CODUBICA='%10.10s'", location);
    if (perWarehouse_) condition.Add(" AND VAVEVOZED='%3.3s'", warehouse);
    return SelectWhere(condition, true);
}

bool QVObjTABUBICA::BrowseRange(const char* from, const char* to, int) {
    SqlCondition condition("CODUBICA>='%s' AND CODUBICA<='%s'", from ? from : "", to ? to : "");
    if (OrderByOn()) condition.AddText(" ORDER BY CODUBICA");
    return SelectWhere(condition, false);
}

int QVObjTABUBICA::IsArticleAllowed(const char* articleIn, const char* groupIn, const char* location, int level) {
    if (location && !IsBlank(location)) {
        if (!FindByCode(location)) return -1;
        if (STATO[0] != 'S') return -2;
    }
    const std::string article = articleIn ? articleIn : "";
    const std::string group = groupIn ? groupIn : "";
    if (article < std::string(ARTINI)) return 0;
    if (!IsBlank(ARTFIN) && article > std::string(ARTFIN)) return 0;
    if (level == 3 || IsBlank(group.c_str())) return 1;
    size_t length = level == 0 ? 3 : level == 1 ? 6 : level == 2 ? 9 : 0;
    std::string low = length ? Cut(GRUPPINI, length) : "";
    std::string high = length ? Cut(GRUPPFIN, length) : "";
    if (group < low) return 0;
    if (!high.empty() && group > high) return 0;
    return 1;
}

// ---------------------------------------------------------------- "Tabella Ubicazioni"

void QVObjTABUBICA::PrepareLocationReport(int reportId, const char* title) {
    if (!PrepareReport(reportId, title)) return;
    for (const char* column : DimensionColumns) GetReportDataset()->AddColumn(column, 0, 25);
}

void QVObjTABUBICA::LocationReportRow() {
    ReportRow();
    if (!GraphicalReports || !GetReportDataset()) return;
    for (int i = 0; i < 5; ++i) GetReportDataset()->SetString(DimensionColumns[i], DimensionLabels[i]);
}

bool QVObjTABUBICA::FormatPrintLine(char* buffer, int printKind) {
    if (printKind != 0 && printKind != 1) {
        buffer[0] = '\0';
        return true;
    }
    const char* blank = " ";
    if (!managed_) {
        PrepareLocationReport(724, "Tabella Ubicazioni ");
        std::sprintf(buffer, "  %1.1s   %10.10s %4.4s%17.17s%4.4s%17.17s%4.4s%17.17s%4.4s%17.17s%4.4s", STATO, CODUBICA,
                     PIANO, blank, CORRIDOIO, blank, FILA, blank, SCAFFALE, blank, PIANOSCAFF);
        LocationReportRow();
        return true;
    }
    switch (printLine_) {
    case 0:
        PrepareLocationReport(723, "Tabella Ubicazioni");
        if (perWarehouse_)
            std::sprintf(buffer, "%1.1s %3.3s %10.10s %4.4s%17.17s%4.4s%17.17s%4.4s%17.17s%4.4s%17.17s%4.4s", STATO,
                         VAVEVOZED, CODUBICA, PIANO, blank, CORRIDOIO, blank, FILA, blank, SCAFFALE, blank, PIANOSCAFF);
        else
            std::sprintf(buffer, "%1.1s %10.10s %4.4s%17.17s%4.4s%17.17s%4.4s%17.17s%4.4s%17.17s%4.4s", STATO, CODUBICA,
                         PIANO, blank, CORRIDOIO, blank, FILA, blank, SCAFFALE, blank, PIANOSCAFF);
        LocationReportRow();
        printLine_ = 1;
        return false;
    case 1:
        if (GroupChecksPrinted)
            std::sprintf(buffer, "%40.40s %30.30s %30.30s %9.9s %9.9s %1.1s %1.1s", DESCRIZION, ARTINI, ARTFIN, GRUPPINI,
                         GRUPPFIN, BLOCCOCARI, BLOCCOSCAR);
        else
            std::sprintf(buffer, "%40.40s %30.30s %30.30s %1.1s %1.1s", DESCRIZION, ARTINI, ARTFIN, BLOCCOCARI,
                         BLOCCOSCAR);
        printLine_ = 2;
        return false;
    default:
        buffer[0] = '\0';
        printLine_ = 0;
        return true;
    }
}
