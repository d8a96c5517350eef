#pragma once
#include <string>

// The user data sources of the driver manager (the file ~/.odbc.ini, or the one ODBCINI names), as
// far as the set-up needs them: whether a section names a database, and adding a section. Sections
// that exist are never changed.
class OdbcDataSources {
public:
    explicit OdbcDataSources(std::string file) : file_(std::move(file)) {}
    static std::string DefaultFile();

    enum class State { Absent, Same, Other };
    // Absent: no section of that name; Same: it names this database file; Other: it names another.
    State Find(const std::string& name, const std::string& database) const;
    // Appends a section for an SQLite database file (a new file beside, flushed, renamed into place;
    // the file's mode kept, 0600 for a new file). False when it could not be written.
    bool AddSQLite(const std::string& name, const std::string& description, const std::string& database) const;

private:
    std::string file_;
};
