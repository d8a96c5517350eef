#include "SettlementPostings.h"

#include "SettledRowKeys.h"

#include "admin/QVCurrency.h"
#include "admin/QVObjDITTE.h"
#include "db/TransactionScope.h"
#include "einvoice/QVObjCOMLQIVA.h"
#include "vat/QVObjDATILIQ.h"

#include <cmath>
#include <cstdio>
#include <memory>

namespace {
void Copy(char* target, size_t size, const std::string& text) {
    std::snprintf(target, size, "%s", text.c_str());
}
template <size_t N>
void Copy(char (&target)[N], const std::string& text) {
    Copy(target, N, text);
}
}  // namespace

SettlementPostings::SettlementPostings(QVDbase* company, QVDbase* common, const SettlementAmounts& amounts,
                                       const QVCurrency& currency)
    : company_(company), common_(common ? common : company), amounts_(amounts), currency_(currency) {}

bool SettlementPostings::LastPeriod(const Request& request) const {
    return request.period == (request.monthlyPayer ? 12 : 4);
}

bool SettlementPostings::WriteCredit(double value, double& national, double& euro) const {
    value = amounts_.Exact(value);
    if (!amounts_.DualCurrency()) {
        national = value;
        return true;
    }
    // Without the fixing rate a credit cannot be written in the other currency: nothing is posted.
    if (currency_.BaseRate() <= 0) return false;
    if (amounts_.EuroAmounts()) {
        euro = value;
        national = currency_.FromBase(value, 0) + 0.0;
    } else {
        national = value;
        euro = currency_.ToBase(value, 2) + 0.0;
    }
    return true;
}

void SettlementPostings::ClearCredit(double& national, double& euro) const {
    national = 0;
    if (amounts_.DualCurrency()) euro = 0;
}

void SettlementPostings::ApplyPreviousYearCredit(const Request& request, QVObjDITTE& company) const {
    if (request.previousYearCredit <= 0) return;
    const double left = amounts_.Exact(request.previousYearCreditBalance - request.previousYearCredit);
    company.ECREDIVAAP = left < 0 ? 0 : left;
}

bool SettlementPostings::PostCompanyCredit(const Request& request, QVObjDITTE& company) const {
    const bool all = request.activity == ' ' || request.activity == '\0';
    const int digit = request.activity >= '0' && request.activity <= '9' ? request.activity - '0' : -1;
    if (!all && digit < 0) return true;
    if (request.carryFlag) {
        const double value = amounts_.Exact(request.carryAmount);
        if (!all) return WriteCredit(value, company.CRED_IVA_N[digit], company.ECRED_IV[digit]);
        if (!LastPeriod(request)) {
            if (!WriteCredit(value, company.CRED_IVA, company.ECRED_IVA)) return false;
            ApplyPreviousYearCredit(request, company);
            return true;
        }
        company.CRED_IVA = 0;
        company.ECRED_IVA = 0;
        double nextYear = value + request.previousYearCreditBalance;
        if (request.previousYearCredit > 0) nextYear -= request.previousYearCredit;
        nextYear = amounts_.Exact(nextYear);
        company.ECREDIVAAP = nextYear < 0 ? 0 : nextYear;
        return true;
    }
    if (!all) {
        ClearCredit(company.CRED_IVA_N[digit], company.ECRED_IV[digit]);
        return true;
    }
    ClearCredit(company.CRED_IVA, company.ECRED_IVA);
    ApplyPreviousYearCredit(request, company);
    return true;
}

bool SettlementPostings::PostSettlementData(const Request& request) const {
    QVObjDATILIQ data(company_, request.monthlyPayer);
    char key[16];
    std::snprintf(key, sizeof key, "%4.4s%02d", request.year.c_str(), request.period % 100);
    const bool found = data.FindByCode(key);
    if (!found) {
        if (data.GetErrorCode() != 0) return false;
        data.ClearRecord();
        Copy(data.ANNOIVA, request.year);
        std::snprintf(data.MESE_TRIM, sizeof data.MESE_TRIM, "%02d", request.period % 100);
        Copy(data.TIPOIMM, "L");
    }
    data.IVA_CALC = amounts_.Exact(request.balanceToPay);
    data.CRED_UTIL = amounts_.Exact(request.offsetCredit + request.refundCredit);
    data.ACCONTO = LastPeriod(request) && request.advance != 0 ? request.advance : 0;
    Copy(data.UTENTE, request.user);
    Copy(data.ULT_AGG, request.today);
    Copy(data.DTULTSTA, request.periodTo);
    return found ? data.Update(false) : data.Append(false);
}

bool SettlementPostings::WantsCommunication(const Request& request) const {
    const bool all = request.activity == ' ' || request.activity == '\0';
    if (!all) return false;
    if (request.hadVatRows)
        return request.registrationDateLimit.find_first_not_of(' ') == std::string::npos && !request.roundToWholeUnits;
    return request.communicationAlways || request.balanceToPay < 0;
}

bool SettlementPostings::PostCommunication(const Request& request) const {
    QVObjCOMLQIVA row(company_);
    row.monthly = request.monthlyPayer;
    const int period = request.period % 100;
    if (!request.monthlyPayer && period == 4 && !row.DeletePeriod(request.year.c_str(), 4, 0)) return false;
    char key[16];
    const int quarter = !request.monthlyPayer && period == 4 && request.quarterlyByOption ? 5 : period;
    if (request.monthlyPayer)
        std::snprintf(key, sizeof key, "%4.4s%02d", request.year.c_str(), period);
    else
        std::snprintf(key, sizeof key, "%4.4s%1d", request.year.c_str(), quarter % 10);
    const bool found = row.FindByCode(key);
    if (!found) {
        if (row.GetErrorCode() != 0) return false;
        row.ClearRecord();
    }
    Copy(row.ANNOIVA, request.year);
    if (request.monthlyPayer) {
        std::snprintf(row.MESE, sizeof row.MESE, "%02d", period);
        row.TRIMESTRE[0] = '\0';
        std::snprintf(row.PERIODO, sizeof row.PERIODO, "%1d", (period + 2) / 3 % 10);
    } else {
        row.MESE[0] = '\0';
        std::snprintf(row.TRIMESTRE, sizeof row.TRIMESTRE, "%1d", quarter % 10);
        std::snprintf(row.PERIODO, sizeof row.PERIODO, "%1d", period % 10);
    }
    row.EVENTECCEZ[0] = '\0';
    row.TOTOPATT = request.noOperationTotals ? 0 : request.activeOperations;
    row.TOTOPPAS = request.noOperationTotals ? 0 : request.passiveOperations;
    row.IVAESIGIB = request.hadVatRows ? request.outputVat : 0;
    row.IVADETRAT = request.hadVatRows ? request.deductibleVat : 0;
    row.DEBPRINF25 = request.smallDebtCarried > 0 ? request.smallDebtCarried : 0;
    row.CREDPREC = request.smallDebtCarried > 0 ? 0 : request.previousCredit;
    row.CRANNOPREC = request.previousYearCredit;
    row.CREDIMPOS = request.taxCredits;
    row.INTIVATRIM = request.hadVatRows && !request.monthlyPayer && request.quarterlyByOption ? request.interest : 0;
    row.ACCONTO = request.advance;
    Copy(row.FILETEL_SN, "N");
    row.VARIVAPREC = request.previousPeriodVariations;
    row.IVAPERPREC = request.previousPeriodVat;
    row.CREDARIMB = request.refundCredit;
    row.CREDACOMP = request.offsetCredit;
    row.IVA_CALC = amounts_.Exact(request.balanceToPay);
    Copy(row.TIPOIMM, "D");
    Copy(row.STATO, "S");
    Copy(row.UTENTE, request.user);
    Copy(row.ULT_AGG, request.today);
    return found ? row.Update(false) : row.Append(false);
}

SettlementPostings::Outcome SettlementPostings::Post(const Request& request, SettledRowKeys* rows) {
    Outcome outcome;
    const bool all = request.activity == ' ' || request.activity == '\0';
    QVObjDITTE company(common_);
    // The company data and the company record: two transactions when they live on two connections.
    TransactionScope companyData(company_);
    std::unique_ptr<TransactionScope> companyRecord;
    if (common_ != company_) companyRecord = std::make_unique<TransactionScope>(common_);

    auto fail = [&](int first) {
        if (companyRecord) companyRecord->Rollback();
        companyData.Rollback();
        outcome.messages[0] = first;
        outcome.messages[1] = first + 1;
        outcome.messages[2] = first + 2;
        return outcome;
    };

    const bool companyFound = company.FindByCode(request.companyCode.c_str());
    if (!companyFound) {
        if (request.hadVatRows || company.GetErrorCode() != 0)
            return fail(company.GetErrorCode() != 0 ? NothingPostedMessage : CompanyMissingMessage);
    }
    const bool creditChanges = request.hadVatRows || (all && request.previousYearCredit != 0);
    if (companyFound && creditChanges) {
        Request credit = request;
        if (!request.hadVatRows) {
            // A period without rows: the balance itself is the credit (or clears it).
            credit.carryFlag = request.balanceToPay < 0;
            credit.carryAmount = -request.balanceToPay;
        }
        if (!PostCompanyCredit(credit, company) || !company.Update(false)) return fail(NothingPostedMessage);
    }
    const bool markRows = request.hadVatRows || std::abs(request.activeOperations) > 0.005 ||
                          std::abs(request.passiveOperations) > 0.005;
    if (markRows && rows && !rows->Mark(company_, false)) return fail(NothingPostedMessage);
    if (all && !PostSettlementData(request)) return fail(NothingPostedMessage);
    if (WantsCommunication(request) && !PostCommunication(request)) return fail(NothingPostedMessage);

    if (!companyData.Commit()) return fail(NothingPostedMessage);
    if (companyRecord && !companyRecord->Commit()) {
        // The company data are in; only the credit on the company record is missing.
        outcome.messages[0] = NothingPostedMessage + 3;
        outcome.messages[1] = NothingPostedMessage + 4;
        return outcome;
    }
    outcome.posted = true;
    return outcome;
}
