#pragma once
#include <string>
#include <utility>
#include <vector>

class QVObject;

// The graphical-report dataset every table object owns (report 0). The list prints of the record
// classes configure it while its set-up is pending, declare its columns (the record's bound
// columns, named TABLE.COLUMN, and computed columns, named CALCOLATO.<name>) and write one row
// per printed record. Declarations, title and layout id are ignored once rows exist.
//
// This holds the declarations and rows of the print in memory; the writer of the XML file takes
// them from here.
class QVReportDataset {
public:
    struct Column {
        std::string name;
        int type;  // -1 record column; 0 text (size characters); 1 number (size decimals)
        int size;
    };
    using Row = std::vector<std::pair<std::string, std::string>>;

    QVReportDataset();
    ~QVReportDataset();
    QVReportDataset(const QVReportDataset&) = delete;
    QVReportDataset& operator=(const QVReportDataset&) = delete;

    // Back to an empty dataset with its set-up pending.
    void Reset();
    bool IsSetupPending() const { return setupPending_; }
    void SetSetupPending(bool pending) { setupPending_ = pending; }

    void SetFillMode(bool automatic, int headingLayout);
    void SetReportId(int id);
    void SetTitle(const char* title);
    // One column per bound column of the record.
    void DefineColumns(const QVObject* record);
    // A computed column: type 0 text of size characters, type 1 number with size decimals.
    void AddColumn(const char* name, int type, int size);

    // Closes the previous row and opens a new one (report 0 only).
    void NewRow(int report);
    // The non-empty values of the record's bound columns into the current row.
    void WriteRecord(const QVObject* record);
    // A computed value; an empty or blank text writes nothing. Numbers are written "%f".
    void SetString(const char* name, const char* text);
    void SetDouble(const char* name, double value);

    bool IsAutomatic() const { return automatic_; }
    int GetHeadingLayout() const { return headingLayout_; }
    int GetReportId() const { return reportId_; }
    const std::string& GetTitle() const { return title_; }
    const std::vector<Column>& GetColumns() const { return columns_; }
    const std::vector<Row>& GetRows() const { return rows_; }
    // The value of a column in a row ("" when the row has none); names as in the dataset.
    std::string GetValue(size_t row, const std::string& name) const;

private:
    bool HasRows() const { return !rows_.empty(); }
    void Put(const std::string& name, const std::string& value);

    bool setupPending_ = true;
    bool automatic_ = true;
    int headingLayout_ = 0;
    int reportId_ = 0;
    std::string title_;
    std::vector<Column> columns_;
    std::vector<Row> rows_;
};
