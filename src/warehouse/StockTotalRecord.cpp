#include "StockTotalRecord.h"

#include "db/QVDbase.h"
#include "db/SqlCondition.h"
#include "db/SqlText.h"
#include "db/TextAndAmount.h"
#include "db/TransactionScope.h"

#include <cstdio>
#include <cstring>
#include <string>

bool StockTotalRecord::SelfCommit = false;

StockTotalRecord::StockTotalRecord(QVDbase* connection, int objectId, const char* shortName, const char* date,
                                   const char* user)
    : QVTableRecord(connection, objectId, shortName) {
    std::snprintf(date_, sizeof date_, "%s", date ? date : "");
    std::snprintf(user_, sizeof user_, "%s", user ? user : "");
}

// PostgreSQL counts NULL warehouses (the all-warehouse rows) as equal under NULLS NOT DISTINCT;
// SQLite indexes the warehouse as an empty text in their place. Elsewhere the plain index.
const char* StockTotalRecord::UniqueKey(const char* table, const char* indexName, const char* keyColumns) {
    QVDbase* db = GetConnection();
    std::string columns = keyColumns;
    if (db && db->IsPostgreSQL()) {
        index_ = std::string("CREATE UNIQUE INDEX ") + indexName + " ON " + table + " (" + columns + ") NULLS NOT DISTINCT";
    } else if (db && db->IsSQLite()) {
        size_t at = columns.find("VAVEVOZED");
        if (at != std::string::npos) columns.replace(at, 9, "ifnull(VAVEVOZED,'')");
        index_ = std::string("CREATE UNIQUE INDEX ") + indexName + " ON " + table + " (" + columns + ")";
    } else {
        index_ = std::string("CREATE INDEX ") + indexName + " ON " + table + " (" + columns + ")";
    }
    return index_.c_str();
}

bool StockTotalRecord::CreateTable(int tableIndex) {
    if (!QVTableRecord::CreateTable(tableIndex)) return false;
    return tableIndex != 0 || RebuildIndexes();
}

void StockTotalRecord::SplitKey(const char* key, char (&warehouse)[4], char (&article)[31]) {
    const char* text = key ? key : "";
    std::snprintf(warehouse, sizeof warehouse, "%-3.3s", text);
    size_t length = std::strlen(text);
    std::snprintf(article, sizeof article, "%-30.30s", length > 3 ? text + 3 : "");
}

SqlCondition StockTotalRecord::YearRowCondition(const char* year, const char* warehouse, const char* article) {
    if (IsBlank(warehouse)) return SqlCondition("ESERCIZIO='%s' AND VAVEVOZED IS NULL AND ARTICOLO='%-30.30s'", year, article);
    return SqlCondition("ESERCIZIO='%s' AND VAVEVOZED='%-3.3s' AND ARTICOLO='%-30.30s'", year, warehouse, article);
}

bool StockTotalRecord::FindOrCreate(const char* code) {
    char warehouse[4];
    char article[31];
    SplitKey(code, warehouse, article);
    bool noWarehouse = IsBlank(warehouse);
    SqlCondition own = RowCondition(noWarehouse ? "" : warehouse, article);
    if (SelectWhere(own, true)) return true;
    if (IsBlank(article)) return false;
    PrepareNewRow(noWarehouse ? "" : warehouse, article);
    if (!CreateAndFind(own)) return false;
    if (noWarehouse) return true;
    SqlCondition total = RowCondition("", article);
    if (!SelectWhere(total, true)) {
        PrepareNewRow("", article);
        if (!CreateAndFind(total)) return false;
    }
    return SelectWhere(own, true);
}

bool StockTotalRecord::CreateAndFind(const SqlCondition& identifier) {
    CloseStatement();
    TransactionScope scope(GetConnection());
    if (!InsertIfMissing()) {
        scope.Rollback();
        return false;
    }
    if (!scope.Commit()) return false;
    return SelectWhere(identifier, true);
}

// The record's columns of its own table as they stand, blank texts as NULL. On SQLite and
// PostgreSQL a row already holding the key (created meanwhile by another workstation) makes the
// insert do nothing; elsewhere the layer lets the duplicate pass without a message.
bool StockTotalRecord::InsertIfMissing() {
    QVDbase* db = GetConnection();
    if (!db->IsSQLite() && !db->IsPostgreSQL()) {
        Append(false);
        return true;
    }
    const char* table = GetTableName(0);
    std::string names;
    std::string values;
    ColumnView view{};
    char number[400];
    for (int i = 0; GetColumn(i, view); ++i) {
        if (std::strcmp(view.table, table) != 0) continue;
        if (!names.empty()) {
            names += ',';
            values += ',';
        }
        names += view.name;
        if (view.cType == DbCType::Double) {
            char* end = SqlText::WriteGeneral15(number, number + sizeof number, *static_cast<const double*>(view.buffer));
            values.append(number, end);
        } else if (view.cType == DbCType::Char && !IsBlank(static_cast<const char*>(view.buffer))) {
            char padded[64];
            std::snprintf(padded, sizeof padded, "%-*.*s", view.bufferLength - 1, view.bufferLength - 1,
                          static_cast<const char*>(view.buffer));
            values += SqlText::Quote(padded);
        } else {
            values += "NULL";
        }
    }
    std::string statement = "INSERT INTO " + std::string(table) + " (" + names + ") VALUES (" + values + ") ON CONFLICT DO NOTHING";
    return db->ExecuteDirect(statement.c_str());
}

void StockTotalRecord::AppendIncrementItem(SqlCondition& set, const char* name, double value) {
    set.AddText(name);
    set.AddText("=");
    set.AddText(name);
    set.Add("%+f,", value);
}

// Under SelfCommit an update outside any transaction is committed at once; inside the caller's
// transaction it joins it, as it does without the switch.
void StockTotalRecord::RunIncrement(const SqlCondition& statement) {
    CloseStatement();
    QVDbase* db = GetConnection();
    if (statement.Overflowed()) {
        incrementFailed_ = true;
        return;
    }
    bool own = SelfCommit && db->TransactionsEnabled() && !db->InTransaction() && db->BeginTransaction();
    bool ran = db->ExecuteDirect(statement.Text());
    if (own) {
        if (ran) ran = db->CommitTransaction();
        if (!ran) db->RollbackTransaction();
    }
    if (!ran) incrementFailed_ = true;
}
