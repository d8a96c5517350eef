#pragma once
#include <string>

// Where the cells of the spreadsheet that a window opened for an export go. A record that fills a
// spreadsheet row per record writes through WriteSpreadsheetText and WriteSpreadsheetNumber; the
// window (or a test) installs the sink of the open spreadsheet and removes it when it closes.
// Texts are program text (Windows-1252); a sink that writes a file converts them.
class SpreadsheetSink {
public:
    virtual ~SpreadsheetSink() = default;
    // Column 1 to 78, row from 1; a text that begins with "=" is a formula. True on success.
    virtual bool WriteText(int column, int row, const std::string& text) = 0;
    virtual bool WriteNumber(int column, int row, double value) = 0;

    // The sink of the open spreadsheet (null: none open); not owned.
    static void Install(SpreadsheetSink* sink);
    static SpreadsheetSink* Current();
};

// One cell of the open spreadsheet: 1 on success, 0 when no spreadsheet is open, the column is
// outside 1 to 78, the row below 1 or the write failed.
int WriteSpreadsheetText(int column, int row, const char* text);
int WriteSpreadsheetNumber(int column, int row, double value);
