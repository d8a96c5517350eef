#include "QVObjREGIVA.h"

#include "QVObjPIACON.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"

#include <cstdio>

namespace {
constexpr int ComputedText = 0;
}

QVObjREGIVA::QVObjREGIVA(QVDbase* connection, bool numericAccounts, int accountWidth)
    : CodeTableRecord(connection, ObjectId),
      accounts_(std::make_unique<QVObjPIACON>(connection, numericAccounts, accountWidth, "A", false)) {
    SetTableName("REGIVA", true);
    Column(0, "CODICE", CODICE);
    Column(0, "DESCRIZ", DESCRIZ);
    Column(0, "TIPO", TIPO);
    Column(0, "CODSOTIVA", CODSOTIVA);
    Column(0, "NUMFAT", NUMFAT);
    Column(0, "NUMNDC", NUMNDC);
    Column(0, "NUMNDD", NUMNDD);
    Column(0, "DATAULTST", DATAULTST);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "TIPO_LIQ", TIPO_LIQ);
    Column(0, "SPEXML_SN", SPEXML_SN, "S");
    RecordText({"CODICE", "DESCRIZ", "TIPO", "CODSOTIVA", "NUMFAT", "NUMNDC", "NUMNDD", "STATO", "UTENTE", "ULT_AGG",
                "TIPO_LIQ"});
    BrowseKeys(9800, {{DescriptionMask}, {"XX"}});
    CodeAndDescription("CODICE", CODICE, "DESCRIZ", DESCRIZ);
    Indexes({{"CREGIVA", "CREATE INDEX CREGIVA ON REGIVA (CODICE)", &UniqueIndexes},
             {"DREGIVA", "CREATE INDEX DREGIVA ON REGIVA (DESCRIZ)"}});
    ClearRecord();
}

QVObjREGIVA::~QVObjREGIVA() = default;

void QVObjREGIVA::ClearRecord() {
    accounts_->ClearRecord();
    ClearColumns();
}

bool QVObjREGIVA::BrowseRange(const char* from, const char* to, int key) {
    const char* low = from ? from : "";
    if (key == 0 || key == 1)
        return SelectWhere(SqlCondition("CODICE>='%s' AND CODICE<='%s' ORDER BY CODICE", low, to ? to : ""), false);
    if (key == 2) return SelectWhere(SqlCondition("TIPO='%s' ORDER BY CODICE", low), false);
    return false;
}

bool QVObjREGIVA::FormatPrintLine(char* buffer, int printKind) {
    if (printKind != 0 && printKind != 1) return true;
    QVReportDataset* dataset = GraphicalReports ? GetReportDataset() : nullptr;
    if (dataset) {
        dataset->SetFillMode(false, false);
        dataset->SetReportId(745);
        dataset->SetTitle("Registri IVA");
        dataset->DefineColumns(this);
        dataset->AddColumn("DescrizioneSottoconto", ComputedText, 50);
    }
    if (!accounts_->FindByCode(CODSOTIVA)) accounts_->ClearRecord();
    std::sprintf(buffer, "%1.1s  %1.1s    %2.2s %40.40s  %10.10s %50.50s  %2.2s  %2.2s  %2.2s   %1.1s", STATO, TIPO, CODICE,
                 DESCRIZ, CODSOTIVA, accounts_->DESCRIZION, NUMFAT, NUMNDC, NUMNDD, TIPO_LIQ);
    if (dataset) {
        dataset->NewRow(0);
        dataset->WriteRecord(this);
        if (accounts_->DESCRIZION[0]) dataset->SetString("DescrizioneSottoconto", accounts_->DESCRIZION);
    }
    return true;
}
