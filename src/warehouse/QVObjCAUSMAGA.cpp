#include "QVObjCAUSMAGA.h"

#include "db/MessageCatalogue.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"

#include <cstdio>
#include <cstring>

namespace {
// The dataset columns of the bucket signs, in bucket order, with their sizes.
const struct {
    const char* name;
    int size;
} SignColumns[QVObjCAUSMAGA::BucketCount] = {
    {"MovimentoInventario", 1},     {"MovimentoCaricoAcquisto", 1}, {"MovimentoAltriCarichi", 1},
    {"MovimentoScaricoVendita", 1}, {"MovimentoAltriScarichi", 40}, {"MovimentoOrdineCliente", 1},
    {"MovimentoOrdineFornitore", 1}, {"MovimentoImpegnato", 1},     {"MovimentoAttesaCollaudo", 1},
    {"MovimentoAttesaSpedizione", 1}, {"MovimentoAttesaRottamazione", 1}};
}  // namespace

QVObjCAUSMAGA::QVObjCAUSMAGA(QVDbase* connection, bool groupingColumn, bool warehouseColumn)
    : QVTableRecord(connection, ObjectId),
      buckets_{MOVINVENT, MOVCADAAQ, MOVALTRIC, SCAPERVEN, ALTRISCAR, ORDCLIENT,
               ORDFORNIT, IMPEGNATO, ATTESACOL, ATTESASPE, ATTESAROT},
      layout_(1 + (groupingColumn ? 1 : 0) + (warehouseColumn ? 2 : 0)) {
    SetTableName("CAUSMAGA", true);
    Column(0, "CODCAUMAG", CODCAUMAG);
    Column(0, "CODRAGCAU", CODRAGCAU);
    Column(0, "CODCAUCON", CODCAUCON);
    Column(0, "DESCAUMAG", DESCAUMAG);
    Column(0, "CODZODARE", CODZODARE);
    Column(0, "MOVINVENT", MOVINVENT);
    Column(0, "MOVCADAAQ", MOVCADAAQ);
    Column(0, "MOVALTRIC", MOVALTRIC);
    Column(0, "SCAPERVEN", SCAPERVEN);
    Column(0, "ALTRISCAR", ALTRISCAR);
    Column(0, "ORDCLIENT", ORDCLIENT);
    Column(0, "ORDFORNIT", ORDFORNIT);
    Column(0, "IMPEGNATO", IMPEGNATO);
    Column(0, "ATTESACOL", ATTESACOL);
    Column(0, "ATTESASPE", ATTESASPE);
    Column(0, "ATTESAROT", ATTESAROT);
    Column(0, "MOVAVALOR", MOVAVALOR, "S");
    Column(0, "MOVAQUANT", MOVAQUANT, "S");
    Column(0, "ULTPREACQ", ULTPREACQ);
    Column(0, "AGGPREVEN", AGGPREVEN);
    Column(0, "TIPOPREZZ", TIPOPREZZ);
    Column(0, "AGG_TOTALI", AGG_TOTALI, "S");
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "TIPOEFFETT", TIPOEFFETT);
    RecordText({"CODCAUMAG", "CODRAGCAU", "CODCAUCON", "DESCAUMAG", "CODZODARE", "MOVINVENT", "MOVCADAAQ",
                "MOVALTRIC", "SCAPERVEN", "ALTRISCAR", "ORDCLIENT", "ORDFORNIT", "IMPEGNATO", "ATTESACOL",
                "ATTESASPE", "ATTESAROT", "MOVAVALOR", "MOVAQUANT", "ULTPREACQ", "AGGPREVEN", "TIPOPREZZ",
                "AGG_TOTALI", "STATO", "UTENTE", "ULT_AGG", "TIPOEFFETT"});
    BrowseKeys(5100, {{"XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"}, {"XXX"}, {"XXX", 5101}, {"XXX", 5102}});
    Indexes({{"CCAUSMAG", "CREATE INDEX CCAUSMAG ON CAUSMAGA (CODCAUMAG)", &UniqueIndexes},
             {"DCAUSMAG", "CREATE INDEX DCAUSMAG ON CAUSMAGA (DESCAUMAG)"},
             {"RCAUSMAG", "CREATE INDEX RCAUSMAG ON CAUSMAGA (CODRAGCAU)"},
             {"MCAUSMAG", "CREATE INDEX MCAUSMAG ON CAUSMAGA (CODZODARE)"}});
    ClearRecord();
}

const char* QVObjCAUSMAGA::BucketSign(int bucket) const {
    return bucket >= 0 && bucket < BucketCount ? buckets_[bucket] : nullptr;
}

const char* QVObjCAUSMAGA::EffectDescription(const char* letter) {
    static const struct {
        char letter;
        unsigned short message;
    } Effects[] = {{'A', 5108}, {'B', 5103}, {'C', 5116}, {'F', 5105}, {'G', 5104}, {'M', 5109}, {'N', 5110},
                   {'O', 5111}, {'P', 5107}, {'R', 5106}, {'S', 5115}, {'T', 5112}, {'U', 5114}, {'V', 5113}};
    for (const auto& effect : Effects)
        if (letter && letter[0] == effect.letter) return GetMessageText(effect.message);
    return "";
}

const char* QVObjCAUSMAGA::KeyColumn(int key) const {
    static const char* const Columns[] = {"DESCAUMAG", "CODCAUMAG", "CODRAGCAU", "CODZODARE"};
    return key >= 0 && key < 4 ? Columns[key] : nullptr;
}

bool QVObjCAUSMAGA::BrowseFrom(const char* value, int key) {
    const char* column = KeyColumn(key);
    if (!column) return false;
    SqlCondition condition("%s>='%s'", column, value ? value : "");
    if (OrderByOn()) condition.Add(" ORDER BY %s", column);
    return SelectWhere(condition, false);
}

bool QVObjCAUSMAGA::BrowseRange(const char* from, const char* to, int key) {
    const char* column = KeyColumn(key);
    if (!column) return false;
    SqlCondition condition("%s>='%s' AND %s<='%s'", column, from ? from : "", column, to ? to : "");
    if (OrderByOn()) condition.Add(" ORDER BY %s", column);
    return SelectWhere(condition, false);
}

bool QVObjCAUSMAGA::FormatBrowseLine(char* buffer, int key) {
    if (key == 0 || key == 1) std::snprintf(buffer, 80, "%s %s", CODCAUMAG, DESCAUMAG);
    else if (key == 2) std::snprintf(buffer, 80, "%s %s %s", CODCAUMAG, CODRAGCAU, DESCAUMAG);
    else if (key == 3) std::snprintf(buffer, 80, "%s %s %s", CODCAUMAG, CODZODARE, DESCAUMAG);
    else return false;
    std::snprintf(buffer + 80, 80, "%s", CODCAUMAG);
    return true;
}

bool QVObjCAUSMAGA::FindByCode(const char* code) {
    return SelectWhere(SqlCondition("CODCAUMAG='%s'", code ? code : ""), true);
}

bool QVObjCAUSMAGA::FormatPrintLine(char* buffer, int printKind) {
    if (printKind != 0 && printKind != 1) {
        buffer[0] = '\0';
        return true;
    }
    const char* effect = EffectDescription(TIPOEFFETT);
    // The columns after the linked causal: none, the grouping, the warehouse, or both.
    char extra[16] = "";
    if (layout_ == 2 || layout_ == 4) std::snprintf(extra, sizeof extra, "%5.3s", CODRAGCAU);
    if (layout_ == 3 || layout_ == 4)
        std::snprintf(extra + std::strlen(extra), sizeof extra - std::strlen(extra), "%5.3s", CODZODARE);
    std::sprintf(buffer,
                 "  %1.1s%8.3s  %30.30s%5.3s%s%5.1s%4.1s%4.1s%4.1s%4.1s%4.1s%4.1s%4.1s%4.1s%4.1s%4.1s%4.1s%4.1s%4.1s%4.1s %s",
                 STATO, CODCAUMAG, DESCAUMAG, CODCAUCON, extra, MOVAVALOR, MOVAQUANT, MOVINVENT, MOVCADAAQ, MOVALTRIC,
                 SCAPERVEN, ALTRISCAR, ORDCLIENT, ORDFORNIT, IMPEGNATO, ATTESACOL, ATTESASPE, ATTESAROT, ULTPREACQ,
                 TIPOPREZZ, effect);
    FillReport(effect);
    return true;
}

void QVObjCAUSMAGA::FillReport(const char* effect) {
    if (!PrepareReport(715, "Causali di Vavevozed")) return;
    QVReportDataset* dataset = GetReportDataset();
    for (const auto& column : SignColumns) dataset->AddColumn(column.name, 0, column.size);
    dataset->AddColumn("TipoEffettivoCausale", 0, 25);
    ReportRow();
    for (int bucket = 0; bucket < BucketCount; ++bucket) dataset->SetString(SignColumns[bucket].name, buckets_[bucket]);
    dataset->SetString("TipoEffettivoCausale", effect);
}
