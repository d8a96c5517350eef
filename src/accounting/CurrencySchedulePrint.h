#pragma once
#include <string>

class QVObjMOVCO;
class DueDateSchedulePrint;

// The due-date schedule in currency (print kind 44), one line a call over a schedule selection
// in currency order: per currency a heading, its due dates with the amount in the row's currency
// (national rows in lire or euro), a separator and the group's totals; with the due-date break the
// groups are the due dates of a currency and each currency closes with its own totals. The state
// and the totals live in the record's print fields.
class CurrencySchedulePrint {
public:
    CurrencySchedulePrint(QVObjMOVCO& record, DueDateSchedulePrint& plain) : record_(record), plain_(plain) {}

    // One line into buffer; true with the last one.
    bool FormatLine(char* buffer);

private:
    std::string Step();
    std::string Heading() const;
    std::string DetailLine();
    std::string Amount(double value, int width) const;
    std::string Columns(double expired, double toFallDue) const;
    std::string CodeLabel() const;
    std::string CollectionLine(const char* label, int pad, double amount) const;
    // The group's closing lines: its collection status line(s), then its total.
    std::string GroupStatusLine(bool first);
    std::string GroupTotalLine();
    void CloseGroup();
    // The currency's closing lines (due-date break only).
    std::string CurrencyTotalLine(bool endOfPrint);
    double CurrencyUnpaid();
    bool OnlyDueDateChanged() const;
    bool National() const;

    QVObjMOVCO& record_;
    DueDateSchedulePrint& plain_;
    bool last_ = false;
    bool unknownState_ = false;
};
