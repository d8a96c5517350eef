#include "StockStatusPrint.h"

#include "QVObjGIACESEStatus.h"
#include "QVObjGIACTAG.h"
#include "StockStatusSettings.h"
#include "admin/QVCurrency.h"
#include "db/MessageCatalogue.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"
#include "framework/SpreadsheetSink.h"
#include "tables/QVObjTAGLIE.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {
constexpr int LineSize = 512;
constexpr int SizeCount = 20;
constexpr double ZeroTolerance = 0.00001;
constexpr int StockMessage = 20400;
constexpr int AvailabilityMessage = 20401;
const char* const Numbers[SizeCount] = {"Uno",      "Due",      "Tre",         "Quattro",  "Cinque",     "Sei",     "Sette",
                                        "Otto",     "Nove",     "Dieci",       "Undici",   "Dodici",     "Tredici", "Quattordici",
                                        "Quindici", "Sedici",   "Diciassette", "Diciotto", "Diciannove", "Venti"};

enum Figure { Stock, Availability, CustomerOrders, SupplierOrders, Committed, NoFigure };

std::string SizeColumn(const char* prefix, int n) { return std::string(prefix) + Numbers[n]; }
}  // namespace

// What distinguishes one kind of the family: its dataset, its figures and its size block.
struct StockStatusPrint::Layout {
    int kind;
    int reportWithSizes;
    int reportWithout;
    const char* title;
    int descriptionWidth;
    // Kinds 1, 3 and 8: the amounts of the main line, their width, whether the last one is
    // followed by a blank, and the figures that count as zero only when exactly 0.
    Figure amounts[5];
    int amountWidth;
    bool trailingBlank;
    Figure exactFigure;
    // The computed columns of kinds 1, 3 and 8.
    const char* stockColumn;
    const char* availabilityColumn;
    // The size lines, in order.
    SizeLine sizeLines[2];
    int sizeLineCount;
    // Kinds 4 to 7: the figure compared, the level (the article's safety stock or reorder point)
    // and its per-warehouse column, their dataset columns and the width of the reorder days.
    Figure compared;
    bool reorderPoint;
    const char* comparedColumn;
    const char* levelColumn;
    int daysWidth;
};

const StockStatusPrint::Layout* StockStatusPrint::LayoutOf(int kind) {
    static const Layout layouts[] = {
        {1, 804, 805, "Situazione zodareino", 31, {Stock, Availability, CustomerOrders, SupplierOrders, Committed}, 18, false,
         Committed, "GiacenzaTotale", "ConsistenzaTotale", {SizeLine::Stock, SizeLine::Availability}, 2, NoFigure, false,
         nullptr, nullptr, 0},
        {3, 802, 803, "Situazione zodareino consistenza", 40, {Availability, NoFigure, NoFigure, NoFigure, NoFigure}, 17, false,
         NoFigure, nullptr, "ConsistenzaTotale", {SizeLine::Availability, SizeLine::Availability}, 1, NoFigure, false, nullptr,
         nullptr, 0},
        {8, 808, 809, "Situazione zodareino", 40, {Stock, CustomerOrders, SupplierOrders, NoFigure, NoFigure}, 17, true, NoFigure,
         "GiacenzaTotale", nullptr, {SizeLine::Stock, SizeLine::Availability}, 2, NoFigure, false, nullptr, nullptr, 0},
        {4, 817, 818, "Situazione zodareino", 40, {}, 12, false, NoFigure, nullptr, nullptr, {SizeLine::Stock, SizeLine::Stock},
         1, Stock, false, "GiacenzaTotale", "ScortaSicurezza", 5},
        {5, 819, 820, "Situazione zodareino", 40, {}, 12, false, NoFigure, nullptr, nullptr, {SizeLine::Stock, SizeLine::Stock},
         1, Stock, true, "GiacenzaTotale", "PuntoRiordino", 5},
        {6, 821, 822, "Situazione zodareino", 40, {}, 12, false, NoFigure, nullptr, nullptr,
         {SizeLine::Availability, SizeLine::Availability}, 1, Availability, false, "ConsistenzaTotale", "ScortaSicurezza", 5},
        {7, 823, 824, "Situazione zodareino", 40, {}, 12, false, NoFigure, nullptr, nullptr,
         {SizeLine::Availability, SizeLine::Availability}, 1, Availability, true, "ConsistenzaTotale", "PuntoRiordino", 4},
    };
    for (const Layout& layout : layouts)
        if (layout.kind == kind) return &layout;
    return nullptr;
}

namespace {
double* FigureOf(QVObjGIACESEStatus& s, Figure figure) {
    switch (figure) {
    case Stock: return &s.StockOnHand;
    case Availability: return &s.Consistency;
    case CustomerOrders: return &s.ORDCLIQ;
    case SupplierOrders: return &s.ORDFORNQ;
    case Committed: return &s.IMPEGNATOQ;
    default: return nullptr;
    }
}
}  // namespace

bool StockStatusPrint::Line(char* buffer, int kind) {
    buffer[0] = '\0';
    const Layout* layout = LayoutOf(kind);
    if (!layout) return true;
    std::string line;
    bool last = s_.PrintPhase == 0 ? (layout->compared == NoFigure ? Situation(line, *layout) : UnderStock(line, *layout))
                                   : SizeBlock(line, *layout);
    std::snprintf(buffer, LineSize, "%s", line.c_str());
    return last;
}

// ---------------------------------------------------------------------------------------------
// Kinds 1, 3 and 8.

bool StockStatusPrint::Situation(std::string& line, const Layout& layout) {
    Declare(layout);
    if (!SkipEmptyRows(layout)) return true;
    line = Heading(layout.descriptionWidth);
    if (s_.InPacks()) {
        if (s_.NUMPEZCONF <= 0) s_.NUMPEZCONF = 1;
        for (Figure figure : layout.amounts)
            if (double* value = FigureOf(s_, figure)) *value /= s_.NUMPEZCONF;
    }
    int count = 0;
    for (Figure figure : layout.amounts)
        if (figure != NoFigure) ++count;
    for (int i = 0; i < count; ++i)
        line += Amount(*FigureOf(s_, layout.amounts[i]), layout.amountWidth, s_.QuantityDecimals(),
                       i + 1 < count || layout.trailingBlank);
    if (QVReportDataset* dataset = Dataset()) {
        dataset->NewRow(0);
        dataset->WriteRecord(&s_);
        if (layout.stockColumn) dataset->SetDouble(layout.stockColumn, QVCurrency::Round(s_.StockOnHand, s_.QuantityDecimals()));
        if (layout.availabilityColumn)
            dataset->SetDouble(layout.availabilityColumn, QVCurrency::Round(s_.Consistency, s_.QuantityDecimals()));
    }
    if (s_.SpreadsheetExport) {
        SpreadsheetArticle();
        for (int i = 0; i < count; ++i)
            WriteSpreadsheetNumber(4 + i, s_.SpreadsheetRow, Printed(*FigureOf(s_, layout.amounts[i]), 17, s_.QuantityDecimals()));
        SpreadsheetEnd(4 + count);
    }
    return OpenSizeBlock();
}

bool StockStatusPrint::AllZero(const Layout& layout) const {
    for (Figure figure : layout.amounts) {
        if (figure == NoFigure) continue;
        double value = *FigureOf(s_, figure);
        if (figure == layout.exactFigure ? value != 0 : std::fabs(value) > ZeroTolerance) return false;
    }
    return true;
}

bool StockStatusPrint::SkipEmptyRows(const Layout& layout) {
    if (!s_.SkipEmpty()) return !s_.IsEOF();
    while (!s_.IsEOF() && AllZero(layout)) s_.Fetch();
    return !s_.IsEOF();
}

// ---------------------------------------------------------------------------------------------
// Kinds 4 to 7.

double& StockStatusPrint::Level(const Layout& layout) { return layout.reorderPoint ? s_.PUNTORIORD : s_.SCORTASICU; }

double StockStatusPrint::Compared(const Layout& layout) const { return *FigureOf(s_, layout.compared); }

bool StockStatusPrint::WarehouseReorder(const Layout& layout) {
    QVObject* reorder = s_.ReorderRecord();
    if (!reorder || IsBlank(s_.Warehouse())) return false;
    char key[40];
    std::snprintf(key, sizeof key, "%3.3s%30.30s", s_.Warehouse(), s_.CODICE);
    char state[8] = "";
    if (!reorder->FindByCode(key) || !GetFieldValue(reorder, "STATO", state, sizeof state) || state[0] != 'S') return false;
    auto number = [reorder](const char* column) {
        char text[64] = "";
        GetFieldValue(reorder, column, text, sizeof text);
        return std::strtod(text, nullptr);
    };
    Level(layout) = number(layout.reorderPoint ? "PNTRIORD" : "SCSICUR");
    s_.QUANTRIORD = number("QNTRIORD");
    s_.GIORNRIORD = number("GGRIORD");
    return true;
}

bool StockStatusPrint::UnderStock(std::string& line, const Layout& layout) {
    Declare(layout);
    for (;;) {
        if (s_.IsEOF()) return true;
        reorderMarker_ = WarehouseReorder(layout);
        double level = Level(layout);
        bool qualifies = Compared(layout) - level <= 0 && !(s_.SkipEmpty() && level == 0);
        if (qualifies) break;
        s_.Fetch();
    }
    if (s_.InPacks()) {
        if (s_.NUMPEZCONF <= 0) s_.NUMPEZCONF = 1;
        for (double* value : {FigureOf(s_, Stock), FigureOf(s_, Availability), &Level(layout), &s_.QUANTRIORD})
            *value /= s_.NUMPEZCONF;
    }
    int decimals = s_.QuantityDecimals();
    double compared = Compared(layout);
    double level = Level(layout);
    double difference = Printed(compared, 12, decimals) - Printed(level, 12, decimals);
    line = Heading(layout.descriptionWidth);
    line += Amount(compared, 12, decimals, true);
    line += Amount(level, 12, decimals, true);
    line += Amount(difference, 12, decimals, true);
    line += Amount(s_.QUANTRIORD, 12, decimals, false);
    line += Amount(s_.GIORNRIORD, layout.daysWidth, 0, false);
    if (reorderMarker_) line += "*";
    if (QVReportDataset* dataset = Dataset()) {
        dataset->NewRow(0);
        dataset->WriteRecord(&s_);
        dataset->SetDouble(layout.comparedColumn, QVCurrency::Round(compared, decimals));
        dataset->SetDouble(layout.levelColumn, QVCurrency::Round(level, decimals));
        dataset->SetDouble("QuantitaRiordino", QVCurrency::Round(s_.QUANTRIORD, decimals));
        dataset->SetDouble("Differenza", QVCurrency::Round(compared - level, decimals));
        dataset->SetDouble("GiorniRiordino", s_.GIORNRIORD);
    }
    if (s_.SpreadsheetExport) {
        int row = s_.SpreadsheetRow;
        SpreadsheetArticle();
        WriteSpreadsheetNumber(4, row, Printed(compared, 12, decimals));
        WriteSpreadsheetNumber(5, row, Printed(level, 12, decimals));
        char formula[32];
        std::snprintf(formula, sizeof formula, "=D%d-E%d", row, row);
        WriteSpreadsheetText(6, row, formula);
        WriteSpreadsheetNumber(7, row, Printed(s_.QUANTRIORD, 12, decimals));
        WriteSpreadsheetNumber(8, row, Printed(s_.GIORNRIORD, 5, 0));
        SpreadsheetEnd(9);
    }
    return OpenSizeBlock();
}

// ---------------------------------------------------------------------------------------------
// The size block.

bool StockStatusPrint::OpenSizeBlock() {
    if (!s_.WithSizes() || IsBlank(s_.CODTAGLIA)) return true;
    s_.PrintPhase = 1;
    if (!s_.SizeGrid().FindByCode(s_.CODTAGLIA)) s_.SizeGrid().ClearRecord();
    return false;
}

bool StockStatusPrint::SizeBlock(std::string& line, const Layout& layout) {
    int phase = s_.PrintPhase;
    if (phase == 1) {
        line = SizeHeadingLine();
        DatasetSizeLabels(layout);
    } else if (phase - 2 < layout.sizeLineCount) {
        SizeLine which = layout.sizeLines[phase - 2];
        line = SizeFiguresLine(which);
        DatasetSizeFigures(which);
    } else {
        s_.PrintPhase = 0;
        return true;
    }
    s_.PrintPhase = phase + 1;
    return false;
}

std::string StockStatusPrint::SizeHeadingLine() {
    std::string line(10, ' ');
    char text[16];
    for (int n = 0; n < s_.SizeCount(); ++n) {
        std::snprintf(text, sizeof text, s_.DecimalSizes() ? "  %8.8s" : "  %4.4s", s_.SizeGrid().TAGLIA[n]);
        line += text;
    }
    return line;
}

std::string StockStatusPrint::SizeFiguresLine(SizeLine which) {
    std::string line = GetMessageText(which == SizeLine::Stock ? StockMessage : AvailabilityMessage);
    QVObjGIACTAG& sizes = s_.SizeStock();
    char text[64];
    for (int n = 1; n <= s_.SizeCount(); ++n) {
        double value = which == SizeLine::Stock ? sizes.Stock(n) : sizes.Available(n);
        if (s_.DecimalSizes()) {
            char amount[32];
            FormatAmount(value, 10, s_.QuantityDecimals(), amount);
            std::snprintf(text, sizeof text, "%10.10s", amount);
        } else {
            std::snprintf(text, sizeof text, "%6.0f", value);
        }
        line += text;
    }
    return line;
}

// ---------------------------------------------------------------------------------------------
// Line pieces.

std::string StockStatusPrint::Heading(int descriptionWidth) const {
    int width = s_.CodeWidth();
    if (width < 0) width = 0;
    if (width > 30) width = 30;
    size_t start = s_.RightAligned() ? static_cast<size_t>(30 - width) : 0;
    const char* code = std::strlen(s_.CODICE) > start ? s_.CODICE + start : "";
    char text[128];
    std::snprintf(text, sizeof text, "%.*s %*.*s %3.3s ", width, code, descriptionWidth, descriptionWidth, s_.DESCRIZION,
                  s_.UNITAMIVEN);
    return text;
}

std::string StockStatusPrint::Amount(double value, int width, int decimals, bool trailingBlank) const {
    char amount[64];
    FormatAmount(value, width, decimals, amount);
    char text[80];
    std::snprintf(text, sizeof text, "%*.*s%s", width, width, amount, trailingBlank ? " " : "");
    return text;
}

double StockStatusPrint::Printed(double value, int width, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%*.*f", width, decimals, value);
    return std::strtod(text, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Report dataset and spreadsheet.

QVReportDataset* StockStatusPrint::Dataset() const { return GraphicalReports ? s_.GetReportDataset() : nullptr; }

void StockStatusPrint::Declare(const Layout& layout) {
    QVReportDataset* dataset = Dataset();
    if (!dataset) return;
    int decimals = s_.QuantityDecimals();
    dataset->SetFillMode(false, 1);
    dataset->SetReportId(s_.WithSizes() ? layout.reportWithSizes : layout.reportWithout);
    dataset->SetTitle(layout.title);
    dataset->DefineColumns(&s_);
    if (layout.compared == NoFigure) {
        if (layout.stockColumn) dataset->AddColumn(layout.stockColumn, 1, decimals);
        if (layout.availabilityColumn) dataset->AddColumn(layout.availabilityColumn, 1, decimals);
    } else {
        dataset->AddColumn(layout.comparedColumn, 1, decimals);
        dataset->AddColumn("Differenza", 1, decimals);
        dataset->AddColumn(layout.levelColumn, 1, decimals);
        dataset->AddColumn("QuantitaRiordino", 1, decimals);
        dataset->AddColumn("GiorniRiordino", 1, decimals);
    }
    if (!s_.WithSizes()) return;
    bool stock = false, availability = false;
    for (int i = 0; i < layout.sizeLineCount; ++i) (layout.sizeLines[i] == SizeLine::Stock ? stock : availability) = true;
    if (availability) dataset->AddDetailColumn("StringaConsistenzaTaglie", 0, 15);
    if (stock) dataset->AddDetailColumn("StringaGiacenzaTaglie", 0, 15);
    for (const char* prefix : {"GiacenzaTaglia", "ConsistenzaTaglia"}) {
        if (prefix[0] == 'G' ? !stock : !availability) continue;
        for (int n = 0; n < SizeCount; ++n) dataset->AddDetailColumn(SizeColumn(prefix, n).c_str(), 1, decimals);
    }
    for (int n = 0; n < SizeCount; ++n) dataset->AddDetailColumn(SizeColumn("DescrizioneTaglia", n).c_str(), 0, 4);
}

void StockStatusPrint::DatasetSizeLabels(const Layout& layout) {
    QVReportDataset* dataset = Dataset();
    if (!dataset) return;
    dataset->NewDetailRow(0);
    for (int i = 0; i < layout.sizeLineCount; ++i) {
        if (layout.sizeLines[i] == SizeLine::Stock) dataset->SetDetailString("StringaGiacenzaTaglie", "Giacen.:");
        else dataset->SetDetailString("StringaConsistenzaTaglie", "Consis.:");
    }
    for (int n = 0; n < SizeCount; ++n)
        dataset->SetDetailString(SizeColumn("DescrizioneTaglia", n).c_str(), s_.SizeGrid().TAGLIA[n]);
}

void StockStatusPrint::DatasetSizeFigures(SizeLine which) {
    QVReportDataset* dataset = Dataset();
    if (!dataset) return;
    int decimals = s_.DecimalSizes() ? s_.QuantityDecimals() : 0;
    QVObjGIACTAG& sizes = s_.SizeStock();
    const char* prefix = which == SizeLine::Stock ? "GiacenzaTaglia" : "ConsistenzaTaglia";
    for (int n = 1; n <= SizeCount; ++n) {
        double value = which == SizeLine::Stock ? sizes.Stock(n) : sizes.Available(n);
        dataset->SetDetailDouble(SizeColumn(prefix, n - 1).c_str(), QVCurrency::Round(value, decimals));
    }
}

void StockStatusPrint::SpreadsheetArticle() {
    char code[40];
    std::snprintf(code, sizeof code, "'%s", s_.CODICE);
    WriteSpreadsheetText(1, s_.SpreadsheetRow, code);
    WriteSpreadsheetText(2, s_.SpreadsheetRow, s_.DESCRIZION);
    WriteSpreadsheetText(3, s_.SpreadsheetRow, s_.UNITAMIVEN);
}

void StockStatusPrint::SpreadsheetEnd(int column) {
    if (GoodsGroupsInUse) {
        char group[16];
        std::snprintf(group, sizeof group, "'%s", s_.GRUPPOMERC);
        WriteSpreadsheetText(column, s_.SpreadsheetRow, group);
    }
    ++s_.SpreadsheetRow;
}
