#pragma once
#include <cstdio>
#include <string>

class QVObjMOVCO;
class LedgerCardPrint;

// The ledger cards without the settled ones: each card is generated into a temporary file and
// printed from it only when its debit and credit totals differ by more than 0.005; a settled card's
// file is dropped. A buffer file that cannot be made stops the print with the file's error.
class SettledCardFilter {
public:
    SettledCardFilter(QVObjMOVCO& record, LedgerCardPrint& cards) : record_(record), cards_(cards) {}
    ~SettledCardFilter();

    // A new print: no card kept or being replayed.
    void Reset() {
        DropFile();
        cardReplayState = 0;
    }
    // One line into buffer; true when the print is complete (or stopped).
    bool FormatLine(char* buffer, int kind);

    // 0, 999 (replaying a kept card, then on) or 1999 (replaying, then the end).
    int cardReplayState = 0;

private:
    bool Replay(char* buffer, bool& done);
    bool OpenCard();
    void DropFile();
    bool End(char* buffer);

    QVObjMOVCO& record_;
    LedgerCardPrint& cards_;
    FILE* file_ = nullptr;
    std::string name_;
};
