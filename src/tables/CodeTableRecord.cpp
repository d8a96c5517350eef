#include "CodeTableRecord.h"

#include <cstdio>

void CodeTableRecord::CodeAndDescription(const char* codeColumn, const char* code, const char* descriptionColumn,
                                         const char* description, Order order) {
    codeColumn_ = codeColumn;
    code_ = code;
    descriptionColumn_ = descriptionColumn;
    description_ = description;
    order_ = order;
}

const char* CodeTableRecord::KeyColumn(int key) const {
    if (key == 0) return descriptionColumn_;
    if (key == 1) return codeColumn_;
    return nullptr;
}

void CodeTableRecord::AddOrderBy(SqlCondition& condition, int key) const {
    if (order_ == Order::Always || OrderByOn()) condition.Add(" ORDER BY %s", KeyColumn(key));
}

bool CodeTableRecord::BrowseFrom(const char* value, int key) {
    const char* column = KeyColumn(key);
    if (!column) return false;
    SqlCondition condition("%s>='%s'", column, value ? value : "");
    AddOrderBy(condition, key);
    return SelectWhere(condition, false);
}

bool CodeTableRecord::BrowseRange(const char* from, const char* to, int key) {
    const char* column = KeyColumn(key);
    if (!column) return false;
    SqlCondition condition("%s>='%s' AND %s<='%s'", column, from ? from : "", column, to ? to : "");
    AddOrderBy(condition, key);
    return SelectWhere(condition, false);
}

bool CodeTableRecord::FindByCode(const char* code) {
    return SelectWhere(SqlCondition("%s='%s'", codeColumn_, code ? code : ""), true);
}

bool CodeTableRecord::FormatBrowseLine(char* buffer, int key) {
    if (key != 0 && key != 1) return false;
    std::snprintf(buffer, 80, "%s %s", code_, description_);
    std::snprintf(buffer + 80, 80, "%s", code_);
    return true;
}
