#pragma once
#include "SchemaList.h"

#include <string>
#include <vector>

class QVDbase;

// Creates, in a common and a company database, the table and indexes of every record class of the
// schema list whose table is not there yet (QVObject::CreateTable, which also writes the default rows
// of the configuration tables). Tables that exist are left as they are, so a second run changes
// nothing and a later run only adds the tables of classes new to the list.
class SchemaBuilder {
public:
    explicit SchemaBuilder(const std::vector<SchemaList::Entry>& entries = SchemaList::Entries()) : entries_(entries) {}

    // True when every missing table was created. Created() names the tables made by this call;
    // FailedTable() the table whose creation failed.
    bool CreateMissing(QVDbase* common, QVDbase* company);
    const std::vector<std::string>& Created() const { return created_; }
    const std::string& FailedTable() const { return failed_; }

    // Whether the table can be read on the connection (a query that selects no row runs).
    static bool TableExists(QVDbase* connection, const char* table);

private:
    bool CreateOne(const SchemaList::Entry& entry, QVDbase* connection, QVDbase* common);

    const std::vector<SchemaList::Entry>& entries_;
    std::vector<std::string> created_;
    std::string failed_;
};
