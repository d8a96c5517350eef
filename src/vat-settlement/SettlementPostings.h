#pragma once
#include "SettlementAmounts.h"

#include <string>

class QVCurrency;
class QVDbase;
class QVObjDITTE;
class SettledRowKeys;

// The postings that make a definitive settlement final: the credit carried on the company record
// (by currency and settlement activity) and the previous year's credit still to use, the settled
// marks on the VAT rows the print counted, the period's settlement data and the row of the periodic
// settlement communication. Everything is written or nothing: any failure rolls every posting back.
class SettlementPostings {
public:
    // Catalogue numbers of the outcome.
    static constexpr int CompanyMissingMessage = 17749;  // and 17750, 17751
    static constexpr int NothingPostedMessage = 24295;   // and 24296, 24297

    struct Request {
        std::string companyCode;
        std::string year;  // YYYY
        int period = 0;    // month or quarter
        std::string periodTo;  // YYYYMMDD
        std::string registrationDateLimit;  // blank for none
        char activity = ' ';  // settlement activity digit, blank for all
        bool monthlyPayer = true;
        bool quarterlyByOption = false;
        bool roundToWholeUnits = false;
        bool hadVatRows = true;
        // The balance carried to the next period: a credit positive, a small debt negative.
        bool carryFlag = false;
        double carryAmount = 0;
        double previousCredit = 0;
        double previousYearCredit = 0;         // used in this period
        double previousYearCreditBalance = 0;  // stored before this period
        double smallDebtCarried = 0;
        double advance = 0;
        double previousPeriodVariations = 0;
        double previousPeriodVat = 0;
        double taxCredits = 0;
        double refundCredit = 0;
        double offsetCredit = 0;
        double activeOperations = 0;
        double passiveOperations = 0;
        // The settlement's balance: positive to pay, negative a credit.
        double balanceToPay = 0;
        double outputVat = 0;
        double deductibleVat = 0;
        double interest = 0;
        // Company options: the communication row also for a period without rows that closes with
        // an amount to pay; no totals of operations in the communication.
        bool communicationAlways = false;
        bool noOperationTotals = false;
        std::string user;
        std::string today;  // YYYYMMDD
    };

    struct Outcome {
        bool posted = false;
        int messages[3] = {0, 0, 0};
    };

    // company: connection of DATILIQ, COMLQIVA and MOVIVA; common: connection of DITTE (may be the
    // same). rows: the keys the print counted (null when the period had none).
    SettlementPostings(QVDbase* company, QVDbase* common, const SettlementAmounts& amounts, const QVCurrency& currency);

    Outcome Post(const Request& request, SettledRowKeys* rows);

    bool LastPeriod(const Request& request) const;

private:
    bool PostCompanyCredit(const Request& request, QVObjDITTE& company) const;
    bool WriteCredit(double value, double& national, double& euro) const;
    void ClearCredit(double& national, double& euro) const;
    void ApplyPreviousYearCredit(const Request& request, QVObjDITTE& company) const;
    bool PostSettlementData(const Request& request) const;
    bool PostCommunication(const Request& request) const;
    bool WantsCommunication(const Request& request) const;

    QVDbase* company_;
    QVDbase* common_;
    SettlementAmounts amounts_;
    const QVCurrency& currency_;
};
