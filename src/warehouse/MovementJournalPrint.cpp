#include "MovementJournalPrint.h"

#include "QVObjANAMAGA.h"
#include "QVObjMOVIMAG.h"
#include "admin/QVCurrency.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"

#include <cstdio>
#include <cstring>

namespace {
constexpr int LineSize = 256;

// "dd/mm/yyyy" of a YYYYMMDD date, or "dd/mm/yy".
std::string Date(const char* date, bool fourDigits) {
    char text[16];
    if (fourDigits) std::snprintf(text, sizeof text, "%2.2s/%2.2s/%4.4s", date + 6, date + 4, date);
    else std::snprintf(text, sizeof text, "%2.2s/%2.2s/%2.2s", date + 6, date + 4, date + 2);
    return text;
}
const char* SafeDate(const char* date) { return std::strlen(date) >= 8 ? date : "        "; }

std::string Amount(double value, int width, int decimals) {
    char text[64];
    FormatAmount(value, width, decimals, text);
    return text;
}
}  // namespace

void MovementJournalPrint::Reset() {
    previousGrouping_.clear();
    groupingPrinted_ = false;
    printed_ = 0;
}

bool MovementJournalPrint::Line(char* buffer, int kind) {
    buffer[0] = '\0';
    switch (kind) {
    case 1: return Journal(buffer, false);
    case 7: return Journal(buffer, true);
    case 15: return MovementList(buffer);
    default: return true;
    }
}

std::string MovementJournalPrint::ArticleCode() const {
    int n = row_.ArticleCodeLength > 0 && row_.ArticleCodeLength < 30 ? row_.ArticleCodeLength : 30;
    std::string code = row_.ARTICOLO;
    code.resize(30, ' ');
    return row_.ArticleCodeKind[0] == 'N' ? code.substr(30 - static_cast<size_t>(n)) : code.substr(0, static_cast<size_t>(n));
}

bool MovementJournalPrint::SkipUnprinted() {
    for (;;) {
        if (row_.IsEOF()) return false;
        bool moves = false;
        for (const char* flag : {row_.INVENTARIO, row_.CARICO, row_.ACARICO, row_.SCARICO, row_.ASCARICO})
            moves = moves || flag[0] != 'N';
        bool wanted = moves;
        if (wanted && (row_.ActiveOnly || row_.InactiveOnly)) {
            QVObjANAMAGA* article = row_.ArticleRecord();
            bool found = article && article->FindByCode(row_.ARTICOLO);
            const char* state = found ? article->STATO : "";
            if (row_.ActiveOnly && state[0] != 'S') wanted = false;
            if (row_.InactiveOnly && state[0] != 'N') wanted = false;
        }
        if (wanted) return true;
        if (!row_.Fetch()) return false;
    }
}

bool MovementJournalPrint::Journal(char* buffer, bool packages) {
    if (!SkipUnprinted()) return true;
    bool grouped = row_.JournalOrder == 'R';
    double quantity = row_.QUANTITA;
    double price = row_.EuroPrices ? row_.EPRNETTO : row_.PRNETTO;
    if (packages) {
        quantity = row_.QUANTCONFE == 0 ? 0 : quantity / row_.QUANTCONFE;
        price = row_.QUANTCONFE == 0 ? 0 : price * row_.QUANTCONFE;
    }
    std::string editedQuantity = Amount(quantity, 18, row_.QuantityDecimals());
    std::string editedPrice = Amount(price, 18, row_.EuroPrices ? row_.EuroPriceDecimals : row_.PriceDecimals());
    std::string line;
    char text[LineSize];
    if (grouped) {
        std::string grouping = row_.ANAMAGA_RAGGRUPFIS;
        bool changed = !groupingPrinted_ || grouping != previousGrouping_;
        std::snprintf(text, sizeof text, "%5.5s ", changed ? (IsBlank(grouping.c_str()) ? "NULLO" : grouping.c_str()) : "     ");
        line += text;
        previousGrouping_ = grouping;
        groupingPrinted_ = true;
    }
    std::snprintf(text, sizeof text, "%s %3.3s ", Date(SafeDate(row_.DATA), true).c_str(), row_.VAVEVOZED);
    line += text;
    std::snprintf(text, sizeof text, "%s %-40.40s", ArticleCode().c_str(), row_.ANAMAGA_DESCRIZION);
    line += text;
    std::snprintf(text, sizeof text, " %3.3s %3.3s ", row_.CAUSALE, row_.ANAMAGA_UNITAMIVEN);
    line += text;
    std::snprintf(text, sizeof text, "%18.18s %18.18s", editedQuantity.c_str(), editedPrice.c_str());
    line += text;
    std::snprintf(buffer, LineSize, "%s", line.c_str());
    QVReportDataset* dataset = row_.GetReportDataset();
    if (GraphicalReports && dataset) {
        dataset->SetFillMode(false, 0);
        dataset->SetReportId(grouped ? 501 : 500);
        dataset->SetTitle(grouped ? "Giornale Di Vavevozed Per Raggruppamento Fiscale" : "Giornale Di Vavevozed");
        dataset->DefineColumns(&row_);
        dataset->AddColumn("QuantitaEditata", 0, 18);
        dataset->AddColumn("PrezzoNettoEditato", 0, 18);
        dataset->NewRow(0);
        dataset->WriteRecord(&row_);
        dataset->SetString("QuantitaEditata", editedQuantity.c_str());
        dataset->SetString("PrezzoNettoEditato", editedPrice.c_str());
    }
    return true;
}

bool MovementJournalPrint::MovementList(char* buffer) {
    if (row_.IsEOF()) return true;
    bool movement = std::strcmp(row_.TIPO, "MM") == 0;
    const char* number = movement ? row_.NUMERODOC : row_.NUMEROPROT;
    const char* kind = movement ? row_.TIPODOC : row_.TIPOPROT;
    const char* date = movement ? row_.DATADOC : row_.DATAPROT;
    std::string line;
    char text[LineSize];
    std::snprintf(text, sizeof text, "%s %s %3.3s%17.17s   %3.3s %1.1s %10.10s", Date(SafeDate(row_.DATA), false).c_str(),
                  ArticleCode().c_str(), row_.CAUSALE, Amount(row_.QUANTITA, 17, row_.QuantityDecimals()).c_str(),
                  row_.VAVEVOZED, row_.C_F, row_.CLI_FOR);
    line += text;
    std::snprintf(text, sizeof text, " %7.7s %2.2s %s", number, kind, IsBlank(date) ? "  /  /  " : Date(SafeDate(date), false).c_str());
    line += text;
    bool currency = !IsBlank(row_.CODVALUTA);
    if (!currency && row_.EuroPrices)
        std::snprintf(text, sizeof text, "    %16.16s", Amount(row_.EPRNETTO, 16, row_.EuroPriceDecimals).c_str());
    else if (!currency)
        std::snprintf(text, sizeof text, "         %14.14s", Amount(row_.PRNETTO, 14, row_.PriceDecimals()).c_str());
    else
        std::snprintf(text, sizeof text, "  %3.3s    %16.16s", row_.CODVALUTA, Amount(row_.PRVALUTA, 16, row_.CurrencyDecimals()).c_str());
    line += text;
    if (LocationsManaged) {
        std::snprintf(text, sizeof text, " %10.10s", row_.UBICAZIONE);
        line += text;
    }
    std::snprintf(buffer, LineSize, "%s", line.c_str());
    QVReportDataset* dataset = row_.GetReportDataset();
    if (GraphicalReports && dataset) {
        dataset->SetFillMode(false, 0);
        dataset->SetReportId(1200);
        dataset->SetTitle("Lista Movimenti di Vavevozed");
        dataset->DefineColumns(&row_);
        dataset->AddColumn("PrezzoNetto", 1, 5);
        dataset->AddColumn("NumeroDocProt", 0, 7);
        dataset->AddColumn("DataDocProt", 3, 0);
        dataset->AddColumn("TipoDocProt", 0, 2);
        dataset->NewRow(0);
        dataset->WriteRecord(&row_);
        dataset->SetString("NumeroDocProt", number);
        dataset->SetString("TipoDocProt", kind);
        dataset->SetString("DataDocProt", date);
        dataset->SetDouble("PrezzoNetto", currency ? QVCurrency::Round(row_.PRVALUTA, row_.CurrencyDecimals())
                                                   : QVCurrency::Round(row_.EPRNETTO, row_.EuroPriceDecimals));
    }
    if (++printed_ > row_.RowLimit && row_.RowLimit > 0) row_.EndRows();
    return true;
}
