#include "QVObjTABIVA.h"

#include "db/MessageCatalogue.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {
// The text of a one-character code from its table of messages; empty for other codes.
struct CodeText {
    char code;
    int message;
};
std::string TextOf(const char* column, std::initializer_list<CodeText> texts) {
    for (const CodeText& text : texts)
        if (column[0] == text.code) return GetMessageText(static_cast<unsigned short>(text.message));
    return "";
}

const char* Flag(const char* column) { return column[0] == 'S' ? "S" : "N"; }
}

QVObjTABIVA::QVObjTABIVA(QVDbase* connection) : QVTableRecord(connection, ObjectId) {
    SetTableName("TABIVA", true);
    Column(0, "CODICE", CODICE);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "TIPOCODICE", TIPOCODICE);
    Column(0, "CODIVAVENT", CODIVAVENT);
    Column(0, "PERCENTIVA", PERCENTIVA);
    Column(0, "IMPCLIENTI", IMPCLIENTI, "0");
    Column(0, "IMPFORNITO", IMPFORNITO, "0");
    Column(0, "CLIENTI101", CLIENTI101, "N");
    Column(0, "FORNITO101", FORNITO101, "N");
    Column(0, "RIGAVENESE", RIGAVENESE);
    Column(0, "RIGAACQESE", RIGAACQESE);
    Column(0, "PLAFOND", PLAFOND, "N");
    Column(0, "AGRICOLO", AGRICOLO);
    Column(0, "AGENVIAGGI", AGENVIAGGI);
    Column(0, "CALRIMBANN", CALRIMBANN, "N");
    Column(0, "DETRAIBILE", DETRAIBILE, "S");
    Column(0, "ALLEGAT_SN", ALLEGAT_SN, "N");
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "INTRA_SN", INTRA_SN, "S");
    Column(0, "PERCDETRAZ", PERCDETRAZ);
    Column(0, "ALIQDETRAI", ALIQDETRAI);
    Column(0, "STESSOSOTT", STESSOSOTT, "S");
    Column(0, "BOLLO_SN", BOLLO_SN, "S");
    Column(0, "TIPOINTRA", TIPOINTRA, "N");
    Column(0, "EXPORTED", EXPORTED, "N");
    Column(0, "REV_CHARGE", REV_CHARGE, "N");
    Column(0, "RIPSOGIVA", RIPSOGIVA, "N");
    Column(0, "RIPCONSFIN", RIPCONSFIN, "N");
    Column(0, "BLACKLIST", BLACKLIST, "N");
    Column(0, "BENI_SN", BENI_SN, "N");
    Column(0, "SERVIZI_SN", SERVIZI_SN, "N");
    Column(0, "VARIAZIONE", VARIAZIONE, "N");
    Column(0, "IVACESS", IVACESS);
    Column(0, "IVAACQ", IVAACQ);
    Column(0, "NATURA", NATURA, "N1");
    Column(0, "COMLQPE_SN", COMLQPE_SN, "N");
    Column(0, "EXCXML_SN", EXCXML_SN, "N");
    Column(0, "CODIVAASSO", CODIVAASSO);
    Column(0, "NATURAEX", NATURAEX, "N1");
    Column(0, "TIPODATONB", TIPODATONB);
    Column(0, "INVCONT_SN", INVCONT_SN, "N");
    RecordText({"CODICE", "DESCRIZION", "TIPOCODICE", "CODIVAVENT", "PERCENTIVA", "IMPCLIENTI", "IMPFORNITO",
                "CLIENTI101", "FORNITO101", "RIGAVENESE", "RIGAACQESE", "PLAFOND", "AGRICOLO", "AGENVIAGGI",
                "CALRIMBANN", "DETRAIBILE", "ALLEGAT_SN", "STATO", "UTENTE", "ULT_AGG", "INTRA_SN", "PERCDETRAZ",
                "ALIQDETRAI", "STESSOSOTT", "BOLLO_SN", "TIPOINTRA"});
    BrowseKeys(11050, {{DescriptionMask}, {"XXXX"}});
    Indexes({{"CTABIVA", "CREATE INDEX CTABIVA ON TABIVA (CODICE)", &UniqueCodeIndexes},
             {"DTABIVA", "CREATE INDEX DTABIVA ON TABIVA (DESCRIZION)"}});
    ClearRecord();
}

void QVObjTABIVA::ClearRecord() {
    ClearColumns();
    printLine_ = 0;
}

bool QVObjTABIVA::BrowseFrom(const char* value, int key) {
    if (key == 0) return SelectWhere(SqlCondition("DESCRIZION>='%s' ORDER BY DESCRIZION", value ? value : ""), false);
    if (key == 1) return SelectWhere(SqlCondition("CODICE>='%s' ORDER BY CODICE", value ? value : ""), false);
    return false;
}

bool QVObjTABIVA::BrowseRange(const char* from, const char* to, int key) {
    SqlCondition condition;
    if (key == 0)
        condition.Add("DESCRIZION>='%s' AND DESCRIZION<='%s'", from ? from : "", to ? to : "");
    else if (key == 1)
        condition.Add("CODICE>='%s' AND CODICE<='%s'", from ? from : "", to ? to : "");
    else
        return false;
    if (OrderByOn()) condition.AddText(key == 0 ? " ORDER BY DESCRIZION" : " ORDER BY CODICE");
    return SelectWhere(condition, false);
}

bool QVObjTABIVA::FindByCode(const char* code) {
    return SelectWhere(SqlCondition("CODICE='%s'", code ? code : ""), true);
}

bool QVObjTABIVA::FormatBrowseLine(char* buffer, int key) {
    if (key != 0 && key != 1) return false;
    std::snprintf(buffer, 80, "%s %s", CODICE, DESCRIZION);
    std::snprintf(buffer + 80, 80, "%s", CODICE);
    return true;
}

// ---------------------------------------------------------------- "Tabella Aliquote IVA"

bool QVObjTABIVA::FormatPrintLine(char* buffer, int printKind) {
    if (printKind != 0 && printKind != 1) return true;
    switch (printLine_) {
    case 0:
        FirstLine(buffer);
        printLine_ = 1;
        return false;
    case 1:
        SecondLine(buffer);
        printLine_ = 2;
        return false;
    default:
        ThirdLine(buffer);
        printLine_ = 0;
        return true;
    }
}

void QVObjTABIVA::FirstLine(char* buffer) {
    int typeMessage = TIPOCODICE[0] >= '1' && TIPOCODICE[0] <= '5' ? 11051 + (TIPOCODICE[0] - '0') : 11051;
    std::string type = GetMessageText(static_cast<unsigned short>(typeMessage));
    std::sprintf(buffer, "  %1.1s      %4.4s   %50.50s %22.22s     %6.2f        %1.1s             %1.1s", STATO, CODICE,
                 DESCRIZION, type.c_str(), PERCENTIVA, Flag(CLIENTI101), Flag(FORNITO101));
    std::sprintf(buffer + std::strlen(buffer), "                 %1.1s                     %1.1s   ", RIPCONSFIN, RIPSOGIVA);
    QVReportDataset* dataset = GetReportDataset();
    if (!PrepareReport(60, "Tabella Aliquote IVA")) return;
    static const struct {
        const char* name;
        int size;
    } Computed[] = {{"Clienti101", 10},  {"Fornitori101", 12},    {"TipoIVA", 22},         {"AllegatoCli", 22},
                    {"AllegatoFor", 22}, {"RigaVenOpEsenti", 16}, {"RigaAcqOpEsenti", 16}, {"Plafond", 1},
                    {"Intrastat", 1},    {"RegimeAgricolo", 39},  {"RegimeAgViaggi", 30},  {"TipologiaIntra", 8}};
    for (const auto& column : Computed) dataset->AddColumn(column.name, 0, column.size);
    ReportRow();
    dataset->SetString("TipoIVA", type.c_str());
    dataset->SetString("Clienti101", Flag(CLIENTI101));
    dataset->SetString("Fornitori101", Flag(FORNITO101));
}

void QVObjTABIVA::SecondLine(char* buffer) {
    std::initializer_list<CodeText> treatments = {{'0', 11057}, {'1', 11058}, {'2', 11059}, {'3', 11076}, {'4', 11077}};
    std::string customers = TextOf(IMPCLIENTI, treatments);
    std::string suppliers = TextOf(IMPFORNITO, treatments);
    std::string salesLine = RIGAVENESE[0] == '1' ? "B1" : RIGAVENESE[0] == '2' ? "B2" : RIGAVENESE[0] == '3' ? "B3"
                                                                                                            : TextOf(RIGAVENESE, {{'0', 11061}});
    std::string purchaseLine = RIGAACQESE[0] == '1' ? "B14" : TextOf(RIGAACQESE, {{'0', 11061}});
    std::sprintf(buffer,
                 "  %4.4s     %15.15s  %15.15s        %2.2s                 %2.2s           %1.1s      %12.1s         "
                 "       %1.1s       %4.4s",
                 CODIVAVENT, customers.c_str(), suppliers.c_str(), salesLine.c_str(), purchaseLine.c_str(),
                 Flag(PLAFOND), CALRIMBANN, Flag(INTRA_SN), NATURAEX);
    QVReportDataset* dataset = GetReportDataset();
    if (!GraphicalReports || !dataset) return;
    dataset->SetString("AllegatoCli", customers.c_str());
    dataset->SetString("AllegatoFor", suppliers.c_str());
    dataset->SetString("RigaVenOpEsenti", salesLine.c_str());
    dataset->SetString("RigaAcqOpEsenti", purchaseLine.c_str());
    dataset->SetString("Plafond", Flag(PLAFOND));
    dataset->SetString("Intrastat", Flag(INTRA_SN));
}

void QVObjTABIVA::ThirdLine(char* buffer) {
    std::string agricultural = TextOf(AGRICOLO, {{'0', 11066}, {'1', 11067}, {'2', 11068}, {'3', 11069}});
    std::string travel = TextOf(AGENVIAGGI, {{'0', 11070}, {'1', 11071}, {'2', 11074}, {'3', 11075}});
    std::string intra = TIPOINTRA[0] == 'S' ? GetMessageText(11079)
                        : TIPOINTRA[0] == 'B' ? GetMessageText(11082)
                                              : GetMessageText(11078);
    std::sprintf(buffer,
                 "%39.39s %30.30s %-4.4s No IVA/P2 %1.1s Detraibile %1.1s Tipol.Acq.Intra %-8.8s No Com.Liq.IVA %1.1s "
                 "Add.Bollo %1.1s %-3.3s",
                 agricultural.c_str(), travel.c_str(), NATURAEX, ALLEGAT_SN, DETRAIBILE, intra.c_str(), COMLQPE_SN,
                 BOLLO_SN, TIPODATONB);
    if (std::strcmp(INVCONT_SN, "S") == 0) std::strcat(buffer, " INVCONT");
    QVReportDataset* dataset = GetReportDataset();
    if (!GraphicalReports || !dataset) return;
    dataset->SetString("RegimeAgricolo", agricultural.c_str());
    dataset->SetString("RegimeAgViaggi", travel.c_str());
    dataset->SetString("TipologiaIntra", intra.c_str());
}
