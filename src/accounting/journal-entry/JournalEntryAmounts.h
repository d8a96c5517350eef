#pragma once
#include "EntryCurrencyFields.h"

#include <string>

class AccountRow;
class DueDate;
class QVCurrency;
class VatRow;

// The amount arithmetic of the journal entry window: the currency readers of the first page,
// the conversions between national currency, euro and document currency, the columns of a typed
// amount, the VAT of a row in one or three currencies, the split of a VAT-inclusive amount, the
// VAT sums and the debit and credit totals. It reads the window's currency block (fields) and its
// currency object and changes only the row records it is handed.
//
// A conversion that needs the euro's base rate while the currency object has none is never an
// amount: the column stays 0 and ConversionFailed() answers true until ClearConversionFailed().
class JournalEntryAmounts {
public:
    // Amount kinds: the currency in which the rows are typed.
    static constexpr int National = 0;
    static constexpr int Euro = 1;
    static constexpr int Document = 2;

    JournalEntryAmounts(QVCurrency& currency, const EntryCurrencyFields& fields)
        : currency_(currency), fields_(fields) {}

    const EntryCurrencyFields& Fields() const { return fields_; }

    // The journal entry's roundings: half away from zero (the program's one rule), and up to the
    // next unit unless the excess is below a thousandth of it, on the magnitude.
    static double RoundAmount(double value, int decimals);
    static double RoundUpAmount(double value, int decimals);

    // Readers of the currency block.
    std::string DocumentCurrency() const;
    bool IsEuroCode(const std::string& code) const;
    bool IsForeignCurrency() const;
    int GetAmountKind() const;
    int GetDocumentDecimals() const;
    int GetPage4Decimals() const;
    int KindDecimals(int kind) const;
    double GetTotalInEuro();
    double GetTotalInNational();
    double GetTotalInCurrency() const;
    double GetEuroRate();
    double GetNationalRate();
    std::string GetCurrencyCode() const;
    std::string GetAccountingCurrencyFlag() const;
    std::string GetForeignCurrencyFlag() const;
    double GetConversionRate();
    // The exchange-rate date, or the changeover date when the field is blank.
    std::string RateDate() const;

    // Conversions.
    double ToDocumentCurrency(double amount);
    double FromDocumentCurrency(double amount);
    double ConvertAmount(double amount, int fromKind, int toKind);

    // The three columns of a typed amount (national, euro, currency); mode ' ' sets, '+' adds,
    // '-' subtracts. Another amount kind changes nothing.
    void SetRowAmount(AccountRow& row, double amount);
    void SetRowSecondAmount(AccountRow& row, double amount);
    void SetVatRowTaxable(double amount, char mode, VatRow& row);

    // VAT in three columns from a given VAT or the rate (see the window's VAT rules).
    void ComputeVat(double givenVat, double taxable, double rate, int kind, char mode, double taxableNational,
                    double taxableEuro, double taxableCurrency, double& vatNational, double& vatEuro,
                    double& vatCurrency);
    void ComputeRowVat(AccountRow& row, double givenVat, double rate);
    void ComputeVatRowTax(VatRow& row);
    // The tax of an amount at a rate in percent, in the entry's amounts.
    double ComputeVatTax(double amount, double rate);

    // A VAT-inclusive amount split into taxable amount and VAT in every column.
    struct GrossSplit {
        double taxableNational = 0, vatNational = 0;
        double taxableEuro = 0, vatEuro = 0;
        double taxableCurrency = 0, vatCurrency = 0;
        double taxable = 0, vat = 0;
        double grossNational = 0, grossEuro = 0, grossCurrency = 0, gross = 0;
    };
    void SplitGrossIntoColumns(double gross, double rate, GrossSplit& out);
    // The twelve amounts of an accounting row (net, tax and gross as typed and in the three
    // columns) from its gross amount.
    void SplitAccountRowGross(AccountRow& row, double gross, double rate);
    // The decimals of the amounts as the entry types them.
    int EntryDecimals() const;
    // The taxable part of a gross amount in the entry's amounts; vat is 0 in single currency,
    // where callers take gross minus the result.
    double SplitGrossAmount(double gross, double rate, double& vat);

    // The document total, the amount in currency and the rate of the header: when two are given
    // the third is worked out (in dual currency the rate never is). A field that is disabled
    // counts as not given for the total and the currency amount.
    struct HeaderAmounts {
        double total = 0;
        double currencyAmount = 0;
        double rate = 0;
        bool totalEnabled = true;
        bool currencyAmountEnabled = true;
    };
    void CompleteCurrencyAmounts(HeaderAmounts& header);

    // The columns of a due date from its typed amount, after a change of rate or date.
    void SetDueDateColumns(DueDate& due);
    // After a change of rate or date, in dual currency while the rate can be typed: every row's
    // columns worked again from its amounts as typed (accounting rows, the shown VAT rows and
    // their reference rows, due dates).
    struct EntryRows {
        AccountRow* const* accountRows;
        int accountCount;
        VatRow* const* vatRows;
        VatRow* const* savedVatRows;
        int vatCount;
        DueDate* const* dueDates;
        int dueDateCount;
    };
    void RecomputeAllRows(const EntryRows& rows, bool rateEnabled);
    // The due dates' columns again, after the currency changed; the entry of the year's currency
    // takes no document-currency amount.
    void ConvertDueDateRows(DueDate* const* dueDates, int count);
    // The net of an accounting row in the columns of the current kind; -1 for another kind.
    double GetRowAmount(const AccountRow& row) const;

    // VAT sums over the first count rows: euro column or that of the current kind.
    double SumVat(VatRow* const* rows, int count, bool euro, int choice) const;
    double SumReverseChargeVat(VatRow* const* rows, int count, bool euro, int choice) const;

    // Debit and credit totals of the entry.
    struct TotalsInput {
        bool partnerDebit = false;        // the causal's SEGNOPERPA is 'D'
        bool creditNoteNumbering = false; // the causal's TIPONUMERA is 'C'
        int mode = 0;                     // entry case worked
        bool reversalEntry = false;       // given case 7
    };
    void ComputeDebitCredit(const TotalsInput& input, AccountRow* const* rows, int rowCount, VatRow* const* vatRows,
                            int vatCount, double& debit, double& credit) const;

    // After the currency list or the currency box changed: sets the foreign-currency flag anew and,
    // when it changed, converts every row (and its reference VAT row) into the new amounts. False
    // when nothing was converted; the caller then leaves the list lines alone.
    bool ConvertRowsOnCurrencyChange(bool& foreignFlag, AccountRow* const* rows, int rowCount, VatRow* const* vatRows,
                                     VatRow* const* savedVatRows, int vatCount);

    // The message that names the missing base rate of the euro fixing record.
    static constexpr int MissingBaseRateMessage = 64800;
    bool ConversionFailed() const { return conversionFailed_; }
    void ClearConversionFailed() { conversionFailed_ = false; }

private:
    struct Columns {
        double national = 0, euro = 0, currency = 0;
    };
    // The columns of an amount typed in the current kind; false for another kind.
    bool ColumnsOf(double amount, Columns& columns);
    static void Apply(double& target, double value, char mode);
    double ValueOfKind(const Columns& columns, int kind) const;

    bool HasBaseRate();
    bool IsBeforeChangeover(const std::string& date) const;
    double ToBase(double amount, int decimals = 2);
    double FromBase(double amount, int decimals = 0);
    double ByDate(double amount);
    double ByDateInto(double amount, bool euro);
    void ConvertVatRow(VatRow& row, bool wasForeign, double rate, int decimals, int kind) const;
    double Pct(double amount, double rate, int kind) const;
    bool IsPurchaseRegister() const { return fields_.registerType == 'A' || fields_.registerType == 'Q'; }

    QVCurrency& currency_;
    const EntryCurrencyFields& fields_;
    bool conversionFailed_ = false;
};
