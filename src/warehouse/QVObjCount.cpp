#include "QVObjCount.h"

#include "db/DbCType.h"
#include "db/TextAndAmount.h"

#include <cmath>
#include <cstdio>

QVObjCount::QVObjCount(QVDbase* connection, const char* table, const char* column, bool distinct)
    : QVObject(connection, ObjectId) {
    ClearRecord();
    if (table == nullptr || IsBlank(table)) return;
    const char* text = column ? column : "";
    if (distinct)
        std::snprintf(expression_, sizeof expression_, "COUNT(DISTINCT %s)", text);
    else if (text[0] == '*')
        std::snprintf(expression_, sizeof expression_, "COUNT(*)");
    else
        std::snprintf(expression_, sizeof expression_, "COUNT(%s)", text);
    SetTableName(table, true);
    SetField(0, expression_, DbCType::Double, &count_, sizeof count_);
    hasTable_ = true;
}

// The table and its expression are declared once, at construction: clearing the row keeps them, so
// that a count record cleared between two uses still counts.
void QVObjCount::ClearRecord() { count_ = 0; }

long QVObjCount::GetCount(const char* condition) {
    if (!hasTable_) return -1;
    if (!Select(condition ? condition : "", false)) return -1;
    long count = std::isfinite(count_) ? static_cast<long>(count_) : -1;
    CloseStatement();
    return count;
}
