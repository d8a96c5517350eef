#include "OpenItemCardPrint.h"

#include "QVObjMOVCO.h"

#include "db/MessageCatalogue.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {
constexpr int LineSize = 400;
constexpr double SettledWithin = 0.005;

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
    char piece[LineSize];
    va_list args;
    va_start(args, format);
    std::vsnprintf(piece, sizeof piece, format, args);
    va_end(args);
    return piece;
}

std::string Catalogue(unsigned short number, const char* a, const char* b = nullptr, const char* c = nullptr,
                      const char* d = nullptr) {
    char line[LineSize];
    std::snprintf(line, sizeof line, GetMessageText(number), a, b, c, d);
    return line;
}

void BlankDate(char* date) {
    if (IsBlank(date)) std::snprintf(date, 9, "%8.8s", " ");
}
}  // namespace

void OpenItemCardPrint::Reset() {
    previousAccount_.clear();
    previousItem_.clear();
    itemDebit_ = itemCredit_ = itemBalance_ = 0;
}

bool OpenItemCardPrint::HasCurrency() const { return !IsBlank(record_.theOpenItemCurrency); }

int OpenItemCardPrint::TotalDecimals() const {
    return record_.euroMode || HasCurrency() ? EuroDecimals : NationalDecimals;
}

std::string OpenItemCardPrint::Amount(double value, int decimals) const {
    char text[40];
    FormatAmount(value, 15, decimals, text);
    return text;
}

std::string OpenItemCardPrint::MovementLine() {
    QVObjMOVCO& r = record_;
    BlankDate(r.DATAREG);
    BlankDate(r.DATADOCUM);
    BlankDate(r.DATASCAD);
    bool suspended = r.SOSPESO_SN[0] != 'N';
    std::string line = suspended ? "*" : " ";
    line += r.AccountBlocked[0] != 'N' ? "!" : r.BLOCSCADE[0] != 'N' ? "B" : " ";
    line += Format("%2.2s/%2.2s/%2.2s ", r.DATAREG + 6, r.DATAREG + 4, r.DATAREG + 2);
    line += Format("%3.3s %15.15s %28.28s ", r.CAUSALE, r.CausalDescription,
                   r.descriptionInLanguage ? r.DESLINGUA : r.DESCRAGG);
    line += Format("%*.*s %2.2s/%2.2s/%2.2s", 20, 20, r.NUMDOCUMEX, r.DATADOCUM + 6, r.DATADOCUM + 4, r.DATADOCUM + 2);
    line += Format(" %7.7s", r.NUMPROTOC);
    bool debit = r.SEGNO[0] == 'D';
    double amount = r.euroMode ? r.EIMPORTO : r.IMPORTO;
    std::string text = Amount(amount, r.euroMode ? EuroDecimals : NationalDecimals);
    line += debit ? Format("%15.15s%15.15s", text.c_str(), " ") : Format("%15.15s%15.15s", " ", text.c_str());
    line += Format(" %2.2s/%2.2s/%2.2s", r.DATASCAD + 6, r.DATASCAD + 4, r.DATASCAD + 2);
    if (!suspended) {
        double total = HasCurrency() ? r.IMPVALUTA : amount;
        (debit ? r.debitTotal : r.creditTotal) += total;
        (debit ? itemDebit_ : itemCredit_) += total;
        itemBalance_ += debit ? total : -total;
    }
    return line;
}

std::string OpenItemCardPrint::CurrencyLine() const {
    const QVObjMOVCO& r = record_;
    char text[40];
    FormatAmount(r.IMPVALUTA, 13, 2, text);
    std::string line = Format("%90.90s%3.3s%3.3s ", " ", r.CODVALUTA, " ");
    return line + (r.SEGNO[0] == 'D' ? Format("(%13.13s)%15.15s", text, " ") : Format("%15.15s(%13.13s)", " ", text));
}

std::string OpenItemCardPrint::ItemBalanceLine() const {
    if (std::fabs(itemBalance_) <= SettledWithin + 1e-9) return Catalogue(43786, " ");
    std::string amount = Amount(std::fabs(itemBalance_), TotalDecimals());
    const char* currency = record_.theOpenItemCurrency;
    if (itemBalance_ > 0)
        return HasCurrency() ? Catalogue(43790, " ", currency, amount.c_str()) : Catalogue(43789, " ", amount.c_str());
    return HasCurrency() ? Catalogue(43788, " ", " ", currency, amount.c_str())
                         : Catalogue(43787, " ", " ", amount.c_str());
}

std::string OpenItemCardPrint::AccountTotalsLine() const {
    const QVObjMOVCO& r = record_;
    int decimals = TotalDecimals();
    std::string debit = Amount(r.debitTotal, decimals);
    std::string line = HasCurrency() ? Catalogue(r.euroMode ? 43792 : 25231, " ", r.theOpenItemCurrency, debit.c_str())
                                     : Catalogue(r.euroMode ? 43791 : 25226, " ", debit.c_str());
    line += Format("%15.15s", Amount(r.creditTotal, decimals).c_str());
    line += Format("%15.15s", Amount(r.debitTotal - r.creditTotal, decimals).c_str());
    return line;
}

// The current row belongs to the item and account being printed.
bool OpenItemCardPrint::ItemGoesOn() const {
    const QVObjMOVCO& r = record_;
    return !r.IsEOF() && previousItem_ == r.NUMRIFSALD && previousAccount_ == r.SOTTOCONTO;
}

bool OpenItemCardPrint::FormatLine(char* buffer) {
    QVObjMOVCO& r = record_;
    std::string line;
    bool last = false;
    switch (r.printState) {
        case 0:
            if (previousAccount_.empty()) {
                previousAccount_ = r.SOTTOCONTO;
                previousItem_.clear();
                itemDebit_ = itemCredit_ = itemBalance_ = 0;
                r.printState = 100;
                break;
            }
            if (previousItem_.empty()) previousItem_ = r.NUMRIFSALD;
            if (ItemGoesOn()) {
                line = MovementLine();
                if (!IsBlank(r.CODVALUTA)) r.printState = 1;
                else r.Fetch();
            } else {
                line = Format("%98.98s-------------- --------------", " ");
                r.printState = 300;
            }
            break;
        case 1:
            line = CurrencyLine();
            r.Fetch();
            r.printState = 0;
            break;
        case 99:
            previousAccount_ = r.SOTTOCONTO;
            r.printState = 100;
            break;
        case 100:
            r.debitTotal = r.creditTotal = 0;
            line = Format("%s %s", r.SOTTOCONTO, r.AccountDescription);
            r.printState = 101;
            break;
        case 101:
            r.printState = 0;
            break;
        case 300:
            line = ItemBalanceLine();
            r.printState = 301;
            break;
        case 301:
            previousItem_ = r.IsEOF() ? std::string() : std::string(r.NUMRIFSALD);
            itemDebit_ = itemCredit_ = itemBalance_ = 0;
            r.printState = r.IsEOF() || previousAccount_ != r.SOTTOCONTO ? 302 : 0;
            break;
        case 302:
            line = Format("%98.98s============== ==============", " ");
            r.printState = 200;
            break;
        case 200:
            line = AccountTotalsLine();
            r.printState = 201;
            break;
        case 201:
            if (r.IsEOF()) {
                last = true;
                break;
            }
            line = "\f";
            r.printState = 99;
            break;
        default:
            last = true;
            break;
    }
    std::snprintf(buffer, LineSize, "%s", line.c_str());
    return last;
}
