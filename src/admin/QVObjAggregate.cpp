#include "QVObjAggregate.h"

#include "db/TextAndAmount.h"

#include <cstdio>

QVObjAggregate::QVObjAggregate(QVDbase* connection, int function, const char* table, const char* column, char kind,
                               int textWidth)
    : QVTableRecord(connection, ObjectId), function_(function), kind_(kind)
{
    ClearRecord();
    if (IsBlank(table) || column == nullptr ||
        std::snprintf(table_, sizeof table_, "%s", table) >= static_cast<int>(sizeof table_)) {
        function_ = Unusable;
        return;
    }
    if (function_ == Avg || function_ == Sum || function_ == Count)
        kind_ = 'N';
    if (!BuildExpression(column) || (kind_ != 'C' && kind_ != 'N')) {
        function_ = Unusable;
        return;
    }
    SetTableName(table_, true);
    if (kind_ == 'C') {
        int width = textWidth < 2 ? 2 : textWidth > TextResultSize ? TextResultSize : textWidth;
        SetField(0, expression_, DbCType::Char, textResult, width);
    } else {
        SetField(0, expression_, DbCType::Double, &numberResult, sizeof numberResult);
    }
}

bool QVObjAggregate::BuildExpression(const char* column)
{
    const char* format = nullptr;
    switch (function_) {
    case Max: format = "MAX(%s)"; break;
    case Min: format = "MIN(%s)"; break;
    case Avg: format = "AVG(%s)"; break;
    case Sum: format = "SUM(%s)"; break;
    case Count: format = column[0] == '*' ? "COUNT(*)" : "COUNT(%s)"; break;
    case Distinct: format = "DISTINCT(%s)"; break;
    default: return false;
    }
    int length = std::snprintf(expression_, sizeof expression_, format, column);
    return length > 0 && length < static_cast<int>(sizeof expression_);
}

bool QVObjAggregate::Compute(const char* condition)
{
    if (function_ == Unusable)
        return false;
    return Select(condition, false);
}

void QVObjAggregate::ClearRecord()
{
    textResult[0] = '\0';
    numberResult = 0;
}

bool QVObjAggregate::FormatPrintLine(char* buffer, int)
{
    if (buffer != nullptr)
        buffer[0] = '\0';
    return false;
}

bool QVObjAggregate::RebuildIndexes()
{
    return false;
}

bool QVObjAggregate::BrowseFrom(const char*, int)
{
    return false;
}

bool QVObjAggregate::FormatBrowseLine(char*, int)
{
    return false;
}

bool QVObjAggregate::FindByCode(const char*)
{
    return false;
}

bool QVObjAggregate::BrowseRange(const char*, const char*, int)
{
    return false;
}
