#pragma once
#include <memory>
#include <vector>

class QVDbase;
class QVObject;

// The record classes whose tables make up the schema, each with the database its table lives in:
// the common database holds what all companies share (configuration of the application, companies,
// users, access log, the euro fixing and the code tables read on the common connection); every
// other table lives in each company's database. A new record class is put in this list to get its
// table on the next run of the set-up.
class SchemaList {
public:
    enum class Database { Common, Company };
    struct Entry {
        const char* name;  // the table's name
        Database database;
        // Builds the record object on the connection of its database (the second connection is the
        // common one, for the classes that look up shared tables).
        std::unique_ptr<QVObject> (*make)(QVDbase* connection, QVDbase* common);
    };

    static const std::vector<Entry>& Entries();
};
