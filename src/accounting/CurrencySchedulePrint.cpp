#include "CurrencySchedulePrint.h"

#include "DueDateSchedulePrint.h"
#include "PrintText.h"
#include "QVObjMOVCO.h"

#include "db/MessageCatalogue.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"

#include <cstdio>
#include <cstring>

namespace {
using PrintText::Format;
constexpr int LineSize = 400;
constexpr unsigned short LireHeading = 25283;
constexpr unsigned short EuroHeading = 25276;
constexpr unsigned short CurrencyHeading = 25284;
constexpr unsigned short CurrencyUnpaidTotal = 43793;
constexpr unsigned short EuroUnpaidTotal = 43794;
constexpr unsigned short LireUnpaidTotal = 43795;
constexpr unsigned short CurrencyGrandUnpaidTotal = 43796;

bool Is(const char* flag, char value) { return flag[0] == value; }
bool Same(const char* a, const char* b, size_t length) { return std::strncmp(a, b, length) == 0; }
}  // namespace

bool CurrencySchedulePrint::National() const { return IsBlank(record_.groupCurrency); }

// Foreign groups print with 2 decimals, the national one with the national decimals.
std::string CurrencySchedulePrint::Amount(double value, int width) const {
    int decimals = !National() ? 2 : record_.euroMode ? EuroDecimals : NationalDecimals;
    char text[40];
    FormatAmount(value, width, decimals, text);
    return text;
}

std::string CurrencySchedulePrint::Columns(double expired, double toFallDue) const {
    return Format("%15.15s ", Amount(expired, 15).c_str()) + Format("%15.15s", Amount(toFallDue, 15).c_str());
}

std::string CurrencySchedulePrint::CodeLabel() const {
    if (!National()) return record_.groupCurrency;
    return record_.euroMode ? "Eur" : "Lit";
}

std::string CurrencySchedulePrint::Heading() const {
    const QVObjMOVCO& r = record_;
    if (!IsBlank(r.CODVALUTA)) return PrintText::Catalogue(CurrencyHeading, r.CODVALUTA);
    return GetMessageText(r.euroMode ? EuroHeading : LireHeading);
}

std::string CurrencySchedulePrint::DetailLine() {
    QVObjMOVCO& r = record_;
    std::string line = plain_.DocumentPiece(false);
    line += Format("%10.10s ", r.SOTTOCONTO);
    line += Format("%39.39s ", r.AccountDescription);
    line += Format("%4.4s ", DueDateSchedulePrint::EffectTypeText(r.TIPOEFFETT[0]).c_str());
    if ((Is(r.ATT_PASSIV, 'A') && Is(r.SEGNO, 'D')) || (Is(r.ATT_PASSIV, 'P') && Is(r.SEGNO, 'A'))) {
        r.IMPORTO = -r.IMPORTO;
        r.EIMPORTO = -r.EIMPORTO;
        r.IMPVALUTA = -r.IMPVALUTA;
    }
    bool foreign = !IsBlank(r.CODVALUTA);
    double amount = foreign ? r.IMPVALUTA : r.euroMode ? r.EIMPORTO : r.IMPORTO;
    char text[40];
    FormatAmount(amount, 15, foreign ? 2 : r.euroMode ? EuroDecimals : NationalDecimals, text);
    if (std::strncmp(r.DATASCAD, r.referenceDate, 8) > 0) {
        r.customerToFallDue += amount;
        r.currencyToFallDue += amount;
        return line + Format("%15.15s %15.15s", " ", text);
    }
    if (!r.showCollectionStatus) {
        r.customerExpired += amount;
        r.currencyExpired += amount;
        return line + Format("%15.15s", text);
    }
    bool collected = Is(r.SOSPESO_SN, 'N') && (IsBlank(r.DATAMATURA) || std::strncmp(r.DATAMATURA, r.referenceDate, 8) <= 0);
    (collected ? r.customerCollected : r.customerNotCollected) += amount;
    (collected ? r.currencyCollected : r.currencyNotCollected) += amount;
    return line + Format(collected ? "%15.15sE" : "%15.15sN", text);
}

std::string CurrencySchedulePrint::CollectionLine(const char* label, int pad, double amount) const {
    return Format("%*.*s%-*s", pad, pad, " ", 111 - pad, label) + Format("%15.15s", Amount(amount, 15).c_str());
}

std::string CurrencySchedulePrint::GroupStatusLine(bool first) {
    QVObjMOVCO& r = record_;
    if (!r.dueDateBreak)
        return first ? CollectionLine("TOTALI ESITATO", 75, r.customerCollected)
                     : CollectionLine("TOTALI NON ESITATO", 75, r.customerNotCollected);
    if (r.customerNotCollected != 0) return CollectionLine("TOTALI NON ESITATO", 75, r.customerNotCollected);
    if (r.customerCollected != 0) return CollectionLine("TOTALI ESITATO", 75, r.customerCollected);
    return CollectionLine("TOTALI ESIT./NON ESIT.", 75, r.customerNotCollected);
}

std::string CurrencySchedulePrint::GroupTotalLine() {
    QVObjMOVCO& r = record_;
    double expired = r.showCollectionStatus ? r.customerCollected + r.customerNotCollected : r.customerExpired;
    double total = expired + r.customerToFallDue;
    std::string label;
    if (r.includeUnpaid) {
        r.SumUnpaidItems();
        total += r.unpaidTotal;
        std::string sum = Amount(total, 17);
        std::string unpaid = Amount(r.unpaidTotal, 15);
        if (!National())
            label = PrintText::Catalogue(CurrencyUnpaidTotal, " ", r.groupCurrency, sum.c_str(), unpaid.c_str());
        else
            label = PrintText::Catalogue(r.euroMode ? EuroUnpaidTotal : LireUnpaidTotal, " ", sum.c_str(), unpaid.c_str());
    } else {
        label = Format("%75.75sTOTALI (%3.3s): %17.17s     ", " ", CodeLabel().c_str(), Amount(total, 17).c_str());
    }
    return label + Columns(expired, r.customerToFallDue);
}

void CurrencySchedulePrint::CloseGroup() {
    QVObjMOVCO& r = record_;
    r.customerExpired = r.customerToFallDue = r.customerCollected = r.customerNotCollected = 0;
    if (r.dueDateBreak && !last_) std::snprintf(r.groupDueDate, sizeof r.groupDueDate, "%.8s", r.DATASCAD);
}

// The unpaid items of the whole currency over the print's due-date range.
double CurrencySchedulePrint::CurrencyUnpaid() {
    QVObjMOVCO& r = record_;
    char dueDate[sizeof r.groupDueDate];
    std::memcpy(dueDate, r.groupDueDate, sizeof dueDate);
    r.groupDueDate[0] = '\0';
    r.SumUnpaidItems();
    std::memcpy(r.groupDueDate, dueDate, sizeof dueDate);
    return r.unpaidTotal;
}

std::string CurrencySchedulePrint::CurrencyTotalLine(bool endOfPrint) {
    QVObjMOVCO& r = record_;
    bool collection = r.showCollectionStatus;
    double expired = collection ? r.currencyCollected + r.currencyNotCollected : r.currencyExpired;
    double total = expired + r.currencyToFallDue;
    std::string line;
    bool unpaid = r.includeUnpaid;
    if (unpaid) {
        double sum = CurrencyUnpaid();
        total += sum;
        std::string totalText = Amount(total, 17);
        std::string unpaidText = Amount(sum, 15);
        if (endOfPrint && collection)
            line = Format("%43.43sTOTALE GENERALE: %17.17s  (Di cui Insoluti %15.15s)", " ", totalText.c_str(),
                          unpaidText.c_str());
        else
            line = PrintText::Catalogue(CurrencyGrandUnpaidTotal, " ", collection ? r.groupCurrency : CodeLabel().c_str(),
                                        totalText.c_str(), unpaidText.c_str());
    } else {
        line = Format("%76.76sTOTALI GEN.: %17.17s     ", " ", Amount(total, 17).c_str());
    }
    line += Columns(expired, r.currencyToFallDue);
    r.currencyExpired = r.currencyToFallDue = r.currencyCollected = r.currencyNotCollected = 0;
    return line;
}

bool CurrencySchedulePrint::OnlyDueDateChanged() const {
    const QVObjMOVCO& r = record_;
    return r.dueDateBreak && Same(r.CODVALUTA, r.groupCurrency, sizeof r.groupCurrency);
}

std::string CurrencySchedulePrint::Step() {
    QVObjMOVCO& r = record_;
    bool collection = r.showCollectionStatus;
    std::string line;
    switch (r.printState) {
        case 0:
            last_ = false;
            if (IsBlank(r.groupCurrency)) std::snprintf(r.groupCurrency, sizeof r.groupCurrency, "%s", r.CODVALUTA);
            if (IsBlank(r.groupDueDate)) std::snprintf(r.groupDueDate, sizeof r.groupDueDate, "%.8s", r.DATASCAD);
            r.printState = 1001;
            return Heading();
        case 1001:
        case 103:
            r.printState = 1000;
            return line;
        case 1000:
            if (!Same(r.CODVALUTA, r.groupCurrency, sizeof r.groupCurrency) ||
                (r.dueDateBreak && !Same(r.DATASCAD, r.groupDueDate, 8))) {
                r.printState = 100;
                return Format("%111.111s--------------- ---------------", " ");
            }
            line = DetailLine();
            if (!r.Fetch() || r.IsEOF()) r.printState = 1;
            return line;
        case 100:
        case 2:
            last_ = r.printState == 2;
            if (!collection) break;
            r.printState = r.dueDateBreak ? (last_ ? 10011 : 1002) : (last_ ? 10012 : 1003);
            last_ = false;
            return GroupStatusLine(true);
        case 1003:
        case 10012:
            r.printState = r.printState == 1003 ? 1002 : 10011;
            return GroupStatusLine(false);
        case 1002:
        case 10011:
            last_ = r.printState == 10011;
            break;
        case 101:
            r.printState = r.dueDateBreak ? 104 : 102;
            return line;
        case 104:
        case 106:
            if (collection) {
                r.printState = r.printState == 104 ? 1022 : 1062;
                return CollectionLine("TOTALI GEN. ESITATO", 76, r.currencyCollected);
            }
            last_ = r.printState == 106;
            r.printState = last_ ? -1 : 102;
            return CurrencyTotalLine(last_);
        case 1022:
        case 1062:
            r.printState = r.printState == 1022 ? 1021 : 1061;
            return CollectionLine("TOTALI GEN. NON ESITATO", 76, r.currencyNotCollected);
        case 1021:
        case 1061:
            last_ = r.printState == 1061;
            r.printState = last_ ? -1 : 102;
            return CurrencyTotalLine(last_);
        case 102:
            std::snprintf(r.groupCurrency, sizeof r.groupCurrency, "%s", r.CODVALUTA);
            r.printState = 103;
            return Heading();
        case 1:
            r.printState = 2;
            return Format("%111.111s--------------- ---------------", " ");
        case 105:
            r.printState = 106;
            return line;
        default:
            last_ = true;
            unknownState_ = true;
            return line;
    }
    // The group's total line: then the next group, or the currency's totals at the end.
    bool onlyDate = !last_ && OnlyDueDateChanged();
    line = GroupTotalLine();
    CloseGroup();
    if (last_) {
        r.printState = r.dueDateBreak ? 105 : -1;
        last_ = !r.dueDateBreak;
        if (last_) r.currencyExpired = r.currencyToFallDue = r.currencyCollected = r.currencyNotCollected = 0;
    } else {
        r.printState = onlyDate ? 103 : 101;
    }
    return line;
}

bool CurrencySchedulePrint::FormatLine(char* buffer) {
    last_ = false;
    unknownState_ = false;
    std::string line = Step();
    if (unknownState_) return true;  // the buffer stays as it was
    bool last = last_ || record_.printState == -1;
    std::snprintf(buffer, LineSize, "%s", line.c_str());
    return last;
}
