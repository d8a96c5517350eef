#include "MovementJournalPrint.h"

#include "QVObjANAMAGA.h"
#include "QVObjMOVIMAG.h"
#include "admin/QVCurrency.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "db/MessageCatalogue.h"
#include "db/TextAndAmount.h"
#include "platform/PrintfFormat.h"
#include "tables/QVObjTAGLIE.h"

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

const char* const SizeNames[20] = {"Uno", "Due", "Tre", "Quattro", "Cinque", "Sei", "Sette", "Otto", "Nove", "Dieci",
                                   "Undici", "Dodici", "Tredici", "Quattordici", "Quindici", "Sedici", "Diciassette",
                                   "Diciotto", "Diciannove", "Venti"};
std::string SizeColumn(const char* prefix, int n) { return std::string(prefix) + SizeNames[n]; }

std::string Amount(double value, int width, int decimals) {
    char text[64];
    FormatAmount(value, width, decimals, text);
    return text;
}
}  // namespace

MovementJournalPrint::MovementJournalPrint(QVObjMOVIMAG& row)
    : row_(row), grids_(std::make_unique<QVObjTAGLIE>(row.GetConnection())) {}

MovementJournalPrint::~MovementJournalPrint() = default;

void MovementJournalPrint::Reset() {
    line_ = 0;
    previousGrouping_.clear();
    groupingPrinted_ = false;
    printed_ = 0;
}

bool MovementJournalPrint::Line(char* buffer, int kind) {
    buffer[0] = '\0';
    switch (kind) {
    case 1: return Journal(buffer, false, false);
    case 7: return Journal(buffer, true, false);
    case 2: return Extended(buffer, false);
    case 8: return Extended(buffer, true);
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

bool MovementJournalPrint::Journal(char* buffer, bool packages, bool extended) {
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
        if (extended) {
            dataset->SetReportId(grouped ? 503 : 502);
            dataset->SetTitle(grouped ? "Giornale di Vavevozed Esteso Per Raggruppamento Fiscale" : "Giornale Di Vavevozed Esteso");
        } else {
            dataset->SetReportId(grouped ? 501 : 500);
            dataset->SetTitle(grouped ? "Giornale Di Vavevozed Per Raggruppamento Fiscale" : "Giornale Di Vavevozed");
        }
        dataset->DefineColumns(&row_);
        dataset->AddColumn("QuantitaEditata", 0, 18);
        dataset->AddColumn("PrezzoNettoEditato", 0, 18);
        if (extended) {
            for (int n = 0; n < 20; ++n) dataset->AddDetailColumn(SizeColumn("QuantitaTaglia", n).c_str(), 1, row_.QuantityDecimals());
            for (int n = 0; n < 20; ++n) dataset->AddDetailColumn(SizeColumn("DescrizioneTaglia", n).c_str(), 0, 4);
        }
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

// Five lines a row: the journal line, the references, and with sizes the size labels, the size
// quantities and an empty line.
bool MovementJournalPrint::Extended(char* buffer, bool packages) {
    switch (line_) {
    case 0:
        Journal(buffer, packages, true);
        if (row_.IsEOF()) return true;
        line_ = 1;
        return false;
    case 1:
        References(buffer);
        if (std::strcmp(row_.MOVITAG_SN, "S") != 0) {
            line_ = 0;
            return true;
        }
        line_ = 2;
        return false;
    case 2:
    case 3:
        SizeLines(buffer);
        ++line_;
        return false;
    default:
        buffer[0] = '\0';
        line_ = 0;
        return true;
    }
}

void MovementJournalPrint::References(char* buffer) {
    bool movement = std::strcmp(row_.TIPO, "MM") == 0;
    const char* date = movement ? row_.DATADOC : row_.DATAPROT;
    std::string shown = IsBlank(date) ? "          " : Date(SafeDate(date), true);
    char text[LineSize];
    std::string line = row_.JournalOrder == 'R' ? "      " : "";
    std::snprintf(text, sizeof text, "%s %2.2s %7.7s %s", shown.c_str(), movement ? row_.TIPODOC : row_.TIPOPROT,
                  movement ? row_.NUMERODOC : row_.NUMEROPROT, movement ? " " : "");
    line += text;
    line += std::string(ArticleCode().size(), ' ');
    std::snprintf(text, sizeof text, " %20.20s ", row_.DESCRAGG);
    line += text;
    if (!IsBlank(row_.C_F)) {
        line += GetMessageText(row_.C_F[0] == 'F' ? 25353 : 25354);
        std::snprintf(text, sizeof text, "%10.10s", row_.CLI_FOR);
        line += text;
    }
    if (LocationsManaged) line += PrintfFormat::Format(GetMessageText(25360), row_.UBICAZIONE);
    std::snprintf(buffer, LineSize, "%s", line.c_str());
    if (std::strcmp(row_.MOVITAG_SN, "S") != 0) return;
    row_.StoredSizeQuantities(sizes_);
    if (!grids_->FindByCode(row_.TIPOTAGLIA)) grids_->ClearRecord();
}

void MovementJournalPrint::SizeLines(char* buffer) {
    int count = row_.SizeCount < 0 ? 0 : row_.SizeCount > 20 ? 20 : row_.SizeCount;
    std::string line = line_ == 2 ? "          " : GetMessageText(25355);
    char text[32];
    QVReportDataset* dataset = GraphicalReports ? row_.GetReportDataset() : nullptr;
    if (dataset && line_ == 2) dataset->NewDetailRow(0);
    for (int n = 0; n < count; ++n) {
        if (line_ == 2) std::snprintf(text, sizeof text, "  %4.4s", grids_->TAGLIA[n]);
        else std::snprintf(text, sizeof text, "%6.0f", sizes_[n]);
        line += text;
    }
    for (int n = 0; dataset && n < 20; ++n) {
        if (line_ == 2) dataset->SetDetailString(SizeColumn("DescrizioneTaglia", n).c_str(), grids_->TAGLIA[n]);
        else dataset->SetDetailDouble(SizeColumn("QuantitaTaglia", n).c_str(), QVCurrency::Round(sizes_[n], row_.QuantityDecimals()));
    }
    std::snprintf(buffer, LineSize, "%s", line.c_str());
}
