#include "SettlementSpecialRegimes.h"

void SettlementSpecialRegimes::AddByCode(std::vector<DetailEntry>& table, const VatCode& code, double taxable,
                                         double tax, bool nonDeductible) {
    for (DetailEntry& entry : table) {
        if (entry.code == code.code) {
            entry.taxable += taxable;
            entry.tax += tax;
            return;
        }
    }
    table.push_back({code.code, code.description, code.rate, taxable, tax, 0, nonDeductible});
}

bool SettlementSpecialRegimes::AddByRate(std::vector<DetailEntry>& table, const VatCode& code, double taxable,
                                         double tax) {
    const bool nonDeductible = !code.deductible;
    for (DetailEntry& entry : table) {
        if (entry.rate == code.rate && entry.nonDeductible == nonDeductible) {
            entry.taxable += taxable;
            entry.tax += tax;
            return false;
        }
    }
    table.push_back({code.code, code.description, code.rate, taxable, tax, 0, nonDeductible});
    return true;
}

void SettlementSpecialRegimes::StartIntraEu() {
    intraEu.clear();
    intraEuExcludingS.clear();
    intraEuNonDeductible = intraEuExcludingSNonDeductible = 0;
    intraTypeSDeductibleRows = intraTypeSNonDeductibleRows = 0;
    intraEuZeroRate = intraEuZeroRateExcludingS = 0;
}

void SettlementSpecialRegimes::AddIntraEu(const VatCode& code, double taxable, double tax, double& activeOperations) {
    if (!code.excluded) activeOperations -= taxable;
    const bool typeS = code.intraType == 'S';
    if (annualMode) {
        if (code.annexed) return;
        if (!typeS) AddByCode(intraEuExcludingS, code, taxable, tax, !code.deductible);
        AddByCode(intraEu, code, taxable, tax, !code.deductible);
        return;
    }
    if (code.rate != 0) {
        if (AddByRate(intraEu, code, taxable, tax) && !code.deductible) ++intraEuNonDeductible;
        if (typeS)
            ++(code.deductible ? intraTypeSDeductibleRows : intraTypeSNonDeductibleRows);
        else if (AddByRate(intraEuExcludingS, code, taxable, tax) && !code.deductible)
            ++intraEuExcludingSNonDeductible;
        return;
    }
    if (code.annexed) return;
    intraEuZeroRate += taxable;
    if (!typeS) intraEuZeroRateExcludingS += taxable;
}

void SettlementSpecialRegimes::FinishIntraEu() {
    SettlementRateTables::SortByRate(intraEu);
    SettlementRateTables::SortByRate(intraEuExcludingS);
}

void SettlementSpecialRegimes::AddDelayed(const VatCode& code, double taxable, double tax) {
    delayed.push_back({code.code, code.description, code.rate, taxable, tax, 0, !code.deductible});
}

void SettlementSpecialRegimes::StartSuspended() {
    suspendedPurchases.clear();
    suspendedSales.clear();
    splitPaymentSales.clear();
}

void SettlementSpecialRegimes::AddSuspended(char registerType, bool splitPayment, const VatCode& code, double taxable,
                                            double tax, double& activeOperations, double& passiveOperations,
                                            std::vector<NonTaxableEntry>& nonTaxable) {
    if (registerType == 'A' || registerType == 'Q') {
        if (!code.excluded) passiveOperations += taxable;
        AddByCode(suspendedPurchases, code, taxable, tax, !code.deductible);
        return;
    }
    if (registerType != 'V' && registerType != 'S') return;
    if (!code.excluded) activeOperations += taxable;
    if ((!splitPaymentApart || !splitPayment) && (!splitPayment || code.rate != 0))
        AddByCode(suspendedSales, code, taxable, tax, false);
    if (!splitPayment) return;
    if (code.rate != 0)
        AddByCode(splitPaymentSales, code, taxable, tax, false);
    else
        SettlementRateTables::AddNonTaxable(nonTaxable, "V", code.code, code.description, taxable);
}

void SettlementSpecialRegimes::FinishSuspended() {
    SettlementRateTables::SortByRate(suspendedPurchases);
    SettlementRateTables::SortByRate(suspendedSales);
    SettlementRateTables::SortByRate(splitPaymentSales);
}

void SettlementSpecialRegimes::StartReverseCharge() {
    reverseCharge.clear();
    otherReverseCharge.clear();
    selfInvoices.clear();
}

void SettlementSpecialRegimes::AddReverseCharge(std::vector<DetailEntry>& table, const VatCode& code, double taxable,
                                                double tax) {
    if (annualMode) {
        AddByCode(table, code, taxable, tax, !code.deductible);
        return;
    }
    if (code.rate == 0) return;
    AddByRate(table, code, taxable, tax);
}

void SettlementSpecialRegimes::AddSelfInvoice(const VatCode& code, double taxable, double tax) {
    if (code.rate == 0 && !annualMode) return;
    AddByRate(selfInvoices, code, taxable, tax);
}

void SettlementSpecialRegimes::FinishReverseCharge() {
    SettlementRateTables::SortByRate(reverseCharge);
    SettlementRateTables::SortByRate(otherReverseCharge);
    SettlementRateTables::SortByRate(selfInvoices);
}
