#pragma once
#include "ReportDatasetParser.h"

#include <string>
#include <unordered_map>
#include <vector>

struct DatasetTable;

// The rows of one table of one report, read one at a time from the file (a walk of its own that
// pauses after each row), so that a body table and the detail tables that follow it in the file
// can be read side by side. Values are kept by the column's place in the table's schema; a value
// of a column the schema lacks is left out.
class DatasetRowCursor : private ReportDatasetParser {
public:
    DatasetRowCursor(const DatasetTable& table, int report);

    bool Open(const std::string& path) { return ReportDatasetParser::Open(path); }
    // The next row; false after the last (or on an error, see Error).
    bool Next();
    bool HasRow() const { return hasRow_; }
    const std::string& Value(int column) const;
    // A whole-number column's value (ID_Riga, ID_RigaMaster, ID_Documento); 0 when none.
    long Number(int column) const;
    const std::string& Error() const { return ReportDatasetParser::Error(); }
    int Report() const { return report_; }

private:
    void OnRow(int report, const std::string& table, const Values& values) override;
    void OnReportEnd(int report) override;

    std::string tableName_;
    int report_;
    std::unordered_map<std::string, int> columns_;
    std::vector<std::string> values_;
    bool hasRow_ = false;
    bool taken_ = false;
};
