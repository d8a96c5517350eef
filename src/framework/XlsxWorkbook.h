#pragma once
#include "SpreadsheetSink.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// The spreadsheet of an export as a real .xlsx workbook of one sheet. The window that exports
// installs it as the open spreadsheet (SpreadsheetSink::Install), writes its heading row, column
// widths and bold ranges, lets the records fill their rows, then saves it and shows it with the
// desktop's own handler.
//
// Cells are kept until Save, so a bold range may be set before or after its cells are written.
// Texts are program text (Windows-1252) and become UTF-8 in the file; a text that begins with "="
// is a formula, and one leading apostrophe (the mark that keeps a code as text) is dropped, the
// cell being text anyway.
//
// Save writes the workbook under a temporary name beside the file and renames it when complete:
// a failed save shows one message naming the file and leaves no partial file, and an existing
// file of that name is replaced only by a complete workbook.
class XlsxWorkbook : public SpreadsheetSink {
public:
    explicit XlsxWorkbook(std::string path);
    ~XlsxWorkbook() override;  // removes itself as the open spreadsheet
    XlsxWorkbook(const XlsxWorkbook&) = delete;
    XlsxWorkbook& operator=(const XlsxWorkbook&) = delete;

    // Column 1 to 78, row 1 to 1048576. False for a cell outside, a number that is not finite or a
    // text longer than a cell holds (32767 characters).
    bool WriteText(int column, int row, const std::string& text) override;
    bool WriteNumber(int column, int row, double value) override;
    // Width in characters (0 to 255) of a column 1 to 78.
    bool SetColumnWidth(int column, double width);
    // The cells of the range (first cell to last cell, each within the bounds) in bold.
    bool SetRangeBold(int firstColumn, int firstRow, int lastColumn, int lastRow);
    // 1 to 31 characters, none of []:*?/\ and no apostrophe at either end; false otherwise.
    bool SetSheetName(const std::string& name);

    // Writes the workbook; false after the failure message.
    bool Save();
    // Saves, then opens the file with the desktop's handler; false when either fails.
    bool Show();

    const std::string& FileName() const { return path_; }
    // The reason of the last failure ("" after a success).
    const std::string& Error() const { return error_; }

private:
    struct Cell {
        bool isNumber = false;
        bool isFormula = false;
        double number = 0;
        std::string text;  // UTF-8
    };
    struct Range {
        int firstColumn, firstRow, lastColumn, lastRow;
    };

    bool IsBold(int column, int row) const;
    bool WriteWorkbook(const std::string& file);
    bool Fail(const std::string& reason);

    std::string path_;
    std::string sheetName_;
    std::map<std::pair<int, int>, Cell> cells_;  // by row, then column
    std::map<int, double> widths_;
    std::vector<Range> boldRanges_;
    std::string error_;
};
