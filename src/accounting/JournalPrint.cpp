#include "JournalPrint.h"

#include "PrintText.h"
#include "QVObjMOVCO.h"

#include "db/ErrorSink.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbase.h"
#include "db/RecordSettings.h"
#include "db/SqlCondition.h"
#include "db/TextAndAmount.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

namespace {
using PrintText::Format;
constexpr unsigned short TrialDebitTotal = 43623;
constexpr unsigned short TrialCreditTotal = 43624;
constexpr unsigned short TrialBalance = 43625;
constexpr unsigned short OneLineHeadingNumbered = 43626;
constexpr unsigned short OneLineHeading = 43627;
constexpr unsigned short OneLineColumnsNumbered = 43628;
constexpr unsigned short TwoLineHeadingNumbered = 43631;
constexpr unsigned short TwoLineHeading = 43632;
constexpr unsigned short TwoLineColumnsNumbered = 43633;
constexpr unsigned short TwoLineColumns = 43634;
constexpr unsigned short RowPrintedAlready = 25266;
constexpr unsigned short RowNumbersUsedUp = 25267;

constexpr long LastPlainNumber = 9999999;
constexpr long LastLetterNumber = 35999999;
constexpr int LineSize = 400;

// DD/MM/YYYY and DDMMYY of a YYYYMMDD date, each followed by a blank.
void LongDate(std::string& line, const char* date) { line += Format("%2.2s/%2.2s/%4.4s ", date + 6, date + 4, date); }
void ShortDate(std::string& line, const char* date) { line += Format("%2.2s%2.2s%2.2s ", date + 6, date + 4, date + 2); }

void Finish(char* buffer, const std::string& line) { std::snprintf(buffer, LineSize, "%s", line.c_str()); }

bool Debit(const QVObjMOVCO& record) { return record.SEGNO[0] == 'D'; }
}  // namespace

int JournalPrint::Decimals() const { return record_.euroMode ? EuroDecimals : NationalDecimals; }

void JournalPrint::RowAmount(char* out, int width) const {
    FormatAmount(record_.euroMode ? record_.EIMPORTO : record_.IMPORTO, width, Decimals(), out);
}

void JournalPrint::TotalAmount(char* out, int width, double national, double euro) const {
    FormatAmount(record_.euroMode ? euro : national, width, Decimals(), out);
}

// A blank registration or document date (and competence date where the line shows it) prints as
// blanks in its date places.
void JournalPrint::BlankDates(bool competence) {
    char* dates[] = {record_.DATAREG, record_.DATADOCUM, competence ? record_.DATACOMPET : nullptr};
    for (char* date : dates)
        if (date && IsBlank(date)) std::snprintf(date, 9, "%8.8s", " ");
}

// The trial journal totals the amount it prints; the other journals both currencies.
void JournalPrint::AddRowToTotals(bool printedAmountOnly) {
    bool debit = Debit(record_);
    if (printedAmountOnly) {
        (debit ? record_.debitTotal : record_.creditTotal) += record_.euroMode ? record_.EIMPORTO : record_.IMPORTO;
        return;
    }
    (debit ? record_.debitTotal : record_.creditTotal) += record_.IMPORTO;
    (debit ? record_.debitTotalEuro : record_.creditTotalEuro) += record_.EIMPORTO;
}

void JournalPrint::NextRow(int closingState) {
    record_.printState = record_.Fetch() ? 0 : closingState;
}

int JournalPrint::Fail(char* buffer) {
    record_.journalFailed = true;
    record_.printState = 0;
    record_.EndPrint();
    buffer[0] = '\0';
    return 1;
}

bool JournalPrint::AfterRow(int kind) {
    if (kind == 1 || kind == 2) {
        if (!MarkRowPrinted()) return false;
        record_.AccumulateYearTotals();
    } else {
        ++record_.journalRowNumber;
    }
    return true;
}

int JournalPrint::FormatLine(char* buffer, int kind) {
    switch (kind) {
        case 0:
            return TrialLine(buffer);
        case 1:
        case 100:
            return OneLine(buffer, kind);
        default:
            return TwoLine(buffer, kind);
    }
}

int JournalPrint::TrialLine(char* buffer) {
    QVObjMOVCO& r = record_;
    std::string line;
    char amount[32];
    switch (r.printState) {
        case 0:
        case 1000:
            BlankDates(true);
            LongDate(line, r.DATAREG);
            LongDate(line, r.DATACOMPET);
            if (r.showVatRegister)
                line += Format("%-20.20s%2.2s %2.2s/%2.2s/%4.4s ", r.NUMDOCUMEX, r.REGIVA, r.DATADOCUM + 6, r.DATADOCUM + 4,
                    r.DATADOCUM);
            else
                line += Format("%-20.20s %2.2s/%2.2s/%4.4s ", r.NUMDOCUMEX, r.DATADOCUM + 6, r.DATADOCUM + 4, r.DATADOCUM);
            line += Format(r.showVatRegister ? "%10.10s %48.48s " : "%10.10s %50.50s ", r.SOTTOCONTO, r.AccountDescription);
            RowAmount(amount, 18);
            if (Debit(r)) line += Format("%18.18s", amount);
            else line += Format("%8.8s%18.18s", " ", amount);
            AddRowToTotals(true);
            r.printState = 1;
            break;
        case 1: {
            line += Format("%s", r.MOV_IVA_SN[0] == 'S' ? "* " : "  ");
            line += Format("%3.3s %15.15s %30.30s ", r.CAUSALE, r.CausalDescription, r.DESCRAGG);
            line += Format("%6.6s %3.3s ", r.CCOSTO, r.CODVALUTA);
            if (r.IMPVALUTA == 0) std::snprintf(amount, sizeof amount, "%17.17s", " ");
            else FormatAmount(r.IMPVALUTA, 17, 3, amount);
            line += Format("%17.17s ", amount);
            double rate = r.euroMode ? r.ECAMBIO : r.CAMBIO;
            if (rate == 0) std::snprintf(amount, sizeof amount, "%14.14s", " ");
            else FormatAmount(rate, 14, r.euroMode ? 6 : 5, amount);
            line += Format("%14.14s", amount);
            line += Format(" %7.7s", r.NUMRIFSALD);
            NextRow(2);
            break;
        }
        case 2:
            r.printState = 3;
            break;
        case 3:
        case 4:
        case 5: {
            const double totals[] = {r.debitTotal, r.creditTotal, r.debitTotal - r.creditTotal};
            FormatAmount(totals[r.printState - 3], 21, Decimals(), amount);
            const unsigned short message[] = {TrialDebitTotal, TrialCreditTotal, TrialBalance};
            line += Format(GetMessageText(message[r.printState - 3]), amount);
            if (r.printState == 5) {
                r.printState = 0;
                Finish(buffer, line);
                return 1;
            }
            ++r.printState;
            break;
        }
        default:
            return 1;
    }
    Finish(buffer, line);
    return 0;
}

// The block after the rows, from state first on: an empty line, the heading, the column captions
// and the closing line, the last of the print.
int JournalPrint::ClosingBlock(char* buffer, int first, const char* heading, const char* columns) {
    QVObjMOVCO& r = record_;
    int step = record_.printState - first;
    if (step == 3) {
        ClosingLine(buffer);
        r.printState = 0;
        return 1;
    }
    Finish(buffer, step == 1 ? heading : step == 2 ? columns : "");
    ++r.printState;
    return 0;
}

void JournalPrint::ClosingLine(char* buffer) const {
    const QVObjMOVCO& r = record_;
    std::string line;
    char amount[32];
    TotalAmount(amount, 21, r.debitTotal, r.debitTotalEuro);
    line += Format("%21.21s ", amount);
    TotalAmount(amount, 21, r.creditTotal, r.creditTotalEuro);
    line += Format("%21.21s  ", amount);
    if (r.theJournalYearOnly) {
        TotalAmount(amount, 21, r.debitCarried + r.debitTotal, r.debitCarriedEuro + r.debitTotalEuro);
        line += Format("%21.21s ", amount);
        TotalAmount(amount, 21, r.creditCarried + r.creditTotal, r.creditCarriedEuro + r.creditTotalEuro);
        line += Format("%21.21s", amount);
    }
    Finish(buffer, line);
}

int JournalPrint::OneLine(char* buffer, int kind) {
    QVObjMOVCO& r = record_;
    bool numbered = r.theJournalYearOnly;
    std::string line;
    char amount[32];
    switch (r.printState) {
        case 0:
        case 1000:
            BlankDates(!numbered);
            if (numbered) line += Format("%7ld ", r.journalRowNumber);
            else ShortDate(line, r.DATACOMPET);
            ShortDate(line, r.DATAREG);
            line += Format("%-20.20s ", r.NUMDOCUMEX);
            if (r.showVatRegister) line += Format("%2.2s ", r.REGIVA);
            ShortDate(line, r.DATADOCUM);
            line += Format("%31.31s ", r.AccountDescription);
            line += Format(r.showVatRegister && numbered ? "%15.15s %29.29s" : "%15.15s %30.30s", r.CausalDescription,
                r.DESCRAGG);
            RowAmount(amount, 17);
            if (Debit(r)) line += Format("%18.18s", amount);
            else line += Format("%2.2s%18.18s", " ", amount);
            AddRowToTotals(false);
            if (!AfterRow(kind)) return Fail(buffer);
            NextRow(1);
            break;
        case 1:
        case 2:
        case 3:
        case 4:
            return ClosingBlock(buffer, 1, GetMessageText(numbered ? OneLineHeadingNumbered : OneLineHeading),
                                numbered ? GetMessageText(OneLineColumnsNumbered)
                                         : "-------------------Dare ------------------Avere");
        default:
            return 1;
    }
    Finish(buffer, line);
    return 0;
}

int JournalPrint::TwoLine(char* buffer, int kind) {
    QVObjMOVCO& r = record_;
    bool numbered = r.theJournalYearOnly;
    std::string line;
    char amount[32];
    switch (r.printState) {
        case 0:
        case 1000: {
            BlankDates(!numbered);
            if (numbered) line += Format("%7ld ", r.journalRowNumber);
            LongDate(line, r.DATAREG);
            line += Format("%-20.20s ", r.NUMDOCUMEX);
            if (r.showVatRegister) line += Format("%2.2s ", r.REGIVA);
            LongDate(line, r.DATADOCUM);
            line += Format(r.showVatRegister && numbered ? "%3.3s %15.15s %29.29s " : "%3.3s %15.15s %30.30s ", r.CAUSALE,
                r.CausalDescription, r.DESCRAGG);
            RowAmount(amount, 17);
            bool wide = numbered || !r.euroMode;
            if (Debit(r)) line += Format(wide ? "%19.19s" : "%17.17s", amount);
            else line += Format(wide ? "%19.19s %19.19s" : "%17.17s %17.17s", " ", amount);
            AddRowToTotals(false);
            r.printState = 1;
            break;
        }
        case 1:
            if (numbered) line += Format("%10.10s ", " ");
            else LongDate(line, r.DATACOMPET);
            line += Format("%10.10s %50.50s", r.SOTTOCONTO, r.AccountDescription);
            if (!AfterRow(kind)) return Fail(buffer);
            NextRow(2);
            break;
        case 2:
        case 3:
        case 4:
        case 5:
            return ClosingBlock(buffer, 2, GetMessageText(numbered ? TwoLineHeadingNumbered : TwoLineHeading),
                                GetMessageText(numbered ? TwoLineColumnsNumbered : TwoLineColumns));
        default:
            return 1;
    }
    Finish(buffer, line);
    return 0;
}

bool JournalPrint::FormatRowNumber(long number, char* text) {
    if (number < 0 || number > LastLetterNumber) return false;
    if (number <= LastPlainNumber) std::snprintf(text, 8, "%07ld", number);
    else std::snprintf(text, 8, "%c%06ld", static_cast<char>('A' + (number - 10000000) / 1000000), number % 1000000);
    return true;
}

// Only a row not printed yet takes the mark, so that two definitive prints never number one row
// twice; the statement runs on a statement of its own, in the caller's transaction, and leaves the
// journal selection's cursor open.
bool JournalPrint::MarkRowPrinted() {
    QVObjMOVCO& r = record_;
    SqlCondition statement;
    char number[8] = "";
    if (r.theJournalYearOnly) {
        if (!FormatRowNumber(r.journalRowNumber, number)) {
            ErrorSink::Post(GetMessageText(RowNumbersUsedUp));
            return false;
        }
        statement.Add("UPDATE MOVCO SET NRIGGIORN='%s',STAMPAT_SN='S'", number);
    } else {
        statement.AddText("UPDATE MOVCO SET STAMPAT_SN='S'");
    }
    statement.Add(" WHERE ESECOMPET='%s' AND NUMERO='%s' AND RIGA='%s'", r.ESECOMPET, r.NUMERO, r.RIGA);
    statement.AddText(" AND (STAMPAT_SN<>'S' OR STAMPAT_SN IS NULL)");
    QVDbase* connection = r.GetConnection();
    if (statement.Overflowed() || !connection->ExecuteDirect(statement.Text())) return false;
    if (connection->GetDirectRowCount() == 0) {
        ErrorSink::Post(GetMessageText(RowPrintedAlready));
        return false;
    }
    if (r.theJournalYearOnly) {
        std::snprintf(r.NRIGGIORN, sizeof r.NRIGGIORN, "%s", number);
        ++r.journalRowNumber;
    }
    return true;
}
