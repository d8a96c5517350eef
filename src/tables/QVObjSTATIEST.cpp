#include "QVObjSTATIEST.h"

#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "vat/QVObjTABVALUT.h"

#include <cstdio>

QVObjSTATIEST::QVObjSTATIEST(QVDbase* connection)
    : CodeTableRecord(connection, ObjectId), currencies_(std::make_unique<QVObjTABVALUT>(connection)) {
    SetTableName("STATIEST", true);
    Column(0, "CODICE", CODICE);
    Column(0, "DENOMINAZI", DENOMINAZI);
    Column(0, "VALUTA", VALUTA);
    Column(0, "NAZIONALIT", NAZIONALIT);
    Column(0, "STATOINTRA", STATOINTRA);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "STATOCEE", STATOCEE, "N");
    Column(0, "CODISO", CODISO);
    Column(0, "CODISON", CODISON);
    RecordText({"CODICE", "DENOMINAZI", "VALUTA", "NAZIONALIT", "STATOINTRA", "STATO", "UTENTE", "ULT_AGG", "STATOCEE"});
    BrowseKeys(10100, {{"XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", 10101}, {"###"}});
    CodeAndDescription("CODICE", CODICE, "DENOMINAZI", DENOMINAZI);
    Indexes({{"CSTATIES", "CREATE INDEX CSTATIES ON STATIEST (CODICE)", &UniqueCodeIndexes},
             {"DSTATIES", "CREATE INDEX DSTATIES ON STATIEST (DENOMINAZI)"}});
    ClearRecord();
}

QVObjSTATIEST::~QVObjSTATIEST() = default;

void QVObjSTATIEST::ClearRecord() {
    ClearColumns();
    if (currencies_) currencies_->ClearRecord();
}

bool QVObjSTATIEST::FormatPrintLine(char* buffer, int printKind) {
    if (printKind != 0 && printKind != 1) return true;
    QVReportDataset* dataset = GraphicalReports ? GetReportDataset() : nullptr;
    // The columns of the country and then of its currency, declared once a print.
    if (dataset && dataset->IsSetupPending()) {
        PrepareReport(757, "Stampa Stati Esteri");
        dataset->DefineColumns(currencies_.get());
        dataset->SetSetupPending(false);
    }
    buffer[0] = '\0';
    if (!currencies_->FindByCode(VALUTA)) currencies_->ClearRecord();
    std::sprintf(buffer, "  %1.1s      %3.3s   %50.50s  %10.10s   %3.3s %20.20s      %2.2s", STATO, CODICE, DENOMINAZI, NAZIONALIT,
                 VALUTA, currencies_->DESCRIZION, STATOINTRA);
    if (dataset) {
        ReportRow();
        dataset->WriteRecord(currencies_.get());
    }
    return true;
}
