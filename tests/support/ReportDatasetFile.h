#pragma once
#include <string>
#include <utility>
#include <vector>

class QVReportDataset;

// Reads back a report dataset file as the writer assembled it: a small XML reader that keeps the
// Windows-1252 bytes as they are and decodes the five entities and "&#x..;" references (a
// character above 255 becomes '?'). Anything that is not well-formed leaves Error() set.
class ReportDatasetFile {
public:
    struct Element {
        std::string name;
        std::vector<std::pair<std::string, std::string>> attributes;
        std::string text;
        std::vector<Element> children;

        // The attribute's value, empty when it is missing.
        std::string Attribute(const std::string& attribute) const;
        bool HasAttribute(const std::string& attribute) const;
        // The first child of that name (and with attribute NAME = named when given), or null.
        const Element* Child(const std::string& child, const std::string& named = "") const;
        std::vector<const Element*> Children(const std::string& child) const;
    };
    using Row = std::vector<std::pair<std::string, std::string>>;

    // Assembles the writer's file (QVReportDataset::WriteFile), reads it and deletes it; Error() tells
    // when the file could not be assembled or read.
    static ReportDatasetFile Assemble(QVReportDataset& dataset);
    static ReportDatasetFile Read(const std::string& path);
    static ReportDatasetFile Parse(const std::string& bytes);

    const std::string& Error() const { return error_; }
    const std::string& Bytes() const { return bytes_; }
    // The REPORTS element.
    const Element& Root() const { return root_; }

    // The REPORT element of report r, or null.
    const Element* Report(int report = 0) const;
    int ReportId(int report = 0) const;
    std::string Title(int report = 0) const;
    // The names of the columns a table of the report declares in its schema, in order.
    std::vector<std::string> Columns(int report = 0, const std::string& table = "Corpo") const;
    // The rows of a table of the report's data (the Corpo table, a detail table, "Piede", "Testata").
    std::vector<Row> Rows(int report = 0, const std::string& table = "Corpo") const;
    // A value of a body row; empty when the row has no such column.
    std::string Value(size_t row, const std::string& column, int report = 0, const std::string& table = "Corpo") const;
    // The names and values of a report's PARAMETERS ("NAME=value"), in order.
    std::vector<std::string> Parameters(const Element& holder) const;

private:
    std::string error_;
    std::string bytes_;
    Element root_;
};
