// The print of the stock in the warehouse locations on both databases, with exact lines: the
// warehouse and location headings with their blank lines, the dimensions under the location, the
// article lines and the stock by size six sizes a line.
#include "db/QVDbase.h"
#include "db/TextAndAmount.h"
#include "support/RecordTest.h"
#include "support/ReportDatasetFile.h"
#include "tables/QVObjTAGLIE.h"
#include "warehouse/QVObjANAMAGA.h"
#include "warehouse/QVObjGIAUBICA.h"
#include "warehouse/QVObjTABMAGAZ.h"
#include "warehouse/QVObjTABUBICA.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {
template <size_t N>
void Set(char (&field)[N], const char* text) {
    std::snprintf(field, N, "%s", text);
}
std::string Pad(const char* text, size_t width) {
    std::string padded = text;
    padded.resize(width, ' ');
    return padded;
}
std::string Amount(double value, int width) {
    char text[64];
    FormatAmount(value, width, 2, text);
    return text;
}
}  // namespace

class LocationStockPrintTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        ItalianNumberFormat = true;
        ASSERT_TRUE(QVObjGIAUBICA(Db(), true, 0).CreateTable(0));
        QVObjANAMAGA articles(Db(), Db(), 6, "A", 1, 6);
        ASSERT_TRUE(articles.CreateTable(0));
        for (const char* code : {"A1", "A2"}) {
            articles.ClearRecord();
            Set(articles.CODICE, code);
            Set(articles.DESCRIZION, code[1] == '1' ? "Vite" : "Dado");
            Set(articles.UNITAMIVEN, "PZ");
            Set(articles.CODTAGLIA, code[1] == '1' ? "T1" : "");
            ASSERT_TRUE(articles.Append(false));
        }
        QVObjTABMAGAZ warehouses(Db(), false, false);
        ASSERT_TRUE(warehouses.CreateTable(0));
        for (const char* code : {"001", "002"}) {
            warehouses.ClearRecord();
            Set(warehouses.CODMAGAZ, code);
            Set(warehouses.DESCRMAGAZ, code[2] == '1' ? "Centrale" : "Esterno");
            ASSERT_TRUE(warehouses.Append(false));
        }
        QVObjTABUBICA locations(Db(), true, false);
        ASSERT_TRUE(locations.CreateTable(0));
        struct Location {
            const char *warehouse, *code, *description;
        };
        for (const Location& l : {Location{"001", "L1", "Scaffale uno"}, Location{"001", "L2", "Scaffale due"},
                                  Location{"002", "L1", "Deposito"}}) {
            locations.ClearRecord();
            Set(locations.VAVEVOZED, l.warehouse);
            Set(locations.CODUBICA, l.code);
            Set(locations.DESCRIZION, l.description);
            Set(locations.PIANO, "P1");
            Set(locations.CORRIDOIO, "C1");
            Set(locations.FILA, "F1");
            ASSERT_TRUE(locations.Append(false));
        }
        QVObjTAGLIE grids(Db());
        ASSERT_TRUE(grids.CreateTable(0));
        Set(grids.CODTAGLIA, "T1");
        const char* labels[10] = {"S", "M", "L", "XL", "XXL", "38", "40", "42", "44", "46"};
        for (int k = 0; k < 10; ++k) Set(grids.TAGLIA[k], labels[k]);
        ASSERT_TRUE(grids.Append(false));
        Stock("001", "L1", "A1", 5);
        Stock("001", "L1", "A2", 3);
        Stock("001", "L2", "A1", 2);
        Stock("001", "L2", "A2", 1);
        Stock("002", "L1", "A1", 4);
    }
    void TearDown() override {
        ItalianNumberFormat = false;
        RecordTest::TearDown();
    }
    void Stock(const char* warehouse, const char* location, const char* article, double quantity) {
        QVObjGIAUBICA row(Db(), true, 0, "20261218", "MARIO");
        ASSERT_TRUE(row.FindByCode((Pad(warehouse, 3) + Pad(location, 10) + Pad(article, 30)).c_str()));
        double sizes[20] = {};
        for (int k = 0; k < 12; ++k) sizes[k] = k + 1;
        ASSERT_TRUE(row.AddStock(quantity, sizes));
    }
    // Every line, as the print job asks for them.
    std::vector<std::string> Print(QVObjGIAUBICA& print) {
        std::vector<std::string> lines;
        EXPECT_TRUE(print.BrowseRange("", "", 0));
        char buffer[512];
        for (int calls = 0; calls < 200 && !print.IsEOF();) {
            bool last = false;
            while (!last && ++calls < 200) {
                last = print.FormatPrintLine(buffer, 0);
                lines.push_back(buffer);
            }
            print.Fetch();
        }
        return lines;
    }
    static std::string Warehouse(const char* code, const char* description) {
        return std::string(code) + " " + Pad(description, 40);
    }
    static std::string Location(const char* code, const char* description) {
        return "  " + Pad(code, 10) + " " + Pad(description, 40);
    }
    static std::string Article(const char* code, double stock) {
        return "    " + Pad(code, 30) + "  " + Pad(code[1] == '1' ? "Vite" : "Dado", 40) + "  PZ  " + Amount(stock, 15);
    }
};

TEST_P(LocationStockPrintTest, HeadingsOfEachWarehouseAndLocation) {
    QVObjGIAUBICA print(Db(), true, 2);
    print.ClearRecord();
    print.QuantityDecimals = 2;
    const std::vector<std::string> expected = {
        "", Warehouse("001", "Centrale"), Location("L1", "Scaffale uno"), Article("A1", 5), Article("A2", 3),
        "", Location("L2", "Scaffale due"), Article("A1", 2), Article("A2", 1),
        "", Warehouse("002", "Esterno"), Location("L1", "Deposito"), Article("A1", 4)};
    GraphicalReports = true;
    EXPECT_EQ(Print(print), expected);
    GraphicalReports = false;
    ReportDatasetFile dataset = ReportDatasetFile::Assemble(*print.GetReportDataset());
    ASSERT_EQ(dataset.Error(), "");
    EXPECT_EQ(dataset.ReportId(), 961);
    ASSERT_EQ(dataset.Rows().size(), 5u);
    EXPECT_EQ(dataset.Value(4, "CALCOLATO.GiacenzaUbicazioneStampa"), "4.000000");
    EXPECT_TRUE(Errors().empty());
}

TEST_P(LocationStockPrintTest, DimensionsAndSizesSixALine) {
    QVObjGIAUBICA print(Db(), true, 2);
    print.ClearRecord();
    print.QuantityDecimals = 2;
    Set(print.WarehouseFrom, "001");
    Set(print.WarehouseTo, "001");
    Set(print.LocationFrom, Pad("L1", 10).c_str());
    Set(print.LocationTo, Pad("L1", 10).c_str());
    print.DimensionCount = 3;
    Set(print.DimensionCaption[0], "Piano");
    Set(print.DimensionCaption[1], "Corridoio");
    Set(print.DimensionCaption[2], "Fila");
    print.PrintDimensions = true;
    print.PrintSizes = true;
    print.SizeCount = 12;
    auto sizes = [](int first, std::vector<const char*> labels) {
        std::string line(5, ' ');
        char text[64];
        for (size_t k = 0; k < labels.size(); ++k) {
            std::snprintf(text, sizeof text, "%-4.4s: %12.12s   ", labels[k], Amount(first + static_cast<int>(k), 12).c_str());
            line += text;
        }
        return line;
    };
    const std::string indent(14 + 41, ' ');
    const std::vector<std::string> expected = {
        "", Warehouse("001", "Centrale"),
        Location("L1", "Scaffale uno") + ":                     Piano: P1   ",
        indent + "                Corridoio: C1   ", indent + "                     Fila: F1   ",
        Article("A1", 5), sizes(1, {"S", "M", "L", "XL", "XXL", "38"}), sizes(7, {"40", "42", "44", "46", "", ""}),
        Article("A2", 3)};
    EXPECT_EQ(Print(print), expected);
    EXPECT_TRUE(Errors().empty());
}

TELVO_DB_TEST_SUITE(LocationStockPrintTest);
