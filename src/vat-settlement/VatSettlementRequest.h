#pragma once
#include <array>
#include <string>

// What the periodic settlement window hands to the settlement summary: the period, the payer's
// kind, the options and the amounts the user gave. A plain record, filled by its creator.
struct VatSettlementRequest {
    std::string periodFrom;  // YYYYMMDD, day 01 of the first month
    std::string periodTo;    // YYYYMMDD, day 31 of the last month
    int periodNumber = 0;    // month 1 to 12, or quarter 1 to 4
    std::string year;        // YYYY
    bool monthlyPayer = true;
    bool annualSettlement = false;
    bool byRegistrationDate = false;
    bool cashBasis = false;
    bool quarterlyByOption = false;
    bool plafondSection = false;
    bool listCashBasisDocuments = false;
    std::string registrationDateLimit;  // YYYYMMDD or blank
    bool roundToWholeUnits = false;
    bool euroAmounts = false;  // dual currency: amounts in euro
    char activity = ' ';       // a settlement activity digit, blank for all
    double advance = 0;
    double previousPeriodVariations = 0;
    double previousPeriodVat = 0;
    double previousYearCredit = 0;
    double taxCredits = 0;
    double refundCredit = 0;
    double offsetCredit = 0;
    std::array<std::string, 5> noteLines;
    double interestRate = 0;
    double annualBalance = 0;
};
