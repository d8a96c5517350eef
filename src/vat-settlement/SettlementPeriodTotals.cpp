#include "SettlementPeriodTotals.h"

void SettlementPeriodTotals::Clear() {
    SettlementPeriodTotals cleared;
    cleared.cashBasis = cashBasis;
    cleared.proRata = proRata;
    cleared.allActivities = allActivities;
    cleared.definitivePrint = definitivePrint;
    cleared.unknownCodeText = unknownCodeText;
    *this = cleared;
}

void SettlementPeriodTotals::StartGroup(char registerType, const VatCode& code) {
    groupType_ = registerType;
    groupCode_ = code;
}

void SettlementPeriodTotals::AddCustomsBill(const Row& row, const VatCode& code) {
    if (!row.customsBill || !code.found || code.rate == 0) return;
    for (SettlementRateTables::DetailEntry& entry : tables.customsBills) {
        if (entry.code == code.code) {
            entry.taxable += row.taxable;
            entry.tax += row.tax;
            entry.extra += 1;
            return;
        }
    }
    tables.customsBills.push_back({code.code, code.description, code.rate, row.taxable, row.tax, 1, !code.deductible});
    if (!code.deductible) ++tables.customsBillsNonDeductible;
    SettlementRateTables::SortByRate(tables.customsBills);
}

void SettlementPeriodTotals::AccumulateRow(const Row& row, const VatCode& code) {
    if (row.registerType == 'A') AddCustomsBill(row, code);
    if (cashBasis && row.cashBasisMark) cashBasis_.Add(row.taxable, row.tax);
    const double rate = code.found ? code.rate : 0;
    switch (groupType_) {
    case 'A':
        if (row.splitPayment) splitPaymentVat += row.tax;
        if (rate == 0) {
            groupZeroPurchases_.Add(row.taxable, row.tax);
        } else if (code.deductible) {
            groupDeductible_.Add(row.taxable, row.tax);
            periodDeductiblePurchases.Add(row.taxable, row.tax);
            if (proRata && allActivities && row.settlementType >= '0' && row.settlementType <= '9')
                deductibleVatByActivity[static_cast<size_t>(row.settlementType - '0')] += row.tax;
        } else {
            groupNonDeductible_.Add(row.taxable, row.tax);
            periodNonDeductiblePurchases.Add(row.taxable, row.tax);
        }
        break;
    case 'V':
        if (rate == 0) {
            groupZeroSales_.Add(row.taxable, row.tax);
        } else {
            groupSales_.Add(row.taxable, row.tax);
            periodSales.Add(row.taxable, row.tax);
        }
        break;
    case 'C':
        if (code.found && code.codeType == '1') break;
        if (rate == 0) {
            groupZeroReceipts_ += row.taxable;
            zeroRateReceipts = true;
        } else {
            groupReceipts_.Add(row.taxable, row.tax);
            periodReceipts.Add(row.taxable, row.tax);
        }
        break;
    default:
        break;
    }
}

void SettlementPeriodTotals::FileCashBasisShare() {
    const VatCode& code = groupCode_;
    if (groupType_ == 'A') {
        if (!code.excluded) passiveOperations -= cashBasis_.taxable;
        if (code.rate != 0) {
            if (code.deductible)
                SettlementRateTables::AddAtRate(tables.cashBasisPurchases, code.rate, cashBasis_.taxable, cashBasis_.tax);
            cashBasis_ = Pair();
            return;
        }
    } else {
        if (!code.excluded) activeOperations -= cashBasis_.taxable;
        if (code.rate != 0) {
            SettlementRateTables::AddAtRate(tables.cashBasisSales, code.rate, cashBasis_.taxable, cashBasis_.tax);
            cashBasis_ = Pair();
            return;
        }
    }
    SettlementRateTables::AddNonTaxable(tables.cashBasisNonTaxable, std::string(1, groupType_), code.code,
                                        code.description, cashBasis_.taxable);
    cashBasis_ = Pair();
}

void SettlementPeriodTotals::FileGroup() {
    const VatCode& code = groupCode_;
    const std::string type(1, groupType_ == 'C' ? 'V' : groupType_);
    if (groupType_ == 'A' || groupType_ == 'V' || groupType_ == 'C') {
        if (!code.found) {
            if (!definitivePrint)
                SettlementRateTables::AddNonTaxable(tables.nonTaxable, type, code.code, unknownCodeText, 0);
        } else {
            double filedTaxable = 0;
            if (groupType_ == 'A') {
                if (code.rate == 0) {
                    filedTaxable = groupZeroPurchases_.taxable;
                    SettlementRateTables::AddNonTaxable(tables.nonTaxable, "A", code.code, code.description, filedTaxable);
                } else if (code.deductible) {
                    filedTaxable = groupDeductible_.taxable;
                    SettlementRateTables::AddAtRate(tables.deductiblePurchases, code.rate, filedTaxable, groupDeductible_.tax, code.code);
                } else {
                    filedTaxable = groupNonDeductible_.taxable;
                    SettlementRateTables::AddAtRate(tables.nonDeductiblePurchases, code.rate, filedTaxable, groupNonDeductible_.tax, code.code);
                }
                if (!code.excluded) passiveOperations += filedTaxable;
            } else if (groupType_ == 'V') {
                if (code.rate == 0) {
                    filedTaxable = groupZeroSales_.taxable;
                    SettlementRateTables::AddNonTaxable(tables.nonTaxable, "V", code.code, code.description, filedTaxable);
                } else {
                    filedTaxable = groupSales_.taxable;
                    SettlementRateTables::AddAtRate(tables.sales, code.rate, filedTaxable, groupSales_.tax, code.code);
                }
                if (!code.excluded) activeOperations += filedTaxable;
            } else if (code.codeType != '1') {
                if (code.rate == 0) {
                    filedTaxable = groupZeroReceipts_;
                    SettlementRateTables::AddNonTaxable(tables.nonTaxable, "V", code.code, code.description, filedTaxable);
                } else {
                    filedTaxable = groupReceipts_.taxable;
                    SettlementRateTables::AddAtRate(tables.receipts, code.rate, filedTaxable, groupReceipts_.tax, code.code);
                }
                if (!code.excluded) activeOperations += filedTaxable;
            }
            if (cashBasis && cashBasis_.taxable != 0 && (groupType_ == 'A' || groupType_ == 'V')) FileCashBasisShare();
        }
    }
    groupDeductible_ = groupNonDeductible_ = groupSales_ = groupReceipts_ = Pair();
    groupZeroPurchases_ = groupZeroSales_ = Pair();
    groupZeroReceipts_ = 0;
    cashBasis_ = Pair();
}

void SettlementPeriodTotals::MergeApportionedReceipts(const VatCode& code, double rate, double taxable, double tax) {
    if (!code.found || !code.excluded) activeOperations += taxable;
    SettlementRateTables::AddAtRate(tables.receipts, rate, taxable, tax);
    periodReceipts.Add(taxable, tax);
}
