#include "QVObjANALOTTIMOVLOTTITMPCALOT.h"

#include "admin/QVCurrency.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// One field of the lot movement filter, by its 1-based position and width, without the blanks
// that fill it on the right (the columns compare as fixed-width texts).
std::string FilterField(const char* filter, size_t from, size_t width) {
    const size_t length = std::strlen(filter);
    if (length < from) return "";
    std::string field(filter + from - 1, std::min(width, length - from + 1));
    field.erase(field.find_last_not_of(' ') + 1);
    return field;
}

// A date "YYYYMMDD" as "DD/MM/YYYY ", or eleven blanks when empty.
void AppendDate(std::string& line, const char* date) {
    char text[16];
    if (date[0] == '\0')
        std::snprintf(text, sizeof text, "%11s", "");
    else
        std::snprintf(text, sizeof text, "%2.2s/%2.2s/%4.4s ", date + (std::strlen(date) >= 8 ? 6 : 0),
                      date + (std::strlen(date) >= 6 ? 4 : 0), date);
    line += text;
}

}  // namespace

QVObjANALOTTIMOVLOTTITMPCALOT::QVObjANALOTTIMOVLOTTITMPCALOT(QVDbase* connection, int mode, int quantityDecimals)
    : QVTableRecord(connection, ObjectId), mode_(mode), quantityDecimals_(quantityDecimals),
      perWarehouse_(MultiWarehouse) {
    ClearRecord();
    switch (mode_) {
    case 0:
        DeclareLots();
        SetTableName("MOVLOTTI", true);
        DeclareMovementKeys(1);
        Column(1, "NUMDOCCF", NUMDOCCF);
        Column(1, "DTDOCCLIFO", DTDOCCLIFO);
        Column(1, "OPGIACENZA", OPGIACENZA);
        Column(1, "NUMMOVIMAG", NUMMOVIMAG);
        Column(1, "RIGMOVIMAG", RIGMOVIMAG);
        Column(1, "TIPOPROTOC", TIPOPROTOC);
        Column(1, "CLI_FOR", CLI_FOR);
        Column(1, "QUANTUMV", QUANTUMV);
        Column(1, "DTREGISTRA", DTREGISTRA);
        Column(1, "OPIMPEGNAT", OPIMPEGNAT);
        Column(1, "NUMDOCCFEX", NUMDOCCFEX);
        break;
    case 1:
        SetTableName("TMPCALOT", true);
        Column(0, "NUMERO", NUMERO);
        Column(0, "RIGA", RIGA);
        Column(0, "LOTTO", LOTTO);
        Column(0, "ARTICOLO", ARTICOLO);
        Column(0, "UBICAZIONE", UBICAZIONE);
        Column(0, "VAVEVOZED", VAVEVOZED);
        Column(0, "FORNITORE", FORNITORE);
        Column(0, "QUANTITA", QUANTUMV);
        Column(0, "PROGRESSIV", PROGRESSIV);
        break;
    case 2:
        DeclareLots();
        SetTableName("MOVLOTTI", true);
        DeclareMovementKeys(1);
        Column(1, "NUMMOVIMAG", NUMMOVIMAG);
        Column(1, "RIGMOVIMAG", RIGMOVIMAG);
        Column(1, "QUANTUMV", QUANTUMV);
        break;
    case 3:
        SetTableName("MOVIMAG", true);
        Column(0, "MOLOTTI_SN", MOLOTTI_SN);
        break;
    case 4:
        SetTableName("MOVLOTTI", true);
        Column(0, "CODICE", CODICE);
        DeclareMovementKeys(0);
        Column(0, "NUMMOVIMAG", NUMMOVIMAG);
        SetTableName("GIALOTTI", true);
        Column(1, "CODICE", STOCK_CODICE);
        Column(1, "VAVEVOZED", STOCK_VAVEVOZED);
        Column(1, "UBICAZIONE", STOCK_UBICAZIONE);
        Column(1, "GIACENZA", GIACENZA);
        break;
    default:
        break;
    }
}

QVObjANALOTTIMOVLOTTITMPCALOT::~QVObjANALOTTIMOVLOTTITMPCALOT() = default;

void QVObjANALOTTIMOVLOTTITMPCALOT::DeclareLots() {
    SetTableName("ANALOTTI", true);
    Column(0, "CODICE", CODICE);
    Column(0, "ARTICOLO", ARTICOLO);
    Column(0, "LOTTO", LOTTO);
    Column(0, "FORNITORE", FORNITORE);
}

void QVObjANALOTTIMOVLOTTITMPCALOT::DeclareMovementKeys(int table) {
    Column(table, "VAVEVOZED", VAVEVOZED);
    Column(table, "UBICAZIONE", UBICAZIONE);
}

void QVObjANALOTTIMOVLOTTITMPCALOT::ClearRecord() {
    for (char* text : {CODICE, ARTICOLO, LOTTO, FORNITORE, VAVEVOZED, UBICAZIONE, NUMDOCCF, DTDOCCLIFO, OPGIACENZA,
                       NUMMOVIMAG, RIGMOVIMAG, TIPOPROTOC, CLI_FOR, DTREGISTRA, OPIMPEGNAT, NUMDOCCFEX, NUMERO, RIGA,
                       PROGRESSIV, MOLOTTI_SN, STOCK_CODICE, STOCK_VAVEVOZED, STOCK_UBICAZIONE})
        text[0] = '\0';
    QUANTUMV = 0;
    GIACENZA = 0;
}

bool QVObjANALOTTIMOVLOTTITMPCALOT::FindByCode(const char*) { return Select("1=1", true); }

bool QVObjANALOTTIMOVLOTTITMPCALOT::SelectLoadRows(const char* number) {
    SqlCondition condition("TMPCALOT.NUMERO='%s' ", number ? number : "");
    condition.AddText("ORDER BY NUMERO, RIGA, PROGRESSIV ");
    return SelectWhere(condition, false);
}

bool QVObjANALOTTIMOVLOTTITMPCALOT::SelectMovementLots(const char* movement) {
    SqlCondition condition("MOVLOTTI.NUMMOVIMAG='%s' AND ", movement ? movement : "");
    condition.AddText("ANALOTTI.CODICE=MOVLOTTI.CODICE ");
    condition.AddText("ORDER BY MOVLOTTI.NUMMOVIMAG, MOVLOTTI.RIGMOVIMAG ");
    return SelectWhere(condition, false);
}

bool QVObjANALOTTIMOVLOTTITMPCALOT::SelectLotMovements(const char* filterIn, int kind) {
    if (kind != 0) return false;
    const char* filter = filterIn ? filterIn : "";
    const std::string supplier = FilterField(filter, 1, 10);
    const std::string article = FilterField(filter, 11, 30);
    const std::string documentFrom = FilterField(filter, 41, 8);
    const std::string documentTo = FilterField(filter, 49, 8);
    const std::string lot = FilterField(filter, 57, 20);
    const std::string registeredFrom = FilterField(filter, 77, 8);
    const std::string registeredTo = FilterField(filter, 85, 8);
    const std::string warehouse = FilterField(filter, 93, 3);
    const std::string location = FilterField(filter, 96, 10);
    SqlCondition condition;
    condition.AddText("ANALOTTI.CODICE=MOVLOTTI.CODICE ");
    condition.AddIfGiven("AND ANALOTTI.ARTICOLO='%s' ", article.c_str());
    condition.AddIfGiven("AND ANALOTTI.LOTTO='%s' ", lot.c_str());
    condition.AddIfGiven("AND ANALOTTI.FORNITORE='%s' ", supplier.c_str());
    condition.AddIfGiven("AND MOVLOTTI.DTDOCCLIFO>='%s' ", documentFrom.c_str());
    condition.AddIfGiven("AND MOVLOTTI.DTDOCCLIFO<='%s' ", documentTo.c_str());
    condition.AddIfGiven("AND MOVLOTTI.DTREGISTRA>='%s' ", registeredFrom.c_str());
    condition.AddIfGiven("AND MOVLOTTI.DTREGISTRA<='%s' ", registeredTo.c_str());
    condition.AddIfGiven("AND MOVLOTTI.VAVEVOZED='%s' ", warehouse.c_str());
    condition.AddIfGiven("AND MOVLOTTI.UBICAZIONE='%s' ", location.c_str());
    condition.AddText("ORDER BY ANALOTTI.CODICE, MOVLOTTI.DTDOCCLIFO, MOVLOTTI.NUMDOCCF ");
    return SelectWhere(condition, false);
}

bool QVObjANALOTTIMOVLOTTITMPCALOT::SelectWarehouseLotMovements(const char* warehouse) {
    SqlCondition condition(" MOVIMAG.TIPO<>'..' AND MOVIMAG.VAVEVOZED='%s' ", warehouse ? warehouse : "");
    condition.AddText(" AND MOVIMAG.MOLOTTI_SN='S'");
    return SelectWhere(condition, false);
}

bool QVObjANALOTTIMOVLOTTITMPCALOT::SelectNegativeLotStock(const char* movement) {
    SqlCondition condition("MOVLOTTI.NUMMOVIMAG='%s' ", movement ? movement : "");
    condition.AddText("AND MOVLOTTI.CODICE=GIALOTTI.CODICE AND GIALOTTI.GIACENZA<0 ");
    if (perWarehouse_) condition.AddText("AND GIALOTTI.VAVEVOZED=MOVLOTTI.VAVEVOZED ");
    condition.AddText("ORDER BY MOVLOTTI.CODICE ");
    return SelectWhere(condition, false);
}

bool QVObjANALOTTIMOVLOTTITMPCALOT::FormatPrintLine(char* buffer, int printKind) {
    buffer[0] = '\0';
    if (mode_ != 0 || printKind != 0) return true;
    if (PrepareReport(ReportId, "Lista Movimenti Lotto"))
        GetReportDataset()->AddColumn("QuantitaStampa", 1, quantityDecimals_);
    std::string line;
    AppendDate(line, DTREGISTRA);
    AppendDate(line, DTDOCCLIFO);
    char part[160];
    std::snprintf(part, sizeof part, "%7.7s %2.2s %20.20s %30.30s ", NUMDOCCF, TIPOPROTOC, LOTTO, ARTICOLO);
    line += part;
    char amount[64];
    FormatAmount(QUANTUMV, 16, quantityDecimals_, amount);
    std::snprintf(part, sizeof part, "%16.16s %10.10s %3.3s %10.10s ", amount, CLI_FOR, VAVEVOZED, UBICAZIONE);
    line += part;
    std::memcpy(buffer, line.c_str(), line.size() + 1);
    if (GraphicalReports && GetReportDataset()) {
        ReportRow();
        GetReportDataset()->SetDouble("QuantitaStampa", QVCurrency::Round(QUANTUMV, quantityDecimals_));
    }
    return true;
}
