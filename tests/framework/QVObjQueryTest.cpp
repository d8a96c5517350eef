// The free value record: a record object without a table, cleared on construction, whose search,
// browse and write operations answer true without touching the database.
#include "QVObjQuery.h"
#include "support/DbTest.h"

#include <cstring>

namespace {
class QVObjQueryTest : public DbTest {};

TEST_P(QVObjQueryTest, ANewRecordIsEmptyAndNamed) {
    QVObjQuery record(Db(), "ANAG");
    EXPECT_EQ(record.GetObjectId(), 10065);
    EXPECT_STREQ(record.GetName(), "ANAG");
    EXPECT_EQ(record.currentIndex, -1);
    EXPECT_STREQ(record.text1, "");
    EXPECT_STREQ(record.text2, "");
    for (int i = 0; i < QVObjQuery::ValueCount; ++i) {
        EXPECT_STREQ(record.values[i], "") << i;
        EXPECT_EQ(record.numbers[i], 0.0) << i;
    }
    EXPECT_EQ(record.GetTableCount(), 0);
    EXPECT_EQ(record.GetColumnCount(), 0);
}

TEST_P(QVObjQueryTest, ClearAndCopyCoverEveryValue) {
    QVObjQuery record(Db(), "ANAG");
    record.currentIndex = 7;
    std::strcpy(record.text1, "C001");
    std::strcpy(record.text2, "altro");
    std::memset(record.values[59], 'x', QVObjQuery::ValueLength);
    record.values[59][QVObjQuery::ValueLength] = '\0';
    record.numbers[59] = 3.5;
    QVObjQuery copy(Db(), "COPIA");
    copy.CopyValues(record);
    EXPECT_EQ(copy.currentIndex, 7);
    EXPECT_STREQ(copy.text1, "C001");
    EXPECT_STREQ(copy.text2, "altro");
    EXPECT_EQ(std::strlen(copy.values[59]), static_cast<size_t>(QVObjQuery::ValueLength));
    EXPECT_EQ(copy.numbers[59], 3.5);
    EXPECT_STREQ(copy.GetName(), "COPIA") << "the name stays";
    record.ClearRecord();
    EXPECT_EQ(record.currentIndex, -1);
    EXPECT_STREQ(record.text1, "");
    EXPECT_STREQ(record.values[59], "");
    EXPECT_EQ(record.numbers[59], 0.0);
}

TEST_P(QVObjQueryTest, EveryOperationAnswersTrueWithoutTheDatabase) {
    QVObjQuery record(Db(), "ANAG");
    char line[256] = "invariato";
    EXPECT_EQ(record.GetKeyCount(), 0);
    EXPECT_STREQ(record.GetBrowseTitle(), "");
    EXPECT_STREQ(record.GetKeyCaption(0), "");
    EXPECT_STREQ(record.GetKeyMask(0), "");
    EXPECT_TRUE(record.BrowseFrom("A", 0));
    EXPECT_TRUE(record.FormatBrowseLine(line, 0));
    EXPECT_TRUE(record.FindByCode("A"));
    EXPECT_TRUE(record.BrowseRange("A", "Z", 0));
    EXPECT_TRUE(record.FormatPrintLine(line, 0));
    EXPECT_TRUE(record.RebuildIndexes());
    EXPECT_TRUE(record.WriteRecord(nullptr));
    EXPECT_TRUE(record.ReadRecord(nullptr));
    EXPECT_STREQ(line, "invariato");
    EXPECT_EQ(record.GetErrorCode(), QVObject::ErrNone);
    EXPECT_TRUE(Errors().empty());
}

TELVO_DB_TEST_SUITE(QVObjQueryTest);
}  // namespace
