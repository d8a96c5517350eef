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
#include "platform/PrintfFormat.h"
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

using Figure = StockStatusPrint::Figure;
using enum StockStatusPrint::Figure;
// How the skip rule compares: with the fixed tolerance, or with half a unit of the last quantity
// decimal.
enum class Threshold { Fixed, Record };

std::string SizeColumn(const char* prefix, int n) { return std::string(prefix) + Numbers[n]; }
}  // namespace

// What distinguishes one kind of the family: its dataset, its figures and its size block.
struct StockStatusPrint::Layout {
    int kind;
    int reportWithSizes;
    int reportWithout;
    const char* title;
    int descriptionWidth = 40;
    // The amounts of the main line (also divided in packs), their width and whether the last one
    // is followed by a blank; the figures of the skip rule (the amounts when none), the one of them
    // that counts as zero only when exactly 0, and the spreadsheet figures (the amounts when none).
    Figure amounts[5] = {NoFigure, NoFigure, NoFigure, NoFigure, NoFigure};
    int amountWidth = 17;
    bool trailingBlank = false;
    Figure skip[6] = {NoFigure, NoFigure, NoFigure, NoFigure, NoFigure, NoFigure};
    Figure exactFigure = NoFigure;
    Threshold threshold = Threshold::Fixed;
    Figure sheet[5] = {NoFigure, NoFigure, NoFigure, NoFigure, NoFigure};
    // Only negative stock is printed.
    bool negativeOnly = false;
    // The computed columns.
    const char* stockColumn = nullptr;
    const char* availabilityColumn = nullptr;
    const char* extraColumns[3] = {nullptr, nullptr, nullptr};
    // The size lines, in order, the phase of the size heading and the phase after the block.
    SizeLine sizeLines[2] = {SizeLine::Stock, SizeLine::Stock};
    int sizeLineCount = 1;
    int sizeStart = 1;
    int closeTo = 0;
    // Kinds 4 to 7: the figure compared, the level (the article's safety stock or reorder point)
    // and its per-warehouse column, their dataset columns and the width of the reorder days.
    Figure compared = NoFigure;
    bool reorderPoint = false;
    const char* comparedColumn = nullptr;
    const char* levelColumn = nullptr;
    int daysWidth = 5;
};

namespace {
constexpr const char* SituationTitle = "Situazione zodareino";
}  // namespace

const StockStatusPrint::Layout* StockStatusPrint::LayoutOf(int kind) {
    using L = SizeLine;
    static const Layout layouts[] = {
        {.kind = 1, .reportWithSizes = 804, .reportWithout = 805, .title = SituationTitle, .descriptionWidth = 31,
         .amounts = {Stock, Availability, CustomerOrders, SupplierOrders, Committed}, .amountWidth = 18, .exactFigure = Committed,
         .stockColumn = "GiacenzaTotale", .availabilityColumn = "ConsistenzaTotale", .sizeLines = {L::Stock, L::Availability},
         .sizeLineCount = 2},
        {.kind = 2, .reportWithSizes = 800, .reportWithout = 801, .title = "Situazione zodareino giacenza", .amounts = {Stock},
         .threshold = Threshold::Record, .stockColumn = "GiacenzaTotale"},
        {.kind = 3, .reportWithSizes = 802, .reportWithout = 803, .title = "Situazione zodareino consistenza",
         .amounts = {Availability}, .availabilityColumn = "ConsistenzaTotale", .sizeLines = {L::Availability}},
        {.kind = 4, .reportWithSizes = 817, .reportWithout = 818, .title = SituationTitle, .amountWidth = 12, .compared = Stock,
         .comparedColumn = "GiacenzaTotale", .levelColumn = "ScortaSicurezza"},
        {.kind = 5, .reportWithSizes = 819, .reportWithout = 820, .title = SituationTitle, .amountWidth = 12, .compared = Stock,
         .reorderPoint = true, .comparedColumn = "GiacenzaTotale", .levelColumn = "PuntoRiordino"},
        {.kind = 6, .reportWithSizes = 821, .reportWithout = 822, .title = SituationTitle, .amountWidth = 12,
         .sizeLines = {L::Availability}, .compared = Availability, .comparedColumn = "ConsistenzaTotale",
         .levelColumn = "ScortaSicurezza"},
        {.kind = 7, .reportWithSizes = 823, .reportWithout = 824, .title = SituationTitle, .amountWidth = 12,
         .sizeLines = {L::Availability}, .compared = Availability, .reorderPoint = true, .comparedColumn = "ConsistenzaTotale",
         .levelColumn = "PuntoRiordino", .daysWidth = 4},
        {.kind = 8, .reportWithSizes = 808, .reportWithout = 809, .title = SituationTitle,
         .amounts = {Stock, CustomerOrders, SupplierOrders}, .trailingBlank = true, .stockColumn = "GiacenzaTotale",
         .sizeLines = {L::Stock, L::Availability}, .sizeLineCount = 2},
        {.kind = 11, .reportWithSizes = 800, .reportWithout = 801, .title = "Situazione zodareino giacenza", .amounts = {Stock},
         .threshold = Threshold::Record, .negativeOnly = true, .stockColumn = "GiacenzaTotale"},
        {.kind = 12, .reportWithSizes = 806, .reportWithout = 807, .title = SituationTitle, .descriptionWidth = 31,
         .amounts = {Stock, Availability, CustomerOrders, Committed, Unloads}, .amountWidth = 12,
         .skip = {Stock, Availability, CustomerOrders, SupplierOrders, Committed, Unloads},
         .sheet = {Stock, Availability, CustomerOrders, Unloads, Committed}, .stockColumn = "GiacenzaTotale",
         .availabilityColumn = "ConsistenzaTotale", .sizeLines = {L::Stock, L::Availability}, .sizeLineCount = 2},
        {.kind = 9, .reportWithSizes = 813, .reportWithout = 814, .title = SituationTitle,
         .amounts = {Stock, Availability}, .stockColumn = "GiacenzaTotale", .availabilityColumn = "ConsistenzaTotale",
         .sizeLines = {L::Stock, L::Availability}, .sizeLineCount = 2, .sizeStart = 9},
        {.kind = 10, .reportWithSizes = 811, .reportWithout = 812, .title = SituationTitle, .amounts = {Stock},
         .stockColumn = "GiacenzaTotale", .extraColumns = {"ValoreUltimoAcquisto", "ValorePrezzoMedio", "PrezzoMedioAcquisto"},
         .sizeStart = 2},
        {.kind = 13, .reportWithSizes = 815, .reportWithout = 816, .title = SituationTitle, .descriptionWidth = 30,
         .amounts = {Stock, Availability}, .amountWidth = 12,
         .skip = {Stock, Availability, CustomerOrders, SupplierOrders, Committed, Unloads}, .stockColumn = "GiacenzaTotale",
         .availabilityColumn = "ConsistenzaTotale", .sizeLines = {L::Stock, L::Availability}, .sizeLineCount = 2, .sizeStart = 5,
         .closeTo = 3},
        {.kind = 14, .reportWithSizes = 810, .reportWithout = 810, .title = SituationTitle,
         .extraColumns = {"Valorizzazione"}, .sizeLineCount = 0},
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
    case Unloads: return &s.SCARICOQ;
    default: return nullptr;
    }
}
int CountOf(const Figure* figures, int size) {
    int count = 0;
    while (count < size && figures[count] != NoFigure) ++count;
    return count;
}
}  // namespace

bool StockStatusPrint::Line(char* buffer, int kind) {
    buffer[0] = '\0';
    std::string line;
    bool last = true;
    const Layout* layout = LayoutOf(kind);
    if (!layout) last = true;
    else if (kind == 9) last = StockCard(line, *layout);
    else if (kind == 10) last = Valued(line, *layout);
    else if (kind == 13) last = TwoLineSituation(line, *layout);
    else if (kind == 14) last = Valuation(line, *layout);
    else if (s_.PrintPhase != 0) last = SizeBlock(line, *layout);
    else last = layout->compared == NoFigure ? Situation(line, *layout) : UnderStock(line, *layout);
    std::snprintf(buffer, LineSize, "%s", line.c_str());
    return last;
}

// ---------------------------------------------------------------------------------------------
// Kinds 1, 3 and 8.

bool StockStatusPrint::Situation(std::string& line, const Layout& layout) {
    Declare(layout);
    if (!SkipEmptyRows(layout)) return true;
    line = Heading(layout.descriptionWidth);
    int count = CountOf(layout.amounts, 5);
    if (s_.InPacks()) DivideInPacks(layout.amounts, count);
    for (int i = 0; i < count; ++i)
        line += Amount(*FigureOf(s_, layout.amounts[i]), layout.amountWidth, s_.QuantityDecimals(),
                       i + 1 < count || layout.trailingBlank);
    BodyRow(layout);
    if (s_.SpreadsheetExport) {
        const Figure* sheet = layout.sheet[0] == NoFigure ? layout.amounts : layout.sheet;
        SpreadsheetArticle();
        for (int i = 0; i < count; ++i)
            WriteSpreadsheetNumber(4 + i, s_.SpreadsheetRow, Printed(*FigureOf(s_, sheet[i]), 17, s_.QuantityDecimals()));
        SpreadsheetEnd(4 + count);
    }
    return OpenSizeBlock(layout.sizeStart);
}

void StockStatusPrint::DivideInPacks(const Figure* figures, int count) {
    if (s_.NUMPEZCONF <= 0) s_.NUMPEZCONF = 1;
    for (int i = 0; i < count; ++i) *FigureOf(s_, figures[i]) /= s_.NUMPEZCONF;
}

bool StockStatusPrint::AllZero(const Layout& layout) const {
    const Figure* figures = layout.skip[0] == NoFigure ? layout.amounts : layout.skip;
    int count = CountOf(figures, layout.skip[0] == NoFigure ? 5 : 6);
    double threshold = layout.threshold == Threshold::Record ? s_.Tolerance() : ZeroTolerance;
    for (int i = 0; i < count; ++i) {
        double value = *FigureOf(s_, figures[i]);
        if (figures[i] == layout.exactFigure ? value != 0 : std::fabs(value) > threshold) return false;
    }
    return true;
}

// The skip rule (always applied to the negative-stock kind, which then passes over every row whose
// stock is not below minus the threshold); false when the selection ended.
bool StockStatusPrint::SkipEmptyRows(const Layout& layout) {
    if (s_.SkipEmpty() || layout.negativeOnly)
        while (!s_.IsEOF() && AllZero(layout)) s_.Fetch();
    if (layout.negativeOnly)
        while (!s_.IsEOF() && !(s_.StockOnHand < -s_.Tolerance())) s_.Fetch();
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
        for (double* value : {&s_.StockOnHand, &s_.Consistency, &Level(layout), &s_.QUANTRIORD}) *value /= s_.NUMPEZCONF;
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
    return OpenSizeBlock(layout.sizeStart);
}

// ---------------------------------------------------------------------------------------------
// Kind 13: two lines an article under column headings printed once.

bool StockStatusPrint::TwoLineSituation(std::string& line, const Layout& layout) {
    int phase = s_.PrintPhase;
    if (phase >= layout.sizeStart) return SizeBlock(line, layout);
    int width = CodeWidthShown();
    char text[256];
    switch (phase) {
    case 0: {
        Declare(layout);
        std::string code = GetMessageText(20418);
        code.resize(static_cast<size_t>(width), ' ');
        for (int i = 6; i < width; ++i) code[static_cast<size_t>(i)] = '-';
        std::snprintf(text, sizeof text, "%12.12s %12.12s %12.12s %12.12s %12.12s", GetMessageText(20420), GetMessageText(20421),
                      GetMessageText(20422), GetMessageText(20423), GetMessageText(20424));
        line = code + GetMessageText(20419) + text;
        break;
    }
    case 1:
        std::snprintf(text, sizeof text, "%36.36s%12.12s %12.12s %12.12s %12.12s %12.12s", " ", GetMessageText(20425),
                      GetMessageText(20426), GetMessageText(20427), GetMessageText(20428), GetMessageText(20429));
        line = std::string(static_cast<size_t>(width), ' ') + text;
        break;
    case 2: line.assign(132, ' '); break;
    case 3: return TwoLineFirst(line, layout);
    default: {
        std::snprintf(text, sizeof text, "%.*s %35.35s", width, std::string(30, ' ').c_str(), " ");
        line = text;
        for (double value : {s_.SCARICOQ, s_.ALTRISCARQ, s_.ORDCLIQ, s_.ORDFORNQ, s_.IMPEGNATOQ})
            line += Amount(value, 12, s_.QuantityDecimals(), true);
        if (OpenSizeBlock(layout.sizeStart)) {
            s_.PrintPhase = layout.closeTo;
            return true;
        }
        return false;
    }
    }
    ++s_.PrintPhase;
    return false;
}

bool StockStatusPrint::TwoLineFirst(std::string& line, const Layout& layout) {
    if (!SkipEmptyRows(layout)) return true;
    if (s_.InPacks()) {
        if (s_.NUMPEZCONF <= 0) s_.NUMPEZCONF = 1;
        for (double* value : {&s_.StockOnHand, &s_.Consistency, &s_.INVENTARIQ, &s_.CARICOQ, &s_.ALTRICARIQ, &s_.SCARICOQ,
                              &s_.ALTRISCARQ, &s_.ORDCLIQ, &s_.ORDFORNQ, &s_.IMPEGNATOQ})
            *value /= s_.NUMPEZCONF;
    }
    int decimals = s_.QuantityDecimals();
    line = Heading(layout.descriptionWidth);
    const double first[] = {s_.StockOnHand, s_.Consistency, s_.INVENTARIQ, s_.CARICOQ, s_.ALTRICARIQ};
    for (size_t i = 0; i < 5; ++i) line += Amount(first[i], 12, decimals, i + 1 < 5);
    BodyRow(layout);
    if (s_.SpreadsheetExport) {
        SpreadsheetArticle();
        int column = 4;
        for (double value : {s_.StockOnHand, s_.Consistency, s_.INVENTARIQ, s_.CARICOQ, s_.ALTRICARIQ, s_.SCARICOQ, s_.ALTRISCARQ,
                             s_.ORDCLIQ, s_.ORDFORNQ, s_.IMPEGNATOQ})
            WriteSpreadsheetNumber(column++, s_.SpreadsheetRow, Printed(value, 17, decimals));
        SpreadsheetEnd(column);
    }
    s_.PrintPhase = 4;
    return false;
}

// ---------------------------------------------------------------------------------------------
// Kind 10: stock valued at the average cost and at the last purchase price, with totals.

double StockStatusPrint::ValueDecimalsShown() const { return s_.EuroValues ? EuroDecimals : s_.ValueDecimals(); }

double StockStatusPrint::LastPurchasePrice() const { return s_.EuroValues ? s_.EPRULTACQU : s_.PRULTACQUI; }

bool StockStatusPrint::Valued(std::string& line, const Layout& layout) {
    switch (s_.PrintPhase) {
    case 0: return ValuedAverage(line, layout);
    case 1: return ValuedLastPrice(line);
    case 4:
        s_.Fetch();
        s_.PrintPhase = s_.IsEOF() ? 5 : 0;
        return false;
    case 5:
        line = ValuedTotals();
        s_.PrintPhase = 0;
        return true;
    default: return SizeBlock(line, layout);  // heading and stock by size, then phase 4
    }
}

bool StockStatusPrint::ValuedAverage(std::string& line, const Layout& layout) {
    Declare(layout);
    if (s_.SkipEmpty())
        while (!s_.IsEOF() && std::fabs(s_.StockOnHand) <= ZeroTolerance) s_.Fetch();
    if (s_.IsEOF()) {
        line = ValuedTotals();
        return true;
    }
    int quantityDecimals = s_.QuantityDecimals();
    int decimals = static_cast<int>(ValueDecimalsShown());
    int amountDecimals = s_.EuroValues ? 2 : 0;
    double shown = s_.StockOnHand;
    if (s_.InPacks()) {
        if (s_.NUMPEZCONF <= 0) s_.NUMPEZCONF = 1;
        shown /= s_.NUMPEZCONF;
    }
    double incoming = s_.CARICOQ + s_.INVENTARIQ;
    double value = s_.EuroValues ? s_.ECARICOV + s_.EINVENTARV : s_.CARICOV + s_.INVENTARIV;
    double average = incoming == 0 ? 0 : value / incoming;
    double atAverage = Printed(average, 14, decimals) * Printed(s_.StockOnHand, 17, quantityDecimals);
    s_.RunningTotal[0] += atAverage;
    line = Heading(40) + Amount(shown, 17, quantityDecimals, true) + Amount(average, 14, decimals, true) +
           Amount(atAverage, 17, amountDecimals, false);
    if (QVReportDataset* dataset = Dataset()) {
        dataset->NewRow(0);
        dataset->WriteRecord(&s_);
        dataset->SetDouble("GiacenzaTotale", QVCurrency::Round(shown, quantityDecimals));
        dataset->SetDouble("PrezzoMedioAcquisto", QVCurrency::Round(average, EuroDecimals));
        dataset->SetDouble("ValorePrezzoMedio", QVCurrency::Round(atAverage, 2));
    }
    if (s_.SpreadsheetExport) {
        int row = s_.SpreadsheetRow;
        char formula[32];
        SpreadsheetArticle();
        WriteSpreadsheetNumber(4, row, Printed(shown, 17, quantityDecimals));
        WriteSpreadsheetNumber(5, row, Printed(average, 14, decimals));
        std::snprintf(formula, sizeof formula, "=D%d*E%d", row, row);
        WriteSpreadsheetText(6, row, formula);
        WriteSpreadsheetNumber(7, row, Printed(LastPurchasePrice(), 14, decimals));
        std::snprintf(formula, sizeof formula, "=D%d*G%d", row, row);
        WriteSpreadsheetText(8, row, formula);
        SpreadsheetEnd(9);
    }
    s_.PrintPhase = 1;
    return false;
}

bool StockStatusPrint::ValuedLastPrice(std::string& line) {
    int decimals = static_cast<int>(ValueDecimalsShown());
    int width = CodeWidthShown();
    char text[128];
    std::snprintf(text, sizeof text, "%.*s %40.40s %3.3s %17.17s ", width, std::string(30, ' ').c_str(), " ", " ", " ");
    double price = LastPurchasePrice();
    double atLast = Printed(price, 14, decimals) * Printed(s_.StockOnHand, 17, s_.QuantityDecimals());
    s_.RunningTotal[1] += atLast;
    line = std::string(text) + Amount(price, 14, decimals, true) + Amount(atLast, 17, s_.EuroValues ? 2 : 0, false);
    if (QVReportDataset* dataset = Dataset()) dataset->SetDouble("ValoreUltimoAcquisto", QVCurrency::Round(atLast, 2));
    if (s_.WithSizes() && !IsBlank(s_.CODTAGLIA)) {
        LookupGrid();
        s_.PrintPhase = 2;
    } else {
        s_.PrintPhase = 4;
    }
    return false;
}

std::string StockStatusPrint::ValuedTotals() {
    int decimals = s_.EuroValues ? 2 : 0;
    char first[64], second[64];
    FormatAmount(s_.RunningTotal[0], 19, decimals, first);
    FormatAmount(s_.RunningTotal[1], 19, decimals, second);
    s_.RunningTotal[0] = s_.RunningTotal[1] = 0;
    return PrintfFormat::Format(GetMessageText(20413), first) + PrintfFormat::Format(GetMessageText(20414), second);
}

// ---------------------------------------------------------------------------------------------
// Kind 9: the quantities and values of every bucket, then stock and availability.

namespace {
struct Bucket {
    int message;
    double QVObjGIACESEStatus::*quantity;
    double QVObjGIACESEStatus::*value;
    double QVObjGIACESEStatus::*euroValue;
};
using S = QVObjGIACESEStatus;
// The bucket pairs of the lines 1 to 6, two a line (the last line one), in spreadsheet order.
const Bucket Buckets[11] = {
    {20402, &S::INVENTARIQ, &S::INVENTARIV, &S::EINVENTARV}, {20404, &S::CARICOQ, &S::CARICOV, &S::ECARICOV},
    {20405, &S::ALTRICARIQ, &S::ALTRICARIV, &S::EALTRICARV}, {20406, &S::SCARICOQ, &S::SCARICOV, &S::ESCARICOV},
    {20415, &S::ALTRISCARQ, &S::ALTRISCARV, &S::EALTRISCAV}, {20407, &S::IMPEGNATOQ, &S::IMPEGNATOV, &S::EIMPEGNATV},
    {20408, &S::ORDCLIQ, &S::ORDCLIV, &S::EORDCLIV},         {20409, &S::ORDFORNQ, &S::ORDFORNV, &S::EORDFORNV},
    {20410, &S::ATTCOLLAUQ, &S::ATTCOLLAUV, &S::EATTCOLLAV}, {20411, &S::ATTSPEDQ, &S::ATTSPEDV, &S::EATTSPEDV},
    {20412, &S::ROTTAMATOQ, &S::ROTTAMATOV, &S::EROTTAMATV}};
constexpr int ValueMessage = 20403;
}  // namespace

bool StockStatusPrint::StockCard(std::string& line, const Layout& layout) {
    int phase = s_.PrintPhase;
    if (phase >= layout.sizeStart) return SizeBlock(line, layout);
    int decimals = s_.QuantityDecimals();
    if (phase == 0) {
        Declare(layout);
        if (!SkipEmptyRows(layout)) return true;
        if (s_.InPacks()) {
            if (s_.NUMPEZCONF <= 0) s_.NUMPEZCONF = 1;
            s_.StockOnHand /= s_.NUMPEZCONF;
            s_.Consistency /= s_.NUMPEZCONF;
            for (const Bucket& bucket : Buckets) s_.*bucket.quantity /= s_.NUMPEZCONF;
        }
        line = Heading(40);
        if (QVReportDataset* dataset = Dataset()) {
            dataset->NewRow(0);
            dataset->WriteRecord(&s_);
        }
        StockCardCells();
    } else if (phase <= 6) {
        for (int i = 2 * (phase - 1); i < 2 * phase && i < 11; ++i) {
            const Bucket& bucket = Buckets[i];
            double value = s_.EuroValues ? s_.*bucket.euroValue : s_.*bucket.value;
            char quantity[64], amount[64];
            FormatAmount(s_.*bucket.quantity, 17, decimals, quantity);
            FormatAmount(value, 17, s_.EuroValues ? 2 : 0, amount);
            line += PrintfFormat::Format(GetMessageText(static_cast<unsigned short>(bucket.message)), quantity);
            line += PrintfFormat::Format(GetMessageText(ValueMessage), amount);
        }
    } else {
        bool stock = phase == 7;
        double figure = stock ? s_.StockOnHand : s_.Consistency;
        char amount[64];
        FormatAmount(figure, 17, decimals, amount);
        line = PrintfFormat::Format(GetMessageText(stock ? 20416 : 20417), amount);
        if (QVReportDataset* dataset = Dataset())
            dataset->SetDouble(stock ? "GiacenzaTotale" : "ConsistenzaTotale", QVCurrency::Round(figure, decimals));
        if (!stock) {
            if (OpenSizeBlock(layout.sizeStart)) s_.PrintPhase = layout.sizeStart + layout.sizeLineCount + 1;
            return false;
        }
    }
    ++s_.PrintPhase;
    return false;
}

// The spreadsheet row of kind 9: every bucket's quantity and value, then the stock.
void StockStatusPrint::StockCardCells() {
    if (!s_.SpreadsheetExport) return;
    int decimals = s_.QuantityDecimals();
    int valueDecimals = s_.EuroValues ? 2 : s_.ValueDecimals();
    SpreadsheetArticle();
    int column = 4;
    for (const Bucket& bucket : Buckets) {
        WriteSpreadsheetNumber(column++, s_.SpreadsheetRow, Printed(s_.*bucket.quantity, 17, decimals));
        WriteSpreadsheetNumber(column++, s_.SpreadsheetRow,
                               Printed(s_.EuroValues ? s_.*bucket.euroValue : s_.*bucket.value, 17, valueDecimals));
    }
    WriteSpreadsheetNumber(column++, s_.SpreadsheetRow, Printed(s_.StockOnHand, 17, decimals));
    SpreadsheetEnd(column);
}

// ---------------------------------------------------------------------------------------------
// Kind 14: the unit value by the valuation method, articles of negative value only.

double StockStatusPrint::UnitValue() const {
    constexpr double Small = 0.000001;
    bool euro = s_.EuroValues;
    switch (s_.ValuationMethod()) {
    case 0: {
        double incoming = s_.CARICOQ + s_.INVENTARIQ;
        bool moved = std::fabs(s_.INVENTARIQ) > Small || std::fabs(s_.CARICOQ) > Small;
        // Opening and loads that cancel out leave nothing to divide by.
        if (!moved || std::fabs(incoming) <= Small) return 0;
        return (euro ? s_.ECARICOV + s_.EINVENTARV : s_.CARICOV + s_.INVENTARIV) / incoming;
    }
    case 1:
        if (std::fabs(s_.CARICOQ) <= Small) return 0;
        return (euro ? s_.ECARICOV : s_.CARICOV) / s_.CARICOQ;
    case 2: return euro ? s_.EPRULTACQU : s_.PRULTACQUI;
    case 3: return euro ? s_.EPRSTANDAR : s_.PRSTANDARD;
    default: return 0;
    }
}

bool StockStatusPrint::Valuation(std::string& line, const Layout& layout) {
    if (s_.PrintPhase != 0) return true;
    double value = 0;
    for (;;) {
        if (s_.IsEOF()) return true;
        Declare(layout);
        value = UnitValue();
        if (s_.SkipEmpty()) {
            while (std::fabs(value) <= ZeroTolerance && !s_.IsEOF()) {
                s_.Fetch();
                value = UnitValue();
            }
            if (s_.IsEOF() || std::fabs(value) <= ZeroTolerance) return true;
        }
        if (value < 0) break;
        s_.Fetch();
    }
    int decimals = static_cast<int>(ValueDecimalsShown());
    line = Heading(40) + Amount(value, 18, decimals, false);
    if (QVReportDataset* dataset = Dataset()) {
        dataset->NewRow(0);
        dataset->WriteRecord(&s_);
        dataset->SetDouble("Valorizzazione", QVCurrency::Round(value, EuroDecimals));
    }
    if (s_.SpreadsheetExport) {
        SpreadsheetArticle();
        WriteSpreadsheetNumber(4, s_.SpreadsheetRow, Printed(value, 18, decimals));
        SpreadsheetEnd(5);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// The size block.

bool StockStatusPrint::OpenSizeBlock(int headingPhase) {
    if (!s_.WithSizes() || IsBlank(s_.CODTAGLIA)) return true;
    s_.PrintPhase = headingPhase;
    LookupGrid();
    return false;
}

void StockStatusPrint::LookupGrid() {
    if (!s_.SizeGrid().FindByCode(s_.CODTAGLIA)) s_.SizeGrid().ClearRecord();
}

// The heading, the kind's size lines and the closing empty line, which ends the article.
bool StockStatusPrint::SizeBlock(std::string& line, const Layout& layout) {
    int step = s_.PrintPhase - layout.sizeStart;
    if (step == 0) {
        line = SizeHeadingLine();
        DatasetSizeLabels(layout.sizeLines, layout.sizeLineCount);
    } else if (step >= 1 && step <= layout.sizeLineCount) {
        SizeLine which = layout.sizeLines[step - 1];
        line = SizeFiguresLine(which);
        DatasetSizeFigures(which);
    } else {
        s_.PrintPhase = layout.closeTo;
        return true;
    }
    ++s_.PrintPhase;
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

int StockStatusPrint::CodeWidthShown() const {
    int width = s_.CodeWidth();
    return width < 0 ? 0 : width > 30 ? 30 : width;
}

std::string StockStatusPrint::Heading(int descriptionWidth) const {
    int width = CodeWidthShown();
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
        for (const char* column : layout.extraColumns)
            if (column) dataset->AddColumn(column, 1, decimals);
    } else {
        dataset->AddColumn(layout.comparedColumn, 1, decimals);
        dataset->AddColumn("Differenza", 1, decimals);
        dataset->AddColumn(layout.levelColumn, 1, decimals);
        dataset->AddColumn("QuantitaRiordino", 1, decimals);
        dataset->AddColumn("GiorniRiordino", 1, decimals);
    }
    if (!s_.WithSizes() || layout.sizeLineCount == 0) return;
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

void StockStatusPrint::DatasetSizeLabels(const SizeLine* lines, int count) {
    QVReportDataset* dataset = Dataset();
    if (!dataset) return;
    dataset->NewDetailRow(0);
    for (int i = 0; i < count; ++i) {
        if (lines[i] == SizeLine::Stock) dataset->SetDetailString("StringaGiacenzaTaglie", "Giacen.:");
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

void StockStatusPrint::BodyRow(const Layout& layout) {
    QVReportDataset* dataset = Dataset();
    if (!dataset) return;
    int decimals = s_.QuantityDecimals();
    dataset->NewRow(0);
    dataset->WriteRecord(&s_);
    if (layout.stockColumn) dataset->SetDouble(layout.stockColumn, QVCurrency::Round(s_.StockOnHand, decimals));
    if (layout.availabilityColumn) dataset->SetDouble(layout.availabilityColumn, QVCurrency::Round(s_.Consistency, decimals));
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
