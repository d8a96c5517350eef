#pragma once
#include "ReportDatasetParser.h"

#include <map>
#include <string>
#include <vector>

// What a first walk over a report dataset learns, in memory that grows with its columns, never
// with its rows: every report with its attributes, its tables and columns (type, decimals, length,
// code, whether any row holds a value, the widest value as shown), the relations between its
// tables, its row counts, its parameters and the values of its heading table (Testata) - which a
// list dataset writes after its rows, so that the page heading can only be drawn from here.
struct DatasetColumn {
    std::string name;
    char type = '\0';  // 'C', 'D', 'I', 'A', 'H', or '\0' for a record column without type
    int decimals = -1; // DEC, -1 when not declared
    int length = 0;    // LEN
    int code = 0;      // CODE of a document dataset
    bool hasValue = false;
    size_t widest = 0; // characters of the widest value as shown
    bool declared = true; // false: met only in rows (the copies column of a document dataset)
};

struct DatasetTable {
    std::string name;
    std::vector<DatasetColumn> columns;
    std::string master;  // the table whose ID_Riga (or ID_Documento) this table's rows hang on
    std::string masterColumn;
    std::string slaveColumn;
    long rows = 0;

    int Find(const std::string& column) const;
};

struct DatasetParameter {
    std::string name;
    std::string type;
    std::string value;
};

struct DatasetReport {
    int id = 0;
    std::string title;
    bool landscape = false;
    std::string dataMember;
    char kind = '\0';  // TYPE of a document dataset
    int layout = 0;    // LAYOUT of a document dataset
    bool document = false;
    std::vector<DatasetTable> tables;
    std::vector<DatasetParameter> parameters;
    std::map<std::string, std::string> heading;  // first Testata row, by column name

    const DatasetTable* Table(const std::string& name) const;
    DatasetTable* Table(const std::string& name);
    // The parameter's value, or the outer one, empty when neither exists.
    std::string Parameter(const std::string& name) const;
};

class ReportDatasetSummary {
public:
    // Reads the whole file; Error() tells when it could not be read (missing, cut short, not well
    // formed, no report).
    static ReportDatasetSummary Read(const std::string& path);

    const std::string& Error() const { return error_; }
    const std::vector<DatasetReport>& Reports() const { return reports_; }
    // The outer part of a file of several reports (title, orientation, heading, parameters).
    const DatasetReport& Outer() const { return outer_; }
    // A parameter of the report, of the outer part when the report lacks it.
    std::string Parameter(int report, const std::string& name) const;
    std::string HeadingValue(int report, const std::string& column) const;

private:
    friend class DatasetSummaryWalk;
    DatasetReport& At(int report);

    std::string error_;
    DatasetReport outer_;
    std::vector<DatasetReport> reports_;
};
