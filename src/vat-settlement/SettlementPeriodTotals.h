#pragma once
#include "SettlementRateTables.h"

#include <array>
#include <string>

// The pass of a settlement over its VAT rows: each row is added to the totals of its group (register
// type and VAT code) and of the period, by the properties of its VAT code; at the end of a group the
// group's totals are filed into the rate tables and counted into the operations totals of the
// periodic communication. Customs bills and the cash-basis share of each group are kept apart.
class SettlementPeriodTotals {
public:
    // What the settlement needs of a VAT code; found false for a code the VAT-code table lacks.
    struct VatCode {
        bool found = false;
        std::string code;
        std::string description;
        double rate = 0;
        bool deductible = false;  // DETRAIBILE 'S'
        char codeType = ' ';      // TIPOCODICE
        bool excluded = false;    // COMLQPE_SN 'S': not counted in the operations totals
        bool annexed = false;     // ALLEGAT_SN 'S'
        char intraType = ' ';     // TIPOINTRA
        bool notForFinalConsumers = false;  // RIPCONSFIN 'S'
        bool notForVatSubjects = false;     // RIPSOGIVA 'S'
        bool reverseCharge = false;         // REV_CHARGE 'S'
    };
    struct Row {
        char registerType = ' ';
        double taxable = 0;
        double tax = 0;
        bool cashBasisMark = false;  // STAMPAT_SN 'M'
        bool splitPayment = false;   // SPLIAC_SN 'S'
        char settlementType = ' ';   // REGIVA.TIPO_LIQ
        bool customsBill = false;    // document type with BOL_DOG 'S'
    };
    struct Pair {
        double taxable = 0;
        double tax = 0;
        void Add(double t, double v) {
            taxable += t;
            tax += v;
        }
    };

    // Settings of the print.
    bool cashBasis = false;
    bool proRata = false;
    bool allActivities = true;  // no settlement-type filter
    bool definitivePrint = false;
    std::string unknownCodeText;  // the description of a VAT code missing from the table

    void Clear();
    // Opens the group of the row's register type and VAT code.
    void StartGroup(char registerType, const VatCode& code);
    void AccumulateRow(const Row& row, const VatCode& code);
    // Files the open group into the tables and clears its totals.
    void FileGroup();
    // Adds an apportioned share of receipts at its rate.
    void MergeApportionedReceipts(const VatCode& code, double rate, double taxable, double tax);

    SettlementRateTables tables;
    Pair periodDeductiblePurchases;
    Pair periodNonDeductiblePurchases;
    Pair periodSales;
    Pair periodReceipts;
    double splitPaymentVat = 0;
    std::array<double, 10> deductibleVatByActivity{};
    double activeOperations = 0;
    double passiveOperations = 0;
    bool zeroRateReceipts = false;

private:
    void AddCustomsBill(const Row& row, const VatCode& code);
    void FileCashBasisShare();

    char groupType_ = ' ';
    VatCode groupCode_;
    Pair groupDeductible_;
    Pair groupNonDeductible_;
    Pair groupSales_;
    Pair groupReceipts_;
    Pair groupZeroPurchases_;
    Pair groupZeroSales_;
    double groupZeroReceipts_ = 0;
    Pair cashBasis_;
};
