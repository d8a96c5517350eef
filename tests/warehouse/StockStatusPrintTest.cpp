// The stock-status prints on both databases, with exact lines: the stock situation with its size
// block, availability only, stock with orders, the skip rule with its exact and tolerant figures,
// quantities in packs, the under-stock kinds with the per-warehouse reorder data, and the dataset
// rows and spreadsheet cells of the same calls.
#include "coretables/QVObjSCMINMAG.h"
#include "db/QVDbase.h"
#include "db/TextAndAmount.h"
#include "framework/SpreadsheetSink.h"
#include "support/RecordTest.h"
#include "support/ReportDatasetFile.h"
#include "tables/QVObjTAGLIE.h"
#include "warehouse/QVObjANAMAGA.h"
#include "warehouse/QVObjGIAC.h"
#include "warehouse/QVObjGIACESE.h"
#include "warehouse/QVObjGIACESEStatus.h"
#include "warehouse/QVObjGIACTAG.h"
#include "warehouse/StockStatusSettings.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {
template <size_t N>
void Set(char (&field)[N], const char* text) {
    std::snprintf(field, N, "%s", text);
}
std::string Padded(const char* code) {
    std::string text = code;
    text.resize(30, ' ');
    return text;
}
std::string Amount(double value, int width, int decimals = 2) {
    char text[64];
    FormatAmount(value, width, decimals, text);
    return text;
}
std::string Pad(const char* text, size_t width) {
    std::string padded = text;
    padded.resize(width, ' ');
    return padded;
}
// "%.*s %40.40s %3.3s " with code width 6, over the fixed-width fields as stored.
std::string Head(const char* code, const char* description, int descriptionWidth = 40) {
    return Pad(code, 6) + " " + Pad(description, static_cast<size_t>(descriptionWidth)) + " PZ  ";
}

// Records the cells written as "column,row=value".
class RecordingSpreadsheet : public SpreadsheetSink {
public:
    RecordingSpreadsheet() { Install(this); }
    ~RecordingSpreadsheet() override { Install(nullptr); }
    bool WriteText(int column, int row, const std::string& text) override {
        cells.push_back(std::to_string(column) + "," + std::to_string(row) + "=" + text);
        return true;
    }
    bool WriteNumber(int column, int row, double value) override {
        char text[40];
        std::snprintf(text, sizeof text, "%.3f", value);
        cells.push_back(std::to_string(column) + "," + std::to_string(row) + "=" + text);
        return true;
    }
    std::vector<std::string> cells;
};

struct ArticleData {
    const char* code;
    const char* description = "Articolo";
    double loaded = 0, unloaded = 0, committed = 0, customerOrders = 0, supplierOrders = 0;
    const char* grid = "";
    double pieces = 0, safety = 0, reorderPoint = 0, reorderQuantity = 0, reorderDays = 0;
    double opening = 0, openingValue = 0, loadValue = 0, euroLoadValue = 0, lastPrice = 0, euroLastPrice = 0, standard = 0;
};
// The text right-aligned in the width, as "%N.Ns" prints it.
std::string Right(const std::string& text, int width) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%*.*s", width, width, text.c_str());
    return buffer;
}
}  // namespace

class StockStatusPrintTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        ItalianNumberFormat = true;
        ASSERT_TRUE(QVObjANAMAGA(Db(), Db(), 6, "A", 1, 6).CreateTable(0));
        ASSERT_TRUE(QVObjGIACESE(Db(), "2026", "", "").CreateTable(0));
        ASSERT_TRUE(QVObjGIAC(Db(), "", "").CreateTable(0));
        ASSERT_TRUE(QVObjGIACTAG(Db(), "2026", "", "").CreateTable(0));
        QVObjTAGLIE grids(Db());
        ASSERT_TRUE(grids.CreateTable(0));
        Set(grids.CODTAGLIA, "T1");
        Set(grids.TAGLIA[0], "S");
        Set(grids.TAGLIA[1], "M");
        Set(grids.TAGLIA[2], "XL");
        ASSERT_TRUE(grids.Append(false));
        ASSERT_TRUE(QVObjSCMINMAG(Db(), false, 6, false, 2).CreateTable(0));
    }
    void TearDown() override {
        status_.reset();
        ItalianNumberFormat = false;
        SizeQuantitiesWithDecimals = GoodsGroupsInUse = false;
        RecordTest::TearDown();
    }
    void Article(const ArticleData& a, const char* warehouse = "   ") {
        QVObjANAMAGA article(Db(), Db(), 6, "A", 1, 6);
        Set(article.CODICE, a.code);
        Set(article.DESCRIZION, a.description);
        Set(article.UNITAMIVEN, "PZ");
        Set(article.STATO, "S");
        Set(article.CODTAGLIA, a.grid);
        Set(article.GRUPPOMERC, "G01");
        article.NUMPEZCONF = a.pieces;
        article.SCORTASICU = a.safety;
        article.PUNTORIORD = a.reorderPoint;
        article.QUANTRIORD = a.reorderQuantity;
        article.GIORNRIORD = a.reorderDays;
        article.PRULTACQUI = a.lastPrice;
        article.EPRULTACQU = a.euroLastPrice;
        article.PRSTANDARD = a.standard;
        ASSERT_TRUE(article.Append(false));
        std::string key = std::string(warehouse) + Padded(a.code);
        QVObjGIAC orders(Db(), "20261218", "MARIO");
        ASSERT_TRUE(orders.FindByCode(key.c_str()));
        orders.ClearIncrements();
        orders.ORDCLIQ = a.customerOrders;
        orders.ORDFORNQ = a.supplierOrders;
        orders.AddQuantities(true);
        QVObjGIACESE stock(Db(), "2026", "20261218", "MARIO");
        ASSERT_TRUE(stock.FindByCode(key.c_str()));
        stock.ClearIncrements();
        stock.CARICOQ = a.loaded;
        stock.SCARICOQ = a.unloaded;
        stock.IMPEGNATOQ = a.committed;
        stock.INVENTARIQ = a.opening;
        stock.INVENTARIV = a.openingValue;
        stock.CARICOV = a.loadValue;
        stock.ECARICOV = a.euroLoadValue;
        stock.AddQuantities(true);
    }
    void Sizes(const char* code, std::vector<double> stock, std::vector<double> available) {
        QVObjGIACTAG sizes(Db(), "2026", "20261218", "MARIO");
        ASSERT_TRUE(sizes.FindByCode(("   " + Padded(code)).c_str()));
        sizes.ClearSizeIncrements();
        for (size_t n = 0; n < stock.size(); ++n) sizes.Stock(static_cast<int>(n) + 1) = stock[n];
        for (size_t n = 0; n < available.size(); ++n) sizes.Available(static_cast<int>(n) + 1) = available[n];
        sizes.AddSizeStock(true);
    }
    struct Options {
        int codeWidth = 6;
        int decimals = 2;
        int valueDecimals = 2;
        int method = 0;
        bool euro = false;
        int sizes = 3;
        bool skipEmpty = false;
        bool withSizes = false;
        bool inPacks = false;
        const char* warehouse = "";
    };
    // Every line of the print over the whole selection, as the print job asks for them.
    std::vector<std::string> Print(int kind, const Options& o, QVObject* reorder = nullptr) {
        status_ = std::make_unique<QVObjGIACESEStatus>(Db(), "2026");
        status_->SetWarehouse(o.warehouse);
        status_->SetPrintOptions(o.codeWidth, false, o.decimals, o.valueDecimals, 0, 0, o.sizes, o.skipEmpty, o.withSizes);
        status_->SetInPacks(o.inPacks);
        status_->SetReorderRecord(reorder);
        status_->SetValuationMethod(o.method);
        status_->EuroValues = o.euro;
        std::vector<std::string> lines;
        EXPECT_TRUE(status_->BrowseRange("", "", 0));
        char buffer[512];
        // As the print job asks: every line of the article until the last, then the next row.
        for (int calls = 0; calls < 200 && !status_->IsEOF();) {
            bool last = false;
            while (!last && ++calls < 200) {
                last = status_->FormatPrintLine(buffer, kind);
                lines.push_back(buffer);
            }
            status_->Fetch();
        }
        return lines;
    }
    std::unique_ptr<QVObjGIACESEStatus> status_;
};

TEST_P(StockStatusPrintTest, SituationWithSizeBlock) {
    Article({.code = "A1", .description = "Vite", .loaded = 10, .unloaded = 3, .committed = 1, .customerOrders = 2,
             .supplierOrders = 5, .grid = "T1"});
    Sizes("A1", {3, 4}, {2, 4});
    Article({.code = "A2", .description = "Dado", .loaded = 1});
    // Stock 7, availability 7 - 1 - 2 + 5 = 9.
    const std::string a1 = Head("A1", "Vite", 31) + Amount(7, 18) + " " + Amount(9, 18) + " " + Amount(2, 18) + " " +
                           Amount(5, 18) + " " + Amount(1, 18);
    const std::string a2 = Head("A2", "Dado", 31) + Amount(1, 18) + " " + Amount(1, 18) + " " + Amount(0, 18) + " " +
                           Amount(0, 18) + " " + Amount(0, 18);
    EXPECT_EQ(a1.size(), 6u + 131u);
    Options o;
    o.withSizes = true;
    EXPECT_EQ(Print(1, o), (std::vector<std::string>{a1, "            S     M     XL  ", "Giacen.:       3     4     0",
                                                      "Consis.:       2     4     0", "", a2}));
    // Without the size block, and kind 3 with its one size line.
    o.withSizes = false;
    EXPECT_EQ(Print(1, o), (std::vector<std::string>{a1, a2}));
    o.withSizes = true;
    o.sizes = 0;
    EXPECT_EQ(Print(3, o), (std::vector<std::string>{Head("A1", "Vite") + Amount(9, 17), "          ", "Consis.:  ", "",
                                                      Head("A2", "Dado") + Amount(1, 17)}));
    EXPECT_TRUE(Errors().empty());
}

TEST_P(StockStatusPrintTest, SkipRuleAndPacks) {
    Article({.code = "B1", .loaded = 5, .committed = 5});           // availability 0
    Article({.code = "B2", .supplierOrders = 3});                   // stock 0, availability 3
    Article({.code = "B3", .loaded = 30, .pieces = 12});            // 2.5 packs
    Article({.code = "B4", .loaded = 0.000001});                    // nearly nothing
    Article({.code = "B5", .committed = 0.000001});                 // committed, counted exactly
    Article({.code = "B6", .committed = 4});                        // only committed
    Options o;
    o.skipEmpty = true;
    std::vector<std::string> kind3 = Print(3, o);
    // B1 (availability 0), B4 and B5 (availability within the tolerance) are passed over.
    EXPECT_EQ(kind3, (std::vector<std::string>{Head("B2", "Articolo") + Amount(3, 17), Head("B3", "Articolo") + Amount(30, 17),
                                                Head("B6", "Articolo") + Amount(-4, 17)}));
    std::vector<std::string> kind1 = Print(1, o);
    std::vector<std::string> codes;
    for (const std::string& line : kind1) codes.push_back(line.substr(0, 2));
    EXPECT_EQ(codes, (std::vector<std::string>{"B1", "B2", "B3", "B5", "B6"}));
    // Kind 8 passes over committed quantities; in packs the stock of B3 shows 2,50.
    o.inPacks = true;
    std::vector<std::string> kind8 = Print(8, o);
    ASSERT_EQ(kind8.size(), 4u);
    EXPECT_EQ(kind8[2], Head("B3", "Articolo") + Amount(2.5, 17) + " " + Amount(0, 17) + " " + Amount(0, 17) + " ");
    EXPECT_EQ(kind8[2].size(), 6u + 100u);
    EXPECT_EQ(kind8[3], "");
    EXPECT_TRUE(Errors().empty());
}

TEST_P(StockStatusPrintTest, UnderStockKinds) {
    Article({.code = "C1", .loaded = 5, .safety = 5, .reorderPoint = 8, .reorderQuantity = 20, .reorderDays = 10});
    Article({.code = "C2", .loaded = 0, .safety = 0, .reorderPoint = 0});
    Article({.code = "C3", .unloaded = 6, .safety = -5, .reorderPoint = -5});
    Article({.code = "C4", .loaded = 10.004, .safety = 10.006, .reorderPoint = 10.006});
    Article({.code = "C5", .loaded = 9, .safety = 2, .reorderPoint = 3});
    auto line = [](const char* code, const char* q, const char* l, const char* d, double quantity, double days, int daysWidth) {
        char text[32];
        std::snprintf(text, sizeof text, "%*.*s", daysWidth, daysWidth, Amount(days, daysWidth, 0).c_str());
        char amounts[128];
        std::snprintf(amounts, sizeof amounts, "%12.12s %12.12s %12.12s %12.12s", q, l, d, Amount(quantity, 12).c_str());
        return Head(code, "Articolo") + amounts + text;
    };
    Options o;
    const std::vector<std::string> kind4 = {line("C1", "5,00", "5,00", "0,00", 20, 10, 5), line("C2", "0,00", "0,00", "0,00", 0, 0, 5),
                                            line("C3", "-6,00", "-5,00", "-1,00", 0, 0, 5),
                                            line("C4", "10,00", "10,01", "-0,01", 0, 0, 5), ""};
    EXPECT_EQ(Print(4, o), kind4);
    EXPECT_EQ(kind4[0].size(), 6u + 102u);
    // Against the reorder point, with empty levels passed over; the last call meets the end.
    o.skipEmpty = true;
    EXPECT_EQ(Print(5, o), (std::vector<std::string>{line("C1", "5,00", "8,00", "-3,00", 20, 10, 5),
                                                      line("C3", "-6,00", "-5,00", "-1,00", 0, 0, 5),
                                                      line("C4", "10,00", "10,01", "-0,01", 0, 0, 5), ""}));
    std::vector<std::string> kind7 = Print(7, o);
    ASSERT_FALSE(kind7.empty());
    EXPECT_EQ(kind7[0], line("C1", "5,00", "8,00", "-3,00", 20, 10, 4));
    EXPECT_TRUE(Errors().empty());
}

// The under-stock size block is two lines long: the heading and the kind's one size line.
TEST_P(StockStatusPrintTest, UnderStockSizeBlockOfOneLine) {
    Article({.code = "K1", .loaded = 2, .customerOrders = 3, .grid = "T1", .safety = 1});
    Sizes("K1", {2, 0}, {-1, 0});
    Options o;
    o.withSizes = true;
    o.sizes = 2;
    GraphicalReports = true;
    std::vector<std::string> lines = Print(6, o);
    GraphicalReports = false;
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "            S     M   ");
    EXPECT_EQ(lines[2], "Consis.:      -1     0");
    EXPECT_EQ(lines[3], "");
    ReportDatasetFile dataset = ReportDatasetFile::Assemble(*status_->GetReportDataset());
    ASSERT_EQ(dataset.Error(), "");
    EXPECT_EQ(dataset.ReportId(), 821);
    EXPECT_EQ(dataset.Value(0, "CALCOLATO.ConsistenzaTotale"), "-1.000000");
    EXPECT_EQ(dataset.Value(0, "CALCOLATO.Differenza"), "-2.000000");
    EXPECT_TRUE(Errors().empty());
}

TEST_P(StockStatusPrintTest, WarehouseReorderDataMarked) {
    Article({.code = "D1", .loaded = 4, .safety = 1, .reorderQuantity = 3, .reorderDays = 2}, "001");
    Article({.code = "D2", .loaded = 4, .safety = 6}, "001");
    QVObjSCMINMAG reorder(Db(), false, 6, false, 2);
    Set(reorder.VAVEVOZED, "001");
    Set(reorder.ARTICOLO, Padded("D1").c_str());
    reorder.SCSICUR = 4;
    reorder.QNTRIORD = 12;
    reorder.GGRIORD = 7;
    Set(reorder.STATO, "S");
    ASSERT_TRUE(reorder.Append(false));
    Options o;
    o.warehouse = "001";
    std::vector<std::string> lines = Print(4, o, &reorder);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], Head("D1", "Articolo") + "        4,00         4,00         0,00        12,00    7*");
    EXPECT_EQ(lines[1], Head("D2", "Articolo") + "        4,00         6,00        -2,00         0,00    0");
    EXPECT_TRUE(Errors().empty());
}

TEST_P(StockStatusPrintTest, DatasetRowsAndSpreadsheetCells) {
    Article({.code = "E1", .description = "Vite", .loaded = 30, .customerOrders = 6, .grid = "T1", .pieces = 12});
    Sizes("E1", {2.6, 1}, {1, 1});
    GoodsGroupsInUse = true;
    GraphicalReports = true;
    RecordingSpreadsheet sheet;
    Options o;
    o.withSizes = true;
    o.inPacks = true;
    o.sizes = 2;
    status_ = std::make_unique<QVObjGIACESEStatus>(Db(), "2026");
    status_->SetPrintOptions(6, false, 2, 0, 0, 0, 2, false, true);
    status_->SetInPacks(true);
    status_->SpreadsheetExport = true;
    ASSERT_TRUE(status_->BrowseRange("", "", 0));
    std::vector<std::string> lines;
    char buffer[512];
    while (!status_->IsEOF()) {
        bool last = status_->FormatPrintLine(buffer, 1);
        lines.push_back(buffer);
        if (last) status_->Fetch();
    }
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2], "Giacen.:       3     1");  // sizes are never divided, whole without size decimals
    EXPECT_EQ(sheet.cells, (std::vector<std::string>{"1,2='" + Padded("E1"), "2,2=" + Pad("Vite", 40), "3,2=PZ ", "4,2=2.500", "5,2=2.000",
                                                     "6,2=0.500", "7,2=0.000", "8,2=0.000", "9,2='" + Pad("G01", 9)}));
    EXPECT_EQ(status_->SpreadsheetRow, 3);
    GraphicalReports = false;
    ReportDatasetFile dataset = ReportDatasetFile::Assemble(*status_->GetReportDataset());
    ASSERT_EQ(dataset.Error(), "");
    EXPECT_EQ(dataset.ReportId(), 804);
    EXPECT_EQ(dataset.Title(), "Situazione zodareino");
    ASSERT_EQ(dataset.Rows().size(), 1u);
    EXPECT_EQ(dataset.Value(0, "CALCOLATO.GiacenzaTotale"), "2.500000");
    EXPECT_EQ(dataset.Value(0, "CALCOLATO.ConsistenzaTotale"), "2.000000");
    EXPECT_EQ(dataset.Value(0, "ANAMAGA.NUMPEZCONF"), "12.000000");
    EXPECT_TRUE(Errors().empty());
}

TEST_P(StockStatusPrintTest, StockOnHandAndNegativeStock) {
    Article({.code = "F1", .loaded = 5});
    Article({.code = "F2", .unloaded = 0.004});
    Article({.code = "F3", .unloaded = 0.006});
    Article({.code = "F4", .unloaded = 3});
    Options o;
    // The negative-stock list: -0,004 is within half a unit of the second decimal.
    EXPECT_EQ(Print(11, o), (std::vector<std::string>{Head("F3", "Articolo") + Right("-0,01", 17),
                                                       Head("F4", "Articolo") + Right("-3,00", 17)}));
    o.skipEmpty = true;
    EXPECT_EQ(Print(2, o), (std::vector<std::string>{Head("F1", "Articolo") + Right("5,00", 17),
                                                      Head("F3", "Articolo") + Right("-0,01", 17),
                                                      Head("F4", "Articolo") + Right("-3,00", 17)}));
    EXPECT_TRUE(Errors().empty());
}

TEST_P(StockStatusPrintTest, OrdersAndTwoLineSituationWithHeadingsOnce) {
    Article({.code = "G1", .description = "Vite", .loaded = 10, .unloaded = 4, .committed = 1, .customerOrders = 2,
             .supplierOrders = 3, .opening = 7});
    Article({.code = "G2", .description = "Dado", .loaded = 1});
    Options o;
    // G1: stock 7 + 10 - 4 = 13, availability 13 - 1 - 2 + 3 = 13.
    EXPECT_EQ(Print(12, o), (std::vector<std::string>{
                                Head("G1", "Vite", 31) + Right("13,00", 12) + " " + Right("13,00", 12) + " " + Right("2,00", 12) +
                                    " " + Right("1,00", 12) + " " + Right("4,00", 12),
                                Head("G2", "Dado", 31) + Right("1,00", 12) + " " + Right("1,00", 12) + " " + Right("0,00", 12) +
                                    " " + Right("0,00", 12) + " " + Right("0,00", 12)}));
    o.codeWidth = 10;
    const std::string columns1 = "    Giacenza  Consistenza   Inventario      Carichi   Altri car.";
    const std::string columns2 = "    Scarichi  Altri scar.  Ord.clienti  Ord.fornit.    Impegnato";
    auto second = [](double unloads, double customer, double supplier, double committed) {
        return std::string(10, ' ') + " " + std::string(35, ' ') + Right(Amount(unloads, 12), 12) + " " +
               Right(Amount(0, 12), 12) + " " + Right(Amount(customer, 12), 12) + " " + Right(Amount(supplier, 12), 12) + " " +
               Right(Amount(committed, 12), 12) + " ";
    };
    EXPECT_EQ(Print(13, o),
              (std::vector<std::string>{
                  "Codice----" + std::string(" Descrizione                    U.M ") + columns1,
                  std::string(10 + 36, ' ') + columns2, std::string(132, ' '),
                  Pad("G1", 10) + " " + Pad("Vite", 30) + " PZ  " + Right("13,00", 12) + " " + Right("13,00", 12) + " " +
                      Right("7,00", 12) + " " + Right("10,00", 12) + " " + Right("0,00", 12),
                  second(4, 2, 3, 1),
                  Pad("G2", 10) + " " + Pad("Dado", 30) + " PZ  " + Right("1,00", 12) + " " + Right("1,00", 12) + " " +
                      Right("0,00", 12) + " " + Right("1,00", 12) + " " + Right("0,00", 12),
                  second(0, 0, 0, 0)}));
    EXPECT_TRUE(Errors().empty());
}

// The value at the average cost multiplies the figures as printed: 3,33 x 1,01.
TEST_P(StockStatusPrintTest, StockValuedWithTotals) {
    Article({.code = "H1", .loaded = 3.333, .euroLoadValue = 3.352998, .euroLastPrice = 2});
    Article({.code = "H2", .unloaded = 2});
    Options o;
    o.euro = true;
    const std::string blanks(6 + 64, ' ');
    EXPECT_EQ(Print(10, o), (std::vector<std::string>{
                                Head("H1", "Articolo") + Right("3,33", 17) + " " + Right("1,01", 14) + " " + Right("3,36", 17),
                                blanks + Right("2,00", 14) + " " + Right("6,66", 17), "",
                                Head("H2", "Articolo") + Right("-2,00", 17) + " " + Right("0,00", 14) + " " + Right("0,00", 17),
                                blanks + Right("0,00", 14) + " " + Right("0,00", 17), "",
                                "TOTALE VALORE A PREZZO MEDIO: " + Right("3,36", 19) + "   TOTALE VALORE A ULTIMO ACQUISTO: " +
                                    Right("6,66", 19)}));
    EXPECT_DOUBLE_EQ(status_->RunningTotal[0], 0);
    // Skipping the zero stock of the last rows still gives the totals.
    Article({.code = "H3"});
    o.skipEmpty = true;
    std::vector<std::string> lines = Print(10, o);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[6].substr(0, 29), "TOTALE VALORE A PREZZO MEDIO:");
    EXPECT_TRUE(Errors().empty());
}

TEST_P(StockStatusPrintTest, StockCardOfEveryBucket) {
    Article({.code = "I1", .loaded = 10, .unloaded = 4, .loadValue = 25});
    Options o;
    o.valueDecimals = 0;
    std::vector<std::string> lines = Print(9, o);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], Head("I1", "Articolo"));
    EXPECT_EQ(lines[1], " Inventario iniziale: " + Amount(0, 17) + "  Valore: " + Amount(0, 17, 0) + "   Carichi: " + Amount(10, 17) +
                            "  Valore: " + Amount(25, 17, 0));
    EXPECT_EQ(lines[6], " Rottamato          : " + Amount(0, 17) + "  Valore: " + Amount(0, 17, 0));
    EXPECT_EQ(lines[7], " Giacenza           : " + Amount(6, 17));
    EXPECT_EQ(lines[8], " Consistenza        : " + Amount(6, 17));
    EXPECT_EQ(lines[9], "");
    EXPECT_TRUE(Errors().empty());
}

TEST_P(StockStatusPrintTest, ValuationListByMethod) {
    Article({.code = "J1", .loaded = 2, .loadValue = -10});
    Article({.code = "J2", .loaded = 0.0000005, .loadValue = -1});
    Article({.code = "J3", .lastPrice = -0.004});
    Article({.code = "J4", .standard = -3});
    Article({.code = "J5", .loaded = -5, .opening = 5, .openingValue = 10, .loadValue = -10});
    struct Case {
        int method;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {0, {Head("J1", "Articolo") + Right("-5,00", 18), ""}},  // J5: opening and loads cancel out, nothing to divide
        {1, {Head("J1", "Articolo") + Right("-5,00", 18), ""}},
        {2, {Head("J3", "Articolo") + Right("0,00", 18), ""}},
        {3, {Head("J4", "Articolo") + Right("-3,00", 18), ""}},
    };
    for (const Case& c : cases) {
        Options o;
        o.method = c.method;
        EXPECT_EQ(Print(14, o), c.lines) << "method " << c.method;
    }
    EXPECT_TRUE(Errors().empty());
}

TELVO_DB_TEST_SUITE(StockStatusPrintTest);
