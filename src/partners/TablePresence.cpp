#include "TablePresence.h"

#include "db/QVDbase.h"
#include "db/SqlCondition.h"
#include "warehouse/QVObjCount.h"

#include <cctype>
#include <string>

namespace {
bool IsPlainName(const char* table) {
    if (table == nullptr || *table == '\0') return false;
    for (const char* c = table; *c; ++c)
        if (!std::isalnum(static_cast<unsigned char>(*c)) && *c != '_') return false;
    return true;
}
}  // namespace

TablePresence::State TablePresence::Of(QVDbase* connection, const char* table) {
    if (connection == nullptr || !IsPlainName(table)) return State::Unknown;
    long rows = -1;
    if (connection->DbmsBeginsWith("SQLite")) {
        QVObjCount count(connection, "sqlite_master", "*", false);
        rows = count.GetCount(SqlCondition("type IN ('table','view') AND UPPER(name)=UPPER('%s')", table));
    } else if (connection->IsPostgreSQL()) {
        QVObjCount count(connection, "pg_catalog.pg_class", "*", false);
        rows = count.GetCount(SqlCondition("oid=to_regclass('%s')", table));
    }
    if (rows < 0) return State::Unknown;
    return rows > 0 ? State::Present : State::Absent;
}
