// The document numbering counters on both databases: selections bound to the object's year, the
// list line and record text, and numbers drawn once by several workstations in the callers'
// protocol (begin, draw, store the document, commit), never handed out when the draw fails.
#include "db/QVDbEnvironment.h"
#include "db/QVDbase.h"
#include "db/RecordSettings.h"
#include "support/RecordTest.h"
#include "support/WorkerProcesses.h"
#include "tables/QVObjNUMERAT.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {
using List = std::vector<std::string>;
std::string Padded(const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); }
}  // namespace

class DocumentNumberingTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjNUMERAT counters(Db(), "2025");
        ASSERT_TRUE(counters.CreateTable(0));
        ASSERT_TRUE(Db()->ExecuteDirect("CREATE TABLE DOCUMENTI (NUMERO INTEGER PRIMARY KEY)"));
    }
    bool AddCounter(const char* year, const char* code, const char* description, double next) {
        QVObjNUMERAT row(Db(), year);
        std::snprintf(row.ESERCIZIO, sizeof row.ESERCIZIO, "%s", year);
        std::snprintf(row.CODICE, sizeof row.CODICE, "%s", code);
        std::snprintf(row.DESCRIZION, sizeof row.DESCRIZION, "%s", description);
        row.NUMERODOCU = next;
        return row.Append(false);
    }
    double Counter(const char* year, const char* code) {
        return QueryNumber(std::string("SELECT NUMERODOCU FROM NUMERAT WHERE ESERCIZIO='") + year + "' AND CODICE='" +
                           code + "'");
    }
};

TEST_P(DocumentNumberingTest, SelectionsKeepToTheObjectsYear) {
    ASSERT_TRUE(AddCounter("2025", "FA", "Fatture", 41));
    ASSERT_TRUE(AddCounter("2025", "BO", "Bolle", 7));
    ASSERT_TRUE(AddCounter("2025", "NC", "Note credito", 3));
    ASSERT_TRUE(AddCounter("2024", "FA", "Fatture", 900));
    QVObjNUMERAT counters(Db(), "2025");
    EXPECT_STREQ(counters.GetBrowseTitle(), "Tabella Numeratori Documenti");
    EXPECT_STREQ(counters.GetKeyMask(0), "XXXXXXXXXXXXXXXXXXXX");
    EXPECT_STREQ(counters.GetKeyMask(1), "XX");
    EXPECT_EQ(counters.GetKeyMask(2), nullptr);
    EXPECT_FALSE(counters.BrowseFrom("", 2));
    EXPECT_FALSE(counters.BrowseRange("", "ZZ", 2));
    for (bool order : {true, false}) {
        Db()->EnableOrderBy(order);
        List codes = Keys(counters, 1, counters.BrowseFrom("C", 1));
        if (!order) std::sort(codes.begin(), codes.end());
        EXPECT_EQ(codes, (List{"FA", "NC"})) << "order " << order;
        codes = Keys(counters, 0, counters.BrowseFrom("C", 0));
        if (!order) std::sort(codes.begin(), codes.end());
        EXPECT_EQ(codes, (List{"FA", "NC"})) << "order " << order;
        codes = Keys(counters, 0, counters.BrowseRange("A", "G", 0));
        if (!order) std::sort(codes.begin(), codes.end());
        EXPECT_EQ(codes, (List{"BO", "FA"})) << "order " << order;
    }
    ASSERT_TRUE(counters.FindByCode("FA"));
    EXPECT_EQ(counters.NUMERODOCU, 41);
    EXPECT_EQ(BrowseLine(counters, 0), std::make_pair("FA " + Padded("Fatture", 20), std::string("FA")));
    char line[200];
    ASSERT_TRUE(counters.FormatPrintLine(line, 0));
    EXPECT_EQ(std::string(line), "  S      FA   " + Padded("Fatture", 20) + "         41");
    EXPECT_FALSE(counters.FindByCode("FA' OR '1'='1"));
    counters.SetYear("2024");
    ASSERT_TRUE(counters.FindByCode("FA"));
    EXPECT_EQ(counters.NUMERODOCU, 900);
    ASSERT_TRUE(SetFieldValue(&counters, "DESCRIZION", "Fatture 2024"));
    ASSERT_TRUE(counters.Update(false));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM NUMERAT WHERE DESCRIZION='Fatture 2024'"), "1");
    ASSERT_TRUE(counters.Delete(false));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM NUMERAT WHERE CODICE='FA'"), "1") << "the other year's row stays";
    EXPECT_TRUE(Errors().empty());
}

TEST_P(DocumentNumberingTest, RecordTextCarriesTheObjectsYear) {
    ASSERT_TRUE(AddCounter("2025", "FA", "Fatture", 12));
    QVObjNUMERAT counters(Db(), "2025");
    ASSERT_TRUE(counters.FindByCode("FA"));
    std::string text = RecordText(counters);
    EXPECT_EQ(text, "10080\n2025\nFA\n" + Padded("Fatture", 20) + "\n12.000000\nS\n\n\n");
    QVObjNUMERAT copy(Db(), "2030");
    ASSERT_TRUE(ReadText(copy, text));
    EXPECT_STREQ(copy.GetYear(), "2025");
    EXPECT_STREQ(copy.CODICE, "FA");
    EXPECT_EQ(copy.NUMERODOCU, 12);
    EXPECT_FALSE(ReadText(copy, "10080\n2025\nFA\n"));
    copy.ClearRecord();
    EXPECT_STREQ(copy.STATO, "S");
    EXPECT_EQ(copy.NUMERODOCU, 0);
}

TEST_P(DocumentNumberingTest, CounterIndexUniqueUnderTheCompanySwitch) {
    for (bool unique : {false, true}) {
        UniqueIndexes = unique;
        QVObjNUMERAT counters(Db(), "2025");
        ASSERT_TRUE(Db()->ExecuteDirect("DELETE FROM NUMERAT"));
        ASSERT_TRUE(counters.RebuildIndexes());
        EXPECT_EQ(IndexCount("NUMERAT"), "2");
        ASSERT_TRUE(AddCounter("2025", "FA", "Uno", 1));
        EXPECT_EQ(AddCounter("2025", "FA", "Due", 1), !unique);
        EXPECT_TRUE(AddCounter("2026", "FA", "Altro anno", 1));
        Errors().clear();
    }
}

TEST_P(DocumentNumberingTest, NumberIsTheCounterBeforeTheDraw) {
    ASSERT_TRUE(AddCounter("2025", "FA", "Fatture", 1));
    ASSERT_TRUE(AddCounter("2026", "FA", "Fatture", 500));
    ASSERT_TRUE(AddCounter("2025", "GR", "Grandi", 999999));
    ASSERT_TRUE(AddCounter("2025", "B", "Una lettera", 5));
    QVObjNUMERAT counters(Db(), "2025");
    for (bool transactions : {false, true}) {
        Db()->EnableTransactions(transactions);
        Db()->BeginTransaction();
        long number = counters.GetNumber("FA");
        EXPECT_EQ(number, transactions ? 2 : 1);
        EXPECT_EQ(counters.NUMERODOCU, number + 1) << "the buffers hold the row after the draw";
        Db()->CommitTransaction();
    }
    Db()->EnableTransactions(false);
    EXPECT_EQ(Counter("2025", "FA"), 3);
    counters.SetYear("2026");
    EXPECT_EQ(counters.GetNumber("FA"), 500) << "another year's row is another counter";
    EXPECT_EQ(Counter("2025", "FA"), 3);
    counters.SetYear("2025");
    char text[16];
    std::snprintf(text, sizeof text, "%07ld", counters.GetNumber("GR"));
    EXPECT_STREQ(text, "0999999") << "read back at one million";
    EXPECT_EQ(counters.GetNumber("B"), 5) << "a short code is the padded column";
    EXPECT_EQ(Counter("2025", "B "), 6);
    EXPECT_TRUE(Errors().empty());
}

TEST_P(DocumentNumberingTest, MissingOrFailedDrawGivesNoNumber) {
    ASSERT_TRUE(AddCounter("2025", "FA", "Fatture", 10));
    ASSERT_TRUE(AddCounter("2024", "NC", "Note", 10));
    QVObjNUMERAT counters(Db(), "2025");
    for (const char* code : {"NC", "ZZ", "FA' OR '1'='1", ""}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(counters.GetNumber(code), -1);
    }
    EXPECT_EQ(Counter("2025", "FA"), 10);
    EXPECT_EQ(Counter("2024", "NC"), 10);
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM NUMERAT"), "2") << "no counter row is created";
    EXPECT_TRUE(Errors().empty());
    ASSERT_TRUE(Db()->ExecuteDirect("DROP TABLE NUMERAT"));
    EXPECT_EQ(counters.GetNumber("FA"), -1) << "a failed increment hands out nothing";
    EXPECT_FALSE(Errors().empty());
    Errors().clear();
}

// Another workstation holds the counter row until it commits: the draw fails, it never answers a
// number read back.
TEST_P(DocumentNumberingTest, HeldCounterGivesNoNumber) {
    ASSERT_TRUE(AddCounter("2025", "FA", "Fatture", 1));
    std::unique_ptr<QVDbase> other = OpenConnection();
    ASSERT_TRUE(other);
    other->EnableTransactions(true);
    QVObjNUMERAT holder(other.get(), "2025");
    ASSERT_EQ(holder.GetNumber("FA"), 1);
    QVObjNUMERAT counters(Db(), "2025");
    for (bool transactions : {false, true}) {
        Db()->EnableTransactions(transactions);
        EXPECT_EQ(counters.GetNumber("FA"), -1);
        EXPECT_FALSE(Errors().empty());
        Errors().clear();
        Db()->RollbackTransaction();
    }
    ASSERT_TRUE(other->CommitTransaction());
    Db()->EnableTransactions(false);
    EXPECT_EQ(counters.GetNumber("FA"), 2) << "the held draw was committed";
}

// Three workstations number documents from one code at once, two with transactions on and one
// with them off, each storing its document before the commit: every number once, none skipped,
// and the counter advanced by the draws.
TEST_P(DocumentNumberingTest, ThreeWorkstationsNeverShareANumber) {
    ASSERT_TRUE(AddCounter("2025", "FA", "Fatture", 101));
    const int draws = 120;
    std::vector<NumberWorker> workers;
    for (int worker = 0; worker < 3; ++worker)
        workers.push_back({ConnectString(), WorkFolder() + "/numbers" + std::to_string(worker), draws, worker != 1});
    ASSERT_TRUE(RunWorkers("DocumentNumberWorker.DISABLED_Draw", "TELVO_NUMERAT", workers));
    std::vector<long> numbers = ReadNumbers(workers);
    ASSERT_EQ(numbers.size(), 3u * draws);
    std::sort(numbers.begin(), numbers.end());
    for (size_t i = 0; i < numbers.size(); ++i)
        ASSERT_EQ(numbers[i], static_cast<long>(i) + 101) << "number handed out twice or skipped";
    EXPECT_EQ(Counter("2025", "FA"), 101 + 3 * draws);
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM DOCUMENTI"), 3 * draws);
}

TELVO_DB_TEST_SUITE(DocumentNumberingTest);

// One workstation of the test above: begins, draws the number of code FA in 2025, stores the
// document under it and commits (a failed draw or store is rolled back and tried again).
TEST(DocumentNumberWorker, DISABLED_Draw) {
    NumberWorker worker;
    ASSERT_TRUE(ReadNumberWorker("TELVO_NUMERAT", worker));
    QVDbEnvironment environment;
    std::unique_ptr<QVDbase> db = ConnectWorker(environment, worker);
    ASSERT_TRUE(db);
    QVObjNUMERAT counters(db.get(), "2025");
    EXPECT_LT(DrawNumbers(*db, worker,
                          [&] {
                              db->BeginTransaction();
                              long number = counters.GetNumber("FA");
                              if (number < 0) return -1L;
                              std::string store = "INSERT INTO DOCUMENTI (NUMERO) VALUES (" + std::to_string(number) + ")";
                              return db->ExecuteDirect(store.c_str()) ? number : -1L;
                          }),
              100);
}
