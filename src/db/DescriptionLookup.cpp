#include "DescriptionLookup.h"

DescriptionLookup::DescriptionLookup(QVDbase* connection, int objectId, const char* table, const char* codeColumn,
                                     const char* descriptionColumn, const char* secondColumn,
                                     const char* fixedCondition)
    : QVTableRecord(connection, objectId), codeColumn_(codeColumn), fixedCondition_(fixedCondition) {
    SetTableName(table, false);
    Column(0, codeColumn, code_);
    Column(0, descriptionColumn, description_);
    if (secondColumn) Column(0, secondColumn, second_);
}

bool DescriptionLookup::FindByCode(const char* code) {
    SqlCondition condition("%s='%s'", codeColumn_, code ? code : "");
    if (fixedCondition_) condition.AddText(" AND ").AddText(fixedCondition_);
    if (SelectWhere(condition, false)) return true;
    ClearRecord();
    return false;
}

bool DescriptionLookup::SelectRange(const char* from, const char* to) {
    SqlCondition condition("%s>='%s' AND %s<='%s'", codeColumn_, from ? from : "", codeColumn_, to ? to : "");
    if (fixedCondition_) condition.AddText(" AND ").AddText(fixedCondition_);
    condition.Add(" ORDER BY %s", codeColumn_);
    return SelectWhere(condition, false);
}
