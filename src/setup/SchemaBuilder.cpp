#include "SchemaBuilder.h"

#include "db/QVDbase.h"
#include "db/QVObject.h"

#include <sql.h>

#include <memory>
#include <string>

bool SchemaBuilder::TableExists(QVDbase* connection, const char* table) {
    SQLHSTMT statement = SQL_NULL_HSTMT;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, static_cast<SQLHDBC>(connection->GetConnectionHandle()), &statement)))
        return false;
    std::string probe = std::string("SELECT * FROM ") + table + " WHERE 1=0";
    bool found = SQL_SUCCEEDED(SQLExecDirect(statement, reinterpret_cast<SQLCHAR*>(probe.data()), SQL_NTS));
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    return found;
}

bool SchemaBuilder::CreateMissing(QVDbase* common, QVDbase* company) {
    created_.clear();
    failed_.clear();
    for (const SchemaList::Entry& entry : entries_) {
        QVDbase* connection = entry.database == SchemaList::Database::Common ? common : company;
        if (!CreateOne(entry, connection, common)) return false;
    }
    return true;
}

// Only the class's own table (the first it declares) is created: the others it names are joined
// for reading and belong to their own classes.
bool SchemaBuilder::CreateOne(const SchemaList::Entry& entry, QVDbase* connection, QVDbase* common) {
    std::unique_ptr<QVObject> record = entry.make(connection, common);
    const char* table = record ? record->GetTableName(0) : nullptr;
    if (!table || !record->IsValid()) {
        failed_ = entry.name;
        return false;
    }
    if (TableExists(connection, table)) return true;
    if (!record->CreateTable(0) || !TableExists(connection, table)) {
        failed_ = table;
        return false;
    }
    created_.emplace_back(table);
    return true;
}
