#pragma once
#include <string>

class QVObjMOVCO;

// The ledger cards (print kinds 10 running balance, 1010 with counterpart, 1020 compact), one line
// a call through the record's print operation over a ledger selection ordered by account: per
// account an opening (the provisional opening of the previous year when it applies), a line per
// movement (its currency amount on a line of its own), the balance at the from-date before the
// first movement of the period, the totals and the period lines. The state lives in the record's
// print fields and in this object; the record fetches its own rows.
class LedgerCardPrint {
public:
    explicit LedgerCardPrint(QVObjMOVCO& record) : record_(record) {}

    // A new print: the first call begins with the first card (the selections call it).
    void Reset();
    // One line into buffer; true, with an empty buffer, when the print is complete.
    bool FormatLine(char* buffer, int kind);

private:
    bool Step(std::string& line, int kind, bool& emitted);
    bool RowOfCard(std::string& line, int kind, bool& emitted);
    void OpenCard();
    void TakeOpening();
    bool InitialLinesDue(int kind) const;
    bool Counted() const;
    void CountRow(bool period);
    std::string MovementLine(int kind);
    std::string CurrencyLine(int kind) const;
    std::string InitialLine(int kind, int which, bool beforeRow) const;
    std::string OpeningLine(int kind) const;
    std::string LaterOpeningLine(int kind) const;
    bool DecideCard(std::string& line, int kind, bool& emitted);
    std::string ClosingLine(int kind, int state) const;
    std::string Amount(double value, int width) const;
    const char* RowDate() const;
    void NextRow();

    QVObjMOVCO& record_;
    std::string cardAccount_;
    bool newCard_ = false;
    bool endOfCardInitial_ = false;
    bool firstCardEmitted_ = false;
    bool cardPrinted_ = false;  // leaving out empty cards: a card has been printed
    double openingDebit_ = 0;
    double openingCredit_ = 0;
    bool openingTaken_ = false;
    double initialDebit_ = 0;
    double initialCredit_ = 0;
    double periodDebit_ = 0;
    double periodCredit_ = 0;
    std::string heldLine_;
    bool heldHasCurrency_ = false;
};
