#include "QVObjMOVCOCreditLimit.h"

#include "accounting/QVObjMOVCO.h"
#include "admin/QVAppendFile.h"
#include "admin/QVFile.h"
#include "framework/FolderServices.h"
#include "warehouse/QVObjTABIVA.h"
#include "admin/QVCurrency.h"
#include "appstate/ApplicationState.h"
#include "coretables/QVObjESC.h"
#include "tables/QVObjTASALSOT.h"
#include "db/CompanyModeSettings.h"
#include "db/QVDbase.h"
#include "db/QVReportDataset.h"
#include "db/TransactionScope.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"
#include "vat/QVObjCFVEN.h"
#include "vat/QVObjCLIFO.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <numeric>

namespace {
// The company switches of the four components.
constexpr long OrderedSwitch = 10075;
constexpr long ShippedSwitch = 10076;
constexpr long BalanceSwitch = 10077;
constexpr long OpenItemsSwitch = 10078;

bool SwitchOn(long code) { return ApplicationState::Current().CompanyOptions().Flag(code); }

// Width of a printed amount and the text of a customer without a credit limit.
constexpr int AmountWidth = 19;
const char* const UnlimitedText = "illimitato";
constexpr int LineWidth = 132;

// A part of a print key, without its trailing blanks.
std::string KeyPart(const char* key, int offset, int length) {
    std::string part;
    if (key && std::strlen(key) > static_cast<size_t>(offset)) part.assign(key + offset, strnlen(key + offset, length));
    while (!part.empty() && part.back() == ' ') part.pop_back();
    return part;
}

// The rows that make up the ordered total: with the open-order method the order rows not yet
// fulfilled, otherwise every order row and every other row that refers to an order and reduces it.
void AddOrderCondition(SqlCondition& condition, bool openOrderMethod) {
    if (openOrderMethod) {
        condition.AddText("MOVIMAG.TIPO='DC' AND MOVIMAG.EVASION_SN='N' AND (MOVIMAG.TIPOEFFET='O' OR "
                          "MOVIMAG.TIPOEFFET='T')  AND (MOVIMAG.OMAGGIO_SN='N' OR (MOVIMAG.OMAGGIO_SN='O' AND "
                          "MOVIMAG.IVAOMAGGI='S')) ");
    } else {
        condition.AddText("MOVIMAG.TIPO='DC' AND (MOVIMAG.OMAGGIO_SN='N' OR (MOVIMAG.OMAGGIO_SN='O' AND "
                          "MOVIMAG.IVAOMAGGI='S')) AND ");
        condition.AddText("(MOVIMAG.TIPOEFFET='O' OR MOVIMAG.TIPOEFFET='T' OR ");
        condition.AddText("((MOVIMAG.TIPOEFFET='G' OR MOVIMAG.TIPOEFFET='B' OR MOVIMAG.TIPOEFFET='A' OR ");
        condition.AddText("MOVIMAG.TIPOEFFET='F') AND MOVIMAG.NUMERORIF IS NOT NULL  AND MOVIMAG.NUMERORIF>'       ' "
                          "AND (MOVIMAG.ORDCLI='-' OR MOVIMAG.ORDFORN='-'))) ");
    }
    condition.AddText("AND MOVIMAG.NUMERO=TESDOCUM.NUMERO ");
}

// Delivered or invoiced-later rows of documents not yet invoiced.
void AddShippedCondition(SqlCondition& condition) {
    condition.AddText(" MOVIMAG.TIPO='DC' AND (MOVIMAG.OMAGGIO_SN='N' OR (MOVIMAG.OMAGGIO_SN='O' AND "
                      "MOVIMAG.IVAOMAGGI='S')) AND TESDOCUM.FATTURATA='N' AND ");
    condition.AddText("(MOVIMAG.TIPOEFFET='B' OR MOVIMAG.TIPOEFFET='G') AND ");
    condition.AddText("((MOVIMAG.C_F='C' AND TESDOCUM.DAFATTU_SN='S') OR ");
    condition.AddText("(MOVIMAG.C_F='F' AND TIPODOCU.CICLOPASSN='S')) AND ");
    condition.AddText("TESDOCUM.TIPOPROTOC=TIPODOCU.CODICE AND MOVIMAG.NUMERO=TESDOCUM.NUMERO ");
}

std::string Trimmed(const char* text) {
    std::string value = text ? text : "";
    while (!value.empty() && value.back() == ' ') value.pop_back();
    return value;
}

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
    } else if (kind_ == 1) {
        SetTableName("MOVIMAG", false);
        Column(0, "CLI_FOR", CLI_FOR);
        Column(0, "TIPOEFFET", TIPOEFFET);
        Column(0, "C_F", C_F);
        Column(0, "CODIVA", CODIVA);
        Column(0, "OMAGGIO_SN", OMAGGIO_SN);
        Column(0, "QUANTITA", QUANTITA);
        Column(0, "EVASO", EVASO);
        Column(0, "EPRNETTO", EPRNETTO);
        Column(0, "PRNETTO", PRNETTO);
        Column(0, "ORDCLI", ORDCLI);
        Column(0, "ORDFORN", ORDFORN);
        Column(0, "NUMERO", NUMERO);
        Column(0, "IVAOMAGGI", IVAOMAGGI);
    } else if (kind_ == 3) {
        SetTableName("CFVEN", false);
        Column(0, "CODCF", CODCF);
        Column(0, "FIDO", FIDO);
        Column(0, "EFIDO", EFIDO);
        Column(0, "IMPMORD", IMPMORD);
        Column(0, "IMPMSPED", IMPMSPED);
        Column(0, "EIMPMORD", EIMPMORD);
        Column(0, "EIMPMSPED", EIMPMSPED);
        Column(0, "TIPO", TIPO);
        SetTableName("CLIFO", false);
        Column(1, "RAGIONESOC", RAGIONESOC);
        char year[16];
        std::snprintf(year, sizeof year, "%04d", ApplicationState::Current().Year());
        bills_ = std::make_unique<QVObjMOVCO>(connection, year, ApplicationState::Current().Today().c_str(), "",
                                              false, false);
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
    CODCF[0] = TIPO[0] = RAGIONESOC[0] = '\0';
    for (char* text : {CLI_FOR, TIPOEFFET, C_F, CODIVA, OMAGGIO_SN, ORDCLI, ORDFORN, NUMERO, IVAOMAGGI, DESTINATAR,
                       FATTURATA, NUMEPROTOC, TIPOPROTOC, DATAPROTOC, NUMEDOCUME, DATADOCUME, CICLOPASSN})
        text[0] = '\0';
    QUANTITA = EVASO = EPRNETTO = PRNETTO = 0;
    rangeOrderedEuro_ = rangeShippedEuro_ = 0;
    FIDO = EFIDO = IMPMORD = IMPMSPED = EIMPMORD = EIMPMSPED = 0;
    exposure_ = residual_ = openBills_ = 0;
    componentCount_ = firstLineColumns_ = 0;
    excludeUnlimited_ = true;
    printState_ = CustomerLineState;
    pending_ = Pending{};
    customerData_->ClearRecord();
    years_->ClearRecord();
    customers_->ClearRecord();
    if (bills_) bills_->ClearRecord();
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

void QVObjMOVCOCreditLimit::SetPrintAccountKind(const char* kind) {
    printAccountKind_[0] = (kind && kind[0] == 'F') ? 'F' : 'C';
}

bool QVObjMOVCOCreditLimit::FindByCode(const char*) {
    if (kind_ != 3) return false;
    return Select("1=1", false);
}

bool QVObjMOVCOCreditLimit::BrowseRange(const char* from, const char* to, int n) {
    billsSelected_ = false;
    if (kind_ != 3 || n != 0) return false;
    const std::string codeFrom = KeyPart(from, 0, 10), codeTo = KeyPart(to, 0, 10);
    const std::string zoneFrom = KeyPart(from, 10, 2), zoneTo = KeyPart(to, 10, 2);
    // The name comes from the registry row of the same kind: a customer and a supplier of one code
    // are two different accounts.
    SqlCondition condition(" CFVEN.TIPO='%s' AND CFVEN.CODCF=CLIFO.CODICE AND CLIFO.TIPO=CFVEN.TIPO ",
                           printAccountKind_);
    condition.AddIfGiven("AND CFVEN.CODCF>='%s' ", codeFrom.c_str());
    condition.AddIfGiven("AND CFVEN.CODCF<='%s' ", codeTo.c_str());
    condition.AddIfGiven("AND CFVEN.ZONA>='%s' ", zoneFrom.c_str());
    condition.AddIfGiven("AND CFVEN.ZONA<='%s' ", zoneTo.c_str());
    condition.AddText(" ORDER BY CFVEN.CODCF ");
    if (!SelectWhere(condition, false)) return false;
    if (SwitchOn(OpenItemsSwitch) && printAccountKind_[0] == 'C')
        billsSelected_ = bills_->BrowseRange(codeFrom.c_str(), codeTo.c_str(), 131);
    return true;
}

QVObjMOVCOCreditLimit::PrintFigures QVObjMOVCOCreditLimit::PrintAmounts() const {
    if (euroAmounts_) return {EFIDO, balanceEuro_, EIMPMORD, EIMPMSPED, openBills_};
    return {FIDO, balanceNational_, IMPMORD, IMPMSPED, openBills_};
}

// The bill selection runs in step with the customers: smaller accounts are skipped, the bills of
// this one are added.
void QVObjMOVCOCreditLimit::AddOpenBillsOfRow() {
    if (!billsSelected_) return;
    while (!bills_->IsEOF() && !IsBlank(bills_->SOTTOCONTO) && std::strcmp(bills_->SOTTOCONTO, CODCF) <= 0) {
        if (std::strcmp(bills_->SOTTOCONTO, CODCF) == 0) {
            double amount = euroAmounts_ ? bills_->EIMPORTO : bills_->IMPORTO;
            exposure_ += amount;
            openBills_ += amount;
        }
        if (!bills_->Fetch()) break;
    }
}

void QVObjMOVCOCreditLimit::ComputeRowExposure() {
    exposure_ = residual_ = openBills_ = 0;
    componentCount_ = firstLineColumns_ = 0;
    balanceNational_ = balanceEuro_ = 0;
    if (SwitchOn(OrderedSwitch)) {
        exposure_ += euroAmounts_ ? EIMPMORD : IMPMORD;
        ++componentCount_;
    }
    if (SwitchOn(ShippedSwitch)) {
        exposure_ += euroAmounts_ ? EIMPMSPED : IMPMSPED;
        ++componentCount_;
    }
    if (SwitchOn(OpenItemsSwitch)) {
        AddOpenBillsOfRow();
        ++componentCount_;
    }
    if (SwitchOn(BalanceSwitch)) {
        SetAccountKind(TIPO);
        GetAccountBalance(CODCF);
        exposure_ += euroAmounts_ ? balanceEuro_ : balanceNational_;
        ++componentCount_;
    }
    residual_ = PrintAmounts().limit - exposure_;
}

bool QVObjMOVCOCreditLimit::IsRowPrinted(int printKind) const {
    if (printKind == 1) return residual_ < 0 && std::fabs(PrintAmounts().limit) >= (euroAmounts_ ? 0.005 : 0.5);
    return !excludeUnlimited_ || FIDO != 0;
}

bool QVObjMOVCOCreditLimit::ShowsUnlimited(int printKind) const {
    return printKind == 0 && !excludeUnlimited_ && FIDO == 0;
}

void QVObjMOVCOCreditLimit::FormatPrintAmount(double value, char* out) const {
    char amount[AmountWidth + 1];
    FormatAmount(value, AmountWidth, euroAmounts_ ? 2 : NationalDecimals, amount);
    std::snprintf(out, AmountWidth + 2, "%20.20s", amount);
}

void QVObjMOVCOCreditLimit::PrepareCreditReport() {
    if (!PrepareReport(1610, "Stampa Dati Fido Clienti")) return;
    QVReportDataset* dataset = GetReportDataset();
    for (const char* name : {"FidoResiduo", "SaldoContabile", "EffettiEsitati", "OccupazioneFido"})
        dataset->AddColumn(name, 1, 2);
    dataset->AddColumn("FidoAssegnatoStringa", 0, 20);
    dataset->AddColumn("FidoResiduoStringa", 0, 20);
}

void QVObjMOVCOCreditLimit::WriteCreditReportRow(int printKind) {
    if (!GraphicalReports || !GetReportDataset()) return;
    ReportRow();
    QVReportDataset* dataset = GetReportDataset();
    dataset->SetDouble("SaldoContabile", SwitchOn(BalanceSwitch) ? balanceEuro_ : 0);
    dataset->SetDouble("EffettiEsitati", SwitchOn(OpenItemsSwitch) ? openBills_ : 0);
    dataset->SetDouble("OccupazioneFido", exposure_);
    dataset->SetDouble("FidoResiduo", FIDO == 0 ? 0 : residual_);
    char limit[AmountWidth + 2], residual[AmountWidth + 2];
    FormatPrintAmount(PrintAmounts().limit, limit);
    FormatPrintAmount(residual_, residual);
    const bool unlimited = ShowsUnlimited(printKind);
    dataset->SetString("FidoAssegnatoStringa", unlimited ? UnlimitedText : limit);
    dataset->SetString("FidoResiduoStringa", unlimited ? UnlimitedText : residual);
}

// The amounts of the print in column order: balance, ordered, shipped, open bills, exposure; a
// component whose switch is off has no column.
namespace {
struct PrintColumn {
    long onSwitch;  // 0: always shown
    bool alwaysFirstLine;
};
constexpr PrintColumn PrintColumns[] = {
    {BalanceSwitch, true}, {OrderedSwitch, true}, {ShippedSwitch, false}, {OpenItemsSwitch, false}, {0, false}};
}

bool QVObjMOVCOCreditLimit::FormatCustomerLine(char* line, int printKind) {
    for (;;) {
        if (IsEOF()) return true;
        PrepareCreditReport();
        ComputeRowExposure();
        if (IsRowPrinted(printKind)) break;
        exposure_ = openBills_ = 0;
        if (!Fetch()) return true;
    }
    WriteCreditReportRow(printKind);
    const PrintFigures figures = PrintAmounts();
    const double values[] = {figures.balance, figures.ordered, figures.shipped, openBills_, exposure_};
    char part[64];
    std::snprintf(part, sizeof part, "%10.10s %50.50s", CODCF, RAGIONESOC);
    std::string out = part;
    char amount[AmountWidth + 2];
    FormatPrintAmount(figures.limit, amount);
    std::snprintf(part, sizeof part, "%21.21s", ShowsUnlimited(printKind) ? UnlimitedText : amount);
    out += part;
    int printed = 0;
    firstLineColumns_ = 0;
    for (const PrintColumn& column : PrintColumns) {
        ++firstLineColumns_;
        const size_t index = &column - PrintColumns;
        if (column.onSwitch && !SwitchOn(column.onSwitch)) continue;
        if (!column.alwaysFirstLine && printed >= 2) {
            --firstLineColumns_;
            break;
        }
        FormatPrintAmount(values[index], amount);
        out += amount;
        ++printed;
    }
    std::snprintf(line, LineWidth + 1, "%-132.132s", out.c_str());
    printState_ = ContinuationState;
    return false;
}

bool QVObjMOVCOCreditLimit::FormatContinuationLine(char* line, int printKind) {
    const double values[] = {0, 0, PrintAmounts().shipped, openBills_, exposure_};
    const int indent = (4 - componentCount_) * 20;
    char part[160];
    std::snprintf(part, sizeof part, "%41.41s %*.*s", " ", indent, indent, " ");
    std::string out = part;
    char amount[AmountWidth + 2];
    for (size_t index = firstLineColumns_; index < std::size(PrintColumns); ++index) {
        const PrintColumn& column = PrintColumns[index];
        if (column.onSwitch && !SwitchOn(column.onSwitch)) continue;
        FormatPrintAmount(values[index], amount);
        out += amount;
    }
    FormatPrintAmount(residual_, amount);
    std::snprintf(part, sizeof part, "%20.20s", ShowsUnlimited(printKind) ? UnlimitedText : amount);
    out += part;
    std::snprintf(line, LineWidth + 1, "%-132.132s", out.c_str());
    printState_ = CustomerLineState;
    return true;
}

bool QVObjMOVCOCreditLimit::FormatPrintLine(char* line, int printKind) {
    line[0] = '\0';
    if (printKind == 3) return FormatLogLine(line);
    if (printKind < 0 || printKind > 1 || kind_ != 3) return true;
    if (printState_ == ContinuationState) return FormatContinuationLine(line, printKind);
    return FormatCustomerLine(line, printKind);
}

// ---- Document rows and the recomputation of the customers' totals ----

std::string QVObjMOVCOCreditLimit::RecomputeLogPath() {
    char folder[4096];
    if (!GetUserDataFolder(folder, sizeof folder)) return {};
    return std::string(folder) + "IlLog.txt";
}

void QVObjMOVCOCreditLimit::AddDocumentTable(bool allColumns) {
    SetTableName("TESDOCUM", false);
    Column(1, "DESTINATAR", DESTINATAR);
    Column(1, "FATTURATA", FATTURATA);
    if (!allColumns) return;
    Column(1, "NUMEPROTOC", NUMEPROTOC);
    Column(1, "TIPOPROTOC", TIPOPROTOC);
    Column(1, "DATAPROTOC", DATAPROTOC);
    Column(1, "NUMEDOCUME", NUMEDOCUME);
    Column(1, "DATADOCUME", DATADOCUME);
}

void QVObjMOVCOCreditLimit::AddDocumentTypeTable(bool withColumn) {
    SetTableName("TIPODOCU", false);
    if (withColumn) Column(2, "CICLOPASSN", CICLOPASSN);
}

const char* QVObjMOVCOCreditLimit::RowCustomer() const { return recipientOption_ ? DESTINATAR : CLI_FOR; }

void QVObjMOVCOCreditLimit::AddRowOrder(SqlCondition& condition) const {
    condition.AddText(recipientOption_ ? "ORDER BY TESDOCUM.DESTINATAR, MOVIMAG.TIPOEFFET, MOVIMAG.CODIVA"
                                       : "ORDER BY MOVIMAG.CLI_FOR, MOVIMAG.TIPOEFFET, MOVIMAG.CODIVA");
}

bool QVObjMOVCOCreditLimit::SelectOpenOrderRows(const char* code) {
    AddDocumentTable(true);
    SqlCondition condition;
    AddOrderCondition(condition, openOrderMethod_);
    condition.AddIfGiven(recipientOption_ ? "AND TESDOCUM.DESTINATAR='%s' " : "AND MOVIMAG.CLI_FOR='%s' ", code);
    AddRowOrder(condition);
    return SelectWhere(condition, false);
}

bool QVObjMOVCOCreditLimit::SelectShippedRows(const char* code) {
    AddDocumentTable(true);
    AddDocumentTypeTable(true);
    SqlCondition condition;
    AddShippedCondition(condition);
    condition.AddIfGiven(recipientOption_ ? "AND TESDOCUM.DESTINATAR='%s' " : "AND MOVIMAG.CLI_FOR='%s' ", code);
    AddRowOrder(condition);
    return SelectWhere(condition, false);
}

void QVObjMOVCOCreditLimit::AddRowRanges(SqlCondition& condition, const char* numberColumn, const char* numberFrom,
                                         const char* numberTo, const char* customerFrom,
                                         const char* customerTo) const {
    const std::string from = std::string("AND ") + numberColumn + ">='%s' ";
    const std::string to = std::string("AND ") + numberColumn + "<='%s' ";
    condition.AddIfGiven(from.c_str(), numberFrom);
    condition.AddIfGiven(to.c_str(), numberTo);
    const char* customerColumn = recipientOption_ ? "TESDOCUM.DESTINATAR" : "MOVIMAG.CLI_FOR";
    condition.AddIfGiven((std::string("AND ") + customerColumn + ">='%s' ").c_str(), customerFrom);
    condition.AddIfGiven((std::string("AND ") + customerColumn + "<='%s' ").c_str(), customerTo);
    // A customer and a supplier may share a code: their rows are summed apart.
    condition.AddText(recipientOption_ ? "ORDER BY TESDOCUM.DESTINATAR, MOVIMAG.C_F, MOVIMAG.TIPOEFFET, MOVIMAG.CODIVA"
                                       : "ORDER BY MOVIMAG.CLI_FOR, MOVIMAG.C_F, MOVIMAG.TIPOEFFET, MOVIMAG.CODIVA");
}

// Every VAT code of the common tables with its rate as a whole number; there is no limit.
void QVObjMOVCOCreditLimit::LoadVatRates() {
    vatRates_.clear();
    QVObjTABIVA vat(CommonConnection ? CommonConnection : GetConnection());
    if (!vat.Select("1=1", false)) return;
    while (!vat.IsEOF()) {
        vatRates_.emplace_back(Trimmed(vat.CODICE), static_cast<int>(vat.PERCENTIVA));
        if (!vat.Fetch()) break;
    }
}

int QVObjMOVCOCreditLimit::RowVatRate(bool& missing) const {
    const std::string code = Trimmed(CODIVA);
    for (const auto& [known, rate] : vatRates_)
        if (known == code) return rate;
    missing = true;
    return 0;
}

// A row is worth its net amount and VAT, a gift row its VAT alone. An order row counts, under the
// open-order method, only for the quantity not yet fulfilled.
QVObjMOVCOCreditLimit::Totals QVObjMOVCOCreditLimit::RowValue(bool shipped, int rate) const {
    double quantity = QUANTITA;
    if (!shipped && openOrderMethod_) quantity = QUANTITA - std::min(EVASO, QUANTITA);
    const double euroBase = quantity * EPRNETTO;
    const double nationalBase = quantity * PRNETTO;
    Totals value{ComputeVat(nationalBase, rate, 0), ComputeVat(euroBase, rate, 1)};
    if (OMAGGIO_SN[0] == 'N') {
        value.euro += QVCurrency::Round(euroBase, 2);
        value.national += QVCurrency::Round(nationalBase, NationalDecimals);
    }
    return value;
}

double QVObjMOVCOCreditLimit::RowSign(bool shipped) const {
    if (shipped) {
        const char expected = C_F[0] == 'C' ? 'G' : 'B';
        return TIPOEFFET[0] == expected ? 1 : -1;
    }
    auto sign = [](char flag) { return flag == '+' ? 1.0 : flag == '-' ? -1.0 : 0.0; };
    return sign(ORDCLI[0]) + sign(ORDFORN[0]);
}

// Sums the selected rows by account (kind and code) and writes each account's totals. False when a
// row's VAT code is unknown (logged once each time the rows change to it, valued at rate 0).
bool QVObjMOVCOCreditLimit::SumRows(bool shipped, bool numberRange) {
    bool result = true;
    if (IsEOF()) return result;
    std::string kind, code, vatCode;
    bool first = true;
    int rate = 0;
    Totals totals;
    do {
        if (first || vatCode != CODIVA) {
            vatCode = CODIVA;
            bool missing = false;
            rate = RowVatRate(missing);
            if (missing) {
                char text[64];
                std::snprintf(text, sizeof text, "Codice Iva %s Inesistente", CODIVA);
                QVAppendFile(RecomputeLogPath().c_str(), true).WriteLine(text);
                result = false;
            }
        }
        if (!first && (kind != C_F || code != RowCustomer())) {
            WriteCustomerTotals(kind, code, totals, shipped, numberRange);
            totals = Totals{};
        }
        first = false;
        kind = C_F;
        code = RowCustomer();
        const Totals value = RowValue(shipped, rate);
        const double sign = RowSign(shipped);
        totals.national += sign * value.national;
        totals.euro += sign * value.euro;
    } while (Fetch() && !IsEOF());
    WriteCustomerTotals(kind, code, totals, shipped, numberRange);
    return result;
}

void QVObjMOVCOCreditLimit::WriteCustomerTotals(const std::string& kind, const std::string& code,
                                                const Totals& totals, bool shipped, bool numberRange) {
    if (numberRange) {
        (shipped ? rangeShippedEuro_ : rangeOrderedEuro_) = QVCurrency::Round(totals.euro, 2);
        return;
    }
    double national = QVCurrency::Round(totals.national, NationalDecimals);
    double euro = QVCurrency::Round(totals.euro, 2);
    SqlCondition statement;
    if (dualCurrency_) {
        if (national == 0 || euro == 0) national = euro = 0;
        statement.Add(shipped ? "UPDATE CFVEN SET IMPMSPED=%f, EIMPMSPED=%f " : "UPDATE CFVEN SET IMPMORD=%f, EIMPMORD=%f ",
                      national, euro);
    } else {
        statement.Add(shipped ? "UPDATE CFVEN SET IMPMSPED=%f " : "UPDATE CFVEN SET IMPMORD=%f ", national);
    }
    statement.Add("WHERE CODCF='%s' AND TIPO='%s'", customers_->FormatCodeKey(code.c_str()), kind.c_str());
    if (statement.Overflowed()) return;
    TransactionScope scope(GetConnection());
    if (GetConnection()->ExecuteDirect(statement.Text()))
        scope.Commit();
    else
        scope.Rollback();
}

bool QVObjMOVCOCreditLimit::RecomputeCustomerTotals(const char* numberFrom, const char* numberTo,
                                                    const char* customerFrom, const char* customerTo) {
    const std::string log = RecomputeLogPath();
    if (!log.empty()) {
        std::error_code ignored;
        std::filesystem::remove(log, ignored);
    }
    const bool numberRange = !IsBlank(numberFrom) && !IsBlank(numberTo);
    rangeOrderedEuro_ = rangeShippedEuro_ = 0;
    LoadVatRates();
    bool result = true;

    AddDocumentTable(false);
    SqlCondition orders;
    AddOrderCondition(orders, openOrderMethod_);
    AddRowRanges(orders, "MOVIMAG.NUMERO", numberFrom, numberTo, customerFrom, customerTo);
    if (SelectWhere(orders, false)) result = SumRows(false, numberRange) && result;

    AddDocumentTypeTable(false);
    SqlCondition shipments;
    AddShippedCondition(shipments);
    AddRowRanges(shipments, "TESDOCUM.NUMERO", numberFrom, numberTo, customerFrom, customerTo);
    if (SelectWhere(shipments, false)) result = SumRows(true, numberRange) && result;
    return result;
}

bool QVObjMOVCOCreditLimit::RebuildCustomerTotals(const char* customerFrom, const char* customerTo) {
    SqlCondition statement(dualCurrency_ ? "UPDATE CFVEN SET IMPMORD=0, EIMPMORD=0, IMPMSPED=0, EIMPMSPED=0 "
                                         : "UPDATE CFVEN SET IMPMORD=0, IMPMSPED=0 ");
    statement.AddText("WHERE TIPO IN ('C','F')");
    statement.AddIfGiven(" AND CODCF>='%s'", customerFrom);
    statement.AddIfGiven(" AND CODCF<='%s'", customerTo);
    if (statement.Overflowed()) return false;
    {
        TransactionScope scope(GetConnection());
        if (!GetConnection()->ExecuteDirect(statement.Text())) {
            scope.Rollback();
            return false;
        }
        if (!scope.Commit()) return false;
    }
    return RecomputeCustomerTotals("", "", customerFrom, customerTo);
}

// The log of the last recomputation, one line a call; print state 0 opens it.
bool QVObjMOVCOCreditLimit::FormatLogLine(char* line) {
    if (printState_ == 0) {
        const std::string path = RecomputeLogPath();
        std::error_code missing;
        logReader_.reset();
        if (!path.empty() && std::filesystem::exists(path, missing)) logReader_ = std::make_unique<QVFile>(path.c_str());
        if (PrepareReport(1600, "Ricalcolo Fido")) GetReportDataset()->AddColumn("AliquotaIva", 0, 4);
        printState_ = 1;
    }
    char text[QVFile::LineSize];
    if (!logReader_ || logReader_->ReadLine(text) < 0) {
        logReader_.reset();
        SetEndOfData(true);
        return true;
    }
    std::snprintf(line, LineWidth + 1, "%-132.132s", text);
    if (GraphicalReports && GetReportDataset()) {
        ReportRow();
        char vatCode[5] = "";
        if (std::strlen(text) > 11) std::snprintf(vatCode, sizeof vatCode, "%.4s", text + 11);
        GetReportDataset()->SetString("AliquotaIva", vatCode);
    }
    return false;
}
