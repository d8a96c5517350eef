// The rows of the periodic settlement communication: the module lookup by month or quarter, the
// code updates of a communication, the removal of a period and the balances of a module.
#include "einvoice/QVObjCOMLQIVA.h"
#include "support/RecordTest.h"

#include <cstdio>

class SettlementCommunicationTableTest : public RecordTest {
protected:
    void Add(QVObjCOMLQIVA& row, const char* period, const char* month, const char* quarter) {
        row.ClearRecord();
        std::snprintf(row.ANNOIVA, sizeof row.ANNOIVA, "2024");
        std::snprintf(row.PERIODO, sizeof row.PERIODO, "%s", period);
        std::snprintf(row.MESE, sizeof row.MESE, "%s", month);
        std::snprintf(row.TRIMESTRE, sizeof row.TRIMESTRE, "%s", quarter);
        ASSERT_TRUE(row.Append(false));
    }
};

TEST_P(SettlementCommunicationTableTest, ModulesAndTheirUpdates) {
    QVObjCOMLQIVA row(Db());
    ASSERT_TRUE(row.CreateTable(0));
    Add(row, "2", "05", "");
    Add(row, "4", "", "4");
    Add(row, "4", "", "5");
    row.monthly = true;
    EXPECT_TRUE(row.FindByCode("202405"));
    EXPECT_FALSE(row.FindByCode("20244"));
    row.monthly = false;
    EXPECT_TRUE(row.FindByCode("20245"));
    EXPECT_STREQ(row.FILETEL_SN, "N");

    ASSERT_TRUE(row.SetExceptionalEvents("2024", 4, "1"));
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT COUNT(*) FROM COMLQIVA WHERE EVENTECCEZ='1'"), 2);
    ASSERT_TRUE(row.SetExceptionalEvents("2024", 4, " "));
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT COUNT(*) FROM COMLQIVA WHERE EVENTECCEZ IS NULL"), 3);
    ASSERT_TRUE(row.MarkSent("2024", "4", "00012"));
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT COUNT(*) FROM COMLQIVA WHERE FILETEL_SN='S'"), 2);
    ASSERT_TRUE(row.DeletePeriod("2024", 4, 0));
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT COUNT(*) FROM COMLQIVA"), 1);
}

TEST(SettlementCommunicationBalanceTest, DueAndCredit) {
    struct Case {
        double output, deducted, interest, smallDebt, credits;
        double due, credit, toPay, inCredit;
    } cases[] = {
        {1000.005, 1000.00, 0, 0, 0, 0, 0, 0, 0},
        {1000.00, 1000.005, 0, 0, 0, 0, 0, 0, 0},
        {10000.00, 4000.00, 50.00, 0, 1000.00, 6000.00, 0, 5050.00, 0},
        {1000.00, 1500.00, 0, 25.82, 0, 0, 500.00, 0, 474.18},
    };
    for (const Case& c : cases) {
        QVObjCOMLQIVA row(nullptr);
        row.IVAESIGIB = c.output;
        row.IVADETRAT = c.deducted;
        row.INTIVATRIM = c.interest;
        row.DEBPRINF25 = c.smallDebt;
        row.CREDPREC = c.credits;
        double due = -1, credit = -1, toPay = -1, inCredit = -1;
        row.ComputeVatDue(due, credit);
        row.ComputeAmountDue(toPay, inCredit);
        EXPECT_DOUBLE_EQ(due, c.due);
        EXPECT_DOUBLE_EQ(credit, c.credit);
        EXPECT_DOUBLE_EQ(toPay, c.toPay);
        EXPECT_DOUBLE_EQ(inCredit, c.inCredit);
    }
    char text[140] = "Codice fiscale";
    EXPECT_TRUE(QVObjCOMLQIVA::UpperCase(text));
    EXPECT_STREQ(text, "CODICE FISCALE");
    EXPECT_FALSE(QVObjCOMLQIVA::UpperCase(nullptr));
}

TELVO_DB_TEST_SUITE(SettlementCommunicationTableTest);
