// Protocol numbers of new headers on both databases: drawn from the type's numbering inside the
// caller's transaction, so that a header save rolled back leaves the number free; a missing type
// or numbering answers failure and writes nothing; two workstations saving headers at once never
// get the same number.
#include "DocumentHeaderFixture.h"

#include "db/QVDbEnvironment.h"
#include "db/QVDbase.h"
#include "support/WorkerProcesses.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

class ProtocolNumberTest : public DocumentHeaderTest {
protected:
    double Counter() { return QueryNumber("SELECT NUMERODOCU FROM NUMERAT WHERE CODICE='FA' AND ESERCIZIO='2025'"); }
};
TELVO_DB_TEST_SUITE(ProtocolNumberTest);

TEST_P(ProtocolNumberTest, NumberComesFromTheTypesNumbering) {
    QVObjTESDOCUM header(Db(), Db(), "2025");
    ASSERT_TRUE(header.AssignProtocolNumber("FA"));
    EXPECT_STREQ(header.NUMEPROTOC, "0000041");
    EXPECT_EQ(Counter(), 42);
    EXPECT_TRUE(Errors().empty());
    for (const char* type : {"XX", "BL", "FA' OR '1'='1", ""}) {
        SCOPED_TRACE(type);
        Errors().clear();
        Set(header.NUMEPROTOC, "0000041");
        EXPECT_FALSE(header.AssignProtocolNumber(type));
        EXPECT_STREQ(header.NUMEPROTOC, "0000041") << "the number is left as it was";
        EXPECT_EQ(Counter(), 42);
        ASSERT_FALSE(Errors().empty());
        EXPECT_NE(Errors().back().find("numero di protocollo non assegnato"), std::string::npos) << Errors().back();
    }
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM TESDOCUM"), "0");
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE NUMERAT SET NUMERODOCU=10000000"));
    Errors().clear();
    EXPECT_FALSE(header.AssignProtocolNumber("FA")) << "a number past seven digits is never stored cut";
    EXPECT_STREQ(header.NUMEPROTOC, "0000041");
}

TEST_P(ProtocolNumberTest, HeaderSaveRolledBackLeavesTheNumberFree) {
    Db()->EnableTransactions(true);
    for (bool commit : {false, true}) {
        SCOPED_TRACE(commit ? "commit" : "rollback");
        ASSERT_TRUE(Db()->BeginTransaction());
        QVObjTESDOCUM header(Db(), Db(), "2025");
        Set(header.NUMERO, "0000001");
        Set(header.ESERPROTOC, "2025");
        ASSERT_TRUE(header.AssignProtocolNumber("FA"));
        EXPECT_STREQ(header.NUMEPROTOC, "0000041");
        ASSERT_TRUE(header.Append(false));
        ASSERT_TRUE(commit ? Db()->CommitTransaction() : Db()->RollbackTransaction());
        EXPECT_EQ(Counter(), commit ? 42 : 41);
        EXPECT_EQ(QueryText("SELECT COUNT(*) FROM TESDOCUM"), commit ? "1" : "0");
    }
    Db()->EnableTransactions(false);
    EXPECT_TRUE(Errors().empty());
}

TEST_P(ProtocolNumberTest, TwoWorkstationsNeverShareANumber) {
    const int draws = 60;
    std::vector<NumberWorker> workers;
    for (int worker = 0; worker < 2; ++worker)
        workers.push_back({ConnectString(), WorkFolder() + "/protocols" + std::to_string(worker), draws, true});
    ASSERT_TRUE(RunWorkers("ProtocolNumberWorker.DISABLED_SaveHeaders", "TELVO_TESDOCUM", workers));
    std::vector<long> numbers = ReadNumbers(workers);
    ASSERT_EQ(numbers.size(), 2u * draws);
    std::sort(numbers.begin(), numbers.end());
    for (size_t i = 0; i < numbers.size(); ++i)
        ASSERT_EQ(numbers[i], static_cast<long>(i) + 41) << "number handed out twice or skipped";
    EXPECT_EQ(Counter(), 41 + 2 * draws);
    EXPECT_EQ(QueryText("SELECT COUNT(DISTINCT NUMEPROTOC) FROM TESDOCUM"), std::to_string(2 * draws));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM TESDOCUM"), std::to_string(2 * draws));
}

// One workstation of the test above: each header is saved with its protocol number in one
// transaction.
TEST(ProtocolNumberWorker, DISABLED_SaveHeaders) {
    NumberWorker worker;
    ASSERT_TRUE(ReadNumberWorker("TELVO_TESDOCUM", worker));
    QVDbEnvironment environment;
    std::unique_ptr<QVDbase> db = ConnectWorker(environment, worker);
    ASSERT_TRUE(db);
    QVObjTESDOCUM header(db.get(), db.get(), "2025");
    EXPECT_LT(DrawNumbers(*db, worker,
                          [&] {
                              db->BeginTransaction();
                              header.ClearRecord();
                              if (!header.AssignProtocolNumber("FA")) return -1L;
                              Set(header.NUMERO, header.NUMEPROTOC);
                              Set(header.ESERPROTOC, "2025");
                              Set(header.TIPOPROTOC, "FA");
                              return header.Append(false) ? std::stol(header.NUMEPROTOC) : -1L;
                          }),
              100);
}
