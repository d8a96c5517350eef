#include "QVObjSPMASTRI.h"

#include "QVObjTACONTI.h"
#include "db/MessageCatalogue.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "db/SqlCondition.h"

#include <cstdio>
#include <cstring>

QVObjSPMASTRI::QVObjSPMASTRI(QVDbase* connection, QVDbase* common) : CodeTableRecord(connection, ObjectId) {
    SetTableName("SPMASTRI", true);
    Column(0, "CODICE", CODICE);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "TIPO", TIPO, "N");
    Column(0, "MONETA_SN", MONETA_SN);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    RecordText({"CODICE", "DESCRIZION", "TIPO", "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(16000, {{"XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"}, {"999"}});
    CodeAndDescription("CODICE", CODICE, "DESCRIZION", DESCRIZION);
    Indexes({{"CSPMASTR", "CREATE INDEX CSPMASTR ON SPMASTRI (CODICE)", &UniqueIndexes},
             {"DSPMASTR", "CREATE INDEX DSPMASTR ON SPMASTRI (DESCRIZION)"}});
    ClearRecord();
    accounts_ = std::make_unique<QVObjTACONTI>(connection, common);
}

QVObjSPMASTRI::~QVObjSPMASTRI() = default;

bool QVObjSPMASTRI::BrowseFrom(const char* value, int key) {
    const char* column = KeyColumn(key);
    if (!column) return false;
    SqlCondition condition;
    if (CurrencyOnly[0] == 'S') condition.AddText("MONETA_SN='S' AND ");
    condition.Add("%s>='%s'", column, value ? value : "");
    AddOrderBy(condition, key);
    return SelectWhere(condition, false);
}

bool QVObjSPMASTRI::HasNoAccounts(const char* master) {
    const char* code = master ? master : "";
    SqlCondition condition("CODICE>='%3.3s.000' AND CODICE<='%3.3s.999'", code, code);
    if (condition.Overflowed()) return false;
    if (accounts_->Select(condition.Text(), true)) return false;
    return accounts_->GetErrorCode() == 0;
}

bool QVObjSPMASTRI::FormatPrintLine(char* buffer, int printKind) {
    if (printKind != 0 && printKind != 1) return true;
    static const char Types[] = "APCROD";
    const char* found = TIPO[0] != '\0' && TIPO[1] == '\0' ? std::strchr(Types, TIPO[0]) : nullptr;
    const char* type = GetMessageText(static_cast<unsigned short>(found ? 16001 + (found - Types) : 16007));
    std::sprintf(buffer, "  %1.1s     %3.3s  %40.40s  %-20.20s", STATO, CODICE, DESCRIZION, type);
    if (GraphicalReports) {
        QVReportDataset* dataset = GetReportDataset();
        dataset->SetFillMode(false, false);
        dataset->SetReportId(743);
        dataset->SetTitle("Mastri");
        dataset->DefineColumns(this);
        dataset->AddColumn("TipoCostiRicaviOrdine", /*text*/ 0, 20);
        dataset->NewRow(0);
        dataset->WriteRecord(this);
        dataset->SetString("TipoCostiRicaviOrdine", type);
    }
    return true;
}
