#include "CardViewPrint.h"

#include "QVObjMOVCO.h"

#include "db/MessageCatalogue.h"
#include "db/TextAndAmount.h"

#include <cstdio>
#include <cstring>

namespace {
constexpr int LineSize = 400;
constexpr unsigned short PartialBalance = 25278;
constexpr unsigned short FinalDebit = 25279;
constexpr unsigned short FinalCredit = 25280;
constexpr unsigned short FinalBalance = 25281;
constexpr unsigned short ClosingText = 25282;
constexpr int LedgerEnd = 2;
constexpr int OpenItemEnd = 10;
}  // namespace

// The next record of the window's file, its 220 characters of list line (blank-padded when the
// last record is short); false when there is none.
bool CardViewPrint::ReadLine(char* line) {
    FILE* file = record_.cardViewFile;
    char recordText[RecordSize];
    size_t read = file ? std::fread(recordText, 1, sizeof recordText, file) : 0;
    if (read == 0) return false;
    std::memset(line, ' ', LineWidth);
    std::memcpy(line, recordText, read < static_cast<size_t>(LineWidth) ? read : LineWidth);
    line[LineWidth] = '\0';
    return true;
}

// The open-item reference, the registration number and the file code blanked in the line.
void CardViewPrint::BlankReferences(char* line) const {
    bool ledger = record_.cardViewSelector == -1;
    struct Field {
        int at, width;
    };
    const Field fields[] = {{ledger ? 113 : 102, 7}, {ledger ? 121 : 110, 7}, {129, 8}};
    for (const Field& field : fields) std::memset(line + field.at, ' ', static_cast<size_t>(field.width));
}

void CardViewPrint::ClosingAmount(char* buffer, unsigned short message, double amount) const {
    char amountText[40];
    FormatAmount(amount, 19, record_.cardDecimals, amountText);
    std::snprintf(buffer, LineSize, GetMessageText(message), amountText);
}

bool CardViewPrint::Finish(char* buffer) {
    buffer[0] = '\0';
    record_.EndPrint();
    return true;
}

// The closing lines after the list: for a ledger card the partial balance (when the view has a
// from date), the final debit, credit and balance and the closing text; for an open-item card
// the final balance.
bool CardViewPrint::Closing(char* buffer) {
    QVObjMOVCO& r = record_;
    int state = r.printState;
    if (r.cardViewSelector != -1) {
        if (state == 10) {
            r.printState = 11;
            return false;
        }
        if (state != 11) return Finish(buffer);
        ClosingAmount(buffer, FinalBalance, r.cardFinalBalance);
        r.EndPrint();
        return true;
    }
    bool partial = !IsBlank(r.cardViewText);
    // The ledger lines after the empty line of state 2, in order; 0 an empty line.
    const unsigned short withPartial[] = {PartialBalance, FinalDebit, FinalCredit, FinalBalance, 0, ClosingText, 0};
    const unsigned short withoutPartial[] = {FinalDebit, FinalCredit, FinalBalance, 0, ClosingText, 0};
    const unsigned short* lines = partial ? withPartial : withoutPartial;
    int count = partial ? 7 : 6;
    if (state == LedgerEnd) {
        r.printState = 3;
        return false;
    }
    int index = state - 3;
    if (index < 0 || index >= count) return Finish(buffer);
    unsigned short message = lines[index];
    const double amounts[] = {r.cardPartialBalance, r.cardFinalDebit, r.cardFinalCredit, r.cardFinalBalance};
    if (message == ClosingText) std::snprintf(buffer, LineSize, "%s", GetMessageText(ClosingText));
    else if (message != 0) ClosingAmount(buffer, message, amounts[message - PartialBalance]);
    r.printState = state + 1;
    if (index == count - 1) {
        r.EndPrint();
        return true;
    }
    return false;
}

bool CardViewPrint::FormatLine(char* buffer) {
    QVObjMOVCO& r = record_;
    buffer[0] = '\0';
    int end = r.cardViewSelector == -1 ? LedgerEnd : OpenItemEnd;
    if (r.printState == 0) {
        if (r.cardViewFile) std::rewind(r.cardViewFile);
        linesPrinted_ = 0;
        if (r.cardLineCount == 0) return Finish(buffer);
    }
    if (r.printState == 0 || r.printState == 1) {
        char line[LineWidth + 1];
        bool more = (r.printState == 0 || linesPrinted_ < r.cardLineCount) && ReadLine(line);
        if (!more) {
            r.printState = end;
            return false;
        }
        if (r.blankReferenceColumns) BlankReferences(line);
        std::snprintf(buffer, LineSize, "%-*.*s", LineWidth, LineWidth, line);
        ++linesPrinted_;
        r.printState = 1;
        return false;
    }
    return Closing(buffer);
}
