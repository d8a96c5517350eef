#pragma once
#include <string>

class QVObjMOVCO;

// The plain due-date schedule (print kind 3), one line a call through the record's print
// operation: a line per due date of a schedule selection in due-date order, its amount in the
// expired column (due up to the reference date) or in the to-fall-due column, unpaid items as
// notes, then the separator and the totals; with the collection layout the expired amounts carry
// E (collected) or N (not collected) and the print closes with both totals. The record fetches
// its own rows; the state lives in the record's print fields.
class DueDateSchedulePrint {
public:
    explicit DueDateSchedulePrint(QVObjMOVCO& record) : record_(record) {}

    // One line into buffer; true with the last line of the print.
    bool FormatLine(char* buffer);

    // The detail line of the current row (after the sign rule), adding it to the totals.
    std::string DetailLine();
    // The pieces of a detail line the schedules share: up to the effect type (with or without the
    // account and its description or the unpaid notes), and the row's amount after the sign rule
    // (its text, what it adds to its totals, its bucket and the collection rule).
    std::string RowHead(bool withAccount);
    // The due date, document, protocol and instalment piece (an unpaid item without instalment).
    std::string DocumentPiece(bool unpaid);
    struct RowAmount {
        std::string text;
        double counted = 0;
        bool expired = false;
        bool collected = false;
        bool unpaid = false;
    };
    RowAmount ComputeRowAmount(int width);
    // An unpaid item paid later and not issued again is left out.
    bool Skipped() const;
    // In state 0, passes the rows left out; with none left the print goes to its closing lines
    // (state 1).
    void SkipLeftOutRows();
    std::string Amount(double value, int width) const;
    // The effect-type text of the current row, and that of an effect-type code.
    std::string EffectTypeText() const;
    static std::string EffectTypeText(char code);
    // The amount columns of the current row, adding it to the print's totals; an unpaid item
    // counts as collected when unpaidCollected, else by the collection rule.
    std::string AmountColumns(bool unpaidCollected = true);
    // The closing lines on the print's totals: collected, not collected, and the total (with the
    // unpaid items already summed into the record's unpaid total).
    std::string CollectedTotalLine() const;
    std::string NotCollectedTotalLine() const;
    std::string TotalLine() const;

private:
    bool Expired() const;
    bool Collected() const;
    int Decimals() const;
    std::string UnpaidNotes() const;
    bool ClosingLine(std::string& line);

    QVObjMOVCO& record_;
};
