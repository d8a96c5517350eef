#include "CustomerSchedulePrint.h"

#include "DueDateSchedulePrint.h"
#include "PrintText.h"
#include "QVObjMOVCO.h"

#include <cstdio>

namespace {
using PrintText::Format;
constexpr int LineSize = 400;
}  // namespace

std::string CustomerSchedulePrint::Amount(double value, int width) const { return plain_.Amount(value, width); }

void CustomerSchedulePrint::SkipLeftOutRows() { plain_.SkipLeftOutRows(); }

std::string CustomerSchedulePrint::Separator() const {
    return record_.showCollectionStatus ? Format("%60.60s--------------- --------------- ---------------", " ")
                                        : Format("%111.111s--------------- ---------------", " ");
}

// The row's line and its amount in the group's and the print's totals; the collection layout
// names no account (the group heading does) and decides by the collection rule for every row.
std::string CustomerSchedulePrint::DetailLine() {
    QVObjMOVCO& r = record_;
    bool collection = r.showCollectionStatus;
    std::string line = plain_.RowHead(!collection);
    DueDateSchedulePrint::RowAmount amount = plain_.ComputeRowAmount(15);
    const char* text = amount.text.c_str();
    if (!amount.expired) {
        r.grandToFallDue += amount.counted;
        r.customerToFallDue += amount.counted;
        return line + (collection ? Format("%15.15s %15.15s %15.15s", " ", " ", text) : Format("%15.15s %15.15s", " ", text));
    }
    if (!collection) {
        r.grandExpired += amount.counted;
        r.customerExpired += amount.counted;
        return line + Format("%15.15s", text);
    }
    if (amount.collected) {
        r.grandCollected += amount.counted;
        r.customerCollected += amount.counted;
        return line + Format("%15.15s", text);
    }
    r.grandNotCollected += amount.counted;
    r.customerNotCollected += amount.counted;
    return line + Format("%15.15s %15.15s", " ", text);
}

std::string CustomerSchedulePrint::GroupTotal() {
    QVObjMOVCO& r = record_;
    r.SumUnpaidItems(previousAccount_);
    double unpaid = r.unpaidTotal;
    if (!r.showCollectionStatus) {
        double total = r.customerExpired + r.customerToFallDue;
        std::string line = r.includeUnpaid ? Format("%52.52sTOTALI: %17.17s (Di cui Insoluti %15.15s)", " ",
                                                    Amount(unpaid + total, 17).c_str(), Amount(unpaid, 15).c_str())
                                           : Format("%81.81sTOTALI: %17.17s     ", " ", Amount(total, 17).c_str());
        return line + Format("%15.15s ", Amount(r.customerExpired, 15).c_str()) +
               Format("%15.15s", Amount(r.customerToFallDue, 15).c_str());
    }
    double sum = r.customerCollected + r.customerNotCollected + r.customerToFallDue;
    std::string line = r.includeUnpaid
                           ? Format("%1.1s                 Insoluti %15.15s          TOTALI: ", " ",
                                    Amount(unpaid, 15).c_str())
                           : Format("%46.46sTOTALI:       ", " ");
    if (r.includeUnpaid) sum += unpaid;
    return line + Format("%15.15s ", Amount(r.customerCollected, 15).c_str()) +
           Format("%15.15s ", Amount(r.customerNotCollected, 15).c_str()) +
           Format("%15.15s", Amount(r.customerToFallDue, 15).c_str()) + Format(" %17.17s     ", Amount(sum, 17).c_str());
}

std::string CustomerSchedulePrint::GrandTotal() {
    QVObjMOVCO& r = record_;
    r.SumUnpaidItems();
    double unpaid = r.unpaidTotal;
    if (!r.showCollectionStatus) {
        double total = r.grandExpired + r.grandToFallDue;
        std::string line =
            r.includeUnpaid ? Format("%43.43sTOTALE GENERALE: %17.17s  (Di cui Insoluti %15.15s)", " ",
                                     Amount(total + unpaid, 17).c_str(), Amount(unpaid, 15).c_str())
                            : Format("%72.72sTOTALE GENERALE: %17.17s     ", " ", Amount(total, 17).c_str());
        return line + Format("%15.15s ", Amount(r.grandExpired, 15).c_str()) +
               Format("%15.15s", Amount(r.grandToFallDue, 15).c_str());
    }
    double sum = unpaid + r.grandCollected + r.grandNotCollected + r.grandToFallDue;
    std::string line = r.includeUnpaid
                           ? Format("%11.11sTotale Insoluti %15.15s TOTALE GENERALE: ", " ", Amount(unpaid, 15).c_str())
                           : Format("%37.37sTOTALE GENERALE:       ", " ");
    return line + Format("%15.15s ", Amount(r.grandCollected, 15).c_str()) +
           Format("%15.15s ", Amount(r.grandNotCollected, 15).c_str()) +
           Format("%15.15s", Amount(r.grandToFallDue, 15).c_str()) + Format(" %17.17s     ", Amount(sum, 17).c_str());
}

bool CustomerSchedulePrint::FormatLine(char* buffer) {
    QVObjMOVCO& r = record_;
    std::string line;
    bool last = false;
    plain_.SkipLeftOutRows();
    switch (r.printState) {
        case 102:
            line = Format("%10.10s ", r.SOTTOCONTO) + Format("%50.50s ", r.AccountDescription);
            r.printState = 0;
            break;
        case 0:
            if (previousAccount_.empty()) previousAccount_ = r.SOTTOCONTO;
            if (previousAccount_ != r.SOTTOCONTO) {
                line = Separator();
                r.printState = 100;
                break;
            }
            line = DetailLine();
            if (!r.Fetch() || r.IsEOF()) r.printState = 1;
            break;
        case 100:
            line = GroupTotal();
            r.customerExpired = r.customerToFallDue = r.customerCollected = r.customerNotCollected = 0;
            previousAccount_ = r.SOTTOCONTO;
            r.printState = 101;
            break;
        case 101:
            r.printState = r.showCollectionStatus ? 102 : 0;
            break;
        case 1:
            line = Separator();
            r.printState = 2;
            break;
        case 2:
            line = GroupTotal();
            r.printState = 3;
            break;
        case 3:
            r.printState = 4;
            break;
        case 4:
            line = r.showCollectionStatus ? Format("%60.60s=============== =============== ===============", " ")
                                          : Format("%111.111s=============== ===============", " ");
            r.printState = 5;
            break;
        case 5:
            line = GrandTotal();
            r.printState = r.showCollectionStatus ? 102 : 0;
            last = true;
            break;
        default:
            last = true;
            break;
    }
    std::snprintf(buffer, LineSize, "%s", line.c_str());
    return last;
}
