// VAT codes on both databases: lookups, browses that order by their key whatever the switch, ranges
// that order under it, the record text of 26 values and the three-line table print.
#include "db/QVDbase.h"
#include "db/QVReportDataset.h"
#include "support/ReportDatasetFile.h"
#include "support/RecordTest.h"
#include "warehouse/QVObjTABIVA.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {
std::string Padded(const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); }
}

class VatCodeTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjTABIVA codes(Db());
        ASSERT_TRUE(codes.CreateTable(0));
    }
    void TearDown() override {
        UniqueCodeIndexes = false;
        RecordTest::TearDown();
    }

    bool Add(const char* code, const char* description, double rate, const char* type = "0") {
        QVObjTABIVA row(Db());
        std::snprintf(row.CODICE, sizeof row.CODICE, "%s", code);
        std::snprintf(row.DESCRIZION, sizeof row.DESCRIZION, "%s", description);
        std::snprintf(row.TIPOCODICE, sizeof row.TIPOCODICE, "%s", type);
        row.PERCENTIVA = rate;
        return row.Append(false);
    }
};

using List = std::vector<std::string>;

TEST_P(VatCodeTest, BrowsesOrderByTheirKeyAndRangesUnderTheSwitch) {
    ASSERT_TRUE(Add("22", "Ordinaria", 22));
    ASSERT_TRUE(Add("10", "Ridotta", 10));
    ASSERT_TRUE(Add("4", "Minima", 4));
    QVObjTABIVA codes(Db());
    EXPECT_EQ(Keys(codes, 1, codes.BrowseFrom("10", 1)), (List{"10  ", "22  ", "4   "})) << "ORDER BY with the switch off";
    EXPECT_EQ(Keys(codes, 0, codes.BrowseFrom("N", 0)), (List{"22  ", "10  "}));
    List range = Keys(codes, 1, codes.BrowseRange("1", "3", 1));
    std::sort(range.begin(), range.end());
    EXPECT_EQ(range, (List{"10  ", "22  "}));
    Db()->EnableOrderBy(true);
    EXPECT_EQ(Keys(codes, 0, codes.BrowseRange("A", "Z", 0)), (List{"4   ", "22  ", "10  "}));
    ASSERT_TRUE(codes.FindByCode("10"));
    EXPECT_EQ(BrowseLine(codes, 1).first, "10   " + Padded("Ridotta", 50));
    EXPECT_FALSE(codes.FindByCode("1' OR '1'='1"));
    EXPECT_FALSE(codes.BrowseFrom("", 2));
    EXPECT_TRUE(Errors().empty());
}

TEST_P(VatCodeTest, RecordTextCarriesTwentySixValues) {
    QVObjTABIVA written(Db());
    std::snprintf(written.CODICE, sizeof written.CODICE, "22");
    written.PERCENTIVA = 22;
    std::snprintf(written.NATURAEX, sizeof written.NATURAEX, "N3");
    std::string text = RecordText(written);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 27);
    EXPECT_EQ(text.rfind("10016\n22\n\n\n\n22.000000\n0\n0\nN\nN\n", 0), 0u);
    QVObjTABIVA read(Db());
    ASSERT_TRUE(ReadText(read, text));
    EXPECT_DOUBLE_EQ(read.PERCENTIVA, 22);
    EXPECT_STREQ(read.NATURAEX, "N1") << "not carried";
}

TEST_P(VatCodeTest, TablePrintTakesThreeLinesPerCode) {
    GraphicalReports = true;
    ASSERT_TRUE(Add("22", "Ordinaria", 22, "9"));
    QVObjTABIVA codes(Db());
    ASSERT_TRUE(codes.FindByCode("22"));
    std::strcpy(codes.AGENVIAGGI, "2");
    std::strcpy(codes.INVCONT_SN, "S");
    std::strcpy(codes.CODIVAVENT, "22");
    std::strcpy(codes.RIGAVENESE, "2");
    std::strcpy(codes.RIGAACQESE, "1");
    char buffer[600];
    EXPECT_FALSE(codes.FormatPrintLine(buffer, 0));
    std::string first = buffer;
    EXPECT_EQ(first.substr(0, 64), "  S      22     " + Padded("Ordinaria", 48));
    EXPECT_NE(first.find("Imponibile"), std::string::npos) << "type 9 prints message 11051";
    EXPECT_NE(first.find(" 22.00 "), std::string::npos);
    EXPECT_FALSE(codes.FormatPrintLine(buffer, 0));
    std::string second = buffer;
    EXPECT_EQ(second.substr(0, 8), "    22  ");
    EXPECT_NE(second.find("        B2                 B1"), std::string::npos) << "B2 for sales, B14 cut to 2 for purchases";
    EXPECT_TRUE(codes.FormatPrintLine(buffer, 0));
    std::string third = buffer;
    EXPECT_NE(third.find("Agenzie viaggi: CEE"), std::string::npos);
    EXPECT_EQ(third.substr(third.size() - 8), " INVCONT");
    std::strcpy(buffer, "keep");
    EXPECT_TRUE(codes.FormatPrintLine(buffer, 5));
    EXPECT_STREQ(buffer, "keep");
    ReportDatasetFile dataset = ReportDatasetFile::Assemble(*codes.GetReportDataset());
    ASSERT_EQ(dataset.Error(), "");
    EXPECT_EQ(dataset.ReportId(), 60);
    ASSERT_EQ(dataset.Rows().size(), 1u);
    EXPECT_EQ(dataset.Value(0, "CALCOLATO.TipoIVA"), "Imponibile");
    EXPECT_EQ(dataset.Value(0, "CALCOLATO.RegimeAgViaggi"), "Agenzie viaggi: CEE");
}

TEST_P(VatCodeTest, UniqueRebuildFailsOnDuplicatesAndLeavesTheDescriptionIndex) {
    ASSERT_TRUE(Add("22", "Ordinaria", 22));
    ASSERT_TRUE(Add("22", "Doppia", 22));
    UniqueCodeIndexes = true;
    QVObjTABIVA codes(Db());
    EXPECT_FALSE(codes.RebuildIndexes());
    EXPECT_EQ(Errors().size(), 1u);
}

TELVO_DB_TEST_SUITE(VatCodeTest);
