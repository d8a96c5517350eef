#pragma once
#include <string>

// The options the connection adds to a connect text that does not set them, per driver. An entry
// the text sets itself, to any value, is left as it stands.
//
// Every connection:
// - SQLite: Timeout=2500 (a write waits at most five seconds for a file another program holds
//   locked, not the driver's minutes: the driver runs its busy wait twice, a statement that found
//   the file locked being run once more) and JournalMode=WAL (a selection still being read holds no lock that
//   keeps writers waiting, and a writer none that keeps readers waiting).
// The reading connection of the selections read row by row (QVDbase::ReadingStatement) also:
// - SQLite: StepAPI=1 (rows are read from the file as they are fetched, not all when the selection
//   runs);
// - psqlODBC: UseDeclareFetch=1 with Fetch=FetchRows (a selection is read through a cursor, a
//   block of rows at a time, not whole into the driver's memory).
class DriverOptions {
public:
    enum class Driver { Unknown, SQLite, PostgreSQL };
    static constexpr const char* SqliteBusyTimeout = "2500";
    static constexpr const char* FetchRows = "500";

    // The driver named by the text's DRIVER entry (Unknown for a data-source name).
    static Driver FromConnectText(const std::string& text);
    // The driver of a DBMS name as the connection learns it.
    static Driver FromDbmsName(const char* dbmsName);
    // The text with the entries of every connection of the driver that it does not set.
    static std::string Completed(const std::string& text, Driver driver);
    // The same with the row-by-row entries of the reading connection.
    static std::string Streaming(const std::string& text, Driver driver);
};
