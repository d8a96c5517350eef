#include "QVObjTACLIA.h"

#include "db/MessageCatalogue.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"

#include <cstdio>
#include <cstring>

namespace {
constexpr int ComputedText = 0;
}

QVObjTACLIA::QVObjTACLIA(QVDbase* connection, const char* typeFilter) : CodeTableRecord(connection, ObjectId) {
    SetTypeFilter(typeFilter);
    std::snprintf(TIPOTAB, sizeof TIPOTAB, "0");
    SetTableName("TACLIA", true);
    Column(0, "CODICE", CODICE);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "TIPOTAB", TIPOTAB);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    RecordText({"CODICE", "DESCRIZION", "TIPOTAB", "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(19200, {{"XXXXXXXXXXXXXXXXXXXXXXXXX"}, {"XXX"}});
    CodeAndDescription("CODICE", CODICE, "DESCRIZION", DESCRIZION);
    Indexes({{"CTACLIA", "CREATE INDEX CTACLIA ON TACLIA (CODICE,TIPOTAB)", &UniqueIndexes},
             {"DTACLIA", "CREATE INDEX DTACLIA ON TACLIA (DESCRIZION)"}});
    ClearRecord();
}

void QVObjTACLIA::SetTypeFilter(const char* filter) {
    std::snprintf(filter_, sizeof filter_, "%.1s", filter ? filter : "");
}

void QVObjTACLIA::SetTypeNames(const char* const (&names)[TypeCount]) {
    for (int i = 0; i < TypeCount; ++i) std::snprintf(typeNames_[i], sizeof typeNames_[i], "%.20s", names[i] ? names[i] : "");
}

void QVObjTACLIA::ClearRecord() {
    char type[sizeof TIPOTAB];
    std::memcpy(type, TIPOTAB, sizeof type);
    ClearColumns();
    std::memcpy(TIPOTAB, type, sizeof type);
}

// The kind stands before the key comparison, which the search window's modes rewrite.
bool QVObjTACLIA::BrowseFrom(const char* value, int key) {
    const char* column = KeyColumn(key);
    if (!column) return false;
    SqlCondition condition;
    if (Filtered()) condition.Add("TIPOTAB='%s' AND ", filter_);
    condition.Add("%s>='%s'", column, value ? value : "");
    if (!Filtered()) condition.Add(" ORDER BY TIPOTAB,%s", column);
    else AddOrderBy(condition, key);
    return SelectWhere(condition, false);
}

bool QVObjTACLIA::BrowseRange(const char* from, const char* to, int key) {
    const char* column = KeyColumn(key);
    if (!column) return false;
    SqlCondition condition("%s>='%s' AND %s<='%s'", column, from ? from : "", column, to ? to : "");
    if (!Filtered()) {
        condition.Add(" ORDER BY TIPOTAB,%s", column);
    } else {
        condition.Add(" AND TIPOTAB='%s'", filter_);
        AddOrderBy(condition, key);
    }
    return SelectWhere(condition, false);
}

bool QVObjTACLIA::FindByCode(const char* code) {
    if (!Filtered()) return false;
    return SelectWhere(SqlCondition("CODICE='%s' AND TIPOTAB='%s'", code ? code : "", filter_), true);
}

const char* QVObjTACLIA::TypeText() const {
    int type = TIPOTAB[0] - '0';
    if (TIPOTAB[1] == '\0' && type >= 0 && type < TypeCount) return typeNames_[type];
    return GetMessageText(19201);
}

bool QVObjTACLIA::FormatPrintLine(char* buffer, int printKind) {
    if (printKind != 0 && printKind != 1) return true;
    const char* type = TypeText();
    char value[21];
    std::snprintf(value, sizeof value, "%20.20s", type);
    QVReportDataset* dataset = GraphicalReports ? GetReportDataset() : nullptr;
    if (dataset) {
        dataset->SetFillMode(false, 0);
        dataset->SetReportId(730);
        dataset->SetTitle("Tabella Classificazione Immagini Aziendali");
        dataset->DefineColumns(this);
        dataset->AddColumn("TipoTabellaClassificazione", ComputedText, 20);
    }
    int length = std::sprintf(buffer, "  %-20.20s", type);
    std::sprintf(buffer + length, "    %1.1s     %3.3s  %25.25s", STATO, CODICE, DESCRIZION);
    if (dataset) {
        dataset->NewRow(0);
        dataset->WriteRecord(this);
        dataset->SetString("TipoTabellaClassificazione", value);
    }
    return true;
}
