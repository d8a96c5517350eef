#include "StockCardPrint.h"

#include "QVObjANAMAGA.h"
#include "QVObjGIAC.h"
#include "QVObjGIACESE.h"
#include "QVObjMOVIMAG.h"
#include "db/MessageCatalogue.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "admin/QVCurrency.h"
#include "db/TextAndAmount.h"
#include "platform/PrintfFormat.h"
#include "tables/QVObjTAGLIE.h"
#include "vat/QVObjCLIFO.h"

#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {
constexpr int LineSize = 256;

// "dd/mm/yyyy " of a YYYYMMDD date, or blanks for an empty one.
std::string CardDate(const char* date) {
    if (std::strlen(date) < 8 || IsBlank(date)) return "  /  /     ";
    char text[16];
    std::snprintf(text, sizeof text, "%2.2s/%2.2s/%4.4s ", date + 6, date + 4, date);
    return text;
}
bool Flag(const char* flag) { return flag[0] == 'S'; }
}  // namespace

StockCardPrint::StockCardPrint(QVObjMOVIMAG& row)
    : row_(row), grids_(std::make_unique<QVObjTAGLIE>(row.GetConnection())) {}

StockCardPrint::~StockCardPrint() = default;

bool StockCardPrint::IsCardKind(int kind) {
    int base = kind % 100;
    return (kind < 200 && ((base >= 3 && base <= 6) || (base >= 23 && base <= 26))) || kind == 30 || kind == 31;
}

StockCardPrint::Kind StockCardPrint::KindOf(int kind) {
    int base = kind % 100;
    Kind k;
    k.locations = base >= 23;
    k.running = base % 2 == 0;
    k.packages = base == 5 || base == 6 || base == 25 || base == 26;
    k.everyQuantityRow = kind >= 100;
    return k;
}

void StockCardPrint::Reset() {
    line_ = 0;
    started_ = false;
    openingToCompute_ = true;
    previousYear_ = false;
    ended_ = false;
    defined_ = false;
    rowOpen_ = false;
    key_.clear();
    opening_ = openingConsistency_ = closing_ = running_ = period_ = 0;
}

bool StockCardPrint::Line(char* buffer, int kind) {
    std::string line;
    bool end = true;
    if (!ended_) end = kind == 30 || kind == 31 ? Totals(line, kind == 31) : Card(line, KindOf(kind));
    ended_ = ended_ || end;
    std::snprintf(buffer, LineSize, "%s", line.c_str());
    return end;
}

std::string StockCardPrint::Quantity(double value, int width) const {
    char text[64];
    FormatAmount(value, width, row_.QuantityDecimals(), text);
    return text;
}

double StockCardPrint::Signed(double quantity) const {
    for (const char* flag : {row_.INVENTARIO, row_.CARICO, row_.ACARICO}) if (flag[0] == '-') quantity = -quantity;
    for (const char* flag : {row_.SCARICO, row_.ASCARICO}) if (flag[0] == '+') quantity = -quantity;
    return quantity;
}

bool StockCardPrint::NoEndDate() const {
    return std::strcmp(row_.CardTo, "ZZZZZZZZ") == 0 || std::strcmp(row_.CardTo, "zzzzzzzz") == 0;
}

bool StockCardPrint::InPeriod() const {
    return std::strcmp(row_.DATA, row_.CardFrom) >= 0 && (NoEndDate() || std::strcmp(row_.DATA, row_.CardTo) <= 0);
}

std::string StockCardPrint::CardKey(const Kind& kind) const {
    if (!kind.locations) return row_.ARTICOLO;
    char key[48];
    std::snprintf(key, sizeof key, "%30.30s%3.3s%10.10s", row_.ARTICOLO, row_.VAVEVOZED, row_.UBICAZIONE);
    return key;
}

bool StockCardPrint::SkipUnmoved() {
    for (;;) {
        if (row_.IsEOF()) return false;
        for (const char* flag : {row_.INVENTARIO, row_.CARICO, row_.ACARICO, row_.SCARICO, row_.ASCARICO})
            if (flag[0] != 'N') return true;
        if (!row_.Fetch()) return false;
    }
}

bool StockCardPrint::ArticleWanted() {
    if (!row_.ActiveOnly && !row_.InactiveOnly) return true;
    QVObjANAMAGA* article = row_.ArticleRecord();
    if (!article) return true;
    if (std::strcmp(article->CODICE, row_.ARTICOLO) != 0 && !article->FindByCode(row_.ARTICOLO)) article->ClearRecord();
    if (row_.ActiveOnly && article->STATO[0] != 'S') return false;
    return !(row_.InactiveOnly && article->STATO[0] != 'N');
}

bool StockCardPrint::FilterArticles() {
    QVObjANAMAGA* article = row_.ArticleRecord();
    if (article && !row_.IsEOF() && !article->FindByCode(row_.ARTICOLO)) article->ClearRecord();
    for (;;) {
        if (!SkipUnmoved()) return false;
        if (ArticleWanted()) return true;
        openingToCompute_ = true;
        if (!row_.Fetch()) return false;
    }
}

double StockCardPrint::PreviousYearStock(const char* article, double* committed) {
    char previous[12];
    std::snprintf(previous, sizeof previous, "%4i", std::atoi(row_.Year()) - 1);
    QVObjGIACESE yearStock(row_.GetConnection(), previous, "", "");
    if (!yearStock.FindByCode(StockKey(article).c_str())) return 0;
    if (committed) *committed = yearStock.IMPEGNATOQ;
    return yearStock.Stock();
}

std::string StockCardPrint::StockKey(const char* article) const {
    char key[40];
    std::snprintf(key, sizeof key, "%-3.3s%s", row_.CardWarehouse, article);
    return key;
}

void StockCardPrint::ComputeOpening(const Kind& kind) {
    openingToCompute_ = false;
    previousYear_ = row_.OpeningFromPreviousYear;
    opening_ = openingConsistency_ = 0;
    if (previousYear_) {
        double committed = 0;
        opening_ = PreviousYearStock(row_.ARTICOLO, &committed);
        openingConsistency_ = opening_ - committed;
        QVObjGIAC orders(row_.GetConnection(), "", "");
        if (orders.FindByCode(StockKey(row_.ARTICOLO).c_str())) openingConsistency_ += orders.ORDFORNQ - orders.ORDCLIQ;
        if (kind.packages && row_.QUANTCONFE != 0) {
            opening_ /= row_.QUANTCONFE;
            openingConsistency_ /= row_.QUANTCONFE;
        }
    }
    closing_ = running_ = opening_;
}

std::string StockCardPrint::Name() {
    if (IsBlank(row_.CLI_FOR)) return "";
    if (!names_) names_ = std::make_unique<QVObjCLIFO>(row_.GetConnection(), row_.C_F, false, 10, false);
    names_->SetType(row_.C_F);
    if (!names_->FindByCode(row_.CLI_FOR)) names_->ClearRecord();
    return names_->RAGIONESOC;
}

void StockCardPrint::Heading(std::string& line, const Kind& kind) {
    QVObjANAMAGA* article = row_.ArticleRecord();
    char text[LineSize] = "";
    if (!kind.locations) {
        if (article) article->FormatBrowseLine(text, 1);
        line = std::string("Art: ") + text;
    } else {
        std::snprintf(text, sizeof text, "Art: %30.30s %30.30s Ub: %10.10s", key_.substr(0, 30).c_str(),
                      article ? article->DESCRIZION : "", key_.substr(33).c_str());
        line = text;
    }
    line += PrintfFormat::Format(GetMessageText(25357), article ? article->UNITAMIVEN : "");
    if (!previousYear_) return;
    line += (kind.locations ? "Giac: " : "Giac Ap: ") + Quantity(opening_, 13) + " ";
    line += (kind.locations ? "Cons: " : "Cons Ap: ") + Quantity(openingConsistency_, 13);
}

void StockCardPrint::PeriodTotal(std::string& line) {
    line = PrintfFormat::Format(GetMessageText(25361), " ", Quantity(period_, 18).c_str());
    if (QVReportDataset* dataset = GraphicalReports ? row_.GetReportDataset() : nullptr)
        dataset->SetDouble("TotaleMovimenti", QVCurrency::Round(period_, row_.QuantityDecimals()));
}

void StockCardPrint::StockTotal(std::string& line) {
    std::string closing = Quantity(closing_, 18);
    if (QVReportDataset* dataset = GraphicalReports ? row_.GetReportDataset() : nullptr) {
        char text[64];
        if (std::strlen(row_.CardTo) < 8 || NoEndDate()) std::snprintf(text, sizeof text, "TOTALE GIACENZA (al   /  /    ) :");
        else std::snprintf(text, sizeof text, "TOTALE GIACENZA (al %2.2s/%2.2s/%4.4s) :", row_.CardTo + 6, row_.CardTo + 4, row_.CardTo);
        dataset->SetString("StringaGiacenzaTotale", text);
        dataset->SetDouble("GiacenzaTotale", QVCurrency::Round(closing_, row_.QuantityDecimals()));
        dataset->SetDouble("GiacenzaApertura", QVCurrency::Round(closing_ - period_, row_.QuantityDecimals()));
    }
    if (NoEndDate() || std::strlen(row_.CardTo) < 8) {
        line = PrintfFormat::Format(GetMessageText(25363), " ", closing.c_str());
        return;
    }
    std::string day(row_.CardTo + 6, 2), month(row_.CardTo + 4, 2), year(row_.CardTo, 4);
    line = PrintfFormat::Format(GetMessageText(25362), " ", day.c_str(), month.c_str(), year.c_str(), closing.c_str());
}

void StockCardPrint::EndCard() {
    period_ = closing_ = running_ = 0;
    openingToCompute_ = true;
}

// Line counter: 0 movements, 1 heading, 2 the empty line after it, 10 to 12 size lines, 13 the
// stock total at the end of the rows, 14 the stock total at a card change, 15 the page break.
bool StockCardPrint::Card(std::string& line, const Kind& kind) {
    if (!started_) {
        started_ = true;
        if (!row_.IsEOF()) {
            if (!FilterArticles()) return true;
            line_ = 1;
        }
    }
    switch (line_) {
    case 1:
        if (openingToCompute_) ComputeOpening(kind);
        key_ = CardKey(kind);
        Heading(line, kind);
        if (QVReportDataset* dataset = CardDataset(kind)) {
            NewCardRow(*dataset);
            rowOpen_ = true;
            if (previousYear_)
                dataset->SetDouble("ConsistenzaApertura", QVCurrency::Round(openingConsistency_, row_.QuantityDecimals()));
        }
        line_ = 2;
        return false;
    case 2: line_ = 0; return false;
    case 10:
    case 11:
    case 12: SizeLine(line); return false;
    case 13: StockTotal(line); return true;
    case 14:
        StockTotal(line);
        EndCard();
        line_ = 15;
        return false;
    case 15:
        line = "\f";
        if (!FilterArticles()) return true;
        line_ = 1;
        return false;
    default: return Movement(line, kind);
    }
}

bool StockCardPrint::Movement(std::string& line, const Kind& kind) {
    for (;;) {
        bool more = SkipUnmoved();
        if (!more || CardKey(kind) != key_) {
            PeriodTotal(line);
            line_ = more ? 14 : 13;
            return false;
        }
        double quantity = row_.QUANTITA;
        double price = row_.EuroPrices ? row_.EPRNETTO : row_.PRNETTO;
        if (kind.packages) {
            quantity = row_.QUANTCONFE == 0 ? 0 : quantity / row_.QUANTCONFE;
            price = row_.QUANTCONFE == 0 ? 0 : price * row_.QUANTCONFE;
        }
        double signedQuantity = Signed(quantity);
        bool totals = Flag(row_.AGG_TOTALI) && Flag(row_.AQUANTITA);
        if (totals) {
            closing_ += signedQuantity;
            if (InPeriod()) period_ += signedQuantity;
        }
        if (kind.running && (kind.everyQuantityRow ? Flag(row_.AQUANTITA) : totals)) running_ += signedQuantity;
        if (!InPeriod()) {
            row_.Fetch();
            continue;
        }
        const char* sign = signedQuantity >= 0 ? "+" : "-";
        MovementText(line, kind, std::fabs(quantity), price, sign);
        MovementValues(kind, std::fabs(quantity), sign, kind.locations ? std::string() : Name());
        if (Flag(row_.MOVITAG_SN)) line_ = 10;
        else row_.Fetch();
        return false;
    }
}

void StockCardPrint::MovementText(std::string& line, const Kind& kind, double quantity, double price, const char* sign) {
    char text[LineSize];
    const char* protocolKind = IsBlank(row_.TIPODOC) ? row_.TIPOPROT : row_.TIPODOC;
    std::string date = CardDate(row_.DATA);
    std::snprintf(text, sizeof text, "%s%3.3s %3.3s %20.20s %2.2s %7.7s %s%7.7s %s%3.3s ", date.c_str(), row_.VAVEVOZED,
                  row_.CAUSALE, row_.DESCRAGG, protocolKind, row_.NUMERODOC, CardDate(row_.DATADOC).c_str(),
                  row_.NUMEROPROT, CardDate(row_.DATAPROT).c_str(), row_.CODVALUTA);
    line = text;
    char edited[64];
    FormatAmount(price, 14, row_.EuroPrices ? row_.EuroPriceDecimals : row_.PriceDecimals(), edited);
    std::string shown = Quantity(quantity, 18);
    if (kind.locations) {
        std::snprintf(text, sizeof text, "%14.14s %1.1s %10.10s %18.18s%1.1s", edited, row_.C_F,
                      IsBlank(row_.CLI_FOR) ? " " : row_.CLI_FOR, shown.c_str(), sign);
        line += text;
        if (kind.running) line += " " + Quantity(running_, 18);
        return;
    }
    std::snprintf(text, sizeof text, "%14.14s %18.18s%1.1s ", edited, shown.c_str(), sign);
    line += text;
    if (kind.running) line += Quantity(running_, 18) + " ";
    if (IsBlank(row_.CLI_FOR)) std::snprintf(text, sizeof text, "   %1.1s %10.10s %40.40s ", " ", " ", " ");
    else std::snprintf(text, sizeof text, "   %1.1s %10.10s %40.40s ", row_.C_F, row_.CLI_FOR, Name().c_str());
    line += text;
}

void StockCardPrint::SizeLine(std::string& line) {
    int count = row_.SizeCount < 0 ? 0 : row_.SizeCount > 20 ? 20 : row_.SizeCount;
    char text[32];
    if (line_ == 10) {
        row_.StoredSizeQuantities(sizes_);
        if (!grids_->FindByCode(row_.TIPOTAGLIA)) grids_->ClearRecord();
        line = std::string(10, ' ');
        for (int n = 0; n < count; ++n) {
            std::snprintf(text, sizeof text, "  %4.4s", grids_->TAGLIA[n]);
            line += text;
        }
        line_ = 11;
    } else if (line_ == 11) {
        line = std::string(10, ' ');
        for (int n = 0; n < count; ++n) {
            std::snprintf(text, sizeof text, "%6.0f", sizes_[n]);
            line += text;
        }
        line_ = 12;
    } else {
        line_ = 0;
        row_.Fetch();
    }
}

// The report dataset of the detailed cards, defined on the first call; none unless graphical
// reports are on.
QVReportDataset* StockCardPrint::CardDataset(const Kind& kind) {
    QVReportDataset* dataset = GraphicalReports ? row_.GetReportDataset() : nullptr;
    if (!dataset || defined_) return dataset;
    defined_ = true;
    int quantityDecimals = row_.QuantityDecimals();
    dataset->SetFillMode(false, 1);
    dataset->SetReportId(kind.locations ? (kind.running ? 850 : 851) : (kind.running ? 852 : 853));
    dataset->SetTitle("Schede Articoli di Vavevozed");
    dataset->DefineColumns(&row_);
    if (row_.ArticleRecord()) dataset->DefineColumns(row_.ArticleRecord());
    dataset->AddColumn("StringaGiacenzaTotale", 0, 50);
    if (!kind.locations) dataset->AddColumn("RagioneSocialeCliFor", 0, 50);
    std::vector<const char*> quantities = {"GiacenzaTotale", "TotaleMovimenti", "GiacenzaApertura", "ConsistenzaApertura",
                                           "QuantitaMovimento"};
    if (kind.running) quantities.push_back("GiacenzaScalare");
    for (const char* name : quantities) dataset->AddColumn(name, 1, quantityDecimals);
    dataset->AddColumn("PrezzoMovimento", 1, row_.EuroPriceDecimals);
    dataset->AddColumn("SegnoOperazione", 0, 1);
    if (kind.locations) return dataset;
    const std::pair<const char*, int> texts[] = {{"VavevozedRigaApp", 3}, {"DescrizioneAggiuntivaApp", 20}, {"TipoProtocolloApp", 2},
                                                 {"NumeroDocumentoApp", 7}, {"NumeroProtocolloApp", 7}, {"ClienteFornitoreApp", 10},
                                                 {"C_F_App", 1}};
    for (const auto& [name, size] : texts) dataset->AddColumn(name, 0, size);
    for (const char* name : {"DataApp", "DataDocumentoApp", "DataProtocolloApp"}) dataset->AddColumn(name, 3, 0);
    return dataset;
}

// A new dataset row with the current movement and article columns.
void StockCardPrint::NewCardRow(QVReportDataset& dataset) {
    dataset.NewRow(0);
    dataset.WriteRecord(&row_);
    if (row_.ArticleRecord()) dataset.WriteRecord(row_.ArticleRecord());
}

void StockCardPrint::MovementValues(const Kind& kind, double quantity, const char* sign, const std::string& name) {
    QVReportDataset* dataset = CardDataset(kind);
    if (!dataset) return;
    // The heading's row takes the card's first movement: on the article cards it is written
    // again with that movement's columns, on the location cards it is kept as it stands.
    if (rowOpen_ && !kind.locations) {
        dataset->RollbackRows(dataset->SaveCheckpoint(0));
        NewCardRow(*dataset);
        if (previousYear_) dataset->SetDouble("ConsistenzaApertura", QVCurrency::Round(openingConsistency_, row_.QuantityDecimals()));
    } else if (!rowOpen_) {
        NewCardRow(*dataset);
    }
    rowOpen_ = false;
    dataset->SetString("SegnoOperazione", sign);
    dataset->SetDouble("QuantitaMovimento", QVCurrency::Round(quantity, row_.QuantityDecimals()));
    dataset->SetDouble("PrezzoMovimento", row_.EPRNETTO);
    if (kind.running) dataset->SetDouble("GiacenzaScalare", QVCurrency::Round(running_, row_.QuantityDecimals()));
    if (kind.locations) return;
    const std::pair<const char*, const char*> texts[] = {
        {"VavevozedRigaApp", row_.VAVEVOZED}, {"DescrizioneAggiuntivaApp", row_.DESCRAGG}, {"TipoProtocolloApp", row_.TIPOPROT},
        {"NumeroDocumentoApp", row_.NUMERODOC}, {"NumeroProtocolloApp", row_.NUMEROPROT}, {"ClienteFornitoreApp", row_.CLI_FOR},
        {"C_F_App", row_.C_F}, {"DataApp", row_.DATA}, {"DataDocumentoApp", row_.DATADOC}, {"DataProtocolloApp", row_.DATAPROT},
        {"RagioneSocialeCliFor", name.c_str()}};
    for (const auto& [column, value] : texts) dataset->SetString(column, value);
}

// The report dataset of the totals-only cards, defined on the first line, with a new row holding
// the current movement and article columns; none unless graphical reports are on.
QVReportDataset* StockCardPrint::TotalsRow() {
    QVReportDataset* dataset = GraphicalReports ? row_.GetReportDataset() : nullptr;
    if (!dataset) return nullptr;
    QVObjANAMAGA* article = row_.ArticleRecord();
    if (!defined_) {
        defined_ = true;
        dataset->SetFillMode(false, 1);
        dataset->SetReportId(854);
        dataset->SetTitle("Schede Articoli di Vavevozed Totali");
        dataset->DefineColumns(&row_);
        if (article) dataset->DefineColumns(article);
        dataset->AddColumn("QuantitaTotale", 1, row_.QuantityDecimals());
        dataset->AddColumn("GiacenzaTotale", 1, row_.QuantityDecimals());
        dataset->AddColumn("DataFineStampa", 3, 0);
    }
    dataset->NewRow(0);
    dataset->WriteRecord(&row_);
    if (article) dataset->WriteRecord(article);
    return dataset;
}

// One line per article: the period total and the closing stock, with the previous year's stock
// added when it is carried over.
bool StockCardPrint::Totals(std::string& line, bool packages) {
    previousYear_ = row_.OpeningFromPreviousYear;
    if (!FilterArticles()) return true;
    std::string article = row_.ARTICOLO;
    QVObjANAMAGA* record = row_.ArticleRecord();
    std::string description = record ? record->DESCRIZION : "";
    std::string unit = record ? record->UNITAMIVEN : "";
    // The opening is brought to packages by the article's first row, as on the detailed cards.
    const double perPackage = packages ? row_.QUANTCONFE : 0;
    QVReportDataset* dataset = TotalsRow();
    bool more = true;
    while (more && row_.ARTICOLO == article) {
        double quantity = row_.QUANTITA;
        if (packages && row_.QUANTCONFE != 0) quantity /= row_.QUANTCONFE;
        double signedQuantity = Signed(quantity);
        if (Flag(row_.AGG_TOTALI) && Flag(row_.AQUANTITA)) {
            closing_ += signedQuantity;
            if (InPeriod()) period_ += signedQuantity;
        }
        more = row_.Fetch() && SkipUnmoved();
    }
    if (previousYear_) {
        double opening = PreviousYearStock(article.c_str(), nullptr);
        closing_ += perPackage != 0 ? opening / perPackage : opening;
    }
    char text[LineSize];
    std::snprintf(text, sizeof text, "%30.30s %40.40s %3.3s %18.18s          %18.18s", article.c_str(), description.c_str(),
                  unit.c_str(), Quantity(period_, 18).c_str(), Quantity(closing_, 18).c_str());
    line = text;
    if (dataset) {
        dataset->SetDouble("QuantitaTotale", QVCurrency::Round(period_, row_.QuantityDecimals()));
        dataset->SetDouble("GiacenzaTotale", QVCurrency::Round(closing_, row_.QuantityDecimals()));
        dataset->SetString("DataFineStampa", NoEndDate() ? "" : row_.CardTo);
    }
    period_ = closing_ = 0;
    if (!more) row_.EndRows();
    return !more;
}
