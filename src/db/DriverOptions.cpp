#include "DriverOptions.h"

#include "ConnectString.h"

#include <cctype>
#include <cstring>

namespace {
struct Entry {
    const char* key;
    const char* value;
};

const Entry SqliteEntries[] = {{"Timeout", DriverOptions::SqliteBusyTimeout}, {"JournalMode", "WAL"}, {nullptr, nullptr}};
const Entry SqliteStreamingEntries[] = {{"StepAPI", "1"}, {nullptr, nullptr}};
const Entry PostgresStreamingEntries[] = {{"UseDeclareFetch", "1"}, {"Fetch", DriverOptions::FetchRows}, {nullptr, nullptr}};

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string WithMissing(std::string text, const Entry* entries) {
    for (; entries && entries->key; ++entries)
        if (!ConnectString::HasKey(text, entries->key)) text = ConnectString::WithEntry(text, entries->key, entries->value);
    return text;
}
}

DriverOptions::Driver DriverOptions::FromConnectText(const std::string& text) {
    std::string driver = Lower(ConnectString::Value(text, "DRIVER"));
    if (driver.find("sqlite") != std::string::npos) return Driver::SQLite;
    if (driver.find("postgres") != std::string::npos || driver.find("psqlodbc") != std::string::npos)
        return Driver::PostgreSQL;
    return Driver::Unknown;
}

DriverOptions::Driver DriverOptions::FromDbmsName(const char* dbmsName) {
    if (!dbmsName) return Driver::Unknown;
    if (std::strncmp(dbmsName, "SQLite", 6) == 0) return Driver::SQLite;
    if (std::strncmp(dbmsName, "PostgreSQL", 10) == 0) return Driver::PostgreSQL;
    return Driver::Unknown;
}

std::string DriverOptions::Completed(const std::string& text, Driver driver) {
    return driver == Driver::SQLite ? WithMissing(text, SqliteEntries) : text;
}

std::string DriverOptions::Streaming(const std::string& text, Driver driver) {
    if (driver == Driver::SQLite) return WithMissing(Completed(text, driver), SqliteStreamingEntries);
    if (driver == Driver::PostgreSQL) return WithMissing(text, PostgresStreamingEntries);
    return text;
}
