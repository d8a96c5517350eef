#include "admin/QVObjBenford.h"
#include "db/QVReportDataset.h"
#include "support/RecordTest.h"
#include "support/ReportDatasetFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

class BenfordTest : public RecordTest {
protected:
    static void Add(QVObjBenford& benford, const std::string& amount)
    {
        char text[64];
        std::snprintf(text, sizeof text, "%s", amount.c_str());
        benford.AddAmount(text);
    }
    std::string WriteFile(const std::string& content)
    {
        std::string path = WorkFolder() + "/importi.txt";
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
};

TEST_P(BenfordTest, CountsTheDigitsOfEachAmount)
{
    struct Case {
        const char* amount;
        int first;   // 0: none
        int second;  // -1: none
        int two;     // 0: none
    };
    const Case cases[] = {
        {"1234.56", 1, 2, 12}, {"7", 7, -1, 0}, {"0.45", 0, -1, 0}, {"-45", 4, 5, 45},
        {"10", 1, 0, 10}, {"", 0, -1, 0},
    };
    for (const Case& c : cases) {
        QVObjBenford benford(Db());
        Add(benford, c.amount);
        for (int d = 0; d < 10; ++d) {
            EXPECT_EQ(benford.Count(QVObjBenford::FirstDigit, d), d == c.first && d > 0 ? 1 : 0) << c.amount << d;
            EXPECT_EQ(benford.Count(QVObjBenford::SecondDigit, d), d == c.second ? 1 : 0) << c.amount << d;
        }
        for (int dd = 10; dd < 100; ++dd)
            EXPECT_EQ(benford.Count(QVObjBenford::FirstTwoDigits, dd), dd == c.two ? 1 : 0) << c.amount << dd;
    }
}

TEST_P(BenfordTest, JudgementsFromTheCounts)
{
    QVObjBenford few(Db());
    few.SetReportMode(0);
    for (int i = 0; i < 10; ++i)
        Add(few, "123");
    few.WriteReportRows(0, nullptr);
    for (auto test : {QVObjBenford::FirstDigit, QVObjBenford::SecondDigit, QVObjBenford::FirstTwoDigits}) {
        EXPECT_STREQ(few.Judgement(test), "2");
        EXPECT_DOUBLE_EQ(few.Deviation(test), -1);
    }
    QVObjBenford ones(Db());
    ones.SetReportMode(0);
    for (int i = 0; i < 100; ++i)
        Add(ones, std::to_string(100 + i));
    ones.WriteReportRows(0, nullptr);
    EXPECT_STREQ(ones.Judgement(QVObjBenford::FirstDigit), "3");
    EXPECT_DOUBLE_EQ(ones.Deviation(QVObjBenford::FirstDigit), 0);
    // amounts drawn in Benford's proportions conform
    QVObjBenford natural(Db());
    natural.SetReportMode(0);
    const int shares[10] = {0, 301, 176, 125, 97, 79, 67, 58, 51, 46};
    for (int d = 1; d <= 9; ++d)
        for (int i = 0; i < shares[d]; ++i)
            Add(natural, std::to_string(d) + "5");
    natural.WriteReportRows(0, nullptr);
    EXPECT_STREQ(natural.Judgement(QVObjBenford::FirstDigit), "1");
    EXPECT_GT(natural.Deviation(QVObjBenford::FirstDigit), 99);
}

TEST_P(BenfordTest, AnalysesAnExternalFileIntoTheDataset)
{
    GraphicalReports = true;
    QVObjBenford benford(Db());
    ASSERT_TRUE(benford.BrowseRange(WriteFile("12 15;100").c_str(), "", 0));
    char line[256] = "x";
    ASSERT_TRUE(benford.FormatPrintLine(line, 0));
    EXPECT_STREQ(line, "");
    EXPECT_TRUE(benford.IsEOF());
    EXPECT_EQ(benford.Count(QVObjBenford::FirstDigit, 1), 3);
    EXPECT_EQ(benford.Count(QVObjBenford::SecondDigit, 2), 1);
    EXPECT_EQ(benford.Count(QVObjBenford::SecondDigit, 5), 1);
    EXPECT_EQ(benford.Count(QVObjBenford::SecondDigit, 0), 1);
    ReportDatasetFile file = ReportDatasetFile::Assemble(*benford.GetReportDataset());
    ASSERT_EQ(file.Error(), "");
    EXPECT_EQ(file.ReportId(0), QVObjBenford::FileReportId);
    EXPECT_EQ(file.Title(1), "Analisi numerica sulle prime due cifre");
    ASSERT_EQ(file.Rows(0).size(), 11u);
    EXPECT_EQ(file.Value(1, "CALCOLATO.Cifra"), "(1)");
    EXPECT_EQ(file.Value(10, "CALCOLATO.Cifra"), "Totale");
    EXPECT_EQ(file.Value(10, "CALCOLATO.PercBenford"), "100");
    ASSERT_EQ(file.Rows(1).size(), 91u);
    EXPECT_EQ(file.Value(0, "CALCOLATO.PrimaeSecondaCifra", 1), "(10)");
    std::vector<ReportDatasetFile::Row> footer = file.Rows(0, "Piede");
    ASSERT_EQ(footer.size(), 1u);
    EXPECT_EQ(file.Value(0, "CALCOLATO.Giudizio1", 0, "Piede"), "2");
    EXPECT_EQ(file.Value(0, "CALCOLATO.GVisibile1", 0, "Piede"), "N");
    EXPECT_EQ(file.Value(0, "CALCOLATO.NVisibile1", 0, "Piede"), "N");
}

TEST_P(BenfordTest, FileTokensEndAtTheirLimit)
{
    struct Case {
        std::string content;
        double firstDigitOnes;
    };
    const Case cases[] = {
        {"7\n12", 1},                                           // a number without a line end counts
        {std::string(25, '1'), 2},                              // 21 digits, one dropped, then 3 more
        {"1" + std::string(40, '.') + "5", 1},                  // a run of points stays in bounds
        {"", 0},
    };
    for (const Case& c : cases) {
        QVObjBenford benford(Db());
        benford.SetReportMode(0);
        ASSERT_TRUE(benford.BrowseRange(WriteFile(c.content).c_str(), "", 0));
        char line[8];
        ASSERT_TRUE(benford.FormatPrintLine(line, 0));
        EXPECT_EQ(benford.Count(QVObjBenford::FirstDigit, 1), c.firstDigitOnes) << c.content;
    }
    // a missing file ends the print
    QVObjBenford missing(Db());
    ASSERT_TRUE(missing.BrowseRange((WorkFolder() + "/nessuno.txt").c_str(), "", 0));
    char line[8];
    EXPECT_TRUE(missing.FormatPrintLine(line, 0));
    EXPECT_TRUE(missing.FormatPrintLine(line, 3));
}

TELVO_DB_TEST_SUITE(BenfordTest);

} // namespace
