#include "DueDateSchedulePrint.h"

#include "PrintText.h"

#include "QVObjMOVCO.h"

#include "db/MessageCatalogue.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {
using PrintText::Format;
constexpr unsigned short UnpaidNote = 43617;
constexpr unsigned short UnpaidPartlyPaidNote = 43618;
constexpr unsigned short UnpaidReissuedNote = 43619;
constexpr unsigned short UnpaidReissuedPaidNote = 43620;
constexpr unsigned short UnpaidEffectType = 43621;
constexpr unsigned short FirstEffectType = 25210;  // '0' to '9'
constexpr unsigned short EffectTypeA = 25220;
constexpr unsigned short EffectTypeB = 25221;
constexpr unsigned short EffectTypeF = 25257;
constexpr int LineSize = 400;


bool Is(const char* flag, char value) { return flag[0] == value; }

// Dates compare as their 8-character texts.
bool NotAfter(const char* date, const char* reference) { return std::strncmp(date, reference, 8) <= 0; }
}  // namespace

int DueDateSchedulePrint::Decimals() const {
    if (record_.foreignCurrency) return 2;
    return record_.euroMode ? EuroDecimals : NationalDecimals;
}

std::string DueDateSchedulePrint::Amount(double value, int width) const {
    char text[40];
    FormatAmount(value, width, Decimals(), text);
    return text;
}

// An unpaid item paid later and not issued again is left out.
bool DueDateSchedulePrint::Skipped() const {
    const QVObjMOVCO& r = record_;
    return Is(r.INSOLUT_SN, 'S') && Is(r.INSPAGA_SN, 'S') && !Is(r.RIEMISS_SN, 'S');
}

void DueDateSchedulePrint::SkipLeftOutRows() {
    QVObjMOVCO& r = record_;
    if (r.printState != 0) return;
    while (!r.IsEOF() && Skipped())
        if (!r.Fetch()) break;
    if (r.IsEOF()) r.printState = 1;
}

bool DueDateSchedulePrint::Expired() const { return NotAfter(record_.DATASCAD, record_.referenceDate); }

bool DueDateSchedulePrint::Collected() const {
    const QVObjMOVCO& r = record_;
    return Is(r.SOSPESO_SN, 'N') && (IsBlank(r.DATAMATURA) || NotAfter(r.DATAMATURA, r.referenceDate));
}

std::string DueDateSchedulePrint::EffectTypeText() const {
    const QVObjMOVCO& r = record_;
    if (Is(r.INSOLUT_SN, 'S')) return GetMessageText(UnpaidEffectType);
    return EffectTypeText(r.TIPOEFFETT[0]);
}

std::string DueDateSchedulePrint::EffectTypeText(char type) {
    if (type >= '0' && type <= '9') return GetMessageText(static_cast<unsigned short>(FirstEffectType + (type - '0')));
    if (type == 'A') return GetMessageText(EffectTypeA);
    if (type == 'B') return GetMessageText(EffectTypeB);
    if (type == 'F') return GetMessageText(EffectTypeF);
    return "    ";
}

// The note of an unpaid row and its amount as stored (expenses included when charged); nothing
// for a negative received amount.
std::string DueDateSchedulePrint::UnpaidNotes() const {
    const QVObjMOVCO& r = record_;
    if (r.IMPRICEVUT < 0) return std::string();
    bool reissued = Is(r.RIEMISS_SN, 'S');
    bool received = r.IMPRICEVUT > 0;
    unsigned short note = reissued ? (received ? UnpaidReissuedPaidNote : UnpaidReissuedNote)
                                   : (received ? UnpaidPartlyPaidNote : UnpaidNote);
    double amount = r.euroMode ? r.EIMPORTO : r.IMPORTO;
    if (Is(r.SPPAGAT_SN, 'S')) amount += r.euroMode ? r.ESPESE : r.SPESE;
    char text[40];
    FormatAmount(amount, 15, r.euroMode ? EuroDecimals : NationalDecimals, text);
    return std::string(GetMessageText(note)) + Format(" (%15.15s) ", text);
}

// The sign rule, the amount in its column and the totals.
DueDateSchedulePrint::RowAmount DueDateSchedulePrint::ComputeRowAmount(int width) {
    QVObjMOVCO& r = record_;
    if ((Is(r.ATT_PASSIV, 'A') && Is(r.SEGNO, 'D')) || (Is(r.ATT_PASSIV, 'P') && Is(r.SEGNO, 'A'))) {
        r.IMPORTO = -r.IMPORTO;
        r.IMPVALUTA = -r.IMPVALUTA;
        r.EIMPORTO = -r.EIMPORTO;
    }
    RowAmount amount;
    amount.unpaid = Is(r.INSOLUT_SN, 'S') && !r.foreignCurrency;
    amount.expired = Expired();
    amount.collected = Collected();
    double rowAmount = r.foreignCurrency ? r.IMPVALUTA : r.euroMode ? r.EIMPORTO : r.IMPORTO;
    double received = r.euroMode ? r.EIMPRICEVU : r.IMPRICEVUT;
    amount.counted = rowAmount;
    if (!amount.unpaid) {
        amount.text = Amount(rowAmount, width);
    } else {
        bool reissued = Is(r.RIEMISS_SN, 'S');
        amount.counted = reissued ? -rowAmount : -received;
        if (reissued || r.IMPRICEVUT > 0) amount.text = Amount(amount.counted, width);
    }
    return amount;
}

std::string DueDateSchedulePrint::AmountColumns(bool unpaidCollected) {
    QVObjMOVCO& r = record_;
    bool collection = r.showCollectionStatus;
    RowAmount amount = ComputeRowAmount(collection ? 14 : 15);
    const char* text = amount.text.c_str();
    if (!amount.expired) {
        r.grandToFallDue += amount.counted;
        return Format(collection ? "%16.16s %14.14s" : "%15.15s %15.15s", " ", text);
    }
    if (!collection) {
        r.grandExpired += amount.counted;
        return Format("%15.15s", text);
    }
    bool asCollected = (unpaidCollected && amount.unpaid) || amount.collected;
    (asCollected ? r.grandCollected : r.grandNotCollected) += amount.counted;
    return Format(asCollected ? "%15.15sE" : "%15.15sN", text);
}

std::string DueDateSchedulePrint::RowHead(bool withAccount) {
    QVObjMOVCO& r = record_;
    bool unpaid = Is(r.INSOLUT_SN, 'S');
    std::string line = DocumentPiece(unpaid);
    if (withAccount) {
        line += Format("%10.10s ", r.SOTTOCONTO);
        line += unpaid ? UnpaidNotes() : Format("%39.39s ", r.AccountDescription);
    }
    line += Format("%4.4s ", EffectTypeText().c_str());
    return line;
}

std::string DueDateSchedulePrint::DocumentPiece(bool unpaid) {
    QVObjMOVCO& r = record_;
    if (IsBlank(r.DATADOCUM)) std::snprintf(r.DATADOCUM, sizeof r.DATADOCUM, "%8.8s", " ");
    std::string line = Format("%2.2s/%2.2s/%4.4s ", r.DATASCAD + 6, r.DATASCAD + 4, r.DATASCAD);
    line += Format("%20.20s ", r.NUMDOCUMEX);
    line += Format("%2.2s/%2.2s/%4.4s ", r.DATADOCUM + 6, r.DATADOCUM + 4, r.DATADOCUM);
    int instalment = static_cast<int>(r.NUMRATA);
    if (unpaid) line += Format("%7.7s %3.3s ", r.NUMPROTOC, " ");
    else if (Is(r.AccountBlocked, 'S')) line += Format("%7.7s %1.1s%2d ", r.NUMPROTOC, "!", instalment);
    else if (Is(r.BLOCSCADE, 'S')) line += Format("%7.7s %1.1s%2d ", r.NUMPROTOC, "B", instalment);
    else line += Format("%7.7s %3d ", r.NUMPROTOC, instalment);
    return line;
}

std::string DueDateSchedulePrint::DetailLine() { return RowHead(true) + AmountColumns(); }

std::string DueDateSchedulePrint::CollectedTotalLine() const {
    return Format("%65.65sTOTALI ESITATO:%29.29s%17.17s", " ", " ", Amount(record_.grandCollected, 17).c_str());
}

std::string DueDateSchedulePrint::NotCollectedTotalLine() const {
    return Format("%65.65sTOTALI NON ESITATO:%25.25s%17.17s", " ", " ", Amount(record_.grandNotCollected, 17).c_str());
}

std::string DueDateSchedulePrint::TotalLine() const {
    const QVObjMOVCO& r = record_;
    bool collection = r.showCollectionStatus;
    double expired = collection ? r.grandCollected + r.grandNotCollected : r.grandExpired;
    double total = expired + r.grandToFallDue;
    std::string line;
    if (r.includeUnpaid)
        line = Format("%52.52sTOTALI: %17.17s (Di cui Insoluti %15.15s)", " ", Amount(total + r.unpaidTotal, 17).c_str(),
                      Amount(r.unpaidTotal, 15).c_str());
    else if (collection)
        line = Format("%65.65sTOTALI:                 %17.17s     ", " ", Amount(total, 17).c_str());
    else
        line = Format("%81.81sTOTALI: %17.17s     ", " ", Amount(total, 17).c_str());
    line += Format("%15.15s ", Amount(expired, 15).c_str());
    line += Format("%15.15s", Amount(r.grandToFallDue, 15).c_str());
    return line;
}

// The lines after the separator; true with the last one.
bool DueDateSchedulePrint::ClosingLine(std::string& line) {
    QVObjMOVCO& r = record_;
    bool collection = r.showCollectionStatus;
    if (collection && r.printState == 2) {
        line = CollectedTotalLine();
        r.printState = 3;
        return false;
    }
    if (collection && r.printState == 3) {
        line = NotCollectedTotalLine();
        r.printState = 4;
        return false;
    }
    r.SumUnpaidItems();
    line = TotalLine();
    return true;
}

bool DueDateSchedulePrint::FormatLine(char* buffer) {
    QVObjMOVCO& r = record_;
    std::string line;
    bool last = false;
    SkipLeftOutRows();
    switch (r.printState) {
        case 0:
            line = DetailLine();
            if (!r.Fetch() || r.IsEOF()) r.printState = 1;
            break;
        case 1:
            line = Format("%111.111s--------------- ---------------", " ");
            r.printState = 2;
            break;
        case 2:
        case 3:
        case 4:
            last = ClosingLine(line);
            break;
        default:
            last = true;
            break;
    }
    std::snprintf(buffer, LineSize, "%s", line.c_str());
    return last;
}
