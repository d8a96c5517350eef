// The prepared movement inserts of the open company on both databases: nothing prepared with the
// switch off; with it on a movement row goes in through its slot, a record of another layout is
// refused, and nothing goes in once the statements are released. The movement records' own inserts
// go through the connection's prepared-row writer only while the switch is on.
#include "admin-apps/QVStPDit.h"

#include "accounting/QVObjMOVCO.h"
#include "support/DbTest.h"
#include "vat/QVObjMOVIVA.h"
#include "warehouse/QVObjMOVIMAG.h"

#include "db/PreparedRowWriter.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

class PreparedMovementInsertsTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjMOVCO movements(Db(), "2026", "20261218", "ROSSI", false, false);
        ASSERT_TRUE(movements.CreateTable(0));
        QVObjMOVIVA vat(Db());
        ASSERT_TRUE(vat.CreateTable(0));
        QVObjMOVIMAG stock(Db(), "2026", "20261218", 2, 2, 2, 2, "ROSSI", 0, false, false);
        ASSERT_TRUE(stock.CreateTable(0));
    }
    void TearDown() override {
        PreparedRowWriter::Remove(Db(), this);
        DbTest::TearDown();
    }
    // One row of each movement table through its record's own insert; the number of rows written.
    int InsertOneOfEach(const char* number) {
        int written = 0;
        QVObjMOVCO row(Db(), "2026", "20261218", "ROSSI", false, false);
        Fill(row, number, 1);
        written += row.Insert(true);
        QVObjMOVIVA vat(Db());
        vat.ClearRecord();
        std::snprintf(vat.NUMERO, sizeof vat.NUMERO, "%s", number);
        std::snprintf(vat.DATAREG, sizeof vat.DATAREG, "%s", "20261218");
        written += vat.Insert(true);
        QVObjMOVIMAG stock(Db(), "2026", "20261218", 2, 2, 2, 2, "ROSSI", 0, false, false);
        stock.ClearRecord();
        std::snprintf(stock.ESERCIZIO, sizeof stock.ESERCIZIO, "%s", "2026");
        std::snprintf(stock.NUMERO, sizeof stock.NUMERO, "%s", number);
        std::snprintf(stock.RIGA, sizeof stock.RIGA, "%s", "00001");
        written += stock.Insert();
        return written;
    }
    long Rows(const char* number) {
        long rows = 0;
        for (const char* table : {"MOVCO", "MOVIVA", "MOVIMAG"}) {
            char sql[96];
            std::snprintf(sql, sizeof sql, "SELECT COUNT(*) FROM %s WHERE NUMERO='%s'", table, number);
            rows += static_cast<long>(QueryNumber(sql));
        }
        return rows;
    }
    static void Fill(QVObjMOVCO& row, const char* number, double amount) {
        row.ClearRecord();
        std::snprintf(row.NUMERO, sizeof row.NUMERO, "%s", number);
        std::snprintf(row.RIGA, sizeof row.RIGA, "%s", "001");
        std::snprintf(row.DATAREG, sizeof row.DATAREG, "%s", "20261218");
        row.IMPORTO = amount;
    }
};

TEST_P(PreparedMovementInsertsTest, WithTheSwitchOffNothingIsPrepared) {
    Db()->EnablePreparedStatements(false);
    QVStPDit statements(Db());
    QVObjMOVCO row(Db(), "2026", "20261218", "ROSSI", false, false);
    Fill(row, "0000001", 10);
    for (int slot : {QVStPDit::AccountingInsert, QVStPDit::VatInsert, QVStPDit::StockInsert})
        EXPECT_FALSE(statements.IsPrepared(slot)) << slot;
    EXPECT_FALSE(statements.SetParams(&row, QVStPDit::AccountingInsert));
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM MOVCO"), 0);
}

TEST_P(PreparedMovementInsertsTest, AMovementRowGoesInThroughItsSlot) {
    Db()->EnablePreparedStatements(true);
    QVStPDit statements(Db());
    for (int slot : {QVStPDit::AccountingInsert, QVStPDit::VatInsert, QVStPDit::StockInsert})
        EXPECT_TRUE(statements.IsPrepared(slot)) << slot;
    QVObjMOVCO row(Db(), "2026", "20261218", "ROSSI", false, false);
    Fill(row, "0000001", 12.34);
    ASSERT_TRUE(statements.SetParams(&row, QVStPDit::AccountingInsert));
    Fill(row, "0000002", -5.5);
    ASSERT_TRUE(statements.SetParams(&row, QVStPDit::AccountingInsert));
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM MOVCO"), 2);
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT IMPORTO FROM MOVCO WHERE NUMERO='0000002'"), -5.5);
    QVObjMOVCO read(Db(), "2026", "20261218", "ROSSI", false, false);
    ASSERT_TRUE(read.FindByCode("0000001001"));
    EXPECT_DOUBLE_EQ(read.IMPORTO, 12.34);
    EXPECT_STREQ(read.DATAREG, "20261218");
    // A blank text goes in as NULL, as the movements' own appends write it.
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM MOVCO WHERE DATANEGOZ IS NULL AND DATAREG IS NOT NULL"), 2);

    // A record that joins the accounts goes in by its own table's columns.
    QVObjMOVCO joined(Db(), "2026", "20261218", "ROSSI", true, false);
    joined.ClearRecord();
    std::snprintf(joined.NUMERO, sizeof joined.NUMERO, "%s", "0000009");
    std::snprintf(joined.RIGA, sizeof joined.RIGA, "%s", "001");
    ASSERT_TRUE(statements.SetParams(&joined, QVStPDit::AccountingInsert));
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM MOVCO WHERE NUMERO='0000009'"), 1);

    // A record of another table is not taken for this slot.
    QVObjMOVIVA vat(Db());
    EXPECT_FALSE(statements.SetParams(&vat, QVStPDit::AccountingInsert));
    statements.ReleaseStatements();
    Fill(row, "0000003", 1);
    EXPECT_FALSE(statements.SetParams(&row, QVStPDit::AccountingInsert));
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM MOVCO"), 3);
}

TEST_P(PreparedMovementInsertsTest, TheMovementInsertsGoThroughTheWriterOnlyWithTheSwitchOn) {
    using Outcome = PreparedRowWriter::Outcome;
    std::vector<std::pair<std::string, int>> calls;
    Outcome answer = Outcome::NotTaken;
    PreparedRowWriter::Install(Db(), this, [&](QVObject& record, int slot) {
        calls.emplace_back(record.GetTableName(0), slot);
        return answer;
    });
    struct Case {
        bool switchOn;
        Outcome answer;
        const char* number;
        size_t calls;
        int written;
        long rows;
    };
    const Case cases[] = {
        {false, Outcome::Written, "0000001", 0, 3, 3},   // switch off: appended, the writer not asked
        {true, Outcome::NotTaken, "0000002", 3, 3, 3},   // not taken: appended
        {true, Outcome::Written, "0000003", 3, 3, 0},    // written by the writer: not appended again
        {true, Outcome::Failed, "0000004", 3, 0, 0},     // the writer failed: false, nothing appended
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        calls.clear();
        answer = c.answer;
        Db()->EnablePreparedStatements(c.switchOn);
        EXPECT_EQ(InsertOneOfEach(c.number), c.written);
        EXPECT_EQ(Rows(c.number), c.rows);
        ASSERT_EQ(calls.size(), c.calls);
        if (c.calls == 3) {
            EXPECT_EQ(calls[0], std::make_pair(std::string("MOVCO"), static_cast<int>(QVStPDit::AccountingInsert)));
            EXPECT_EQ(calls[1], std::make_pair(std::string("MOVIVA"), static_cast<int>(QVStPDit::VatInsert)));
            EXPECT_EQ(calls[2], std::make_pair(std::string("MOVIMAG"), static_cast<int>(QVStPDit::StockInsert)));
        }
    }
    // Another owner's removal leaves the writer in place.
    PreparedRowWriter::Remove(Db(), nullptr);
    EXPECT_TRUE(PreparedRowWriter::Installed(Db()));
}

TEST_P(PreparedMovementInsertsTest, TheCompanysHelperWritesTheMovementRowsWhileItHoldsItsStatements) {
    Db()->EnablePreparedStatements(true);
    {
        QVStPDit statements(Db());
        EXPECT_TRUE(PreparedRowWriter::Installed(Db()));
        EXPECT_EQ(InsertOneOfEach("0000001"), 3);
        EXPECT_EQ(Rows("0000001"), 3);
        QVObjMOVCO read(Db(), "2026", "20261218", "ROSSI", false, false);
        ASSERT_TRUE(read.FindByCode("0000001001"));
        EXPECT_EQ(std::string(read.UTENTE).substr(0, 5), "ROSSI");
        EXPECT_STREQ(read.AGGIORN_SN, "S");
        statements.ReleaseStatements();
        EXPECT_FALSE(PreparedRowWriter::Installed(Db()));
        // Released: the rows are appended by the records themselves.
        EXPECT_EQ(InsertOneOfEach("0000002"), 3);
        EXPECT_EQ(Rows("0000002"), 3);
    }
    Db()->EnablePreparedStatements(false);
    {
        QVStPDit statements(Db());
        EXPECT_FALSE(PreparedRowWriter::Installed(Db()));
    }
}

TELVO_DB_TEST_SUITE(PreparedMovementInsertsTest);

}  // namespace
