#include "SpreadsheetSink.h"

namespace {

SpreadsheetSink* current = nullptr;

bool IsCell(int column, int row)
{
    return column >= 1 && column <= 78 && row >= 1;
}

} // namespace

void SpreadsheetSink::Install(SpreadsheetSink* sink)
{
    current = sink;
}

SpreadsheetSink* SpreadsheetSink::Current()
{
    return current;
}

int WriteSpreadsheetText(int column, int row, const char* text)
{
    if (current == nullptr || !IsCell(column, row))
        return 0;
    return current->WriteText(column, row, text != nullptr ? text : "") ? 1 : 0;
}

int WriteSpreadsheetNumber(int column, int row, double value)
{
    if (current == nullptr || !IsCell(column, row))
        return 0;
    return current->WriteNumber(column, row, value) ? 1 : 0;
}
