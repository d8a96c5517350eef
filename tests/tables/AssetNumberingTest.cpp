// The fixed-asset categories and their number counters on both databases: the lines and datasets of
// both lists, the indexes, the record texts, and the number drawn once by several workstations, never
// handed out when the draw fails.
#include "db/QVDbEnvironment.h"
#include "db/QVDbase.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "support/RecordTest.h"
#include "support/ReportDatasetFile.h"
#include "support/WorkerProcesses.h"
#include "tables/QVObjCATBENI.h"
#include "tables/QVObjNUCESP.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {
std::string Blanks(size_t n) { return std::string(n, ' '); }
std::string Padded(const std::string& text, size_t width) { return text + Blanks(width - text.size()); }
using List = std::vector<std::string>;
}  // namespace

class AssetNumberingTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjCATBENI categories(Db());
        ASSERT_TRUE(categories.CreateTable(0));
        QVObjNUCESP counters(Db(), Db());
        ASSERT_TRUE(counters.CreateTable(0));
    }
    void TearDown() override {
        UniqueCodeIndexes = false;
        RecordTest::TearDown();
    }
    bool AddCategory(const char* code, const char* description, const char* kind, double rate) {
        QVObjCATBENI row(Db());
        std::snprintf(row.CODICE, sizeof row.CODICE, "%s", code);
        std::snprintf(row.DESCRIZION, sizeof row.DESCRIZION, "%s", description);
        std::snprintf(row.TIPO, sizeof row.TIPO, "%s", kind);
        row.PERCAMMNOR = rate;
        row.PERC_CIV = 100;
        return row.Append(false);
    }
    bool AddCounter(const char* category, double next) {
        QVObjNUCESP row(Db(), Db());
        std::snprintf(row.CATEGORIA, sizeof row.CATEGORIA, "%s", category);
        row.NUMEROCESP = next;
        return row.Append(false);
    }
};

TEST_P(AssetNumberingTest, CategoryListLineDatasetAndIndexes) {
    GraphicalReports = true;
    Db()->EnableOrderBy(true);
    ASSERT_TRUE(AddCategory("A1", "Fabbricati", "M", 12.5));
    ASSERT_TRUE(AddCategory("B2", "Strano", "X", 0));
    QVObjCATBENI categories(Db());
    ASSERT_TRUE(categories.BrowseRange("A", "Z", 1));
    char buffer[400];
    ASSERT_TRUE(categories.FormatPrintLine(buffer, 0));
    std::string line = "  S     A1  " + Padded("Fabbricati", 40) + " " + Padded("BENE MATERIALE", 16) + "     N" +
                       "       0.00%   12.50%    0.00%    0.00%    0.00%    0.00%  100.00%";
    EXPECT_EQ(std::string(buffer), Padded(line, 220));
    ASSERT_TRUE(categories.Fetch());
    ASSERT_TRUE(categories.FormatPrintLine(buffer, 1));
    EXPECT_EQ(std::string(buffer).substr(53, 16), Blanks(16)) << "a kind outside the list prints no text";
    ASSERT_TRUE(categories.FormatPrintLine(buffer, 2));
    EXPECT_EQ(std::string(buffer), Blanks(220));
    ReportDatasetFile dataset = ReportDatasetFile::Assemble(*categories.GetReportDataset());
    ASSERT_EQ(dataset.Error(), "");
    EXPECT_EQ(dataset.ReportId(), 50);
    EXPECT_EQ(dataset.Title(), "Tabella Categorie Beni");
    ASSERT_EQ(dataset.Rows().size(), 2u);
    EXPECT_EQ(dataset.Value(0, "CALCOLATO.TipoCespite"), "BENE MATERIALE");
    EXPECT_EQ(dataset.Value(0, "CATBENI.PERCAMMNOR"), "12.500000");

    EXPECT_STREQ(categories.GetBrowseTitle(), "Categorie Beni");
    ASSERT_TRUE(categories.FindByCode("A1"));
    std::string text = RecordText(categories);
    EXPECT_EQ(text, "10107\nA1 \n" + Padded("Fabbricati", 40) +
                        "\n0.000000\n12.500000\n0.000000\n0.000000\n0.000000\n0.000000\nM\nN\nS\n\n\n100.000000\n");
    UniqueCodeIndexes = true;
    ASSERT_TRUE(categories.RebuildIndexes());
    EXPECT_FALSE(AddCategory("A1", "Doppio", "M", 1));
    Errors().clear();
}

TEST_P(AssetNumberingTest, CounterListLineAndDataset) {
    GraphicalReports = true;
    ASSERT_TRUE(AddCategory("A1", "Fabbricati", "M", 3));
    ASSERT_TRUE(AddCounter("A1", 1234));
    ASSERT_TRUE(AddCounter("Z9", 5));
    QVObjNUCESP counters(Db(), Db());
    EXPECT_EQ(counters.GetKeyCount(), 0);
    EXPECT_FALSE(counters.BrowseRange("A", "Z", 2));
    ASSERT_TRUE(counters.BrowseRange("A", "ZZ", 0));
    char buffer[200];
    ASSERT_TRUE(counters.FormatPrintLine(buffer, 0));
    EXPECT_EQ(std::string(buffer), Padded("A1   " + Padded("Fabbricati", 40) + "         1,234", 132));
    ASSERT_TRUE(counters.Fetch());
    ASSERT_TRUE(counters.FormatPrintLine(buffer, 0));
    EXPECT_EQ(std::string(buffer), Padded("Z9   " + Blanks(40) + "             5", 132)) << "a missing category";
    ASSERT_TRUE(counters.FormatPrintLine(buffer, 3));
    EXPECT_EQ(std::string(buffer), Blanks(132));
    ReportDatasetFile dataset = ReportDatasetFile::Assemble(*counters.GetReportDataset());
    ASSERT_EQ(dataset.Error(), "");
    EXPECT_EQ(dataset.ReportId(), 739);
    ASSERT_EQ(dataset.Rows().size(), 2u);
    EXPECT_EQ(dataset.Value(0, "CALCOLATO.DescrizioneCategoriaBeni"), "Fabbricati");
    ASSERT_TRUE(counters.FindByCode("A1 "));
    EXPECT_EQ(RecordText(counters), "10178\nA1 \n1234.000000\nS\n\n\n");
    EXPECT_TRUE(Errors().empty());
}

TEST_P(AssetNumberingTest, NumberDrawnOnceFromTheCounter) {
    ASSERT_TRUE(AddCounter("A1", 17));
    QVObjNUCESP counters(Db(), Db());
    for (bool transactions : {false, true}) {
        Db()->EnableTransactions(transactions);
        long expected = transactions ? 19 : 17;
        EXPECT_EQ(counters.GetNumber("A1"), expected);
        EXPECT_EQ(counters.GetNumber("A1 "), expected + 1);
        Db()->CommitTransaction();
    }
    EXPECT_EQ(QueryNumber("SELECT NUMEROCESP FROM NUCESP WHERE CATEGORIA='A1 '"), 21);
    EXPECT_EQ(counters.GetNumber("B2"), -1);
    EXPECT_EQ(counters.GetNumber("A1' OR '1'='1"), -1);
    Db()->CommitTransaction();
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM NUCESP"), "1") << "no counter row is created";
    Db()->EnableTransactions(false);
    ASSERT_TRUE(Db()->ExecuteDirect("DROP TABLE NUCESP"));
    EXPECT_EQ(counters.GetNumber("A1"), -1) << "a failed increment hands out nothing";
    EXPECT_FALSE(Errors().empty());
    Errors().clear();
}

// Another workstation holds the counter row: the draw fails, it never answers a number.
TEST_P(AssetNumberingTest, HeldCounterGivesNoNumber) {
    ASSERT_TRUE(AddCounter("A1", 1));
    std::unique_ptr<QVDbase> other = OpenConnection();
    ASSERT_TRUE(other);
    other->EnableTransactions(true);
    QVObjNUCESP holder(other.get(), other.get());
    ASSERT_EQ(holder.GetNumber("A1"), 1);
    QVObjNUCESP counters(Db(), Db());
    for (bool transactions : {false, true}) {
        Db()->EnableTransactions(transactions);
        EXPECT_EQ(counters.GetNumber("A1"), -1);
        EXPECT_FALSE(Errors().empty());
        Errors().clear();
        Db()->RollbackTransaction();
    }
    other->RollbackTransaction();
    Db()->EnableTransactions(false);
    EXPECT_EQ(counters.GetNumber("A1"), 1) << "the held draw was undone";
}

// Three workstations draw from one category at once, with transactions on and off: every number
// is handed out once and none is skipped.
TEST_P(AssetNumberingTest, ThreeWorkstationsNeverShareANumber) {
    ASSERT_TRUE(AddCounter("A1", 1));
    const int draws = 150;
    std::vector<NumberWorker> workers;
    for (int worker = 0; worker < 3; ++worker)
        workers.push_back({ConnectString(), WorkFolder() + "/assets" + std::to_string(worker), draws, worker % 2 == 1});
    ASSERT_TRUE(RunWorkers("AssetCounterWorker.DISABLED_Draw", "TELVO_ASSET", workers));
    std::vector<long> numbers = ReadNumbers(workers);
    ASSERT_EQ(numbers.size(), 3u * draws);
    std::sort(numbers.begin(), numbers.end());
    for (size_t i = 0; i < numbers.size(); ++i)
        ASSERT_EQ(numbers[i], static_cast<long>(i) + 1) << "number handed out twice or skipped";
}

TELVO_DB_TEST_SUITE(AssetNumberingTest);

// One workstation of the test above: draws asset numbers of category A1 and writes them down.
TEST(AssetCounterWorker, DISABLED_Draw) {
    NumberWorker worker;
    ASSERT_TRUE(ReadNumberWorker("TELVO_ASSET", worker));
    QVDbEnvironment environment;
    std::unique_ptr<QVDbase> db = ConnectWorker(environment, worker);
    ASSERT_TRUE(db);
    QVObjNUCESP counters(db.get(), db.get());
    EXPECT_LT(DrawNumbers(*db, worker, [&] { return counters.GetNumber("A1"); }), 100);
}
