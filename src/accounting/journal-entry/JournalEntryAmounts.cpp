#include "JournalEntryAmounts.h"

#include "EntryText.h"
#include "accounting/AccountRow.h"
#include "accounting/DueDate.h"
#include "accounting/VatRow.h"
#include "admin/QVCurrency.h"

#include <cmath>
#include <cstring>

namespace {

// Two amounts are the same when they differ by half a cent or less.
constexpr double SameAmount = 0.005;

double PowerOfTen(int decimals)
{
    return std::pow(10.0, decimals);
}

std::string CutCode(const std::string& text)
{
    return text.substr(0, 3);
}

} // namespace

double JournalEntryAmounts::RoundAmount(double value, int decimals)
{
    return QVCurrency::Round(value, decimals < 0 ? 0 : decimals);
}

double JournalEntryAmounts::RoundUpAmount(double value, int decimals)
{
    double scale = PowerOfTen(decimals);
    double magnitude = std::trunc((std::fabs(value) + 999 * std::pow(10.0, -(decimals + 3))) * scale) / scale;
    return (value < 0 ? -magnitude : magnitude) + 0.0;
}

std::string JournalEntryAmounts::DocumentCurrency() const
{
    std::string code = CutCode(fields_.currencyText);
    return EntryText::IsBlank(code) ? std::string() : code;
}

bool JournalEntryAmounts::IsEuroCode(const std::string& code) const
{
    return code == currency_.BaseCode();
}

bool JournalEntryAmounts::IsForeignCurrency() const
{
    std::string cur = DocumentCurrency();
    return !cur.empty() && !IsEuroCode(cur);
}

int JournalEntryAmounts::GetAmountKind() const
{
    std::string cur = DocumentCurrency();
    if (fields_.euroYear) {
        if (fields_.currencyCheckTicked)
            return Euro;
        return cur.empty() ? National : Document;
    }
    if (fields_.currencyCheckTicked)
        return National;
    return IsEuroCode(cur) ? Euro : Document;
}

int JournalEntryAmounts::GetDocumentDecimals() const
{
    std::string cur = DocumentCurrency();
    if (!fields_.dualCurrency)
        return cur.empty() || fields_.currencyCheckTicked ? fields_.natDec : fields_.curDec;
    if (fields_.currencyCheckTicked)
        return fields_.euroYear ? 2 : fields_.natDec;
    if (cur.empty())
        return fields_.natDec;
    return IsEuroCode(cur) ? 2 : fields_.curDec;
}

int JournalEntryAmounts::GetPage4Decimals() const
{
    std::string cur = DocumentCurrency();
    if (!fields_.dualCurrency)
        return fields_.page4CheckTicked ? fields_.curDec : fields_.natDec;
    if (!fields_.page4CheckTicked)
        return fields_.euroYear ? 2 : fields_.natDec;
    if (fields_.euroYear)
        return cur.empty() ? fields_.natDec : fields_.curDec;
    return IsEuroCode(cur) ? 2 : fields_.curDec;
}

int JournalEntryAmounts::KindDecimals(int kind) const
{
    if (kind == National)
        return fields_.natDec;
    return kind == Euro ? 2 : fields_.curDec;
}

double JournalEntryAmounts::GetTotalInEuro()
{
    if (!fields_.dualCurrency)
        return 0;
    if (fields_.euroYear)
        return fields_.documentTotal;
    if (IsEuroCode(DocumentCurrency()))
        return fields_.amountInCurrency;
    return ToBase(fields_.documentTotal);
}

double JournalEntryAmounts::GetTotalInNational()
{
    if (!fields_.dualCurrency)
        return 0;
    if (!fields_.euroYear)
        return fields_.documentTotal;
    if (DocumentCurrency().empty())
        return fields_.amountInCurrency;
    return FromBase(fields_.documentTotal);
}

double JournalEntryAmounts::GetTotalInCurrency() const
{
    if (!fields_.dualCurrency)
        return fields_.currencyIndex > 0 ? fields_.amountInCurrency : 0;
    return IsForeignCurrency() ? fields_.amountInCurrency : 0;
}

double JournalEntryAmounts::GetEuroRate()
{
    std::string cur = DocumentCurrency();
    if (!fields_.dualCurrency || cur.empty() || IsEuroCode(cur))
        return 0;
    if (fields_.euroYear || !IsBeforeChangeover(RateDate()))
        return fields_.rate;
    if (!HasBaseRate())
        return 0;
    return QVCurrency::Round(fields_.rate / currency_.BaseRate(), 6);
}

double JournalEntryAmounts::GetNationalRate()
{
    if (!fields_.dualCurrency)
        return fields_.rate;
    std::string cur = DocumentCurrency();
    if (cur.empty() || IsEuroCode(cur))
        return 0;
    if (IsBeforeChangeover(RateDate()))
        return fields_.rate;
    if (!HasBaseRate())
        return 0;
    return currency_.InverseRate(fields_.rate, true);
}

std::string JournalEntryAmounts::GetCurrencyCode() const
{
    std::string cur = DocumentCurrency();
    if (fields_.dualCurrency && IsEuroCode(cur))
        return std::string();
    return cur;
}

std::string JournalEntryAmounts::GetAccountingCurrencyFlag() const
{
    if (fields_.currencyCheckShown)
        return fields_.currencyCheckTicked ? "S" : "N";
    if (fields_.euroYear)
        return EntryText::IsBlank(fields_.currencyText) ? "N" : "S";
    return IsEuroCode(CutCode(fields_.currencyText)) ? "N" : "S";
}

std::string JournalEntryAmounts::GetForeignCurrencyFlag() const
{
    return IsForeignCurrency() ? "S" : "N";
}

double JournalEntryAmounts::GetConversionRate()
{
    std::string cur = DocumentCurrency();
    std::string yearCode = fields_.euroYear ? std::string(currency_.BaseCode()) : std::string();
    if (cur == yearCode)
        return 0;
    if (!fields_.dualCurrency)
        return fields_.rate;
    if (fields_.euroYear) {
        if (fields_.rate != 0)
            return fields_.rate;
        double rate = currency_.GetRelativeRate(cur.c_str(), 6);
        return rate < 0 ? 0 : rate;
    }
    if (IsBeforeChangeover(RateDate()) || IsEuroCode(cur))
        return fields_.rate;
    if (!HasBaseRate())
        return 0;
    return QVCurrency::Round(fields_.rate * currency_.BaseRate(), 6);
}

std::string JournalEntryAmounts::RateDate() const
{
    std::string date = fields_.rateDate.substr(0, 8);
    return EntryText::IsBlank(date) ? std::string(currency_.ChangeoverDate()) : date;
}

double JournalEntryAmounts::ToDocumentCurrency(double amount)
{
    if (!fields_.dualCurrency)
        return 0;
    if (fields_.euroYear)
        return QVCurrency::Round(amount * fields_.rate, fields_.curDec);
    if (IsBeforeChangeover(RateDate()))
        return fields_.rate == 0 ? 0 : QVCurrency::Round(amount / fields_.rate, fields_.curDec);
    if (!HasBaseRate() || currency_.InverseRate(fields_.rate, true) == 0)
        return 0;
    return QVCurrency::Round(ToBase(amount, 6) * fields_.rate, fields_.curDec);
}

double JournalEntryAmounts::FromDocumentCurrency(double amount)
{
    if (!fields_.dualCurrency || fields_.rate == 0)
        return 0;
    return ByDate(amount);
}

double JournalEntryAmounts::ConvertAmount(double amount, int fromKind, int toKind)
{
    if (fromKind == toKind && fromKind >= National && fromKind <= Document)
        return amount;
    if (fromKind == National && toKind == Euro)
        return ToBase(amount);
    if (fromKind == Euro && toKind == National)
        return FromBase(amount);
    if ((fromKind == National || fromKind == Euro) && toKind == Document)
        return ToDocumentCurrency(amount);
    if (fromKind == Document && (toKind == National || toKind == Euro)) {
        if (!fields_.dualCurrency || fields_.rate == 0)
            return 0;
        // The currency object yields national currency or euro by its euro-accounts switch: the
        // switch is cleared for national currency in a euro year and set for euro in a national year.
        bool euro = currency_.EuroMode();
        if (toKind == National && fields_.euroYear)
            euro = false;
        else if (toKind == Euro && !fields_.euroYear)
            euro = true;
        return ByDateInto(amount, euro);
    }
    return 0;
}

bool JournalEntryAmounts::ColumnsOf(double amount, Columns& columns)
{
    int kind = GetAmountKind();
    if (kind == National) {
        columns.national = amount;
        columns.euro = ToBase(amount);
    } else if (kind == Euro) {
        columns.national = FromBase(amount);
        columns.euro = amount;
    } else if (kind == Document) {
        if (fields_.euroYear) {
            columns.euro = ByDate(amount);
            columns.national = FromBase(columns.euro);
        } else {
            columns.national = ByDate(amount);
            columns.euro = ToBase(columns.national);
        }
        columns.currency = amount;
        return true;
    } else {
        return false;
    }
    if (IsForeignCurrency())
        columns.currency = ToDocumentCurrency(fields_.euroYear ? columns.euro : columns.national);
    return true;
}

void JournalEntryAmounts::Apply(double& target, double value, char mode)
{
    if (mode == '+')
        target += value;
    else if (mode == '-')
        target -= value;
    else
        target = value;
}

double JournalEntryAmounts::ValueOfKind(const Columns& columns, int kind) const
{
    if (kind == National)
        return columns.national;
    return kind == Euro ? columns.euro : columns.currency;
}

void JournalEntryAmounts::SetRowAmount(AccountRow& row, double amount)
{
    Columns columns{row.nationalNet, row.euroNet, row.currencyNet};
    if (!ColumnsOf(amount, columns))
        return;
    row.nationalNet = columns.national;
    row.euroNet = columns.euro;
    row.currencyNet = columns.currency;
}

void JournalEntryAmounts::SetRowSecondAmount(AccountRow& row, double amount)
{
    Columns columns{row.nationalGross, row.euroGross, row.currencyGross};
    if (!ColumnsOf(amount, columns))
        return;
    row.nationalGross = columns.national;
    row.euroGross = columns.euro;
    row.currencyGross = columns.currency;
}

void JournalEntryAmounts::SetVatRowTaxable(double amount, char mode, VatRow& row)
{
    // Under '+' and '-' a column that the kind leaves alone moves by nothing.
    Columns columns{mode == ' ' ? row.taxableNational : 0, mode == ' ' ? row.taxableEuro : 0,
                    mode == ' ' ? row.taxableCurrency : 0};
    if (!ColumnsOf(amount, columns))
        return;
    Apply(row.taxableNational, columns.national, mode);
    Apply(row.taxableEuro, columns.euro, mode);
    Apply(row.taxableCurrency, columns.currency, mode);
}

void JournalEntryAmounts::ComputeVat(double givenVat, double taxable, double rate, int kind, char mode,
                                     double taxableNational, double taxableEuro, double taxableCurrency,
                                     double& vatNational, double& vatEuro, double& vatCurrency)
{
    double n = 0, e = 0, c = 0;
    double a = givenVat, v = taxable, r = rate;
    bool foreign = IsForeignCurrency();
    if (IsPurchaseRegister()) {
        if (kind == National) {
            n = a != 0 ? a : (taxableNational != 0 && r != 0 ? Pct(taxableNational, r, National) : 0);
            e = ToBase(n);
        } else if (kind == Euro) {
            e = a != 0 ? a : (taxableEuro != 0 && r != 0 ? Pct(taxableEuro, r, Euro) : 0);
            n = FromBase(e);
        }
        if (kind == Document)
            c = a != 0 ? a : (taxableCurrency != 0 && r != 0 ? Pct(taxableCurrency, r, Document) : 0);
        else
            c = taxableCurrency != 0 && r != 0 ? Pct(taxableCurrency, r, Document) : 0;
        if (kind == Document) {
            n = ByDateInto(c, false);
            e = ByDateInto(c, true);
        }
    } else {
        bool afresh = fields_.currentPage != 2 || std::fabs(a - Pct(v, r, kind)) <= SameAmount;
        bool both = v != 0 && r != 0;
        if (afresh) {
            if (kind == National) {
                if (fields_.euroYear) {
                    e = both ? Pct(ToBase(v), r, Euro) : 0;
                    n = e != 0 ? FromBase(e) : 0;
                } else {
                    n = Pct(v, r, National);
                    e = n != 0 ? ToBase(n) : 0;
                }
                c = foreign ? Pct(ConvertAmount(v, National, Document), r, Document) : 0;
            } else if (kind == Euro) {
                if (fields_.euroYear) {
                    e = Pct(v, r, Euro);
                    n = e != 0 ? FromBase(e) : 0;
                } else {
                    n = both ? Pct(FromBase(v), r, National) : 0;
                    e = n != 0 ? ToBase(n) : 0;
                }
                c = foreign ? Pct(ConvertAmount(v, Euro, Document), r, Document) : 0;
            } else if (kind == Document) {
                if (fields_.euroYear) {
                    e = both ? Pct(ByDate(v), r, Euro) : 0;
                    n = e != 0 ? FromBase(e) : 0;
                } else {
                    n = both ? Pct(ByDate(v), r, National) : 0;
                    e = n != 0 ? ToBase(n) : 0;
                }
                c = a;
            }
        } else if (kind == National) {
            n = a;
            if (a != 0) {
                e = ToBase(a);
                if (foreign)
                    c = ConvertAmount(a, National, Document);
            }
        } else if (kind == Euro) {
            e = a;
            n = a != 0 ? FromBase(a) : 0;
            c = foreign ? Pct(ConvertAmount(v, Euro, Document), r, Document) : 0;
        } else if (kind == Document) {
            c = a;
            n = ByDateInto(c, false);
            e = ByDateInto(c, true);
        }
    }
    Apply(vatNational, n, mode);
    Apply(vatEuro, e, mode);
    Apply(vatCurrency, c, mode);
}

void JournalEntryAmounts::ComputeRowVat(AccountRow& row, double givenVat, double rate)
{
    int kind = GetAmountKind();
    Columns net{row.nationalNet, row.euroNet, row.currencyNet};
    ComputeVat(givenVat, ValueOfKind(net, kind), rate, kind, ' ', row.nationalNet, row.euroNet, row.currencyNet,
               row.nationalTax, row.euroTax, row.currencyTax);
}

void JournalEntryAmounts::ComputeVatRowTax(VatRow& row)
{
    int kind = GetAmountKind();
    ComputeVat(row.tax, row.taxable, row.rate, kind, ' ', row.taxableNational, row.taxableEuro, row.taxableCurrency,
               row.taxNational, row.taxEuro, row.taxCurrency);
    if (kind >= National && kind <= Document)
        row.tax = ValueOfKind(Columns{row.taxNational, row.taxEuro, row.taxCurrency}, kind);
}

double JournalEntryAmounts::ComputeVatTax(double amount, double rate)
{
    if (!fields_.dualCurrency) {
        int decimals = fields_.currencyIndex > 0 && !fields_.currencyCheckTicked ? fields_.curDec : fields_.natDec;
        return RoundUpAmount(amount * rate * 0.01, decimals);
    }
    int kind = GetAmountKind();
    if (IsPurchaseRegister())
        return Pct(amount, rate, kind);
    bool euroEntry = fields_.euroYear;
    if (kind == National) {
        if (euroEntry)
            return FromBase(Pct(ToBase(amount), rate, Euro));
        return Pct(amount, rate, National);
    }
    if (kind == Euro) {
        if (euroEntry)
            return Pct(amount, rate, Euro);
        return ToBase(Pct(FromBase(amount), rate, National));
    }
    if (kind == Document) {
        double converted = ByDate(amount);
        return ToDocumentCurrency(Pct(converted, rate, euroEntry ? Euro : National));
    }
    return 0;
}

void JournalEntryAmounts::SplitGrossIntoColumns(double gross, double rate, GrossSplit& out)
{
    double g = gross, r = rate;
    double p = g * 100 / (100 + r);
    int kind = GetAmountKind();
    int natDec = fields_.natDec, curDec = fields_.curDec;
    if (r != 0 && !fields_.dualCurrency) {
        out.taxable = QVCurrency::Truncate(p, GetDocumentDecimals());
        out.vat = g - out.taxable;
        out.taxableNational = out.vatNational = out.taxableEuro = out.vatEuro = 0;
        out.taxableCurrency = out.vatCurrency = 0;
        return;
    }
    double tN = 0, vN = 0, tE = 0, vE = 0, tC = 0, vC = 0;
    bool purchase = IsPurchaseRegister();
    if (r != 0 && purchase) {
        // Option 10115 chooses between two roundings that are one and the same rule here.
        double t = QVCurrency::Round(p, GetDocumentDecimals());
        if (kind == National) {
            tN = t, vN = QVCurrency::Round(g - t, natDec);
            tE = ToBase(t), vE = QVCurrency::Round(ToBase(g) - tE, 2);
            tC = ConvertAmount(t, National, Document), vC = QVCurrency::Round(ConvertAmount(g, National, Document) - tC, curDec);
        } else if (kind == Euro) {
            tN = FromBase(t), vN = QVCurrency::Round(FromBase(g) - tN, natDec);
            tE = t, vE = QVCurrency::Round(g - t, 2);
            tC = ConvertAmount(t, Euro, Document), vC = QVCurrency::Round(ConvertAmount(g, Euro, Document) - tC, curDec);
        } else if (kind == Document) {
            tN = ConvertAmount(t, Document, National);
            vN = QVCurrency::Round(ConvertAmount(g, Document, National) - tN, natDec);
            tE = ConvertAmount(t, Document, Euro), vE = QVCurrency::Round(ConvertAmount(g, Document, Euro) - tE, 2);
            tC = t, vC = QVCurrency::Round(g - t, curDec);
        }
    } else if (r != 0) {
        bool euroYear = fields_.euroYear;
        if (kind == National && euroYear) {
            double x = ToBase(g), t = QVCurrency::Round(x * 100 / (100 + r), 2);
            tN = FromBase(t), vN = QVCurrency::Round(g - tN, natDec);
            tE = t, vE = QVCurrency::Round(x - t, 2);
        } else if (kind == National) {
            double t = QVCurrency::Round(p, natDec);
            tN = t, vN = QVCurrency::Round(g - t, natDec);
            tE = ToBase(t), vE = QVCurrency::Round(ToBase(g) - tE, 2);
        } else if (kind == Euro && euroYear) {
            double t = QVCurrency::Round(p, 2);
            tN = FromBase(t), vN = QVCurrency::Round(FromBase(g) - tN, natDec);
            tE = t, vE = QVCurrency::Round(g - t, 2);
        } else if (kind == Euro) {
            double x = FromBase(g), t = QVCurrency::Round(x * 100 / (100 + r), natDec);
            tN = t, vN = QVCurrency::Round(x - t, natDec);
            tE = ToBase(t), vE = QVCurrency::Round(g - tE, 2);
        } else if (kind == Document && euroYear) {
            double x = ByDate(g), t = QVCurrency::Round(x * 100 / (100 + r), 2);
            tN = FromBase(t), vN = QVCurrency::Round(FromBase(x) - tN, natDec);
            tE = t, vE = QVCurrency::Round(x - t, 2);
            tC = ConvertAmount(t, Euro, Document), vC = QVCurrency::Round(g - tC, curDec);
        } else if (kind == Document) {
            double x = ByDate(g), t = QVCurrency::Round(x * 100 / (100 + r), natDec);
            tN = t, vN = QVCurrency::Round(x - t, natDec);
            tE = ToBase(t), vE = QVCurrency::Round(ToBase(x) - tE, 2);
            tC = ConvertAmount(t, National, Document), vC = QVCurrency::Round(g - tC, curDec);
        }
    } else if (purchase) {
        if (kind == National)
            tN = g, tE = ToBase(g), tC = ConvertAmount(g, National, Document);
        else if (kind == Euro)
            tN = FromBase(g), tE = g, tC = ConvertAmount(g, Euro, Document);
        else if (kind == Document)
            tN = ConvertAmount(g, Document, National), tE = ConvertAmount(g, Document, Euro), tC = g;
    } else {
        bool euroYear = fields_.euroYear;
        double x = g;
        if (kind == National && euroYear)
            x = ToBase(g);
        else if (kind == Euro && !euroYear)
            x = FromBase(g);
        else if (kind == Document)
            x = ByDate(g);
        if (euroYear)
            tN = FromBase(x), tE = x;
        else
            tN = x, tE = ToBase(x);
        if (kind == Document && euroYear) {
            tC = ConvertAmount(x, Euro, Document);
        } else if (kind == Document) {
            tC = ConvertAmount(x, National, Document);
            vC = QVCurrency::Round(g - tC, curDec);
        }
    }
    out.taxableNational = tN, out.vatNational = vN;
    out.taxableEuro = tE, out.vatEuro = vE;
    out.taxableCurrency = tC, out.vatCurrency = vC;
    out.taxable = ValueOfKind(Columns{tN, tE, tC}, kind);
    out.vat = ValueOfKind(Columns{vN, vE, vC}, kind);
    out.grossNational = tN + vN;
    out.grossEuro = tE + vE;
    out.grossCurrency = tC + vC;
    out.gross = out.taxable + out.vat;
}

void JournalEntryAmounts::SplitAccountRowGross(AccountRow& row, double gross, double rate)
{
    GrossSplit split;
    SplitGrossIntoColumns(gross, rate, split);
    row.amount = split.taxable;
    row.tax = split.vat;
    row.grossAmount = split.gross;
    row.nationalNet = split.taxableNational;
    row.nationalTax = split.vatNational;
    row.nationalGross = split.grossNational;
    row.euroNet = split.taxableEuro;
    row.euroTax = split.vatEuro;
    row.euroGross = split.grossEuro;
    row.currencyNet = split.taxableCurrency;
    row.currencyTax = split.vatCurrency;
    row.currencyGross = split.grossCurrency;
}

int JournalEntryAmounts::EntryDecimals() const
{
    return fields_.dualCurrency ? KindDecimals(GetAmountKind()) : GetDocumentDecimals();
}

double JournalEntryAmounts::SplitGrossAmount(double gross, double rate, double& vat)
{
    vat = 0;
    double p = gross * 100 / (rate + 100);
    if (!fields_.dualCurrency) {
        int decimals = fields_.currencyIndex > 0 && !fields_.currencyCheckTicked ? fields_.curDec : fields_.natDec;
        return QVCurrency::Truncate(p, decimals);
    }
    int natDec = fields_.natDec;
    if (IsPurchaseRegister()) {
        int decimals = GetDocumentDecimals();
        double taxable = QVCurrency::Round(p, decimals);
        vat = QVCurrency::Round(gross - taxable, decimals);
        return taxable;
    }
    int kind = GetAmountKind();
    if (kind == National && fields_.euroYear) {
        double t = QVCurrency::Round(ToBase(gross) * 100 / (rate + 100), 2);
        double result = FromBase(t);
        vat = QVCurrency::Round(gross - result, natDec);
        return result;
    }
    if (kind == National) {
        double taxable = QVCurrency::Round(p, natDec);
        vat = QVCurrency::Round(gross - taxable, natDec);
        return taxable;
    }
    if (kind == Euro && !fields_.euroYear) {
        double t = QVCurrency::Round(FromBase(gross) * 100 / (rate + 100), natDec);
        double result = ToBase(t);
        vat = QVCurrency::Round(gross - result, 2);
        return result;
    }
    if (kind == Euro) {
        double taxable = QVCurrency::Round(p, 2);
        vat = QVCurrency::Round(gross - taxable, 2);
        return taxable;
    }
    if (kind == Document) {
        double g = ByDate(gross);
        double t = QVCurrency::Round(g * 100 / (rate + 100), fields_.euroYear ? 2 : natDec);
        double result = ConvertAmount(t, fields_.euroYear ? Euro : National, Document);
        vat = QVCurrency::Round(gross - result, fields_.curDec);
        return result;
    }
    return 0;
}

void JournalEntryAmounts::CompleteCurrencyAmounts(HeaderAmounts& header)
{
    if (!fields_.dualCurrency) {
        if (header.rate != 0 && header.currencyAmount != 0 && header.total == 0)
            header.total = RoundAmount(header.currencyAmount * header.rate, fields_.natDec);
        if (header.rate != 0 && header.total != 0 && header.currencyAmount == 0)
            header.currencyAmount = RoundAmount(header.total / header.rate, fields_.curDec);
        if (header.total != 0 && header.currencyAmount != 0 && header.rate == 0)
            header.rate = RoundAmount(header.total / header.currencyAmount, 5);
        return;
    }
    std::string cur = DocumentCurrency();
    // The entry's rate: the euro's is its fixed rate, any other currency's the one typed.
    double rate = IsEuroCode(cur) ? currency_.BaseRate() : fields_.rate;
    if (rate == 0)
        return;
    if (header.currencyAmount != 0 && (header.total == 0 || !header.totalEnabled)) {
        double c = header.currencyAmount;
        if (fields_.euroYear)
            header.total = cur.empty() ? ToBase(c, 2) : FromDocumentCurrency(c);
        else
            header.total = IsEuroCode(cur) ? FromBase(c, 0) : FromDocumentCurrency(c);
    }
    if (header.total != 0 && (header.currencyAmount == 0 || !header.currencyAmountEnabled)) {
        double t = header.total;
        if (fields_.euroYear)
            header.currencyAmount = cur.empty() ? FromBase(t, 0) : ToDocumentCurrency(t);
        else
            header.currencyAmount = IsEuroCode(cur) ? ToBase(t, 2) : ToDocumentCurrency(t);
    }
}

void JournalEntryAmounts::SetDueDateColumns(DueDate& due)
{
    double m = due.amount;
    std::string cur = DocumentCurrency();
    bool euroCode = IsEuroCode(cur);
    double& n = due.nationalAmount;
    double& e = due.euroAmount;
    double& c = due.currencyAmount;
    if (fields_.page4CheckTicked) {
        if (fields_.euroYear && cur.empty()) {
            n = m, e = ToBase(m), c = 0;
        } else if (fields_.euroYear) {
            e = ByDate(m), n = FromBase(e), c = m;
        } else if (euroCode) {
            n = FromBase(m), e = m, c = 0;
        } else {
            n = ByDate(m), e = ToBase(n), c = m;
        }
        return;
    }
    if (fields_.euroYear) {
        n = FromBase(m), e = m;
        c = cur.empty() ? 0 : ToDocumentCurrency(m);
    } else {
        n = m, e = ToBase(m);
        c = euroCode ? 0 : ToDocumentCurrency(m);
    }
}

void JournalEntryAmounts::RecomputeAllRows(const EntryRows& rows, bool rateEnabled)
{
    if (!fields_.dualCurrency || !rateEnabled)
        return;
    int kind = GetAmountKind();
    for (int i = 0; i < rows.accountCount; ++i) {
        AccountRow& row = *rows.accountRows[i];
        SetRowAmount(row, ValueOfKind(Columns{row.nationalNet, row.euroNet, row.currencyNet}, kind));
        SetRowSecondAmount(row, ValueOfKind(Columns{row.nationalGross, row.euroGross, row.currencyGross}, kind));
        ComputeRowVat(row, ValueOfKind(Columns{row.nationalTax, row.euroTax, row.currencyTax}, kind), row.vatRate);
    }
    for (int i = 0; i < rows.vatCount; ++i) {
        for (VatRow* const* set : {rows.vatRows, rows.savedVatRows}) {
            if (set == nullptr)
                continue;
            VatRow& row = *set[i];
            SetVatRowTaxable(row.taxable, ' ', row);
            ComputeVatRowTax(row);
        }
    }
    for (int i = 0; i < rows.dueDateCount; ++i)
        SetDueDateColumns(*rows.dueDates[i]);
}

void JournalEntryAmounts::ConvertDueDateRows(DueDate* const* dueDates, int count)
{
    if (!fields_.dualCurrency)
        return;
    bool yearCurrency = fields_.currencyIndex == fields_.yearCurrencyIndex;
    for (int i = 0; i < count; ++i) {
        DueDate& due = *dueDates[i];
        if (!yearCurrency) {
            SetDueDateColumns(due);
        } else if (fields_.euroYear) {
            due.nationalAmount = FromBase(due.amount), due.euroAmount = due.amount, due.currencyAmount = 0;
        } else {
            due.nationalAmount = due.amount, due.euroAmount = ToBase(due.amount), due.currencyAmount = 0;
        }
    }
}

double JournalEntryAmounts::GetRowAmount(const AccountRow& row) const
{
    int kind = GetAmountKind();
    if (kind < National || kind > Document)
        return -1;
    return ValueOfKind(Columns{row.nationalNet, row.euroNet, row.currencyNet}, kind);
}

double JournalEntryAmounts::SumVat(VatRow* const* rows, int count, bool euro, int choice) const
{
    double all = 0, plain = 0, vatAccount = 0;
    int kind = GetAmountKind();
    for (int i = 0; i < count; ++i) {
        const VatRow& row = *rows[i];
        double tax = 0;
        // In one currency the rows carry their amounts as typed only.
        if (!fields_.dualCurrency)
            tax = euro ? 0 : row.tax;
        else if (euro)
            tax = row.taxEuro;
        else if (kind >= National && kind <= Document)
            tax = ValueOfKind(Columns{row.taxNational, row.taxEuro, row.taxCurrency}, kind);
        all += tax;
        (row.deductible ? vatAccount : plain) += tax;
    }
    if (choice == 1)
        return plain;
    if (choice == 2)
        return all;
    if (choice == 3)
        return vatAccount;
    return all - plain;
}

double JournalEntryAmounts::SumReverseChargeVat(VatRow* const* rows, int count, bool euro, int choice) const
{
    if (choice == 4)
        return euro ? 0 : SumVat(rows, count, false, 2);
    VatRow* reverseCharge[100];
    int found = 0;
    for (int i = 0; i < count && found < 100; ++i)
        if (rows[i]->reverseCharge)
            reverseCharge[found++] = rows[i];
    return SumVat(reverseCharge, found, euro, choice);
}

void JournalEntryAmounts::ComputeDebitCredit(const TotalsInput& input, AccountRow* const* rows, int rowCount,
                                             VatRow* const* vatRows, int vatCount, double& debit,
                                             double& credit) const
{
    bool foreign = !fields_.currencyCheckTicked &&
                   (fields_.dualCurrency ? fields_.currencyIndex != fields_.yearCurrencyIndex
                                         : fields_.currencyIndex != 0);
    double partner = foreign ? fields_.amountInCurrency : fields_.documentTotal;
    debit = 0;
    credit = 0;
    double& partnerSide = input.partnerDebit ? debit : credit;
    double& vatSide = input.partnerDebit ? credit : debit;
    partnerSide += partner;
    bool reversal = input.reversalEntry;
    if (input.mode == 0 || reversal) {
        for (int i = 0; i < vatCount; ++i) {
            const VatRow& row = *vatRows[i];
            if (!row.deductible)
                continue;
            if (input.mode != 0 && fields_.dualCurrency && row.reverseCharge)
                continue;
            vatSide += input.creditNoteNumbering ? -row.tax : row.tax;
        }
    }
    for (int i = 0; i < rowCount; ++i)
        (rows[i]->sign[0] == 'D' ? debit : credit) += rows[i]->amount;
}

bool JournalEntryAmounts::ConvertRowsOnCurrencyChange(bool& foreignFlag, AccountRow* const* rows, int rowCount,
                                                     VatRow* const* vatRows, VatRow* const* savedVatRows,
                                                     int vatCount)
{
    double rate = GetConversionRate();
    if (rowCount == 0 && vatCount == 0)
        return false;
    // Without a rate an amount cannot be carried between the currencies: multiplying by nothing
    // would wipe every row, so the rows stay as they are.
    if (rate == 0 && (!foreignFlag || !fields_.dualCurrency))
        return false;
    bool wasForeign = foreignFlag;
    bool listForeign = fields_.dualCurrency ? fields_.currencyIndex != fields_.yearCurrencyIndex
                                            : fields_.currencyIndex != 0;
    foreignFlag = listForeign && !fields_.currencyCheckTicked;
    if (foreignFlag == wasForeign)
        return false;
    int decimals = wasForeign ? fields_.natDec : fields_.curDec;
    int kind = GetAmountKind();
    auto convert = [&](double value) {
        return RoundAmount(wasForeign ? value * rate : value / rate, decimals);
    };
    for (int i = 0; i < rowCount; ++i) {
        AccountRow& row = *rows[i];
        if (!fields_.dualCurrency) {
            row.amount = convert(row.amount);
            row.grossAmount = convert(row.grossAmount);
            row.tax = convert(row.tax);
        } else if (kind >= National && kind <= Document) {
            row.amount = ValueOfKind(Columns{row.nationalNet, row.euroNet, row.currencyNet}, kind);
            row.grossAmount = ValueOfKind(Columns{row.nationalGross, row.euroGross, row.currencyGross}, kind);
            row.tax = ValueOfKind(Columns{row.nationalTax, row.euroTax, row.currencyTax}, kind);
        }
    }
    for (int i = 0; i < vatCount; ++i) {
        ConvertVatRow(*vatRows[i], wasForeign, rate, decimals, kind);
        if (savedVatRows != nullptr)
            ConvertVatRow(*savedVatRows[i], wasForeign, rate, decimals, kind);
    }
    return true;
}

void JournalEntryAmounts::ConvertVatRow(VatRow& row, bool wasForeign, double rate, int decimals, int kind) const
{
    if (!fields_.dualCurrency) {
        row.taxable = RoundAmount(wasForeign ? row.taxable * rate : row.taxable / rate, decimals);
        row.tax = RoundUpAmount(RoundAmount(wasForeign ? row.tax * rate : row.tax / rate, decimals), decimals);
        return;
    }
    if (kind < National || kind > Document)
        return;
    row.taxable = ValueOfKind(Columns{row.taxableNational, row.taxableEuro, row.taxableCurrency}, kind);
    row.tax = ValueOfKind(Columns{row.taxNational, row.taxEuro, row.taxCurrency}, kind);
}

bool JournalEntryAmounts::HasBaseRate()
{
    if (currency_.BaseRate() > 0)
        return true;
    conversionFailed_ = true;
    return false;
}

bool JournalEntryAmounts::IsBeforeChangeover(const std::string& date) const
{
    return std::strncmp(date.c_str(), currency_.ChangeoverDate(), 8) < 0;
}

double JournalEntryAmounts::ToBase(double amount, int decimals)
{
    return HasBaseRate() ? currency_.ToBase(amount, decimals) : 0;
}

double JournalEntryAmounts::FromBase(double amount, int decimals)
{
    return HasBaseRate() ? currency_.FromBase(amount, decimals) : 0;
}

double JournalEntryAmounts::ByDate(double amount)
{
    return ByDateInto(amount, currency_.EuroMode());
}

double JournalEntryAmounts::ByDateInto(double amount, bool euro)
{
    // Into national currency from the changeover date on, the conversion passes through the euro.
    if (!euro && !IsBeforeChangeover(RateDate()) && !HasBaseRate())
        return 0;
    bool former = currency_.EuroMode();
    currency_.SetEuroMode(euro);
    double value = currency_.ConvertByDate(amount, fields_.rate, RateDate().c_str(), -1);
    currency_.SetEuroMode(former);
    return value;
}

double JournalEntryAmounts::Pct(double amount, double rate, int kind) const
{
    return currency_.PercentOf(amount, rate, kind, -1);
}
