#include "QVObjMOVCOCreditLimit.h"

#include "admin/QVCurrency.h"
#include "appstate/ApplicationState.h"
#include "coretables/QVObjESC.h"
#include "tables/QVObjTASALSOT.h"
#include "db/CompanyModeSettings.h"
#include "db/RecordSettings.h"
#include "vat/QVObjCFVEN.h"
#include "vat/QVObjCLIFO.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>

namespace {
// The company switches of the four components.
constexpr long OrderedSwitch = 10075;
constexpr long ShippedSwitch = 10076;
constexpr long BalanceSwitch = 10077;
constexpr long OpenItemsSwitch = 10078;

bool SwitchOn(long code) { return ApplicationState::Current().CompanyOptions().Flag(code); }

double SumRounded(const std::vector<double>& cells) {
    return std::accumulate(cells.begin(), cells.end(), 0.0,
                           [](double sum, double cell) { return sum + QVCurrency::Round(cell, 2); });
}
}

QVObjMOVCOCreditLimit::QVObjMOVCOCreditLimit(QVDbase* connection, int kind, bool openOrderMethod, bool numericCodes,
                                             int codeWidth)
    : QVTableRecord(connection, ObjectId), kind_(kind), openOrderMethod_(openOrderMethod),
      dualCurrency_(DualCurrencyMode), euroMode_(EuroCompany),
      customerData_(std::make_unique<QVObjCFVEN>(connection)),
      years_(std::make_unique<QVObjESC>(connection)),
      customers_(std::make_unique<QVObjCLIFO>(connection, "C", numericCodes, codeWidth, false)) {
    if (kind_ == 0 || kind_ == 4) {
        SetTableName("MOVCO", false);
        Column(0, "SOTTOCONTO", SOTTOCONTO);
        Column(0, "ATT_PASSIV", ATT_PASSIV);
        Column(0, "SOSPESO_SN", SOSPESO_SN);
        Column(0, "SCADENZ_SN", SCADENZ_SN);
        Column(0, "DATAMATURA", DATAMATURA);
        Column(0, "DATASCAD", DATASCAD);
        Column(0, "IMPORTO", IMPORTO);
        Column(0, "EIMPORTO", EIMPORTO);
    }
    customerData_->SetType(accountKind_);
    ClearRecord();
}

QVObjMOVCOCreditLimit::~QVObjMOVCOCreditLimit() = default;

void QVObjMOVCOCreditLimit::ClearRecord() {
    openItemsNational_ = openItemsEuro_ = balanceNational_ = balanceEuro_ = 0;
    orderedNational_ = orderedEuro_ = shippedNational_ = shippedEuro_ = 0;
    std::snprintf(year_, sizeof year_, "%04d", ApplicationState::Current().Year());
    SOTTOCONTO[0] = ATT_PASSIV[0] = SOSPESO_SN[0] = SCADENZ_SN[0] = DATAMATURA[0] = DATASCAD[0] = '\0';
    IMPORTO = EIMPORTO = 0;
    pending_ = Pending{};
    customerData_->ClearRecord();
    years_->ClearRecord();
    customers_->ClearRecord();
}

void QVObjMOVCOCreditLimit::SetAccountKind(const char* kind) {
    accountKind_[0] = (kind && kind[0] == 'F') ? 'F' : 'C';
    customerData_->SetType(accountKind_);
}

bool QVObjMOVCOCreditLimit::FindCustomerData(const char* key) {
    if (customerData_->FindByCode(key)) return true;
    ClearCustomerData(false);
    return false;
}

// Clearing the record also clears the kind its look-ups use, unless it is kept.
void QVObjMOVCOCreditLimit::ClearCustomerData(bool keepKind) {
    char kind[2] = {customerData_->GetType()[0], '\0'};
    customerData_->SetType(" ");
    customerData_->ClearRecord();
    customerData_->SetType(keepKind ? kind : " ");
}

bool QVObjMOVCOCreditLimit::GetExposure(const char* code, double& national, double& euro) {
    national = euro = 0;
    if (SwitchOn(OpenItemsSwitch)) SumOpenItems(code);
    if (SwitchOn(BalanceSwitch)) GetAccountBalance(code);
    if (!FindCustomerData(customers_->FormatCodeKey(code))) return false;
    if (SwitchOn(OrderedSwitch)) {
        orderedNational_ = customerData_->IMPMORD;
        orderedEuro_ = customerData_->EIMPMORD;
    }
    if (SwitchOn(ShippedSwitch)) {
        shippedNational_ = customerData_->IMPMSPED;
        shippedEuro_ = customerData_->EIMPMSPED;
    }
    national = openItemsNational_ + balanceNational_ + orderedNational_ + shippedNational_;
    euro = balanceEuro_ + orderedEuro_ + shippedEuro_ + openItemsEuro_;
    return true;
}

bool QVObjMOVCOCreditLimit::GetResidualCredit(const char* code, double& national, double& euro) {
    national = euro = 0;
    if (!FindCustomerData(customers_->FormatCodeKey(code))) return false;
    double limitNational = customerData_->FIDO;
    double limitEuro = customerData_->EFIDO;
    double exposureNational = 0;
    double exposureEuro = 0;
    if (!GetExposure(code, exposureNational, exposureEuro)) return false;
    national = limitNational - exposureNational;
    euro = limitEuro - exposureEuro;
    return true;
}

bool QVObjMOVCOCreditLimit::GetCreditLimit(const char* code, double& national, double& euro) {
    national = euro = 0;
    if (!customerData_->FindByCode(customers_->FormatCodeKey(code))) {
        ClearCustomerData(true);
        return false;
    }
    if (customerData_->FIDO == 0) {
        national = euro = Unlimited;
    } else {
        national = customerData_->FIDO;
        euro = customerData_->EFIDO;
    }
    return true;
}

bool QVObjMOVCOCreditLimit::SumOpenItems(const char* code) {
    openItemsNational_ = openItemsEuro_ = 0;
    if (kind_ != 0 && kind_ != 4) return false;
    const char* today = ApplicationState::Current().Today().c_str();
    SqlCondition condition("SOTTOCONTO='%s' AND", customers_->FormatCodeKey(code));
    condition.Add(" SCADENZ_SN='S' AND ATT_PASSIV='A' AND SOSPESO_SN='N' AND");
    condition.Add(" ((DATASCAD<='%s' AND DATAMATURA>'%s' AND DATAMATURA IS NOT NULL) OR DATASCAD>'%s')", today, today,
                  today);
    condition.Add(" ORDER BY SOTTOCONTO ");
    if (!SelectWhere(condition, false) || IsEOF()) return false;
    do {
        openItemsNational_ += IMPORTO;
        openItemsEuro_ += EIMPORTO;
    } while (Fetch() && !IsEOF());
    return true;
}

void QVObjMOVCOCreditLimit::AddYearBalance(const char* year, const char* key) {
    // A plain selection of the account's rows: the lookup never creates a missing balance row.
    QVObjTASALSOT balances(GetConnection(), year);
    if (!balances.BrowseRange(key, "", 2)) return;
    for (bool more = !balances.IsEOF(); more; more = balances.Fetch() && !balances.IsEOF()) {
        if (std::strcmp(balances.ESERCIZIO, balances.GetYear()) != 0) continue;
        double sign = accountKind_[0] == 'C' ? 1 : -1;
        balanceEuro_ += QVCurrency::Round(sign * (balances.EDARE - balances.EAVERE), 2);
        balanceNational_ += sign * (balances.DARE - balances.AVERE);
        return;
    }
}

bool QVObjMOVCOCreditLimit::GetAccountBalance(const char* code) {
    balanceNational_ = balanceEuro_ = 0;
    const char* key = customers_->FormatCodeKey(code);
    bool yearFound = years_->FindByCode(year_);
    AddYearBalance(year_, key);
    if (!(yearFound && years_->QVF[2][0] == 'S')) {
        char previous[16];
        std::snprintf(previous, sizeof previous, "%4i", std::atoi(year_) - 1);
        AddYearBalance(previous, key);
    }
    return true;
}

bool QVObjMOVCOCreditLimit::AddOpenAmounts(const char* code, double orderedNational, double shippedNational,
                                           double orderedEuro, double shippedEuro) {
    if (!FindCustomerData(customers_->FormatCodeKey(code))) return false;
    customerData_->Lock();
    if (customerData_->GetErrorCode() != QVObject::ErrNone || customerData_->IsEOF()) {
        customerData_->Unlock();
        return false;
    }
    QVObjCFVEN& row = *customerData_;
    if (orderedNational != 0) {
        row.IMPMORD += QVCurrency::Round(orderedNational, NationalDecimals);
        if (dualCurrency_) row.EIMPMORD += QVCurrency::Round(orderedEuro, 2);
    }
    if (shippedNational != 0) {
        row.IMPMSPED += QVCurrency::Round(shippedNational, NationalDecimals);
        if (dualCurrency_) row.EIMPMSPED += QVCurrency::Round(shippedEuro, 2);
    }
    if (dualCurrency_) {
        if (row.IMPMORD == 0) row.EIMPMORD = 0;
        if (row.IMPMSPED == 0) row.EIMPMSPED = 0;
        if (row.EIMPMORD == 0) row.IMPMORD = 0;
        if (row.EIMPMSPED == 0) row.IMPMSPED = 0;
    }
    bool updated = customerData_->Update(false);
    customerData_->Unlock();
    return updated;
}

bool QVObjMOVCOCreditLimit::AddPendingAmounts(double orderedNational, double shippedNational, double orderedEuro,
                                              double shippedEuro) {
    if (orderedNational != 0) pending_.orderedNational.push_back(orderedNational);
    if (shippedNational != 0) pending_.shippedNational.push_back(shippedNational);
    if (orderedEuro != 0) pending_.orderedEuro.push_back(orderedEuro);
    if (shippedEuro != 0) pending_.shippedEuro.push_back(shippedEuro);
    return true;
}

bool QVObjMOVCOCreditLimit::AddOrderedAmounts(const char* code) {
    double national = SumRounded(pending_.orderedNational);
    double euro = SumRounded(pending_.orderedEuro);
    pending_.orderedNational.clear();
    pending_.orderedEuro.clear();
    return AddOpenAmounts(code, national, 0, euro, 0);
}

bool QVObjMOVCOCreditLimit::AddShippedAmounts(const char* code) {
    double national = SumRounded(pending_.shippedNational);
    double euro = SumRounded(pending_.shippedEuro);
    pending_.shippedNational.clear();
    pending_.shippedEuro.clear();
    return AddOpenAmounts(code, 0, national, 0, euro);
}

double QVObjMOVCOCreditLimit::ComputeVat(double amount, int rate, int kind) const {
    if (euroMode_) return QVCurrency(true).PercentOf(amount, rate, kind, -1);
    return std::floor(rate * amount / 100 + 0.9999);
}
