// The size quantities of movement rows on both databases: the prepared INSERT (padding, stamps, the
// statement it holds and gives back, the caller's transaction) and the plain one, the two-phase
// renumbering of rows, the lookups and the deletion of a movement.
#include "db/QVDbase.h"
#include "support/RecordTest.h"
#include "tables/QVObjMOVITAG.h"

#include <cstdio>
#include <memory>
#include <string>

class SizeQuantitiesTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjMOVITAG table(Db(), "2024", "20240105", "ANNA", true);
        ASSERT_TRUE(table.CreateTable(0));
    }

    static void Fill(QVObjMOVITAG& row, const char* number, const char* line, const char* kind = "DC") {
        row.ClearRecord();
        std::snprintf(row.ESERCIZIO, sizeof row.ESERCIZIO, "2024");
        std::snprintf(row.NUMERO, sizeof row.NUMERO, "%s", number);
        std::snprintf(row.RIGA, sizeof row.RIGA, "%s", line);
        std::snprintf(row.TIPO, sizeof row.TIPO, "%s", kind);
        row.QNTTAG[0] = 3;
        row.QNTTAG[19] = 1.5;
        row.EVATAG[4] = 2;
    }

    std::string Column(const std::string& column, const std::string& where) {
        return QueryText("SELECT " + column + " FROM MOVITAG WHERE " + where);
    }
};

TEST_P(SizeQuantitiesTest, PreparedInsertPadsTextsStampsTheRowAndHoldsOneStatement) {
    int before = Db()->GetObjectCount();
    {
        QVObjMOVITAG rows(Db(), "2024", "20240105", "ANNA", false);
        ASSERT_TRUE(rows.IsPrepared());
        EXPECT_EQ(Db()->GetObjectCount(), before + 2) << "the shared statement and the insert statement";
        Fill(rows, "123", "1", "D");
        ASSERT_TRUE(rows.AppendStamped());
        EXPECT_STREQ(rows.NUMERO, "123    ") << "the record buffer is padded";
        EXPECT_STREQ(rows.RIGAPROT, "1    ");
        // PostgreSQL's fixed-width text pads by itself and drops the blanks when it concatenates.
        if (IsPostgres()) {
            EXPECT_EQ(Column("octet_length(NUMERO) + octet_length(TIPO)", "ESERCIZIO='2024'"), "9");
            EXPECT_EQ(Column("RIGAPROT || '|' || UTENTE || '|' || ULT_AGG", "ESERCIZIO='2024'"), "1|ANNA|20240105");
        } else {
            EXPECT_EQ(Column("'<' || NUMERO || '|' || RIGA || '|' || TIPO || '>'", "ESERCIZIO='2024'"), "<123    |1    |D >");
            EXPECT_EQ(Column("RIGAPROT || UTENTE || ULT_AGG", "ESERCIZIO='2024'"), "1    ANNA    20240105");
        }
        EXPECT_EQ(QueryNumber("SELECT QNTTAG01 + QNTTAG20 * 10 + EVATAG05 * 100 FROM MOVITAG"), 218);
        Fill(rows, "0000124", "00001", "D'");
        EXPECT_TRUE(rows.AppendStamped()) << "a quote is a value, bound";
        EXPECT_EQ(Column("TIPO", "NUMERO='0000124'"), "D'");
        EXPECT_TRUE(Errors().empty());
        Fill(rows, "0000125", "00001", "\x81");
        EXPECT_FALSE(rows.AppendStamped()) << "a byte the code page leaves unassigned is refused";
        EXPECT_EQ(Column("COUNT(*)", "NUMERO='0000125'"), "0");
        EXPECT_FALSE(Errors().empty()) << "and reported";
    }
    EXPECT_EQ(Db()->GetObjectCount(), before) << "both statements given back";
}

TEST_P(SizeQuantitiesTest, PlainInsertWritesBlankTextsAsNullWithOneStatement) {
    int before = Db()->GetObjectCount();
    Db()->EnablePreparedStatements(false);
    QVObjMOVITAG plain(Db(), "2024", "20240105", "ANNA", false);
    QVObjMOVITAG asked(Db(), "2024", "20240105", "ANNA", true);
    Db()->EnablePreparedStatements(true);
    EXPECT_FALSE(plain.IsPrepared());
    EXPECT_FALSE(asked.IsPrepared());
    EXPECT_EQ(Db()->GetObjectCount(), before + 2) << "one shared statement each";
    Fill(plain, "0000123", "00001", "");
    ASSERT_TRUE(plain.AppendStamped());
    EXPECT_EQ(Column("COUNT(*)", "TIPO IS NULL AND RIGAPROT='00001' AND UTENTE='ANNA'"), "1");
    EXPECT_TRUE(Errors().empty());
}

TEST_P(SizeQuantitiesTest, PreparedInsertJoinsTheCallersTransaction) {
    QVObjMOVITAG rows(Db(), "2024", "20240105", "ANNA", false);
    Db()->EnableTransactions(true);
    Fill(rows, "0000123", "00001");
    ASSERT_TRUE(rows.AppendStamped());
    EXPECT_TRUE(Db()->InTransaction());
    ASSERT_TRUE(Db()->RollbackTransaction());
    EXPECT_EQ(Column("COUNT(*)", "1=1"), "0");
    ASSERT_TRUE(rows.AppendStamped());
    ASSERT_TRUE(Db()->CommitTransaction());
    auto other = OpenConnection();
    EXPECT_EQ(QueryText(other.get(), "SELECT COUNT(*) FROM MOVITAG"), "1");
}

TEST_P(SizeQuantitiesTest, RenumberingMovesTheRowSavedUnderItsOldNumber) {
    QVObjMOVITAG rows(Db(), "2024", "20240105", "ANNA", false);
    for (const char* line : {"00002", "00005"}) {
        Fill(rows, "0000123", line);
        ASSERT_TRUE(rows.AppendStamped());
    }
    Fill(rows, "0000999", "00005");
    ASSERT_TRUE(rows.AppendStamped());
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE MOVITAG SET RIGAPROT='xxxxx'"));
    ASSERT_TRUE(rows.RenumberRows("0000123", "", ""));
    EXPECT_EQ(Column("COUNT(*)", "RIGAPROT=RIGA"), "2") << "the movement's rows saved, not the other's";
    ASSERT_TRUE(rows.RenumberRows("0000123", "00003", "00002"));
    ASSERT_TRUE(rows.RenumberRows("0000123", "00002", "00005"));
    EXPECT_EQ(Column("RIGAPROT", "NUMERO='0000123' AND RIGA='00003'"), "00002");
    EXPECT_EQ(Column("RIGAPROT", "NUMERO='0000123' AND RIGA='00002'"), "00005");
    EXPECT_EQ(Column("RIGA", "NUMERO='0000999'"), "00005");
    ASSERT_TRUE(Db()->ExecuteDirect("DROP TABLE MOVITAG"));
    EXPECT_FALSE(rows.RenumberRows("0000123", "", "")) << "a failed statement is no success";
}

TEST_P(SizeQuantitiesTest, LookupsDeletionAndIndexes) {
    QVObjMOVITAG rows(Db(), "2024", "20240105", "ANNA", false);
    Fill(rows, "0000123", "00001", "DC");
    ASSERT_TRUE(rows.AppendStamped());
    Fill(rows, "0000123", "00002", "MM");
    ASSERT_TRUE(rows.AppendStamped());
    std::snprintf(rows.ESERCIZIO, sizeof rows.ESERCIZIO, "2023");
    std::snprintf(rows.RIGA, sizeof rows.RIGA, "00003");
    ASSERT_TRUE(rows.AppendStamped());
    ASSERT_TRUE(rows.FindByCode("000012300002"));
    EXPECT_STREQ(rows.TIPO, "MM");
    EXPECT_DOUBLE_EQ(rows.QNTTAG[19], 1.5);
    rows.QNTTAG[1] = 7;
    ASSERT_TRUE(rows.UpdateStamped());
    EXPECT_EQ(QueryNumber("SELECT QNTTAG02 FROM MOVITAG WHERE RIGA='00002'"), 7);
    EXPECT_TRUE(rows.BrowseRange("000012300001", "", 4));
    EXPECT_FALSE(rows.BrowseRange("000012300002", "", 4)) << "not a DC row";
    EXPECT_FALSE(rows.BrowseRange("000012300001", "", 0));
    ASSERT_TRUE(rows.DeleteByMovement("2024", "0000123"));
    EXPECT_EQ(Column("RIGA", "1=1"), "00003") << "another year's row stays";
    EXPECT_TRUE(rows.RebuildIndexes());
    EXPECT_EQ(IndexCount("MOVITAG"), "2");
    EXPECT_FALSE(rows.AppendStamped()) << "the prepared statement went with the index rebuild";
    EXPECT_TRUE(Errors().empty());
}

TELVO_DB_TEST_SUITE(SizeQuantitiesTest);
