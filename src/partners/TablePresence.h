#pragma once

class QVDbase;

// Whether a table stands in a connection's database, asked of the database's own catalogue with
// the name resolved as an unquoted name in a statement is: SQLite's schema table, PostgreSQL's
// relation lookup along the search path. Another database, or a catalogue that does not answer,
// leaves it unknown.
class TablePresence {
public:
    enum class State { Present, Absent, Unknown };

    // table: a fixed table name of the program (letters, digits and underscores only).
    static State Of(QVDbase* connection, const char* table);
};
