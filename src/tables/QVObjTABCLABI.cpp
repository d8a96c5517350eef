#include "QVObjTABCLABI.h"

#include "db/MessageCatalogue.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"

#include <cstdio>
#include <cstring>

QVObjTABCLABI::QVObjTABCLABI(QVDbase* connection) : CodeTableRecord(connection, ObjectId) {
    SetTableName("TABCLABI", true);
    Column(0, "CODICE", CODICE);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "TIPO", TIPO);
    Column(0, "SEZOPPOST", SEZOPPOST);
    Column(0, "PRECARI_SN", PRECARI_SN, "N");
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "FONDO_SN", FONDO_SN, "N");
    RecordText({"CODICE", "DESCRIZION", "TIPO", "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(10500, {{DescriptionMask}, {"XXXXXXXXXX"}});
    CodeAndDescription("CODICE", CODICE, "DESCRIZION", DESCRIZION);
    Indexes({{"CTABCLAB", "CREATE INDEX CTABCLAB ON TABCLABI (CODICE)"},
             {"DTABCLAB", "CREATE INDEX DTABCLAB ON TABCLABI (DESCRIZION)"}});
    ClearRecord();
}

bool QVObjTABCLABI::FormatBrowseLine(char* buffer, int key) {
    if (key != 0 && key != 1) return false;
    std::snprintf(buffer, 80, "%s %50.50s", CODICE, DESCRIZION);
    std::snprintf(buffer + 80, 80, "%s", CODICE);
    return true;
}

bool QVObjTABCLABI::FormatPrintLine(char* buffer, int printKind) {
    if (printKind != 0 && printKind != 1) return true;
    static const char Types[] = "APCROD";
    const char* found = TIPO[0] ? std::strchr(Types, TIPO[0]) : nullptr;
    char type[64] = "";
    if (found) std::snprintf(type, sizeof type, "%s", GetMessageText(static_cast<unsigned short>(10501 + (found - Types))));
    if (PrepareReport(725, "Classificazione Bilancio")) GetReportDataset()->AddColumn("TipoSottocontoBilancio", 0, 30);
    std::sprintf(buffer, "  %1.1s  %10.10s %75.75s %20.20s %10.10s %1.1s", STATO, CODICE, DESCRIZION, type, SEZOPPOST,
                 PRECARI_SN);
    ReportRow();
    if (GraphicalReports && GetReportDataset()) GetReportDataset()->SetString("TipoSottocontoBilancio", type);
    return true;
}
