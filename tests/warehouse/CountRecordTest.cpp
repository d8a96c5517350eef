// The count record on both databases: the three aggregate forms over a condition, a record without
// table, a statement the database refuses, and a record cleared between two counts.
#include "db/QVDbase.h"
#include "support/RecordTest.h"
#include "warehouse/QVObjCount.h"

class CountRecordTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Db()->ExecuteDirect("CREATE TABLE RIGHE (CODICE VARCHAR(5), GRUPPO VARCHAR(3))"));
        for (const char* values : {"('A1', 'G1')", "('A2', 'G1')", "('A3', 'G2')", "('A4', NULL)"})
            ASSERT_TRUE(Db()->ExecuteDirect((std::string("INSERT INTO RIGHE (CODICE, GRUPPO) VALUES ") + values).c_str()));
    }
};

TEST_P(CountRecordTest, CountsEachFormOverTheCondition) {
    const struct {
        const char* column;
        bool distinct;
        const char* condition;
        long count;
    } cases[] = {
        {"*", false, "", 4},
        {"*", false, "GRUPPO='G1'", 2},
        {"*", false, "GRUPPO='G9'", 0},
        {"GRUPPO", false, "", 3},
        {"GRUPPO", true, "", 2},
        {"GRUPPO", true, "CODICE>='A3'", 1},
    };
    for (const auto& c : cases) {
        QVObjCount count(Db(), "RIGHE", c.column, c.distinct);
        EXPECT_EQ(count.GetCount(c.condition), c.count) << c.column << " " << c.distinct << " " << c.condition;
    }
}

TEST_P(CountRecordTest, AnswersMinusOneWithoutTableOrWhenTheStatementFails) {
    QVObjCount blank(Db(), "   ", "*", false);
    EXPECT_EQ(blank.GetCount(""), -1);
    QVObjCount none(Db(), nullptr, "*", false);
    EXPECT_EQ(none.GetCount(""), -1);
    EXPECT_TRUE(Errors().empty()) << "no statement is run without a table: " << (Errors().empty() ? "" : Errors().front());

    QVObjCount distinctStar(Db(), "RIGHE", "*", true);
    EXPECT_EQ(distinctStar.GetCount(""), -1);
    QVObjCount missing(Db(), "NESSUNA", "*", false);
    EXPECT_EQ(missing.GetCount(""), -1);
    EXPECT_NE(missing.GetErrorCode(), QVObject::ErrNone);
    Errors().clear();
}

TEST_P(CountRecordTest, ClearedRecordStillCounts) {
    QVObjCount count(Db(), "RIGHE", "*", false);
    count.ClearRecord();
    EXPECT_EQ(count.GetCount("GRUPPO='G2'"), 1);
    count.ClearRecord();
    EXPECT_EQ(count.GetCount(""), 4);
}

TELVO_DB_TEST_SUITE(CountRecordTest);
