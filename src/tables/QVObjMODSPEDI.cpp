#include "QVObjMODSPEDI.h"

#include "db/MessageCatalogue.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"

#include <cstdio>
#include <cstdlib>

QVObjMODSPEDI::QVObjMODSPEDI(QVDbase* connection) : CodeTableRecord(connection, ObjectId) {
    SetTableName("MODSPEDI", true);
    Column(0, "CODICE", CODICE);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "TRASPORTO", TRASPORTO);
    Column(0, "TIPOCAMION", TIPOCAMION, " ");
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    RecordText({"CODICE", "DESCRIZION", "TRASPORTO", "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(9200, {{"XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"}, {"XXX"}});
    CodeAndDescription("CODICE", CODICE, "DESCRIZION", DESCRIZION);
    Indexes({{"CMODSPED", "CREATE INDEX CMODSPED ON MODSPEDI (CODICE)", &UniqueCodeIndexes},
             {"DMODSPED", "CREATE INDEX DMODSPED ON MODSPEDI (DESCRIZION)"}});
    ClearRecord();
}

bool QVObjMODSPEDI::FormatBrowseLine(char* buffer, int key) {
    if (key != 0 && key != 1) return false;
    std::snprintf(buffer, 80, "%s %40.40s", CODICE, DESCRIZION);
    std::snprintf(buffer + 80, 80, "%s", CODICE);
    return true;
}

const char* QVObjMODSPEDI::TransportText(const char* code) {
    long mode = std::strtol(code, nullptr, 10);
    if (mode >= 1 && mode <= 5) return GetMessageText(static_cast<unsigned short>(8108 + mode));
    if (mode >= 7 && mode <= 9) return GetMessageText(static_cast<unsigned short>(8107 + mode));
    return "";
}

bool QVObjMODSPEDI::FormatPrintLine(char* buffer, int printKind) {
    if (printKind != 0 && printKind != 1) return true;
    const char* text = TransportText(TRASPORTO);
    bool graphical = PrepareReport(737, "Tabella Modalit\xe0 di Spedizione");
    if (graphical) GetReportDataset()->AddColumn("ModoTrasportoStampa", /*text*/ 0, 50);
    std::sprintf(buffer, "  %1.1s       %3.3s    %60.60s %2.2s %s", STATO, CODICE, DESCRIZION, TRASPORTO, text);
    if (graphical) {
        ReportRow();
        GetReportDataset()->SetString("ModoTrasportoStampa", text);
    }
    return true;
}
