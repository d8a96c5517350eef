#pragma once

class QVObjMOVCO;

// The journal of the accounting movements, one line a call through the record's print operation:
// the trial journal (kind 0: two lines a row and the debit, credit and balance totals), the
// one-line journal (kind 1 definitive, 100 reprint) and the two-line journal (kind 2 definitive,
// 200 reprint), each closing with its period totals (and progressives when the rows are
// numbered). It reads and keeps its state in the record's print fields; the record fetches its
// own rows. A definitive print marks every printed row (and numbers it when the journal rows are
// numbered) in the caller's transaction: a mark that fails, a row another print has already
// marked, or journal numbers beyond their last letter form end the print, with journalFailed set
// on the record so that the caller rolls back.
class JournalPrint {
public:
    explicit JournalPrint(QVObjMOVCO& record) : record_(record) {}

    // One line of kind 0, 1, 100, 2 or 200 into buffer; 0 while the print goes on, 1 with its last
    // line (or when it ended early).
    int FormatLine(char* buffer, int kind);

    // Marks the current row printed; numbered, it gets journalRowNumber as NRIGGIORN, which then
    // advances. False, with a message for a row printed already or numbers used up.
    bool MarkRowPrinted();
    // The journal number written in NRIGGIORN: seven digits up to 9,999,999, then a letter from A
    // to Z and six digits up to 35,999,999; false above.
    static bool FormatRowNumber(long number, char* text);

private:
    int TrialLine(char* buffer);
    int OneLine(char* buffer, int kind);
    int TwoLine(char* buffer, int kind);
    void ClosingLine(char* buffer) const;
    int ClosingBlock(char* buffer, int first, const char* heading, const char* columns);
    // Amount text of the row (euro or national) right-aligned in width characters.
    void RowAmount(char* out, int width) const;
    void TotalAmount(char* out, int width, double national, double euro) const;
    int Decimals() const;
    void AddRowToTotals(bool printedAmountOnly);
    void BlankDates(bool competence);
    // After a definitive row's line: the mark and the year totals; a reprint counts the number.
    bool AfterRow(int kind);
    // Fetches the next row; at the end the print goes on with closing state.
    void NextRow(int closingState);
    int Fail(char* buffer);

    QVObjMOVCO& record_;
};
