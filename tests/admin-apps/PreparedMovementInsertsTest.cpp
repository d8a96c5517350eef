// The prepared movement inserts of the open company on both databases: nothing prepared with the
// switch off; with it on a movement row goes in through its slot, a record of another layout is
// refused, and nothing goes in once the statements are released.
#include "admin-apps/QVStPDit.h"

#include "accounting/QVObjMOVCO.h"
#include "support/DbTest.h"
#include "vat/QVObjMOVIVA.h"
#include "warehouse/QVObjMOVIMAG.h"

#include <cstdio>

namespace {

class PreparedMovementInsertsTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjMOVCO movements(Db(), "2026", "20261218", "ROSSI", false, false);
        ASSERT_TRUE(movements.CreateTable(0));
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

TELVO_DB_TEST_SUITE(PreparedMovementInsertsTest);

}  // namespace
