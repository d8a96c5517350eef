#pragma once
#include <cstdio>
#include <string>

class QVObjMOVCO;

// The open-item cards (print kind 11, and kind 12 restricted to the items with a row of an agent):
// account by account, the movements grouped by open-item reference, each item closed by its rule
// and balance (settled within 0.005), each account by its rule and totals, every account after the
// first on a new page. With a filter (only open, or only settled items) and in kind 12 each item is
// first written to a private temporary file and shown only when it is kept; accounts without kept
// items print nothing. A buffer file that cannot be made stops the print with its error. The record
// fetches its own rows of the open-item selection; the state lives here and in the record's fields.
class OpenItemCardPrint {
public:
    explicit OpenItemCardPrint(QVObjMOVCO& record) : record_(record) {}
    ~OpenItemCardPrint();

    // A new print (the selections call it).
    void Reset();
    // One line of kind 11 or 12 into buffer; true with the last one.
    bool FormatLine(char* buffer, int kind);

private:
    std::string MovementLine(int kind);
    std::string CurrencyLine(int kind) const;
    std::string ItemBalanceLine(int kind) const;
    std::string AccountTotalsLine(int kind) const;
    std::string Amount(double value, int decimals) const;
    int TotalDecimals() const;
    bool HasCurrency() const;
    bool ItemGoesOn() const;
    bool DirectLine(std::string& line);
    bool BufferedLine(std::string& line, int kind);
    bool CollectItem(int kind);
    bool Kept(int kind) const;
    bool OpenBuffer();
    void DropBuffer();
    bool EndBuffered(std::string& line);
    void BeginAccount(int kind);

    QVObjMOVCO& record_;
    std::string previousAccount_;
    std::string previousItem_;
    double itemDebit_ = 0;
    double itemCredit_ = 0;
    double itemBalance_ = 0;
    // Buffered printing: the item's file, the account heading still to show, whether the first
    // heading of the print is out, and whether the item has a row of the agent (kind 12).
    FILE* buffer_ = nullptr;
    std::string bufferName_;
    std::string headingText_;
    bool headingPending_ = false;
    bool firstHeadingShown_ = false;
    bool itemHasAgent_ = false;
};
