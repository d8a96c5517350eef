// The payment reasons of the withholding declaration: found by their two-character reason, cleared
// as active, and written with a quote in the description on both databases.
#include "db/QVDbase.h"
#include "support/DbTest.h"
#include "withholding/QVObjCAUS770.h"

#include <cstdio>
#include <string>

namespace {

class PaymentReasonRecordTest : public DbTest {};

TEST_P(PaymentReasonRecordTest, FindsAReasonByItsCode) {
    QVObjCAUS770 reasons(Db());
    ASSERT_TRUE(reasons.CreateTable(0));
    EXPECT_STREQ(reasons.STATO, "S");
    std::snprintf(reasons.CAUSALEX, sizeof reasons.CAUSALEX, "%s", "ZO");
    std::snprintf(reasons.CAUSALE, sizeof reasons.CAUSALE, "%s", "Z");
    std::snprintf(reasons.DESCRIZION, sizeof reasons.DESCRIZION, "%s", "Titolo diverso dall'attivit\xe0");
    ASSERT_TRUE(reasons.Append(false));
    Db()->CommitTransaction();
    reasons.ClearRecord();
    ASSERT_TRUE(reasons.FindByCode("ZO"));
    std::string description = reasons.DESCRIZION;
    description.erase(description.find_last_not_of(' ') + 1);
    EXPECT_EQ(description, "Titolo diverso dall'attivit\xe0");
    EXPECT_STREQ(reasons.CAUSALE, "Z");
    EXPECT_FALSE(reasons.FindByCode("A'"));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM CAUS770"), "1");
}

TELVO_DB_TEST_SUITE(PaymentReasonRecordTest);

}  // namespace
