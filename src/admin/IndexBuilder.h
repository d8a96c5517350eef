#pragma once

class QVObject;

// Drops and creates one index of a table: "DROP INDEX name", when that fails
// "DROP INDEX TABLE.name" (a table may have no index yet), then "CREATE [UNIQUE] INDEX name ON
// TABLE (columns)". The result is that of the CREATE.
class IndexBuilder {
public:
    static bool Rebuild(QVObject& object, const char* table, const char* index, const char* columns, bool unique);
};
