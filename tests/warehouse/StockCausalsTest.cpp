// The stock causals on both databases: four keys with their list lines, the bucket table, the
// list line in its four layouts with the report dataset, the record text and the indexes.
#include "db/QVDbase.h"
#include "db/RecordSettings.h"
#include "support/RecordTest.h"
#include "support/ReportDatasetFile.h"
#include "warehouse/QVObjCAUSMAGA.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {
using List = std::vector<std::string>;
std::string Padded(const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); }
template <size_t N>
void Set(char (&field)[N], const char* text) {
    std::snprintf(field, N, "%s", text);
}
}  // namespace

class StockCausalsTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjCAUSMAGA causals(Db(), false, false);
        ASSERT_TRUE(causals.CreateTable(0));
        ASSERT_TRUE(Add("V01", "Vendita", "R1", "M02", "F", "-"));
        ASSERT_TRUE(Add("A01", "Acquisto", "R2", "", "B", "+"));
        ASSERT_TRUE(Add("T01", "Trasferimento", "R1", "M01", "X", "N"));
    }
    bool Add(const char* code, const char* description, const char* grouping, const char* warehouse,
             const char* effect, const char* sign) {
        QVObjCAUSMAGA row(Db(), false, false);
        Set(row.CODCAUMAG, code);
        Set(row.DESCAUMAG, description);
        Set(row.CODRAGCAU, grouping);
        Set(row.CODZODARE, warehouse);
        Set(row.CODCAUCON, "LNK");
        Set(row.TIPOEFFETT, effect);
        for (int bucket = 0; bucket < QVObjCAUSMAGA::BucketCount; ++bucket)
            std::snprintf(const_cast<char*>(row.BucketSign(bucket)), 2, "%s", bucket % 2 ? "N" : sign);
        Set(row.ULTPREACQ, "S");
        Set(row.TIPOPREZZ, "M");
        return row.Append(false);
    }
};

TEST_P(StockCausalsTest, FourKeysAndTheirListLines) {
    QVObjCAUSMAGA causals(Db(), false, false);
    EXPECT_EQ(causals.GetKeyCount(), 4);
    EXPECT_STREQ(causals.GetBrowseTitle(), "Tabella Causali di Magazzino");
    EXPECT_STREQ(causals.GetKeyCaption(2), "Raggruppamento");
    EXPECT_STREQ(causals.GetKeyCaption(3), "Magazzino");
    EXPECT_EQ(causals.GetKeyCaption(4), nullptr);
    EXPECT_EQ(std::string(causals.GetKeyMask(0)), std::string(30, 'X'));
    EXPECT_STREQ(causals.GetKeyMask(3), "XXX");
    struct Case {
        int key;
        const char* from;
        List codes;
    };
    const Case cases[] = {{0, "T", {"T01", "V01"}}, {1, "B", {"T01", "V01"}}, {2, "R1", {"T01", "V01", "A01"}},
                          {3, "M02", {"V01"}}};
    for (bool order : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.key) + (order ? " ordered" : ""));
            Db()->EnableOrderBy(order);
            List codes = Keys(causals, c.key, causals.BrowseFrom(c.from, c.key));
            List expected = c.codes;
            if (c.key == 2 || !order) {
                std::sort(codes.begin(), codes.end());
                std::sort(expected.begin(), expected.end());
            }
            EXPECT_EQ(codes, expected);
        }
    }
    Db()->EnableOrderBy(true);
    EXPECT_EQ(Keys(causals, 1, causals.BrowseRange("A", "T99", 1)), (List{"A01", "T01"}));
    EXPECT_EQ(Keys(causals, 3, causals.BrowseRange("M01", "M01", 3)), (List{"T01"}));
    EXPECT_FALSE(causals.BrowseFrom("", 4));
    EXPECT_FALSE(causals.BrowseRange("", "Z", -1));
    ASSERT_TRUE(causals.FindByCode("V01"));
    char line[200] = "kept";
    EXPECT_FALSE(causals.FormatBrowseLine(line, 4));
    EXPECT_STREQ(line, "kept");
    EXPECT_EQ(BrowseLine(causals, 0).first, "V01 " + Padded("Vendita", 30));
    EXPECT_EQ(BrowseLine(causals, 2).first, "V01 R1  " + Padded("Vendita", 30));
    EXPECT_EQ(BrowseLine(causals, 3), std::make_pair("V01 M02 " + Padded("Vendita", 30), std::string("V01")));
    EXPECT_FALSE(causals.FindByCode("V01' OR '1'='1"));
    EXPECT_TRUE(Errors().empty());
}

TEST_P(StockCausalsTest, ListLineInItsFourLayoutsAndDataset) {
    GraphicalReports = true;
    std::string signs = "   -   N   -   N   -   N   -   N   -   N   -";
    struct Case {
        bool grouping;
        bool warehouse;
        int variant;
        std::string columns;
    };
    const Case cases[] = {{false, false, 1, ""}, {true, false, 2, "  R1 "}, {false, true, 3, "  M02"}, {true, true, 4, "  R1   M02"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        QVObjCAUSMAGA causals(Db(), c.grouping, c.warehouse);
        EXPECT_EQ(causals.LayoutVariant(), c.variant);
        ASSERT_TRUE(causals.FindByCode("V01"));
        char line[300];
        ASSERT_TRUE(causals.FormatPrintLine(line, 1));
        EXPECT_EQ(std::string(line), "  S     V01  " + Padded("Vendita", 30) + "  LNK" + c.columns + "    S   S" + signs +
                                         "   S   M Fattura");
    }
    QVObjCAUSMAGA causals(Db(), false, false);
    Db()->EnableOrderBy(true);
    ASSERT_TRUE(causals.BrowseRange("A", "Z", 1));
    std::vector<std::pair<std::string, bool>> lines = PrintLines(causals, true);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].first.substr(lines[1].first.size() - 2), "M ") << "a letter outside the table: no description";
    ReportDatasetFile dataset = ReportDatasetFile::Assemble(*causals.GetReportDataset());
    ASSERT_EQ(dataset.Error(), "");
    EXPECT_EQ(dataset.ReportId(), 715);
    EXPECT_EQ(dataset.Title(), "Causali di Vavevozed");
    ASSERT_EQ(dataset.Rows().size(), 3u);
    EXPECT_EQ(dataset.Value(0, "CALCOLATO.TipoEffettivoCausale"), "Bolla di entrata");
    EXPECT_EQ(dataset.Value(0, "CALCOLATO.MovimentoInventario"), "+");
    EXPECT_EQ(dataset.Value(0, "CALCOLATO.MovimentoCaricoAcquisto"), "N");
    EXPECT_EQ(dataset.Value(2, "CAUSMAGA.CODCAUMAG"), "V01");
    char kept[10] = "kept";
    EXPECT_TRUE(causals.FormatPrintLine(kept, 2));
    EXPECT_STREQ(kept, "");
}

TEST_P(StockCausalsTest, RecordTextBucketsAndIndexes) {
    QVObjCAUSMAGA causals(Db(), false, false);
    EXPECT_EQ(IndexCount("CAUSMAGA"), "4");
    ASSERT_TRUE(causals.FindByCode("A01"));
    std::string text = RecordText(causals);
    EXPECT_EQ(text, "10014\nA01\nR2 \nLNK\n" + Padded("Acquisto", 30) + "\n\n+\nN\n+\nN\n+\nN\n+\nN\n+\nN\n+\nS\nS\nS\n\nM\nS\nS\n\n\nB\n");
    QVObjCAUSMAGA copy(Db(), true, true);
    ASSERT_TRUE(ReadText(copy, text));
    EXPECT_EQ(RecordText(copy), text);
    EXPECT_STREQ(copy.BucketSign(0), "+");
    EXPECT_STREQ(copy.BucketSign(10), "+");
    EXPECT_EQ(copy.BucketSign(11), nullptr);
    copy.ClearRecord();
    EXPECT_STREQ(copy.MOVINVENT, "");
    EXPECT_STREQ(copy.MOVAVALOR, "S");
    EXPECT_STREQ(copy.MOVAQUANT, "S");
    EXPECT_STREQ(copy.AGG_TOTALI, "S");
    EXPECT_STREQ(copy.TIPOEFFETT, "");
    UniqueIndexes = true;
    ASSERT_TRUE(causals.RebuildIndexes());
    EXPECT_FALSE(Add("A01", "Doppio", "", "", "", "N"));
    Errors().clear();
}

TELVO_DB_TEST_SUITE(StockCausalsTest);
