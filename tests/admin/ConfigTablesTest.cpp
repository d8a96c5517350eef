#include "admin/QVConfigurationRow.h"
#include "admin/QVObjQVAPPCON.h"
#include "admin/QVObjQVCONFIG.h"
#include "db/PrivateFile.h"
#include "db/QVDbEnvironment.h"
#include "db/RecordSettings.h"
#include "platform/Cp1252.h"
#include "support/DbTest.h"
#include "support/WorkerProcesses.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string Padded(const std::string& text, size_t width)
{
    return text + std::string(width - text.size(), ' ');
}

class ConfigTablesTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (HasFatalFailure())
            return;
        QVObjQVCONFIG config(Db());
        ASSERT_TRUE(config.CreateTable(0));
        QVObjQVAPPCON common(Db());
        ASSERT_TRUE(common.CreateTable(0));
    }

    void TearDown() override
    {
        UniqueIndexes = false;
        QVObjQVAPPCON::SetUniqueIndex(false);
        DbTest::TearDown();
    }

    // A code of this test process alone, for the counters the tests add.
    static long UniqueCode() { return 700000 + getpid() % 90000; }

    // The end of the trace file, where this test's lines are.
    static std::string TraceText()
    {
        std::ifstream in(PrivateFile::PathOf("TRACCIA.TXT"), std::ios::binary | std::ios::ate);
        std::streamoff size = in.tellg();
        in.seekg(size > 65536 ? size - 65536 : 0);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

TEST_P(ConfigTablesTest, NewTablesHoldTheDefaultRows)
{
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM QVCONFIG"), "446");
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM QVAPPCON"), "19");
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM QVCONFIG WHERE STATO='S'"), "36");
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM QVCONFIG WHERE STATO IS NULL"), "127");
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM QVCONFIG WHERE NDATA=1 AND CODICE>=90000 AND CODICE<91000"), "27");
    EXPECT_EQ(QueryText("SELECT DESCRIZION FROM QVCONFIG WHERE CODICE=10345"),
              "COMU. NON RESIDENTI FE (vendita) per N.D");
    EXPECT_EQ(QueryNumber("SELECT NDATA FROM QVCONFIG WHERE CODICE=100"), 15000);
    EXPECT_EQ(QueryText("SELECT DATA FROM QVCONFIG WHERE CODICE=10506"), Padded("Piano Scaffale", 40));
    EXPECT_EQ(QueryNumber("SELECT NDATA FROM QVAPPCON WHERE CODICE=99999"), 379);
    EXPECT_EQ(QueryText("SELECT STATO FROM QVAPPCON WHERE CODICE=15003"), "S");
    EXPECT_TRUE(Errors().empty());

    QVObjQVCONFIG config(Db());
    ASSERT_TRUE(config.FindByCode("10910"));
    EXPECT_EQ(config.DESCRIZION, Padded("Periodicit\xE0 bilancio infraannuale", 40));
    EXPECT_STREQ(config.STATO, "N");
    ASSERT_TRUE(config.FindByCode("99998"));
    // blank texts are stored as NULL and read back empty
    EXPECT_STREQ(config.STATO, "");
    EXPECT_STREQ(config.DATA, "");
    EXPECT_EQ(config.NDATA, 1651);
}

// One default row as a new table holds it: description, STATO and DATA without their padding.
struct StoredRow {
    std::string description;
    std::string state;
    std::string data;
    long number;
    bool operator==(const StoredRow&) const = default;
};

void PrintTo(const StoredRow& row, std::ostream* out)
{
    *out << '"' << row.description << "\" '" << row.state << "' \"" << row.data << "\" " << row.number;
}

std::string WithoutTrailingBlanks(std::string text)
{
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The rows of the fixture for a table, by code.
std::map<long, StoredRow> ExpectedRows(const std::string& table)
{
    const char* fixtures = std::getenv("TELVO_FIXTURES");
    EXPECT_NE(fixtures, nullptr) << "TELVO_FIXTURES names the fixture folder";
    std::ifstream in(std::string(fixtures != nullptr ? fixtures : ".") + "/configuration-rows.txt");
    EXPECT_TRUE(in) << "configuration-rows.txt";
    std::map<long, StoredRow> rows;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields;
        std::stringstream parts(Cp1252::FromUtf8(line));
        for (std::string field; std::getline(parts, field, '\t');)
            fields.push_back(field);
        EXPECT_EQ(fields.size(), 6u) << line;
        if (fields.size() != 6 || fields[0] != table)
            continue;
        long code = std::stol(fields[1]);
        EXPECT_EQ(rows.count(code), 0u) << "code " << code << " twice in the fixture";
        rows[code] = {WithoutTrailingBlanks(fields[2]), fields[3], fields[4], std::stol(fields[5])};
    }
    return rows;
}

// Every row of the table as the record class reads it back.
template <typename Table>
std::map<long, StoredRow> StoredRows(Table& table)
{
    std::map<long, StoredRow> rows;
    if (!table.BrowseRange("0", "99999999", 0))
        return rows;
    do {
        EXPECT_EQ(rows.count(table.CODICE), 0u) << "code " << table.CODICE << " stored twice";
        rows[table.CODICE] = {WithoutTrailingBlanks(table.DESCRIZION), WithoutTrailingBlanks(table.STATO),
                              WithoutTrailingBlanks(table.DATA), static_cast<long>(table.NDATA)};
    } while (table.Fetch());
    return rows;
}

// Each default row with its exact description, switch state, text and number.
TEST_P(ConfigTablesTest, NewTablesHoldEveryDefaultRowExactly)
{
    QVObjQVCONFIG config(Db());
    std::map<long, StoredRow> expected = ExpectedRows("QVCONFIG");
    ASSERT_EQ(expected.size(), 446u);
    std::map<long, StoredRow> stored = StoredRows(config);
    for (const auto& [code, row] : expected)
        EXPECT_EQ(stored[code], row) << "QVCONFIG row " << code;
    EXPECT_EQ(stored.size(), expected.size());

    QVObjQVAPPCON common(Db());
    expected = ExpectedRows("QVAPPCON");
    ASSERT_EQ(expected.size(), 19u);
    stored = StoredRows(common);
    for (const auto& [code, row] : expected)
        EXPECT_EQ(stored[code], row) << "QVAPPCON row " << code;
    EXPECT_EQ(stored.size(), expected.size());
    EXPECT_TRUE(Errors().empty());
}

TEST_P(ConfigTablesTest, DefaultListsMatchTheirCounts)
{
    int count = 0;
    const QVConfigurationRow* rows = QVObjQVCONFIG::Defaults(count);
    ASSERT_EQ(count, 446);
    std::set<long> codes;
    for (int i = 0; i < count; ++i)
        codes.insert(rows[i].code);
    EXPECT_EQ(codes.size(), 446u);
    QVObjQVAPPCON::Defaults(count);
    EXPECT_EQ(count, 19);
}

TEST_P(ConfigTablesTest, SecondCreationAppendsNothing)
{
    QVObjQVCONFIG config(Db());
    EXPECT_FALSE(config.CreateTable(0));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM QVCONFIG"), "446");
    Errors().clear();
}

TEST_P(ConfigTablesTest, FindByCodeTakesWholeNumbersOnly)
{
    QVObjQVAPPCON common(Db());
    ASSERT_TRUE(common.FindByCode("15003"));
    EXPECT_EQ(common.DESCRIZION, Padded("Statement Preparati", 40));
    EXPECT_STREQ(common.GetUniqueIdentifier(), "CODICE=15003");
    EXPECT_FALSE(common.FindByCode("15003 OR 1=1"));
    EXPECT_FALSE(common.FindByCode(""));
    EXPECT_FALSE(common.FindByCode("12345678901234567890"));
    EXPECT_FALSE(common.FindByCode("424242"));
    EXPECT_TRUE(Errors().empty());
}

TEST_P(ConfigTablesTest, BrowseRangeInCodeOrder)
{
    Db()->EnableOrderBy(true);
    QVObjQVCONFIG config(Db());
    ASSERT_TRUE(config.BrowseRange("90000", "90004", 0));
    std::vector<int32_t> codes{config.CODICE};
    while (config.Fetch())
        codes.push_back(config.CODICE);
    EXPECT_EQ(codes, (std::vector<int32_t>{90000, 90001, 90002, 90003, 90004}));
    EXPECT_FALSE(config.BrowseRange("1", "x", 0));
}

TEST_P(ConfigTablesTest, CounterHandsOutItsValueAndMovesOn)
{
    QVObjQVCONFIG config(Db());
    EXPECT_EQ(config.GetNumber(90002), 1);
    EXPECT_EQ(config.GetNumber(90002), 2);
    EXPECT_EQ(config.GetNumber(90510), 0);
    EXPECT_EQ(QueryNumber("SELECT NDATA FROM QVCONFIG WHERE CODICE=90002"), 3);
    QVObjQVAPPCON common(Db());
    EXPECT_EQ(common.GetNumber(90100), 1);
    EXPECT_EQ(common.GetNumber(90100), 2);
    EXPECT_EQ(common.GetNumber(80000), 40);
    EXPECT_TRUE(Errors().empty());
}

TEST_P(ConfigTablesTest, CounterInsideATransactionIsUndoneWithIt)
{
    Db()->EnableTransactions(true);
    QVObjQVCONFIG config(Db());
    ASSERT_TRUE(Db()->BeginTransaction());
    EXPECT_EQ(config.GetNumber(90001), 1);
    ASSERT_TRUE(Db()->RollbackTransaction());
    EXPECT_EQ(config.GetNumber(90001), 1);
    ASSERT_TRUE(Db()->CommitTransaction());
    EXPECT_EQ(config.GetNumber(90001), 2);
    Db()->CommitTransaction();
    EXPECT_EQ(QueryNumber("SELECT NDATA FROM QVCONFIG WHERE CODICE=90001"), 3);
}

TEST_P(ConfigTablesTest, MissingCounterGivesMinusOneAndIsTraced)
{
    long code = UniqueCode();
    QVObjQVCONFIG config(Db());
    EXPECT_EQ(config.GetNumber(code), -1);
    std::string trace = TraceText();
    for (int read = 1; read <= 3; ++read) {
        std::string line = "QVConfig " + std::to_string(read) + " per codice " + std::to_string(code) + " del giorno";
        EXPECT_NE(trace.find(line), std::string::npos) << line;
    }
    QVObjQVAPPCON common(Db());
    EXPECT_EQ(common.GetNumber(code), -1);
    EXPECT_TRUE(Errors().empty());
}

TEST_P(ConfigTablesTest, ClearRecordKeepsTheNumber)
{
    QVObjQVCONFIG config(Db());
    ASSERT_TRUE(config.FindByCode("10906"));
    config.ClearRecord();
    EXPECT_EQ(config.CODICE, 0);
    EXPECT_STREQ(config.STATO, "S");
    EXPECT_STREQ(config.DESCRIZION, "");
    EXPECT_STREQ(config.DATA, "");
    EXPECT_EQ(config.NDATA, 2582);
}

// A counter whose increment fails hands out nothing: another connection holds the row.
TEST_P(ConfigTablesTest, FailedIncrementHandsOutNoNumber)
{
    std::unique_ptr<QVDbase> other = OpenConnection();
    ASSERT_TRUE(other);
    other->EnableTransactions(true);
    QVObjQVCONFIG holder(other.get());
    ASSERT_EQ(holder.GetNumber(90003), 1);
    QVObjQVCONFIG config(Db());
    EXPECT_EQ(config.GetNumber(90003), -1);
    EXPECT_FALSE(Errors().empty());
    Errors().clear();
    other->RollbackTransaction();
    EXPECT_EQ(config.GetNumber(90003), 1);
}

TEST_P(ConfigTablesTest, UniqueIndexFollowsTheSwitch)
{
    QVObjQVCONFIG config(Db());
    UniqueIndexes = true;
    ASSERT_TRUE(config.RebuildIndexes());
    config.CODICE = 1;
    std::snprintf(config.DESCRIZION, sizeof config.DESCRIZION, "doppio");
    EXPECT_FALSE(config.Append(false));
    Errors().clear();
    UniqueIndexes = false;
    ASSERT_TRUE(config.RebuildIndexes());
    EXPECT_TRUE(config.Append(false));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM QVCONFIG WHERE CODICE=1"), "2");
    QVObjQVAPPCON common(Db());
    QVObjQVAPPCON::SetUniqueIndex(true);
    ASSERT_TRUE(common.RebuildIndexes());
    common.CODICE = 15001;
    EXPECT_FALSE(common.Append(false));
    Errors().clear();
}

// The read of the row after the increment, for DBMS that cannot return the changed row, inside a
// transaction that holds the row.
TEST_P(ConfigTablesTest, IncrementThenReadOnOtherDbms)
{
    if (IsPostgres())
        GTEST_SKIP() << "the other dialect is exercised on SQLite";
    Db()->OverrideDbmsName("Microsoft SQL Server");
    Db()->EnableTransactions(true);
    QVObjQVCONFIG config(Db());
    EXPECT_EQ(config.GetNumber(90004), 1);
    EXPECT_EQ(config.GetNumber(90004), 2);
    Db()->CommitTransaction();
    EXPECT_EQ(config.GetNumber(UniqueCode()), -1);
    Db()->CommitTransaction();
    Db()->OverrideDbmsName("SQLite");
}

// Two programs draw numbers from one counter at the same time: each number is handed out once.
TEST_P(ConfigTablesTest, TwoWorkstationsNeverShareANumber)
{
    const int draws = 400;
    std::vector<NumberWorker> workers;
    for (int worker = 0; worker < 3; ++worker)
        workers.push_back({ConnectString(), WorkFolder() + "/numbers" + std::to_string(worker), draws, worker % 2 == 1});
    ASSERT_TRUE(RunWorkers("CounterWorker.DISABLED_Draw", "TELVO_COUNTER", workers));
    std::vector<long> numbers = ReadNumbers(workers);
    ASSERT_EQ(numbers.size(), 3u * draws);
    std::sort(numbers.begin(), numbers.end());
    for (size_t i = 0; i < numbers.size(); ++i)
        ASSERT_EQ(numbers[i], static_cast<long>(i) + 1) << "number handed out twice or skipped";
}

TELVO_DB_TEST_SUITE(ConfigTablesTest);

// One workstation of the test above: draws numbers from counter 90000 and writes them down.
TEST(CounterWorker, DISABLED_Draw)
{
    NumberWorker worker;
    ASSERT_TRUE(ReadNumberWorker("TELVO_COUNTER", worker));
    QVDbEnvironment environment;
    std::unique_ptr<QVDbase> db = ConnectWorker(environment, worker);
    ASSERT_TRUE(db);
    QVObjQVCONFIG config(db.get());
    EXPECT_LT(DrawNumbers(*db, worker, [&] { return config.GetNumber(90000); }), 100);
}

} // namespace

// A counter row whose number cannot be read as one (NULL, or beyond what the counter holds) hands
// out nothing and says so, even right after a counter that handed out a number.
TEST_P(ConfigTablesTest, CounterWithoutANumberHandsOutNothingAndSaysSo)
{
    struct Case {
        const char* ndata;
    } cases[] = {{"NULL"}, {"3000000000"}, {"-3000000000"}};
    long code = UniqueCode();
    for (const Case& c : cases) {
        QVObjQVCONFIG config(Db());
        ASSERT_TRUE(Db()->ExecuteDirect(("DELETE FROM QVCONFIG WHERE CODICE=" + std::to_string(code)).c_str()));
        ASSERT_TRUE(Db()->ExecuteDirect(("INSERT INTO QVCONFIG (CODICE,DESCRIZION,STATO,NDATA) VALUES (" +
                                         std::to_string(code) + ",'Contatore','S'," + c.ndata + ")").c_str()));
        long before = config.GetNumber(90002);
        EXPECT_GT(before, 0);
        Errors().clear();
        EXPECT_EQ(config.GetNumber(code), -1) << c.ndata;
        EXPECT_FALSE(Errors().empty()) << c.ndata;
        EXPECT_EQ(config.GetNumber(90002), before + 1) << "the next counter works as ever";
    }
}
