// The commercial data of customers and suppliers on both databases: indexes under the unique
// switch, the type filter, the cleared record (no credit line inherited), the record text and the
// price-list replacement inside the caller's transaction or one of its own.
#include "db/QVDbase.h"
#include "db/RecordSettings.h"
#include "support/RecordTest.h"
#include "vat/QVObjCFVEN.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

class CustomerDataTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjCFVEN data(Db());
        ASSERT_TRUE(data.CreateTable(0));
    }
    bool Add(const char* kind, const char* code, const char* priceList = "L1") {
        QVObjCFVEN row(Db());
        row.SetType(kind);
        row.ClearRecord();
        std::snprintf(row.TIPO, sizeof row.TIPO, "%s", kind);
        std::snprintf(row.CODCF, sizeof row.CODCF, "%s", code);
        std::snprintf(row.CODLIST, sizeof row.CODLIST, "%s", priceList);
        row.FIDO = 5000;
        row.IMPPLAFOND = 20000;
        std::snprintf(row.COD_COMPER, sizeof row.COD_COMPER, "F205");
        return row.Append(false);
    }
    std::string CommittedPriceLists() {
        std::unique_ptr<QVDbase> other = OpenConnection();
        return QueryText(other.get(), "SELECT COUNT(*) FROM CFVEN WHERE CODLIST='L2'");
    }
};

TEST_P(CustomerDataTest, IndexesAndTheTypeFilter) {
    EXPECT_EQ(QueryText(IsPostgres() ? "SELECT COUNT(*) FROM pg_indexes WHERE tablename='cfven' AND schemaname=current_schema()"
                                     : "SELECT COUNT(*) FROM sqlite_master WHERE type='index' AND tbl_name='CFVEN'"),
              "3");
    ASSERT_TRUE(Add("C", "1"));
    ASSERT_TRUE(Add("F", "1"));
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO CFVEN (TIPO, CODCF) VALUES (' ', '2')"));
    QVObjCFVEN data(Db());
    EXPECT_STREQ(data.GetType(), " ") << "blank";
    EXPECT_FALSE(data.FindByCode("1")) << "a fresh object looks for a blank kind";
    EXPECT_TRUE(data.FindByCode("2"));
    data.SetType("Xavier");
    EXPECT_STREQ(data.TIPO, "X");
    data.SetType("F");
    ASSERT_TRUE(data.FindByCode("1"));
    EXPECT_STREQ(data.TIPO, "F");
    EXPECT_FALSE(data.FindByCode("1' OR '1'='1"));
    EXPECT_EQ(data.GetKeyCount(), 0);
    UniqueIndexes = true;
    EXPECT_FALSE(data.RebuildIndexes()) << "code 1 is there twice";
    Errors().clear();
    ASSERT_TRUE(Db()->ExecuteDirect("DELETE FROM CFVEN WHERE TIPO='F'"));
    EXPECT_TRUE(data.RebuildIndexes());
    EXPECT_FALSE(Add("F", "1"));
    Errors().clear();
}

TEST_P(CustomerDataTest, ClearedRecordHoldsNoCreditLine) {
    ASSERT_TRUE(Add("C", "1"));
    QVObjCFVEN data(Db());
    data.SetType("C");
    ASSERT_TRUE(data.FindByCode("1"));
    ASSERT_EQ(data.FIDO, 5000);
    data.ClearRecord();
    EXPECT_EQ(data.FIDO, 0);
    EXPECT_EQ(data.IMPPLAFOND, 0);
    EXPECT_STREQ(data.COD_COMPER, "");
    EXPECT_STREQ(data.TIPO, "C");
    EXPECT_EQ(data.NUMCOPFATT, 1);
    EXPECT_STREQ(data.TIPOPERCI, "G");
    for (const char* yes : {data.PRBOLLA_SN, data.ADDSPVA_SN, data.ADDSPPA_SN, data.NOPEC_SN, data.STATO})
        EXPECT_STREQ(yes, "S");
    for (const char* no : {data.CLIOCCASIO, data.FATIVASOSP, data.MSGDOCUM, data.ADDSPBO_SN, data.USAPRVEN,
                           data.FATTPA_SN, data.SPLITPA_SN, data.RAF_SN, data.TERZ_SN, data.LETTERA_SN, data.RIF_ASR_SN})
        EXPECT_STREQ(no, "N");
    data.SetType("X");
    data.ClearRecord();
    EXPECT_STREQ(data.TIPO, "") << "only C, F and P become the kind";
}

TEST_P(CustomerDataTest, RecordTextCarriesItsListOnly) {
    QVObjCFVEN data(Db());
    data.SetType("C");
    std::snprintf(data.CODCF, sizeof data.CODCF, "42");
    std::snprintf(data.CODLIST, sizeof data.CODLIST, "L9");
    data.SCONTOCL = 12.5;
    data.PROVCAPO = 3.25;
    std::snprintf(data.CARTWEB, sizeof data.CARTWEB, "cartella");
    std::snprintf(data.PEC_254, sizeof data.PEC_254, "pec@example.it");
    std::string text = RecordText(data);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 74) << "the object id and 73 columns";
    EXPECT_EQ(text.substr(0, 33), "10060\nC\n42\n\n\n\n\n\n\n\n\n\n12.500000\nL9\n");
    QVObjCFVEN read(Db());
    std::snprintf(read.PEC_254, sizeof read.PEC_254, "resta");
    read.EFIDO = 7;
    ASSERT_TRUE(ReadText(read, text));
    EXPECT_STREQ(read.CODCF, "42");
    EXPECT_STREQ(read.CODLIST, "L9");
    EXPECT_EQ(read.SCONTOCL, 12.5);
    EXPECT_EQ(read.PROVCAPO, 3.25);
    EXPECT_STREQ(read.CARTWEB, "cartella");
    EXPECT_STREQ(read.PEC_254, "resta") << "columns outside the list are untouched";
    EXPECT_EQ(read.EFIDO, 7);
}

struct ReplaceCase {
    const char* name;
    bool transactions;
    bool callerOpen;    // the caller wrote first: its transaction is open and is joined
    bool tableMissing;  // the update fails
    bool expected;
    bool openAfter;     // a transaction is still open for the caller
    const char* committed;  // rows another connection sees moved once the caller commits
};

TEST_P(CustomerDataTest, PriceListReplacementJoinsOrOwnsItsTransaction) {
    const ReplaceCase cases[] = {
        {"OffOwnTransactionCommitted", false, false, false, true, false, "2"},
        {"OffFailedUpdateReported", false, false, true, false, false, ""},
        {"OnJoinedLeftToTheCaller", true, true, false, true, true, "2"},
        {"OnJoinedFailureLeftToTheCaller", true, true, true, false, true, ""},
        {"OnProgramTransactionLeftToTheCaller", true, false, false, true, true, "2"},
    };
    for (const ReplaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        Db()->EnableTransactions(false);
        Db()->ExecuteDirect("DROP TABLE CFVEN");
        QVObjCFVEN data(Db());
        ASSERT_TRUE(data.CreateTable(0));
        ASSERT_TRUE(Add("C", "1"));
        ASSERT_TRUE(Add("C", "2"));
        ASSERT_TRUE(Add("F", "3", "L3"));
        if (c.tableMissing) ASSERT_TRUE(Db()->ExecuteDirect("DROP TABLE CFVEN"));
        Db()->EnableTransactions(c.transactions);
        if (c.callerOpen) ASSERT_TRUE(Db()->ExecuteDirect("CREATE TABLE MARKER (N INTEGER)"));
        if (c.callerOpen) ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO MARKER VALUES (1)"));
        EXPECT_EQ(data.ReplacePriceList("L1", "L2"), c.expected);
        EXPECT_EQ(Db()->TransactionsEnabled(), c.transactions);
        EXPECT_EQ(Db()->InTransaction(), c.openAfter);
        if (c.openAfter) {
            if (c.expected) Db()->CommitTransaction();
            else Db()->RollbackTransaction();
        }
        if (c.committed[0]) EXPECT_EQ(CommittedPriceLists(), c.committed);
        if (c.callerOpen) Db()->ExecuteDirect("DROP TABLE MARKER");
        Db()->CommitTransaction();
        Errors().clear();
    }
    Db()->EnableTransactions(false);
    QVObjCFVEN data(Db());
    EXPECT_TRUE(data.ReplacePriceList("NONE", "L2")) << "no row of the old code: nothing changes";
    EXPECT_TRUE(data.ReplacePriceList("L2' OR '1'='1", "X"));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM CFVEN WHERE CODLIST='L2'"), "2");
}

TEST_P(CustomerDataTest, RowFoundIsUpdatedAndDeletedAlone) {
    ASSERT_TRUE(Add("C", "O'1"));
    ASSERT_TRUE(Add("F", "O'1"));
    ASSERT_TRUE(Add("C", "O'2"));
    QVObjCFVEN data(Db());
    data.SetType("C");
    ASSERT_TRUE(data.FindByCode("O'1"));
    std::snprintf(data.CODAG, sizeof data.CODAG, "AG1");
    ASSERT_TRUE(data.Update(false));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM CFVEN WHERE CODAG='AG1'"), "1");
    EXPECT_EQ(QueryText("SELECT TIPO FROM CFVEN WHERE CODAG='AG1'"), "C");
    ASSERT_TRUE(data.FindByCode("O'1"));
    ASSERT_TRUE(data.Delete(false));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM CFVEN"), "2") << "the supplier of that code and the other customer stay";
    EXPECT_FALSE(data.FindByCode("O'1"));
}

TELVO_DB_TEST_SUITE(CustomerDataTest);
