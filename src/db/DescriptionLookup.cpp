#include "DescriptionLookup.h"

DescriptionLookup::DescriptionLookup(QVDbase* connection, int objectId, const char* table, const char* codeColumn,
                                     const char* descriptionColumn)
    : QVTableRecord(connection, objectId), codeColumn_(codeColumn) {
    SetTableName(table, false);
    Column(0, codeColumn, code_);
    Column(0, descriptionColumn, description_);
}

bool DescriptionLookup::FindByCode(const char* code) {
    if (SelectWhere(SqlCondition("%s='%s'", codeColumn_, code ? code : ""), false)) return true;
    ClearRecord();
    return false;
}
