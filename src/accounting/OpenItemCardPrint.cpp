#include "OpenItemCardPrint.h"

#include "PrintText.h"

#include "QVObjMOVCO.h"

#include "db/ErrorSink.h"
#include "db/MessageCatalogue.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"
#include "platform/Folders.h"
#include "platform/TempFile.h"

#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {
using PrintText::Catalogue;
using PrintText::Format;
constexpr int LineSize = 400;
constexpr double SettledWithin = 0.005;
constexpr unsigned short ItemFileNotMade = 25271;


// Codes compare without their trailing blanks.
bool SameCode(const char* a, const char* b) {
    size_t lengthA = std::strlen(a), lengthB = std::strlen(b);
    while (lengthA > 0 && a[lengthA - 1] == ' ') --lengthA;
    while (lengthB > 0 && b[lengthB - 1] == ' ') --lengthB;
    return lengthA == lengthB && std::strncmp(a, b, lengthA) == 0;
}

void BlankDate(char* date) {
    if (IsBlank(date)) std::snprintf(date, 9, "%8.8s", " ");
}
}  // namespace

OpenItemCardPrint::~OpenItemCardPrint() { DropBuffer(); }

void OpenItemCardPrint::Reset() {
    DropBuffer();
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

std::string OpenItemCardPrint::MovementLine(int kind) {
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
    if (kind == 12)
        line += Format("%10.10s %2.2s/%2.2s/%2.2s", r.NUMDOCUM, r.DATADOCUM + 6, r.DATADOCUM + 4, r.DATADOCUM + 2);
    else
        line += Format("%*.*s %2.2s/%2.2s/%2.2s", 20, 20, r.NUMDOCUMEX, r.DATADOCUM + 6, r.DATADOCUM + 4,
                       r.DATADOCUM + 2);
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

std::string OpenItemCardPrint::CurrencyLine(int kind) const {
    const QVObjMOVCO& r = record_;
    char text[40];
    FormatAmount(r.IMPVALUTA, 13, 2, text);
    std::string line = Format(kind == 12 ? "%80.80s%3.3s%3.3s " : "%90.90s%3.3s%3.3s ", " ", r.CODVALUTA, " ");
    return line + (r.SEGNO[0] == 'D' ? Format("(%13.13s)%15.15s", text, " ") : Format("%15.15s(%13.13s)", " ", text));
}

std::string OpenItemCardPrint::ItemBalanceLine(int kind) const {
    // Settled, credit, credit in the print currency, debit, debit in the print currency.
    const unsigned short direct[] = {43786, 43787, 43788, 43789, 43790};
    const unsigned short byAgent[] = {25202, 25227, 25228, 25229, 25230};
    const unsigned short* texts = kind == 12 ? byAgent : direct;
    if (std::fabs(itemBalance_) <= SettledWithin + 1e-9) return Catalogue(texts[0], " ");
    std::string amount = Amount(std::fabs(itemBalance_), TotalDecimals());
    const char* currency = record_.theOpenItemCurrency;
    if (itemBalance_ > 0)
        return HasCurrency() ? Catalogue(texts[4], " ", currency, amount.c_str()) : Catalogue(texts[3], " ", amount.c_str());
    return HasCurrency() ? Catalogue(texts[2], " ", " ", currency, amount.c_str())
                         : Catalogue(texts[1], " ", " ", amount.c_str());
}

std::string OpenItemCardPrint::AccountTotalsLine(int kind) const {
    const QVObjMOVCO& r = record_;
    int decimals = TotalDecimals();
    std::string debit = Amount(r.debitTotal, decimals);
    bool euroTexts = r.euroMode && kind != 12;
    std::string line = HasCurrency() ? Catalogue(euroTexts ? 43792 : 25231, " ", r.theOpenItemCurrency, debit.c_str())
                                     : Catalogue(euroTexts ? 43791 : 25226, " ", debit.c_str());
    line += Format("%15.15s", Amount(r.creditTotal, decimals).c_str());
    line += Format("%15.15s", Amount(r.debitTotal - r.creditTotal, decimals).c_str());
    return line;
}

// The current row belongs to the item and account being printed.
bool OpenItemCardPrint::ItemGoesOn() const {
    const QVObjMOVCO& r = record_;
    return !r.IsEOF() && previousItem_ == r.NUMRIFSALD && previousAccount_ == r.SOTTOCONTO;
}

bool OpenItemCardPrint::DirectLine(std::string& line) {
    QVObjMOVCO& r = record_;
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
                line = MovementLine(11);
                if (!IsBlank(r.CODVALUTA)) r.printState = 1;
                else r.Fetch();
            } else {
                line = Format("%98.98s-------------- --------------", " ");
                r.printState = 300;
            }
            break;
        case 1:
            line = CurrencyLine(11);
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
            line = ItemBalanceLine(11);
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
            line = AccountTotalsLine(11);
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
    return last;
}

// ---------------------------------------------------------------- buffered printing

void OpenItemCardPrint::DropBuffer() {
    if (buffer_) std::fclose(buffer_);
    buffer_ = nullptr;
    if (!bufferName_.empty()) std::remove(bufferName_.c_str());
    bufferName_.clear();
}

// A new, empty item file.
bool OpenItemCardPrint::OpenBuffer() {
    DropBuffer();
    int error = 0;
    std::string folder = Folders::Private();
    bufferName_ = folder.empty() ? std::string() : TempFile::Create(folder, "TMPKM", ".txt", &error);
    buffer_ = bufferName_.empty() ? nullptr : std::fopen(bufferName_.c_str(), "w+");
    if (buffer_) return true;
    char message[LineSize];
    std::snprintf(message, sizeof message, "%s: %s", GetMessageText(ItemFileNotMade), std::strerror(error ? error : errno));
    ErrorSink::Post(message);
    DropBuffer();
    return false;
}

void OpenItemCardPrint::BeginAccount(int kind) {
    QVObjMOVCO& r = record_;
    previousAccount_ = r.SOTTOCONTO;
    r.debitTotal = r.creditTotal = 0;
    headingPending_ = true;
    headingText_ = Format("%s %s", r.SOTTOCONTO, r.AccountDescription);
    if (kind == 12) itemHasAgent_ = false;
}

bool OpenItemCardPrint::Kept(int kind) const {
    bool settled = std::fabs(itemBalance_) <= SettledWithin + 1e-9;
    int filter = record_.openItemFilter;
    bool byBalance = (filter == 1 && !settled) || (filter == 2 && settled);
    if (kind == 11) return byBalance;
    return itemHasAgent_ && (filter == 0 || byBalance);
}

// Writes the current item's lines and its rule to the file, fetching past its rows.
bool OpenItemCardPrint::CollectItem(int kind) {
    QVObjMOVCO& r = record_;
    if (previousItem_.empty()) previousItem_ = r.NUMRIFSALD;
    bool written = true;
    while (ItemGoesOn()) {
        if (kind == 12 && r.theAgentFlag && !itemHasAgent_)
            itemHasAgent_ = IsBlank(r.theAgentFrom) || SameCode(r.AGENTE, r.theAgentFrom);
        written = std::fprintf(buffer_, "%s\n", MovementLine(kind).c_str()) >= 0 && written;
        if (!IsBlank(r.CODVALUTA)) written = std::fprintf(buffer_, "%s\n", CurrencyLine(kind).c_str()) >= 0 && written;
        r.Fetch();
    }
    const char* rule = kind == 12 ? "%88.88s-------------- --------------" : "%98.98s-------------- --------------";
    written = std::fprintf(buffer_, "%s\n", Format(rule, " ").c_str()) >= 0 && written;
    return std::fflush(buffer_) == 0 && written;
}

bool OpenItemCardPrint::EndBuffered(std::string& line) {
    line.clear();
    DropBuffer();
    record_.EndPrint();
    return true;
}

bool OpenItemCardPrint::BufferedLine(std::string& line, int kind) {
    QVObjMOVCO& r = record_;
    for (;;) {
        switch (r.printState) {
            case 0: {
                if (previousAccount_.empty()) {
                    if (!OpenBuffer()) return EndBuffered(line);
                    BeginAccount(kind);
                    firstHeadingShown_ = false;
                    previousItem_.clear();
                    itemDebit_ = itemCredit_ = itemBalance_ = 0;
                    line.clear();
                    return false;
                }
                if (!CollectItem(kind)) {
                    ErrorSink::Post(GetMessageText(ItemFileNotMade));
                    return EndBuffered(line);
                }
                if (!Kept(kind)) {
                    if (!OpenBuffer()) return EndBuffered(line);
                    r.debitTotal -= itemDebit_;
                    r.creditTotal -= itemCredit_;
                    itemDebit_ = itemCredit_ = itemBalance_ = 0;
                    previousItem_.clear();
                    itemHasAgent_ = false;
                    if (r.IsEOF() || previousAccount_ != r.SOTTOCONTO) r.printState = 302;
                    continue;
                }
                std::rewind(buffer_);
                if (!headingPending_) {
                    r.printState = 400;
                    continue;
                }
                if (!firstHeadingShown_) {
                    firstHeadingShown_ = true;
                    headingPending_ = false;
                    line = headingText_;
                    r.printState = 399;
                    return false;
                }
                line = "\f";
                r.printState = 398;
                return false;
            }
            case 398:
                line = headingText_;
                headingPending_ = false;
                r.printState = 399;
                return false;
            case 399:
                line.clear();
                r.printState = 400;
                return false;
            case 400: {
                char text[LineSize];
                if (std::fgets(text, sizeof text, buffer_)) {
                    text[std::strcspn(text, "\n")] = '\0';
                    line = text;
                    return false;
                }
                if (!OpenBuffer()) return EndBuffered(line);
                if (kind == 12) itemHasAgent_ = false;
                line = ItemBalanceLine(kind);
                r.printState = 301;
                return false;
            }
            case 301:
                line.clear();
                previousItem_ = r.IsEOF() ? std::string() : std::string(r.NUMRIFSALD);
                itemDebit_ = itemCredit_ = itemBalance_ = 0;
                r.printState = r.IsEOF() || previousAccount_ != r.SOTTOCONTO ? 302 : 0;
                return false;
            case 302:
                if (headingPending_) {
                    if (r.IsEOF()) return EndBuffered(line);
                    BeginAccount(kind);
                    r.printState = 0;
                    continue;
                }
                line = Format(kind == 12 ? "%88.88s============== ==============" : "%98.98s============== ==============",
                              " ");
                r.printState = 200;
                return false;
            case 200:
                line = AccountTotalsLine(kind);
                r.printState = 201;
                return false;
            case 201:
                line.clear();
                if (r.IsEOF()) return EndBuffered(line);
                BeginAccount(kind);
                r.printState = 0;
                return false;
            default:
                return EndBuffered(line);
        }
    }
}

bool OpenItemCardPrint::FormatLine(char* buffer, int kind) {
    std::string line;
    bool buffered = kind == 12 || record_.openItemFilter != 0;
    bool last = buffered ? BufferedLine(line, kind) : DirectLine(line);
    std::snprintf(buffer, LineSize, "%s", line.c_str());
    return last;
}
