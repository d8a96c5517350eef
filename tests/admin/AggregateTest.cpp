#include "admin/QVObjAggregate.h"
#include "admin/QVObjQVCONFIG.h"
#include "support/DbTest.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class AggregateTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (HasFatalFailure())
            return;
        QVObjQVCONFIG config(Db());
        ASSERT_TRUE(config.CreateTable(0));
    }
};

TEST_P(AggregateTest, ComputesEachFunction)
{
    QVObjAggregate highest(Db(), QVObjAggregate::Max, "QVCONFIG", "CODICE", 'N', 0);
    ASSERT_TRUE(highest.Compute("CODICE<90000"));
    EXPECT_DOUBLE_EQ(highest.numberResult, 80001);
    QVObjAggregate lowest(Db(), QVObjAggregate::Min, "QVCONFIG", "DESCRIZION", 'C', 41);
    ASSERT_TRUE(lowest.Compute("CODICE=10502 OR CODICE=10503"));
    EXPECT_EQ(std::string(lowest.textResult), "descrizione 1^ dim. ubicazioni          ");
    QVObjAggregate total(Db(), QVObjAggregate::Sum, "QVCONFIG", "NDATA", 'C', 10);
    EXPECT_EQ(total.Kind(), 'N');
    ASSERT_TRUE(total.Compute("CODICE>=99998"));
    EXPECT_DOUBLE_EQ(total.numberResult, 3302);
    QVObjAggregate rows(Db(), QVObjAggregate::Count, "QVCONFIG", "*", 'C', 10);
    ASSERT_TRUE(rows.Compute(""));
    EXPECT_DOUBLE_EQ(rows.numberResult, 446);
    QVObjAggregate average(Db(), QVObjAggregate::Avg, "QVCONFIG", "NDATA", 'N', 0);
    ASSERT_TRUE(average.Compute("CODICE=10906 OR CODICE=10550"));
    EXPECT_DOUBLE_EQ(average.numberResult, 1296);
    // several objects share one statement; each keeps its own result
    EXPECT_DOUBLE_EQ(highest.numberResult, 80001);
    EXPECT_TRUE(Errors().empty());
}

TEST_P(AggregateTest, UnusableObjectsRunNoStatement)
{
    QVObjAggregate badFunction(Db(), 7, "QVCONFIG", "CODICE", 'N', 0);
    EXPECT_FALSE(badFunction.IsUsable());
    EXPECT_FALSE(badFunction.Compute(""));
    QVObjAggregate badKind(Db(), QVObjAggregate::Max, "QVCONFIG", "CODICE", 'X', 0);
    EXPECT_FALSE(badKind.Compute(""));
    QVObjAggregate noTable(Db(), QVObjAggregate::Max, "  ", "CODICE", 'N', 0);
    EXPECT_FALSE(noTable.Compute(""));
    QVObjAggregate longExpression(Db(), QVObjAggregate::Max, "QVCONFIG", std::string(46, 'C').c_str(), 'N', 0);
    EXPECT_FALSE(longExpression.Compute(""));
    EXPECT_TRUE(Errors().empty());
}

TELVO_DB_TEST_SUITE(AggregateTest);

} // namespace
