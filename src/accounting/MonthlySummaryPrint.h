#pragma once
#include <string>

class QVObjMOVCO;

// The due-date schedule with monthly summary (print kind 5): the due amounts that the record's
// PrepareMonthlySummary gathered, one line per effect type over eight months from the first month
// chosen (wrapping into the next year), each with its total, then the month totals. It reads no
// rows and ends the print by setting the end of data.
class MonthlySummaryPrint {
public:
    explicit MonthlySummaryPrint(QVObjMOVCO& record) : record_(record) {}

    // One line into buffer; true with the last one.
    bool FormatLine(char* buffer);

private:
    std::string AmountText(double amount) const;
    std::string MonthColumns(int row) const;

    QVObjMOVCO& record_;
};
