#include "LedgerCardPrint.h"

#include "PrintText.h"

#include "QVObjMOVCO.h"

#include "admin/QVCurrency.h"
#include "coretables/QVObjPIACON.h"
#include "db/ErrorSink.h"
#include "db/MessageCatalogue.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"
#include "tables/QVObjTASALSOT.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {
using PrintText::Catalogue;
using PrintText::Format;
constexpr int LineSize = 400;
constexpr unsigned short NoEuroRateForOpening = 25269;


// The catalogue texts of each layout: initial debit before a row and at a card's end, initial
// credit, initial balance (debit side and credit side), period debit, credit and balance.
struct Texts {
    unsigned short initialDebit, initialDebitAtEnd, initialCredit, initialBalance, initialCreditBalance;
    unsigned short periodDebit, periodCredit, periodBalance, periodCreditBalance;
};
constexpr Texts RunningTexts{43783, 43783, 43784, 43785, 43785, 43780, 43781, 43782, 43782};
constexpr Texts CounterpartTexts{43736, 43758, 43737, 43738, 43739, 43743, 43744, 43747, 43748};
constexpr Texts CompactTexts{43759, 0, 43760, 43761, 43761, 43763, 43765, 43766, 43766};

const Texts& TextsOf(int kind) {
    return kind == 10 ? RunningTexts : kind == 1010 ? CounterpartTexts : CompactTexts;
}
}  // namespace

void LedgerCardPrint::Reset() {
    cardAccount_.clear();
    cardPrinted_ = false;
    firstCardEmitted_ = false;
    newCard_ = endOfCardInitial_ = false;
    record_.debitTotal = record_.creditTotal = 0;
}

std::string LedgerCardPrint::Amount(double value, int width) const {
    char text[40];
    FormatAmount(value, width, record_.euroMode ? EuroDecimals : NationalDecimals, text);
    return text;
}

const char* LedgerCardPrint::RowDate() const {
    return record_.datesByCompetence ? record_.DATACOMPET : record_.DATAREG;
}

bool LedgerCardPrint::Counted() const { return record_.SIMULAZ_SN[0] != 'S' || record_.countSimulated; }

void LedgerCardPrint::CountRow(bool period) {
    QVObjMOVCO& r = record_;
    if (!Counted()) return;
    double amount = r.euroMode ? r.EIMPORTO : r.IMPORTO;
    bool debit = r.SEGNO[0] == 'D';
    (debit ? r.debitTotal : r.creditTotal) += amount;
    if (period) (debit ? periodDebit_ : periodCredit_) += amount;
}

void LedgerCardPrint::NextRow() { record_.Fetch(); }

// With a from-date and the rows by date (the compact layout in every order) each card shows its
// balance at the from-date.
bool LedgerCardPrint::InitialLinesDue(int kind) const {
    return !IsBlank(record_.referenceDate) && (record_.theCardOrder == 0 || kind == 1020);
}

// The provisional opening of a balance-sheet account from the previous year's balance, while that
// year is not closed. Converted from the national currency, it needs the euro's rate: without one
// the card takes no opening and says so.
void LedgerCardPrint::TakeOpening() {
    QVObjMOVCO& r = record_;
    openingDebit_ = openingCredit_ = 0;
    openingTaken_ = false;
    if (IsBlank(r.thePreviousYear) || (r.AccountType[0] != 'A' && r.AccountType[0] != 'P')) return;
    QVObjTASALSOT balance(r.GetConnection(), r.thePreviousYear);
    if (!balance.FindByCode(r.SOTTOCONTO)) return;
    if (!r.euroMode) {
        openingDebit_ = balance.DARE;
        openingCredit_ = balance.AVERE;
    } else if (!r.previousYearInNational) {
        openingDebit_ = balance.EDARE;
        openingCredit_ = balance.EAVERE;
    } else {
        const QVCurrency& currency = QVCurrency::Application();
        if (!(currency.BaseRate() > 0)) {
            ErrorSink::Post(GetMessageText(NoEuroRateForOpening));
            return;
        }
        double value = currency.ToBase(balance.DARE - balance.AVERE, 2);
        (value > 0 ? openingDebit_ : openingCredit_) = std::fabs(value);
    }
    openingTaken_ = true;
}

void LedgerCardPrint::OpenCard() {
    QVObjMOVCO& r = record_;
    cardAccount_ = r.SOTTOCONTO;
    newCard_ = true;
    std::string heading = Format("%s %s", r.SOTTOCONTO, r.AccountDescription);
    if (!firstCardEmitted_) r.currentCardHeading = heading;
    firstCardEmitted_ = true;
    if (r.headingOut && !r.suppressSettledAccounts) std::snprintf(r.headingOut, r.headingSize, "%s", heading.c_str());
}

std::string LedgerCardPrint::OpeningLine(int kind) const {
    double balance = openingDebit_ - openingCredit_;
    if (kind == 10) return Catalogue(43754, " ") + Format("%36.36s%19.19s", " ", Amount(balance, 19).c_str());
    if (kind == 1020)
        return Format("  Apertura Provvisoria%80.80s", " ") + Format("%30.30s%15.15s", " ", Amount(balance, 15).c_str());
    std::string line = Catalogue(43740, " ");
    if (balance > 0) return line + Format(" %19.19s", Amount(balance, 19).c_str());
    return line + Format(" %19.19s%19.19s", " ", Amount(std::fabs(balance), 19).c_str());
}

// The opening printed once a card without rows has been judged worth printing.
std::string LedgerCardPrint::LaterOpeningLine(int kind) const {
    double balance = openingDebit_ - openingCredit_;
    if (kind == 10) return Catalogue(43754, " ") + Format("%26.26s%19.19s", " ", Amount(balance, 19).c_str());
    if (kind == 1020) return Catalogue(43762, " ") + Format("%30.30s%15.15s", " ", Amount(balance, 15).c_str());
    return OpeningLine(kind);
}

// Leaving out empty cards: a card whose account has no row beyond the provisional year's is left
// out when it is no balance-sheet account or opens at zero; any other card is printed, on a new
// page after the first printed card, with its opening when it has one.
bool LedgerCardPrint::DecideCard(std::string& line, int kind, bool& emitted) {
    QVObjMOVCO& r = record_;
    bool balanceSheet = r.AccountType[0] == 'A' || r.AccountType[0] == 'P';
    bool fromYearStart = IsBlank(r.referenceDate);
    if (!IsBlank(r.thePreviousYear) && fromYearStart) {
        while (!r.IsEOF() && cardAccount_ == r.SOTTOCONTO && std::strncmp(r.ESECOMPET, r.thePreviousYear, 4) == 0)
            NextRow();
        bool noRows = r.IsEOF() || cardAccount_ != r.SOTTOCONTO;
        if (noRows && (!balanceSheet || (openingDebit_ == 0 && openingCredit_ == 0))) {
            if (r.IsEOF()) {
                if (r.headingOut) std::snprintf(r.headingOut, r.headingSize, "%s", r.currentCardHeading.c_str());
                r.printState = 202;
                return false;
            }
            r.printState = 99;
            return true;
        }
    }
    bool withOpening = openingTaken_ && fromYearStart && balanceSheet;
    if (withOpening) {
        r.debitTotal = openingDebit_;
        r.creditTotal = openingCredit_;
    }
    if (cardPrinted_) {
        line = "\f";
        r.printState = withOpening ? 102 : 112;
        emitted = true;
        return true;
    }
    cardPrinted_ = true;
    r.printState = withOpening ? 104 : 0;
    return true;
}

std::string LedgerCardPrint::MovementLine(int kind) {
    QVObjMOVCO& r = record_;
    char* date = record_.datesByCompetence ? r.DATACOMPET : r.DATAREG;
    if (IsBlank(date)) std::snprintf(date, 9, "%8.8s", " ");
    if (IsBlank(r.DATADOCUM)) std::snprintf(r.DATADOCUM, sizeof r.DATADOCUM, "%8.8s", " ");
    std::string line = r.STAMPAT_SN[0] == 'S' ? "  " : "* ";
    line += Format("%2.2s/%2.2s/%2.2s ", date + 6, date + 4, date + 2);
    if (r.dueDatesInDescription && r.SCADENZ_SN[0] == 'S') {
        unsigned short format = kind == 10 ? 25245 : kind == 1010 ? 25246 : 25247;
        char text[LineSize];
        std::snprintf(text, sizeof text, GetMessageText(format), r.CAUSALE, r.CausalDescription, r.DATASCAD + 6,
                      r.DATASCAD + 4, r.DATASCAD);
        line += text;
    } else {
        line += Format("%3.3s %15.15s %30.30s ", r.CAUSALE, r.CausalDescription, r.DESCRAGG);
    }
    bool debit = r.SEGNO[0] == 'D';
    double amount = r.euroMode ? r.EIMPORTO : r.IMPORTO;
    double balance = r.debitTotal - r.creditTotal;
    if (kind == 1010) {
        line += Format("%10.10s %2.2s/%2.2s/%2.2s", r.NUMDOCUM, r.DATADOCUM + 6, r.DATADOCUM + 4, r.DATADOCUM + 2);
        line += Format(" %7.7s", r.NUMPROTOC);
        std::string text = Amount(amount, 18);
        line += debit ? Format(" %18.18s %18.18s", text.c_str(), " ") : Format(" %18.18s %18.18s", " ", text.c_str());
        const char* counterpart = "";
        if (r.counterpartLookup) {
            if (!IsBlank(r.CONTROPART) && r.counterpartLookup->FindByCode(r.CONTROPART))
                counterpart = r.counterpartLookup->DESCRIZION;
            else
                r.counterpartLookup->ClearRecord();
        }
        line += Format("   %10.10s ", r.CONTROPART);
        line += Format("%-50.50s ", counterpart);
        return line;
    }
    line += Format("%*.*s %2.2s/%2.2s/%2.2s", 20, 20, r.NUMDOCUMEX, r.DATADOCUM + 6, r.DATADOCUM + 4, r.DATADOCUM + 2);
    line += Format(" %7.7s", r.NUMPROTOC);
    if (kind == 10) {
        std::string text = Amount(amount, 18);
        line += debit ? Format(" %18.18s%6.6s", text.c_str(), " ") : Format(" %6.6s%18.18s", " ", text.c_str());
        line += Format(" %19.19s", Amount(balance, 19).c_str());
    } else {
        std::string text = Amount(amount, 14);
        line += debit ? Format(" %14.14s   %14.14s", text.c_str(), " ") : Format(" %14.14s   %14.14s", " ", text.c_str());
        line += Format(" %15.15s", Amount(balance, 15).c_str());
    }
    return line;
}

std::string LedgerCardPrint::CurrencyLine(int kind) const {
    const QVObjMOVCO& r = record_;
    bool debit = r.SEGNO[0] == 'D';
    char text[40];
    int width = kind == 1020 ? 12 : 17;
    FormatAmount(r.IMPVALUTA, width, 2, text);
    if (kind == 1010)
        return Format("%83.83s%3.3s%3.3s ", " ", r.CODVALUTA, " ") +
               (debit ? Format("(%17.17s)", text) : Format("%17.17s (%17.17s)", " ", text));
    std::string line = Format("%82.82s%3.3s%3.3s ", " ", r.CODVALUTA, " ");
    if (kind == 10) return line + (debit ? Format(" (%17.17s)", text) : Format("%7.7s(%17.17s)", " ", text));
    return line + (debit ? Format(" (%12.12s)", text) : Format(" %12.12s     (%12.12s)", " ", text));
}

// which: 0 debit, 1 credit, 2 balance.
std::string LedgerCardPrint::InitialLine(int kind, int which, bool beforeRow) const {
    const Texts& texts = TextsOf(kind);
    double balance = initialDebit_ - initialCredit_;
    if (kind == 10) {
        const double values[] = {initialDebit_, initialCredit_, balance};
        const unsigned short numbers[] = {texts.initialDebit, texts.initialCredit, texts.initialBalance};
        return Catalogue(numbers[which], " ", Amount(values[which], 19).c_str());
    }
    if (kind == 1010) {
        if (which == 0)
            return Catalogue(beforeRow ? texts.initialDebit : texts.initialDebitAtEnd, " ", Amount(initialDebit_, 19).c_str());
        if (which == 1) return Catalogue(texts.initialCredit, " ", Amount(initialCredit_, 19).c_str());
        if (balance > 0) return Catalogue(texts.initialBalance, " ", Amount(balance, 19).c_str());
        return Catalogue(texts.initialCreditBalance, " ", " ", Amount(std::fabs(balance), 19).c_str());
    }
    if (which == 0)
        return beforeRow ? Catalogue(texts.initialDebit, " ", Amount(initialDebit_, 15).c_str())
                         : Format("%84.84sDARE INIZIALE : %15.15s", " ", Amount(initialDebit_, 15).c_str());
    if (which == 1) return Catalogue(texts.initialCredit, " ", " ", Amount(initialCredit_, 15).c_str());
    return Catalogue(texts.initialBalance, " ", " ", Amount(balance, 15).c_str());
}

std::string LedgerCardPrint::ClosingLine(int kind, int state) const {
    const QVObjMOVCO& r = record_;
    const Texts& texts = TextsOf(kind);
    double balance = r.debitTotal - r.creditTotal;
    double period = periodDebit_ - periodCredit_;
    switch (state) {
        case 199:
            if (kind == 10) return Format("%100.100s------------------------", " ");
            if (kind == 1010) return Format("%89.89s------------------- ------------------", " ");
            return Format("%99.99s---------------  ---------------", " ");
        case 200:
            if (kind == 10) return Format("%99.99s%19.19s", " ", Amount(r.debitTotal, 19).c_str());
            if (kind == 1010)
                return Format("%88.88s %19.19s", " ", Amount(r.debitTotal, 19).c_str()) +
                       Format("%19.19s", Amount(r.creditTotal, 19).c_str());
            return Format("%99.99s%15.15s", " ", Amount(r.debitTotal, 15).c_str()) +
                   Format("  %15.15s", Amount(r.creditTotal, 15).c_str());
        case 201:
            if (kind == 10) return Format("%105.105s%19.19s", " ", Amount(r.creditTotal, 19).c_str());
            if (balance > 0) return Catalogue(43741, " ", Amount(balance, 19).c_str());
            return Catalogue(43742, " ", " ", Amount(std::fabs(balance), 19).c_str());
        default:
            break;
    }
    if (kind == 10) {
        const double values[] = {periodDebit_, periodCredit_, period};
        const unsigned short numbers[] = {texts.periodDebit, texts.periodCredit, texts.periodBalance};
        return Catalogue(numbers[state - 1201], " ", Amount(values[state - 1201], 19).c_str());
    }
    if (kind == 1010) {
        if (state == 1201) return Catalogue(texts.periodDebit, " ", Amount(periodDebit_, 19).c_str());
        if (state == 1202) return Catalogue(texts.periodCredit, " ", Amount(periodCredit_, 19).c_str());
        if (period > 0) return Catalogue(texts.periodBalance, " ", Amount(period, 19).c_str());
        return Catalogue(texts.periodCreditBalance, " ", " ", Amount(std::fabs(period), 19).c_str());
    }
    bool euro = r.euroMode;
    if (state == 1201)
        return euro ? Format("%84.84sDARE PERIODO : %15.15s", " ", Amount(periodDebit_, 15).c_str())
                    : Catalogue(texts.periodDebit, " ", Amount(periodDebit_, 15).c_str());
    if (state == 1202)
        return euro ? Format("%84.84sAVERE PERI0DO: %15.15s  %15.15s", " ", "", Amount(periodCredit_, 15).c_str())
                    : Catalogue(texts.periodCredit, " ", "", Amount(periodCredit_, 15).c_str());
    return euro ? Format("%84.84sSALDO PERIODO:    %30.30s%15.15s", " ", " ", Amount(period, 15).c_str())
                : Catalogue(texts.periodBalance, " ", " ", Amount(period, 15).c_str());
}

// A row of the current card: rows of the provisional year and rows before the from-date are passed
// over (the latter counted with the rows by date); before the card's first printed row its balance
// at the from-date is shown, the row's line held back.
bool LedgerCardPrint::RowOfCard(std::string& line, int kind, bool& emitted) {
    QVObjMOVCO& r = record_;
    if (!IsBlank(r.thePreviousYear) && std::strncmp(r.ESECOMPET, r.thePreviousYear, 4) == 0) {
        NextRow();
        return true;
    }
    const char* date = RowDate();
    if (!IsBlank(r.referenceDate) && std::strncmp(date, r.referenceDate, 8) < 0) {
        if (r.theCardOrder == 0 || kind == 1020) CountRow(false);
        NextRow();
        return true;
    }
    bool initial = newCard_ && InitialLinesDue(kind);
    if (initial) {
        initialDebit_ = r.debitTotal;
        initialCredit_ = r.creditTotal;
    }
    CountRow(true);
    std::string movement = MovementLine(kind);
    bool currency = !IsBlank(r.CODVALUTA);
    newCard_ = false;
    if (initial) {
        heldLine_ = movement;
        heldHasCurrency_ = currency;
        endOfCardInitial_ = false;
        line = InitialLine(kind, 0, true);
        r.printState = 881;
    } else {
        line = movement;
        if (currency) r.printState = 1;
        else NextRow();
    }
    emitted = true;
    return true;
}

// Runs the current state once; false when the print is complete. emitted tells whether a line was
// produced; a state that continues leaves it false and the caller runs the next one.
bool LedgerCardPrint::Step(std::string& line, int kind, bool& emitted) {
    QVObjMOVCO& r = record_;
    switch (r.printState) {
        case 0:
            if (cardAccount_.empty() && !firstCardEmitted_ && !r.IsEOF()) {
                OpenCard();
                r.printState = 100;
                return true;
            }
            if (!r.IsEOF() && cardAccount_ == r.SOTTOCONTO) return RowOfCard(line, kind, emitted);
            if (newCard_ && InitialLinesDue(kind)) {
                initialDebit_ = r.debitTotal;
                initialCredit_ = r.creditTotal;
                newCard_ = false;
                heldLine_.clear();
                heldHasCurrency_ = false;
                endOfCardInitial_ = true;
                line = InitialLine(kind, 0, false);
                r.printState = 881;
            } else {
                newCard_ = false;
                line = ClosingLine(kind, 199);
                r.printState = 200;
            }
            emitted = true;
            return true;
        case 1:
            line = CurrencyLine(kind);
            NextRow();
            r.printState = 0;
            break;
        case 88:
            line = heldLine_;
            if (endOfCardInitial_) r.printState = 0;
            else if (heldHasCurrency_) r.printState = 1;
            else {
                NextRow();
                r.printState = 0;
            }
            break;
        case 881:
        case 882:
            line = InitialLine(kind, r.printState - 880, true);
            ++r.printState;
            break;
        case 883:
            r.printState = 88;
            break;
        case 99:
            OpenCard();
            r.printState = 100;
            if (r.suppressSettledAccounts || r.leaveOutEmptyCards) return true;
            break;
        case 100:
            r.debitTotal = r.creditTotal = 0;
            periodDebit_ = periodCredit_ = 0;
            TakeOpening();
            if (openingTaken_ && InitialLinesDue(kind)) {
                r.debitTotal += openingDebit_;
                r.creditTotal += openingCredit_;
            }
            r.printState = 101;
            return true;
        case 101:
            if (r.leaveOutEmptyCards) return DecideCard(line, kind, emitted);
            if (openingTaken_ && IsBlank(r.referenceDate)) {
                r.debitTotal = openingDebit_;
                r.creditTotal = openingCredit_;
                line = OpeningLine(kind);
            }
            r.printState = 0;
            break;
        case 102:
        case 112:
            r.printState = r.printState == 102 ? 104 : 0;
            break;
        case 104:
            line = LaterOpeningLine(kind);
            r.printState = 0;
            break;
        case 200:
            line = ClosingLine(kind, 200);
            r.printState = kind == 1020 ? 2022 : 201;
            break;
        case 201:
            line = ClosingLine(kind, 201);
            r.printState = 2022;
            break;
        case 2022:
            r.printState = 1201;
            break;
        case 1201:
        case 1202:
        case 1203:
            line = ClosingLine(kind, r.printState);
            r.printState = r.printState == 1203 ? 202 : r.printState + 1;
            break;
        case 202:
            if (r.IsEOF()) {
                if (r.headingOut && !r.suppressSettledAccounts)
                    std::snprintf(r.headingOut, r.headingSize, "%s", r.currentCardHeading.c_str());
                return false;
            }
            r.printState = 99;
            // Without settled cards their filter gives each card its page break; without empty
            // cards the decision on the next card does.
            if (r.suppressSettledAccounts || r.leaveOutEmptyCards) return true;
            line = "\f";
            break;
        default:
            return false;
    }
    emitted = true;
    return true;
}

bool LedgerCardPrint::FormatLine(char* buffer, int kind) {
    if (kind != 10 && kind != 1010 && kind != 1020) return true;
    std::string line;
    for (int steps = 0; steps < 1000000; ++steps) {
        bool emitted = false;
        line.clear();
        if (!Step(line, kind, emitted)) {
            buffer[0] = '\0';
            return true;
        }
        if (emitted) break;
    }
    std::snprintf(buffer, LineSize, "%s", line.c_str());
    return false;
}
