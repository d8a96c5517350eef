#include "MonthlySummaryPrint.h"

#include "PrintText.h"
#include "QVObjMOVCO.h"

#include "db/MessageCatalogue.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"

#include <cstdio>

namespace {
using PrintText::Format;
constexpr int LineSize = 400;
constexpr int Months = 8;
constexpr int UnpaidRow = 13;
constexpr unsigned short MonthTotalsTitle = 25224;
constexpr unsigned short UnpaidTitle = 43778;
// The catalogue title of each effect-type row, in printing order.
constexpr unsigned short RowTitles[] = {25210, 25211, 25212, 25213, 25214, 25215, 25216,
                                        25217, 25218, 25219, 25221, 25220, 25257, UnpaidTitle};
}  // namespace

std::string MonthlySummaryPrint::AmountText(double amount) const {
    const QVObjMOVCO& r = record_;
    if (amount == 0) return std::string(13, ' ');
    char text[40];
    if (r.amountsInThousands && !r.euroMode) {
        // The last group of three digits and its separator are dropped.
        FormatAmount(amount, 15, 0, text);
        text[11] = '\0';
        return Format("%13.13s", text);
    }
    FormatAmount(amount, 13, r.foreignCurrency || r.euroMode ? EuroDecimals : NationalDecimals, text);
    return text;
}

// The eight month amounts of a summary row and their total.
std::string MonthlySummaryPrint::MonthColumns(int row) const {
    const QVObjMOVCO& r = record_;
    std::string line;
    double total = 0;
    for (int n = 0; n < Months; ++n) {
        int month = ((r.summaryFirstMonth % 12) + 12 + n) % 12;
        double amount = r.monthlySummary[row][month];
        line += Format("%13.13s ", AmountText(amount).c_str());
        total += amount;
    }
    return line + Format("%13.13s", AmountText(total).c_str());
}

bool MonthlySummaryPrint::FormatLine(char* buffer) {
    QVObjMOVCO& r = record_;
    std::string line;
    bool last = false;
    int lastRow = r.includeUnpaid ? UnpaidRow : UnpaidRow - 1;
    if (r.printState >= 0 && r.printState <= lastRow) {
        int row = r.printState;
        // Row 10 holds the effect type B, row 11 the type A.
        line = std::string(GetMessageText(RowTitles[row])) + " " + MonthColumns(row);
        r.printState = row == lastRow ? 100 : row + 1;
    } else if (r.printState == 100) {
        r.printState = 101;
    } else if (r.printState == 101) {
        line = std::string(GetMessageText(MonthTotalsTitle)) + " " + MonthColumns(QVObjMOVCO::SummaryTotalRow);
        r.printState = 102;
    } else {
        r.printState = 0;
        r.EndPrint();
        last = true;
    }
    std::snprintf(buffer, LineSize, "%s", line.c_str());
    return last;
}
