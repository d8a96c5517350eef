#pragma once
#include "SettlementPeriodTotals.h"
#include "SettlementRateTables.h"

#include <string>
#include <vector>

// The detail tables of the special regimes that the settlement print shows beside its rate table:
// intra-EU purchases (all, and those whose code is not of intra-EU kind 'S'), purchases registered
// late, suspended purchases and sales, and split-payment sales. Each table is filled from totals by
// VAT code, one call per total, between a Start and a Finish that sorts it by rate.
class SettlementSpecialRegimes {
public:
    using VatCode = SettlementPeriodTotals::VatCode;
    using DetailEntry = SettlementRateTables::DetailEntry;
    using NonTaxableEntry = SettlementRateTables::NonTaxableEntry;

    // Set by the owner: the annual data keep one entry per code; split-payment sales kept apart.
    bool annualMode = false;
    bool splitPaymentApart = false;

    std::vector<DetailEntry> intraEu;
    std::vector<DetailEntry> intraEuExcludingS;
    int intraEuNonDeductible = 0;
    int intraEuExcludingSNonDeductible = 0;
    // Rows of codes of intra-EU kind 'S', deductible and not.
    int intraTypeSDeductibleRows = 0;
    int intraTypeSNonDeductibleRows = 0;
    double intraEuZeroRate = 0;
    double intraEuZeroRateExcludingS = 0;
    std::vector<DetailEntry> delayed;
    std::vector<DetailEntry> suspendedPurchases;
    std::vector<DetailEntry> suspendedSales;
    std::vector<DetailEntry> splitPaymentSales;
    std::vector<DetailEntry> reverseCharge;
    std::vector<DetailEntry> otherReverseCharge;
    std::vector<DetailEntry> selfInvoices;

    void StartIntraEu();
    // One total of intra-EU purchases; the taxable leaves the active operations unless the code is
    // excluded from the communication.
    void AddIntraEu(const VatCode& code, double taxable, double tax, double& activeOperations);
    void FinishIntraEu();
    // Some intra-EU entry is deductible.
    bool HasDeductibleIntraEu() const { return static_cast<int>(intraEu.size()) > intraEuNonDeductible; }

    void StartDelayed() { delayed.clear(); }
    void AddDelayed(const VatCode& code, double taxable, double tax);
    void FinishDelayed() { SettlementRateTables::SortByRate(delayed); }

    void StartSuspended();
    // One total of suspended VAT of a register type ('A'/'Q' purchases, 'V'/'S' sales); split-payment
    // sales at rate 0 go to the zero-rate operations.
    void AddSuspended(char registerType, bool splitPayment, const VatCode& code, double taxable, double tax,
                      double& activeOperations, double& passiveOperations, std::vector<NonTaxableEntry>& nonTaxable);
    void FinishSuspended();

    void StartReverseCharge();
    // One total of a reverse-charge table, matched by rate and deductibility; rate 0 is left out.
    // In the annual data the codes are kept apart (matched by code) and rate 0 is kept.
    void AddReverseCharge(std::vector<DetailEntry>& table, const VatCode& code, double taxable, double tax);
    // One total of the self-invoices, matched by rate and deductibility; rate 0 is left out but in
    // the annual data.
    void AddSelfInvoice(const VatCode& code, double taxable, double tax);
    void FinishReverseCharge();

    // Adds to the entry of the code, or appends one.
    static void AddByCode(std::vector<DetailEntry>& table, const VatCode& code, double taxable, double tax,
                          bool nonDeductible);
    // Adds to the entry of the same rate and deductibility, or appends one; true when appended.
    static bool AddByRate(std::vector<DetailEntry>& table, const VatCode& code, double taxable, double tax);
};
