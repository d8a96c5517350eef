// The article stock cards on both databases, with exact lines: the heading, movement lines of the
// period only with the running stock, rows before the period counted in the closing stock, the
// card break with its page break, the opening stock carried from the previous year, an open end
// date, an empty selection, the location cards and the totals-only lines.
#include "db/QVDbase.h"
#include "db/TextAndAmount.h"
#include "support/RecordTest.h"
#include "support/ReportDatasetFile.h"
#include "db/RecordSettings.h"
#include "SizeRowsStandIn.h"
#include "tables/QVObjTAGLIE.h"
#include "vat/QVObjCLIFO.h"
#include "warehouse/QVObjANAMAGA.h"
#include "warehouse/QVObjGIAC.h"
#include "warehouse/QVObjGIACESE.h"
#include "warehouse/QVObjMOVIMAG.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {
template <size_t N>
void Set(char (&field)[N], const char* text) {
    std::snprintf(field, N, "%s", text);
}
std::string Pad(const std::string& text, size_t width) {
    std::string padded = text;
    padded.resize(width, ' ');
    return padded;
}
std::string Amount(double value, int width) {
    char text[64];
    FormatAmount(value, width, 2, text);
    return text;
}

// A movement record that selects its rows by a condition, as a caller of the cards does.
class CardRows : public QVObjMOVIMAG {
public:
    using QVObjMOVIMAG::QVObjMOVIMAG;
    bool Select(const char* condition) { return SelectWhere(SqlCondition("%s", condition), false); }
};
}  // namespace

class StockCardTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Rows().CreateTable(0));
        article_ = std::make_unique<QVObjANAMAGA>(Db(), Db(), 6, "A", 1, 6);
        ASSERT_TRUE(article_->CreateTable(0));
        for (const char* code : {"A1", "A2"}) {
            article_->ClearRecord();
            Set(article_->CODICE, code);
            Set(article_->DESCRIZION, code[1] == '1' ? "Vite" : "Dado");
            Set(article_->UNITAMIVEN, "PZ");
            ASSERT_TRUE(article_->Append(false));
        }
        QVObjCLIFO suppliers(Db(), "F", false, 10, false);
        ASSERT_TRUE(suppliers.CreateTable(0));
        ASSERT_TRUE(QVObjGIACESE(Db(), "2025", "", "").CreateTable(0));
        ASSERT_TRUE(QVObjGIAC(Db(), "", "").CreateTable(0));
        // A1: a load before the period, a load and an unload in it, a row moving no bucket; A2: one load.
        Add("0000001", "20260102", "A1", "CARICO", 5);
        Add("0000002", "20260110", "A1", "CARICO", 10);
        Add("0000003", "20260112", "A1", "SCARICO", 3);
        Add("0000004", "20260113", "A1", nullptr, 8);
        Add("0000005", "20260115", "A2", "CARICO", 4);
    }
    void TearDown() override {
        records_.clear();
        article_.reset();
        RecordTest::TearDown();
    }
    CardRows& Rows() {
        records_.push_back(std::make_unique<CardRows>(Db(), "2026", "20261218", 2, 3, 2, 2, "MARIO", 0, false, false));
        return *records_.back();
    }
    void Add(const char* number, const char* date, const char* article, const char* bucket, double quantity) {
        CardRows& movement = Rows();
        Set(movement.ESERCIZIO, "2026");
        Set(movement.NUMERO, number);
        Set(movement.RIGA, "00001");
        Set(movement.TIPO, "MM");
        Set(movement.DATA, date);
        Set(movement.ARTICOLO, article);
        Set(movement.VAVEVOZED, "001");
        Set(movement.UBICAZIONE, "U1");
        Set(movement.CAUSALE, "ACQ");
        Set(movement.INVENTARIO, "N");
        Set(movement.CARICO, "N");
        Set(movement.ACARICO, "N");
        Set(movement.SCARICO, "N");
        Set(movement.ASCARICO, "N");
        if (bucket) Set(std::string(bucket) == "CARICO" ? movement.CARICO : movement.SCARICO, "+");
        Set(movement.AQUANTITA, "S");
        Set(movement.AGG_TOTALI, "S");
        Set(movement.MOVITAG_SN, "N");
        Set(movement.NUMERODOC, "D7");
        Set(movement.TIPODOC, "BF");
        Set(movement.DATADOC, date);
        movement.QUANTCONFE = 2;
        movement.PRNETTO = 1.5;
        movement.SetQuantity(quantity);
        ASSERT_TRUE(movement.Insert());
    }
    // Every line of a card print over the selected rows, with the flag of the last one.
    std::vector<std::string> Print(int kind, const char* to, const char* condition = "ESERCIZIO='2026'",
                                   bool carried = false, std::unique_ptr<SizeRowsStandIn> sizes = nullptr) {
        CardRows& cards = Rows();
        if (sizes) cards.SetSizeRows(std::move(sizes));
        cards.SizeCount = 2;
        cards.ActiveOnly = activeOnly_;
        cards.SetArticleRecord(article_.get());
        cards.OpeningFromPreviousYear = carried;
        cards.BrowseRange("20260105", to, 8);
        std::string order = std::string(condition) + " ORDER BY ARTICOLO, VAVEVOZED, UBICAZIONE, DATA, NUMERO";
        cards.Select(order.c_str());
        std::vector<std::string> lines;
        char buffer[400];
        for (int calls = 0; calls < 50; ++calls) {
            bool last = cards.FormatPrintLine(buffer, kind);
            lines.push_back(buffer);
            if (last) break;
        }
        return lines;
    }
    std::string Heading(const char* code, const char* opening = "") {
        char browse[400];
        EXPECT_TRUE(article_->FindByCode(code));
        article_->FormatBrowseLine(browse, 1);
        return std::string("Art: ") + browse + "  U.M.: PZ  " + opening;
    }
    // A movement line of kinds 3 to 6: date, warehouse, causal, references, price, quantity and sign,
    // the running stock when given, and the blank customer/supplier part.
    static std::string Movement(const char* date, double quantity, char sign, const double* running = nullptr,
                                double price = 1.5) {
        std::string day = std::string(date + 6, 2) + "/" + std::string(date + 4, 2) + "/" + std::string(date, 4);
        std::string line = day + " 001 ACQ " + std::string(20, ' ') + " BF " + Pad("D7", 7) + " " + day + " " +
                           std::string(7, ' ') + "   /  /     " + "    " + Amount(price, 14) + " " + Amount(quantity, 18) + sign + " ";
        if (running) line += Amount(*running, 18) + " ";
        return line + "   " + std::string(53, ' ') + " ";
    }
    static std::string PeriodTotal(double total) { return " TOTALE MOVIMENTI DEL PERIODO : " + Amount(total, 18); }
    static std::string StockTotal(double closing, const char* date = "31/01/2026") {
        return std::string(" TOTALE GIACENZA") + (date ? std::string(" (al ") + date + ")" : "") + " : " + Amount(closing, 18);
    }

    std::vector<std::unique_ptr<CardRows>> records_;
    std::unique_ptr<QVObjANAMAGA> article_;
    bool activeOnly_ = false;
};

TEST_P(StockCardTest, CardsPerArticleWithRunningStockAndCardBreak) {
    const double afterLoad = 15, afterUnload = 12, second = 4;
    const std::vector<std::string> expected = {
        Heading("A1"), "", Movement("20260110", 10, '+', &afterLoad), Movement("20260112", 3, '-', &afterUnload),
        PeriodTotal(7), StockTotal(12), "\f",
        Heading("A2"), "", Movement("20260115", 4, '+', &second), PeriodTotal(4), StockTotal(4)};
    GraphicalReports = true;
    EXPECT_EQ(Print(4, "20260131"), expected);
    GraphicalReports = false;
    // One dataset row a movement, the card totals on the card's last row.
    ReportDatasetFile dataset = ReportDatasetFile::Assemble(*records_.back()->GetReportDataset());
    ASSERT_EQ(dataset.Error(), "");
    EXPECT_EQ(dataset.ReportId(), 852);
    EXPECT_EQ(dataset.Title(), "Schede Articoli di Vavevozed");
    ASSERT_EQ(dataset.Rows().size(), 3u);
    const std::vector<std::vector<std::string>> values = {
        {"NUMERO", "SegnoOperazione", "GiacenzaScalare", "TotaleMovimenti", "GiacenzaTotale", "StringaGiacenzaTotale"},
        {"0000002", "+", "15.000000", "", "", ""},
        {"0000003", "-", "12.000000", "7.000000", "12.000000", "TOTALE GIACENZA (al 31/01/2026) :"},
        {"0000005", "+", "4.000000", "4.000000", "4.000000", "TOTALE GIACENZA (al 31/01/2026) :"}};
    for (size_t row = 0; row < 3; ++row)
        for (size_t column = 0; column < values[0].size(); ++column) {
            std::string name = (column == 0 ? "MOVIMAG." : "CALCOLATO.") + values[0][column];
            EXPECT_EQ(dataset.Value(row, name), values[row + 1][column]) << row << " " << name;
        }
    EXPECT_TRUE(Errors().empty());
}

TEST_P(StockCardTest, KindsAndEdgeCases) {
    struct Case {
        const char* name;
        int kind;
        const char* to;
        const char* condition;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"no running stock", 3, "20260131", "ARTICOLO='A2'",
         {Heading("A2"), "", Movement("20260115", 4, '+'), PeriodTotal(4), StockTotal(4)}},
        {"packages", 5, "20260131", "ARTICOLO='A2'",
         {Heading("A2"), "", Movement("20260115", 2, '+', nullptr, 3), PeriodTotal(2), StockTotal(2)}},
        {"open end date", 3, "zzzzzzzz", "ARTICOLO='A2'",
         {Heading("A2"), "", Movement("20260115", 4, '+'), PeriodTotal(4), StockTotal(4, nullptr)}},
        {"only rows before the period", 3, "20260131", "ARTICOLO='A1' AND DATA<'20260105'",
         {Heading("A1"), "", PeriodTotal(0), StockTotal(5)}},
        {"empty selection", 4, "20260131", "ARTICOLO='A9'", {PeriodTotal(0), StockTotal(0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Print(c.kind, c.to, c.condition), c.lines);
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_P(StockCardTest, OpeningStockCarriedFromThePreviousYear) {
    QVObjGIACESE previous(Db(), "2025", "20251231", "MARIO");
    ASSERT_TRUE(previous.FindByCode("   A2"));
    previous.ClearIncrements();
    previous.CARICOQ = 7;
    previous.IMPEGNATOQ = 1;
    previous.AddQuantities(true);
    QVObjGIAC orders(Db(), "20251231", "MARIO");
    ASSERT_TRUE(orders.FindByCode("   A2"));
    orders.ClearIncrements();
    orders.ORDFORNQ = 2;
    orders.AddQuantities(true);
    ASSERT_FALSE(previous.IncrementFailed() || orders.IncrementFailed());
    const double running = 11;
    const std::vector<std::string> expected = {
        Heading("A2", ("Giac Ap: " + Amount(7, 13) + " Cons Ap: " + Amount(8, 13)).c_str()), "",
        Movement("20260115", 4, '+', &running), PeriodTotal(4), StockTotal(11)};
    EXPECT_EQ(Print(4, "20260131", "ARTICOLO='A2'", true), expected);
    EXPECT_TRUE(Errors().empty());
}

// A row that moves quantity without updating the totals counts in the running stock of the
// one-warehouse variant only, and never in the card totals.
TEST_P(StockCardTest, LocationCardsRunOverQuantityRowsInTheOneWarehouseVariant) {
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE MOVIMAG SET AGG_TOTALI='N' WHERE NUMERO='0000005'"));
    const std::string heading = "Art: " + Pad("A2", 30) + " " + Pad("Dado", 30) + " Ub: " + Pad("U1", 10) + "  U.M.: PZ  ";
    const std::string movement = Movement("20260115", 4, '+').substr(0, 99);
    ASSERT_EQ(movement.substr(85), Amount(1.5, 14));
    for (int kind : {24, 124}) {
        SCOPED_TRACE(kind);
        const std::string line = movement + "   " + std::string(10, ' ') + " " + Amount(4, 18) + "+ " + Amount(kind == 24 ? 0 : 4, 18);
        const std::vector<std::string> expected = {heading, "", line, PeriodTotal(0), StockTotal(0)};
        EXPECT_EQ(Print(kind, "20260131", "ARTICOLO='A2'"), expected);
    }
    EXPECT_TRUE(Errors().empty());
}

// A row with sizes prints the size labels and quantities under its line; the active-only filter
// leaves out the cards of inactive articles.
TEST_P(StockCardTest, SizeLinesAndActiveArticlesOnly) {
    QVObjTAGLIE grids(Db());
    ASSERT_TRUE(grids.CreateTable(0));
    Set(grids.CODTAGLIA, "T1");
    Set(grids.TAGLIA[0], "S");
    Set(grids.TAGLIA[1], "M");
    ASSERT_TRUE(grids.Append(false));
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE MOVIMAG SET MOVITAG_SN='S', TIPOTAGLIA='T1' WHERE NUMERO='0000005'"));
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE ANAMAGA SET STATO='S' WHERE CODICE='A2'"));
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE ANAMAGA SET STATO='N' WHERE CODICE='A1'"));
    auto sizes = std::make_unique<SizeRowsStandIn>();
    sizes->rows["000000500001"] = {1, 3};
    activeOnly_ = true;
    const std::vector<std::string> expected = {
        Heading("A2"), "", Movement("20260115", 4, '+'), "            S     M   ", "               1     3", "",
        PeriodTotal(4), StockTotal(4)};
    EXPECT_EQ(Print(3, "20260131", "ESERCIZIO='2026'", false, std::move(sizes)), expected);
    EXPECT_TRUE(Errors().empty());
}

TEST_P(StockCardTest, TotalsOnlyLinePerArticle) {
    // Previous year: 6 of A2, 3 packages of 2; the year's 4 are 2 packages.
    QVObjGIACESE previous(Db(), "2025", "20251231", "MARIO");
    ASSERT_TRUE(previous.FindByCode("   A2"));
    previous.ClearIncrements();
    previous.CARICOQ = 6;
    previous.AddQuantities(true);
    const std::vector<std::string> packages = {
        Pad("A2", 30) + " " + Pad("Dado", 40) + " PZ  " + Amount(2, 18) + std::string(10, ' ') + Amount(5, 18)};
    EXPECT_EQ(Print(31, "20260131", "ARTICOLO='A2'", true), packages);
    const std::vector<std::string> expected = {
        Pad("A1", 30) + " " + Pad("Vite", 40) + " PZ  " + Amount(7, 18) + std::string(10, ' ') + Amount(12, 18),
        Pad("A2", 30) + " " + Pad("Dado", 40) + " PZ  " + Amount(4, 18) + std::string(10, ' ') + Amount(4, 18)};
    GraphicalReports = true;
    EXPECT_EQ(Print(30, "20260131"), expected);
    GraphicalReports = false;
    ReportDatasetFile dataset = ReportDatasetFile::Assemble(*records_.back()->GetReportDataset());
    ASSERT_EQ(dataset.Error(), "");
    EXPECT_EQ(dataset.ReportId(), 854);
    EXPECT_EQ(dataset.Title(), "Schede Articoli di Vavevozed Totali");
    ASSERT_EQ(dataset.Rows().size(), 2u);
    EXPECT_EQ(dataset.Value(0, "MOVIMAG.ARTICOLO"), "A1");
    EXPECT_EQ(dataset.Value(1, "ANAMAGA.DESCRIZION"), "Dado");
    EXPECT_EQ(dataset.Value(0, "CALCOLATO.GiacenzaTotale"), "12.000000");
    EXPECT_EQ(dataset.Value(1, "CALCOLATO.QuantitaTotale"), "4.000000");
    EXPECT_EQ(dataset.Value(1, "CALCOLATO.DataFineStampa"), "20260131");
    EXPECT_TRUE(Errors().empty());
}

TELVO_DB_TEST_SUITE(StockCardTest);
