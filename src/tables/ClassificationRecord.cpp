#include "ClassificationRecord.h"

#include "db/MessageCatalogue.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "db/SqlCondition.h"
#include "db/TextAndAmount.h"

#include <cstdio>
#include <cstring>

ClassificationRecord::ClassificationRecord(QVDbase* connection, const Layout& layout, const char* type, char* code,
                                           int codeSize)
    : CodeTableRecord(connection, layout.objectId), code_(code), layout_(layout) {
    SetLevel(type);
    SetTableName(layout.table, true);
    TextColumn(0, "CODICE", code, codeSize);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "TIPOTAB", TIPOTAB, "0");
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    RecordText({"CODICE", "DESCRIZION", "TIPOTAB", "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(layout.titleMessage, {{"XXXXXXXXXXXXXXXXXXXXXXXXX"}, {layout.codeMask}});
    CodeAndDescription("CODICE", code, "DESCRIZION", DESCRIZION);
    Indexes({{layout.codeIndex, layout.codeIndexCreate, &UniqueIndexes},
             {layout.descriptionIndex, layout.descriptionIndexCreate}});
    ClearColumns();
}

void ClassificationRecord::ClearRecord() {
    char type[sizeof TIPOTAB];
    std::snprintf(type, sizeof type, "%s", TIPOTAB);
    ClearColumns();
    std::snprintf(TIPOTAB, sizeof TIPOTAB, "%s", type);
}

void ClassificationRecord::SetLevel(const char* type) {
    std::snprintf(filter_, sizeof filter_, "%1.1s", type ? type : "");
}

// The type stands before the key comparison, which the search window's modes rewrite.
bool ClassificationRecord::BrowseFrom(const char* value, int key) {
    bool all = IsBlank(filter_);
    if (all && !layout_.browseByTypeFirst) return CodeTableRecord::BrowseFrom(value, key);
    const char* column = KeyColumn(key);
    if (!column) return false;
    SqlCondition condition;
    if (!all) condition.Add("TIPOTAB='%s' AND ", filter_);
    condition.Add("%s>='%s'", column, value ? value : "");
    if (all)
        condition.Add(" ORDER BY TIPOTAB,%s", column);
    else
        AddOrderBy(condition, key);
    return SelectWhere(condition, false);
}

bool ClassificationRecord::BrowseRange(const char* from, const char* to, int key) {
    const char* column = KeyColumn(key);
    if (!column) return false;
    SqlCondition condition("%s>='%s' AND %s<='%s'", column, from ? from : "", column, to ? to : "");
    if (IsBlank(filter_)) {
        condition.Add(" ORDER BY TIPOTAB,%s", column);
    } else {
        condition.Add(" AND TIPOTAB='%s'", filter_);
        AddOrderBy(condition, key);
    }
    return SelectWhere(condition, false);
}

bool ClassificationRecord::FindByCode(const char* code) {
    if (IsBlank(filter_)) return false;
    return SelectWhere(SqlCondition("CODICE='%s' AND TIPOTAB='%s'", code ? code : "", filter_), true);
}

void ClassificationRecord::SetTypeNames(const std::vector<std::string>& names) {
    int type = 0;
    for (const std::string& name : names) {
        if (type >= layout_.typeCount || type >= MaxTypes) break;
        std::snprintf(typeNames_[type++], sizeof typeNames_[0], "%.20s", name.c_str());
    }
}

const char* ClassificationRecord::TypeText() const {
    int type = TIPOTAB[0] - '0';
    if (TIPOTAB[1] != '\0' || type < 0 || type >= layout_.typeCount || type >= MaxTypes || typeNames_[type][0] == '\0')
        return GetMessageText(static_cast<unsigned short>(layout_.otherTypeMessage));
    return typeNames_[type];
}

bool ClassificationRecord::FormatPrintLine(char* buffer, int printKind) {
    if (printKind != 0 && printKind != 1) return true;
    const char* type = TypeText();
    bool graphical = PrepareReport(layout_.reportId, layout_.reportTitle);
    if (graphical) GetReportDataset()->AddColumn(layout_.typeColumn, /*text*/ 0, 20);
    std::sprintf(buffer, layout_.printFormat, type, STATO, code_, DESCRIZION);
    if (graphical) {
        ReportRow();
        char value[21];
        std::snprintf(value, sizeof value, "%20.20s", type);
        GetReportDataset()->SetString(layout_.typeColumn, layout_.wholeTypeText ? type : value);
    }
    return true;
}
