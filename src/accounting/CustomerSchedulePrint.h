#pragma once
#include <string>

class QVObjMOVCO;
class DueDateSchedulePrint;

// The due-date schedule grouped by customer (print kind 4), one line a call over a schedule
// selection ordered by account: per account its due dates (with the collection layout, headed by
// the account and in three columns: collected, not collected, to fall due), a separator and the
// group's total (with its open unpaid items), then the double separator and the grand total. The
// detail pieces and amount rules are the plain schedule's.
class CustomerSchedulePrint {
public:
    CustomerSchedulePrint(QVObjMOVCO& record, DueDateSchedulePrint& plain) : record_(record), plain_(plain) {}

    // A new print (the selections call it).
    void Reset() { previousAccount_.clear(); }
    // One line into buffer; true with the last one.
    bool FormatLine(char* buffer);

    // The current row's detail line, adding its amount to the group's and the print's totals.
    std::string DetailLine();
    std::string Amount(double value, int width) const;
    // In state 0, passes the rows the schedules leave out.
    void SkipLeftOutRows();

private:
    std::string Separator() const;
    std::string GroupTotal();
    std::string GrandTotal();

    QVObjMOVCO& record_;
    DueDateSchedulePrint& plain_;
    std::string previousAccount_;
};
