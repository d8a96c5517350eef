#include "admin/QVObjMOVCOCFVEN.h"
#include "admin/UnpaidBillsRequest.h"
#include "support/DbTest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

const char* const Period = "MOVCO.DATASCAD>='20260101' AND MOVCO.DATASCAD<='20261231'";

class UnpaidBillsTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(Db()->ExecuteDirect(
            "CREATE TABLE MOVCO (SOTTOCONTO CHAR(10), AGENTE CHAR(8), SEGNO CHAR(1), IMPORTO DOUBLE PRECISION, "
            "EIMPORTO DOUBLE PRECISION, IMPRICEVUT DOUBLE PRECISION, EIMPRICEVU DOUBLE PRECISION, "
            "SPESE DOUBLE PRECISION, ESPESE DOUBLE PRECISION, CAMBIO DOUBLE PRECISION, ECAMBIO DOUBLE PRECISION, "
            "SPPAGAT_SN CHAR(1), CODVALUTA CHAR(3), DATACAMBIO CHAR(8), IMPVALUTA DOUBLE PRECISION, "
            "DATASCAD CHAR(8), INSOLUT_SN CHAR(1), RIEMISS_SN CHAR(1), INSPAGA_SN CHAR(1))"));
    }

    struct Row {
        const char* account;
        const char* sign;
        double amount;
        double received;
        double expenses;
        const char* expensesOwed;
        const char* dueDate;
        const char* reissued = "N";
        const char* paid = "N";
        const char* unpaid = "S";
        const char* agent = "";
    };
    void Insert(const Row& row)
    {
        std::string sql = "INSERT INTO MOVCO VALUES ('" + std::string(row.account) + "','" + row.agent + "','" +
                          row.sign + "'," + std::to_string(row.amount) + ",0," + std::to_string(row.received) +
                          ",0," + std::to_string(row.expenses) + ",0,0,0,'" + row.expensesOwed + "','','',0,'" +
                          row.dueDate + "','" + row.unpaid + "','" + row.reissued + "','" + row.paid + "')";
        ASSERT_TRUE(Db()->ExecuteDirect(sql.c_str())) << sql;
    }
    double Sum(const char* account, UnpaidBillsRequest& request, bool dueDates = false)
    {
        QVObjMOVCOCFVEN unpaid(Db(), false, false, dueDates);
        request.periodLength = static_cast<int>(std::strlen(Period));
        return unpaid.SumUnpaidBills(Period, request, account);
    }
};

TEST_P(UnpaidBillsTest, SumsWhatIsStillOwedWithItsSign)
{
    Insert({"C000000001", "D", 100, 0, 0, "N", "20260310"});
    Insert({"C000000001", "D", 40, 0, 0, "N", "20260410"});
    UnpaidBillsRequest request;
    EXPECT_DOUBLE_EQ(Sum("C000000001", request), 140);
    Insert({"C000000001", "A", 30, 0, 0, "N", "20260415"});
    EXPECT_DOUBLE_EQ(Sum("C000000001", request), 110);
    // part received, expenses owed too
    Insert({"C000000002", "D", 100, 60, 5, "S", "20260501"});
    EXPECT_DOUBLE_EQ(Sum("C000000002", request), 45);
    // expenses not owed are left out
    Insert({"C000000003", "D", 100, 60, 5, "N", "20260501"});
    EXPECT_DOUBLE_EQ(Sum("C000000003", request), 40);
    EXPECT_TRUE(Errors().empty());
}

TEST_P(UnpaidBillsTest, LeavesOutReissuedPaidOutOfPeriodAndOtherAccounts)
{
    Row kept{"C000000001", "D", 100, 0, 0, "N", "20260310"};
    Row reissued = kept, paid = kept, notUnpaid = kept, outside = kept;
    reissued.reissued = "S";
    paid.paid = "S";
    notUnpaid.unpaid = "N";
    outside.dueDate = "20270105";
    for (const Row& row : {kept, reissued, paid, notUnpaid, outside})
        Insert(row);
    Insert({"C000000009", "D", 7, 0, 0, "N", "20260310"});
    UnpaidBillsRequest request;
    EXPECT_DOUBLE_EQ(Sum("C000000001", request), 100);
    EXPECT_DOUBLE_EQ(Sum("", request), 107);
    // an account holding a quote finds nothing and breaks nothing
    EXPECT_DOUBLE_EQ(Sum("X' OR '1'='1", request), 0);
    EXPECT_TRUE(Errors().empty());
}

TEST_P(UnpaidBillsTest, SpreadsOverTheMonthsOfTheDueDates)
{
    Insert({"C000000001", "D", 100, 0, 0, "N", "20260310"});
    Insert({"C000000001", "D", 40, 0, 0, "N", "20260520"});
    UnpaidBillsRequest request;
    request.monthTotals[2] = 1;
    EXPECT_DOUBLE_EQ(Sum("C000000001", request, true), 140);
    for (int month = 0; month < 12; ++month) {
        double expected = month == 2 ? 100 : month == 4 ? 40 : 0;
        EXPECT_DOUBLE_EQ(request.monthTotals[month], expected + (month == 2 ? 1 : 0)) << month;
        EXPECT_DOUBLE_EQ(request.monthBalances[month], expected) << month;
    }
}

TEST_P(UnpaidBillsTest, GroupedPrintFiltersByAgentAndSingleDueDate)
{
    Row first{"C000000001", "D", 100, 0, 0, "N", "20260310"};
    first.agent = "AG1";
    Row second = first;
    second.dueDate = "20260410";
    Row otherAgent = first;
    otherAgent.agent = "AG2";
    for (const Row& row : {first, second, otherAgent})
        Insert(row);
    UnpaidBillsRequest request;
    request.agentGrouping = true;
    std::strcpy(request.agentCode, "AG1");
    EXPECT_DOUBLE_EQ(Sum("", request), 200);
    request.singleDueDate = true;
    std::strcpy(request.dueDate, "20260410");
    EXPECT_DOUBLE_EQ(Sum("", request), 100);
    // once the print has reached the end of its rows the due date is spent
    request.endOfRows = true;
    EXPECT_DOUBLE_EQ(Sum("", request), 100);
    EXPECT_STREQ(request.dueDate, "");
    EXPECT_TRUE(Errors().empty());
}

TEST_P(UnpaidBillsTest, NoTableGivesZero)
{
    ASSERT_TRUE(Db()->ExecuteDirect("DROP TABLE MOVCO"));
    UnpaidBillsRequest request;
    EXPECT_DOUBLE_EQ(Sum("C000000001", request), 0);
    Errors().clear();
}

TELVO_DB_TEST_SUITE(UnpaidBillsTest);

} // namespace
