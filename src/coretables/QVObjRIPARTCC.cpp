#include "QVObjRIPARTCC.h"

#include "QVObjCENTRCOS.h"
#include "QVObjPIACON.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"

#include <cstdio>
#include <cstring>

namespace {
constexpr int ComputedText = 0;
const char* const NoCaptions[QVObjCENTRCOS::MaxLevels] = {};
}  // namespace

QVObjRIPARTCC::QVObjRIPARTCC(QVDbase* connection, bool numericAccounts, int accountWidth)
    : QVTableRecord(connection, ObjectId),
      centres_(std::make_unique<QVObjCENTRCOS>(connection, numericAccounts, accountWidth, 0, NoCaptions)),
      accounts_(std::make_unique<QVObjPIACON>(connection, numericAccounts, accountWidth, "", false)) {
    SetTableName("RIPARTCC", true);
    Column(0, "COD_CC", COD_CC);
    Column(0, "COD_CCTARG", COD_CCTARG);
    Column(0, "SOTTOCONTO", SOTTOCONTO);
    Column(0, "PERC_RIP", PERC_RIP);
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    RecordText({"COD_CC", "COD_CCTARG", "SOTTOCONTO", "PERC_RIP", "UTENTE", "ULT_AGG"});
    BrowseKeys(19600, {{"XXXXXX"}});
    Indexes({{"CRIPARTC", "CREATE INDEX CRIPARTC ON RIPARTCC (COD_CC,SOTTOCONTO)"}});
    ClearRecord();
}

QVObjRIPARTCC::~QVObjRIPARTCC() = default;

void QVObjRIPARTCC::ClearRecord() {
    centres_->ClearRecord();
    accounts_->ClearRecord();
    ClearColumns();
    centre_ = target_ = account_ = Cache{};
    printState_ = 0;
}

bool QVObjRIPARTCC::BrowseFrom(const char* value, int key) {
    if (key != 0 && key != 1) return false;
    printState_ = 0;
    SqlCondition condition("COD_CC>='%s'", value ? value : "");
    if (OrderByOn()) condition.AddText(" ORDER BY COD_CC");
    return SelectWhere(condition, false);
}

bool QVObjRIPARTCC::BrowseRange(const char* from, const char* to, int key) {
    if (key != 0 && key != 1) return false;
    printState_ = 0;
    SqlCondition condition("COD_CC>='%s' AND COD_CC<='%s'", from ? from : "", to ? to : "");
    if (OrderByOn()) condition.AddText(" ORDER BY COD_CC");
    return SelectWhere(condition, false);
}

bool QVObjRIPARTCC::FindByCode(const char* code) {
    return SelectWhere(SqlCondition("COD_CC='%s'", code ? code : ""), true);
}

bool QVObjRIPARTCC::DeleteByCentre(const char* code) {
    return ExecuteBuilt(SqlCondition("DELETE FROM RIPARTCC WHERE COD_CC='%s'", code ? code : ""));
}

const char* QVObjRIPARTCC::CentreDescription(Cache& cache, const char* code) {
    if (cache.held && std::strcmp(cache.code, code) == 0) return cache.description;
    std::snprintf(cache.code, sizeof cache.code, "%s", code);
    cache.held = true;
    cache.description[0] = '\0';
    if (centres_->FindByCode(code)) std::snprintf(cache.description, sizeof cache.description, "%s", centres_->DESCRIZION);
    return cache.description;
}

const char* QVObjRIPARTCC::AccountDescription(const char* code) {
    if (account_.held && std::strcmp(account_.code, code) == 0) return accounts_->DESCRIZION;
    std::snprintf(account_.code, sizeof account_.code, "%s", code);
    account_.held = true;
    if (!accounts_->FindByCode(code)) accounts_->DESCRIZION[0] = '\0';
    return accounts_->DESCRIZION;
}

void QVObjRIPARTCC::SetUpReport() {
    QVReportDataset* dataset = GetReportDataset();
    dataset->SetFillMode(false, false);
    dataset->SetReportId(747);
    dataset->SetTitle("Ripartizione Centri di Costo");
    dataset->DefineColumns(this);
    dataset->AddColumn("DescrizioneSottocontoAssociato", ComputedText, 50);
    dataset->AddColumn("DescrizioneCentroDiCostoDaRipartire", ComputedText, 40);
    dataset->AddColumn("DescrizioneCentroDiCostoRipartito", ComputedText, 40);
}

bool QVObjRIPARTCC::FormatPrintLine(char* buffer, int printKind) {
    if (printKind != 0 && printKind != 1) return true;
    QVReportDataset* dataset = GraphicalReports ? GetReportDataset() : nullptr;
    switch (printState_) {
    case 0: {
        if (dataset) SetUpReport();
        const char* centre = CentreDescription(centre_, COD_CC);
        int length = std::sprintf(buffer, "%6.6s %40.40s", COD_CC, centre);
        const char* account = AccountDescription(SOTTOCONTO);
        std::sprintf(buffer + length, " %10.10s %50.50s", SOTTOCONTO, account);
        if (dataset) {
            dataset->NewRow(0);
            dataset->WriteRecord(this);
            dataset->SetString("DescrizioneSottocontoAssociato", account);
            dataset->SetString("DescrizioneCentroDiCostoDaRipartire", centre);
        }
        printState_ = 1;
        return false;
    }
    case 1: {
        const char* target = CentreDescription(target_, COD_CCTARG);
        std::sprintf(buffer, "%6.6s %40.40s %6.2f", COD_CCTARG, target, PERC_RIP);
        if (dataset) dataset->SetString("DescrizioneCentroDiCostoRipartito", target);
        printState_ = 2;
        return false;
    }
    default:
        buffer[0] = '\0';
        printState_ = 0;
        return true;
    }
}
