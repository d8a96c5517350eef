// The expense and revenue types on both databases: the nine standard rows written with the table,
// in capitals when capitals are asked for, the lookups, browses, lines and the index switch.
#include "db/QVDbase.h"
#include "db/RecordSettings.h"
#include "framework/LaunchOptions.h"
#include "support/RecordTest.h"
#include "warehouse/QVObjTIPOSPRC.h"

#include <cstring>
#include <string>

class ExpenseRevenueTypeTest : public RecordTest {
protected:
    void TearDown() override {
        AllCapitalsInput = 0;
        UniqueCodeIndexes = false;
        CurrentUserCode[0] = '\0';
        RecordTest::TearDown();
    }
};

TEST_P(ExpenseRevenueTypeTest, CreatingTheTableWritesTheNineStandardRows) {
    struct Case {
        short capitals;
        const char* description2;
    } cases[] = {{0, "Acquisti beni per rivendita"}, {1, "ACQUISTI BENI PER RIVENDITA"}};
    for (const Case& c : cases) {
        Db()->ExecuteDirect("DROP TABLE TIPOSPRC");
        AllCapitalsInput = c.capitals;
        std::strcpy(CurrentUserCode, "ROSSI");
        QVObjTIPOSPRC types(Db());
        ASSERT_TRUE(types.CreateTable(0));
        EXPECT_EQ(QueryText("SELECT COUNT(*) FROM TIPOSPRC"), "9");
        ASSERT_TRUE(types.FindByCode("2"));
        EXPECT_EQ(std::string(types.DESCRIZION).substr(0, 27), c.description2);
        EXPECT_STREQ(types.UTENTE, "ROSSI   ");
        EXPECT_STREQ(types.ULT_AGG, "20050101");
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_P(ExpenseRevenueTypeTest, LookupsBrowsesAndLines) {
    QVObjTIPOSPRC types(Db());
    ASSERT_TRUE(types.CreateTable(0));
    Db()->EnableOrderBy(true);
    EXPECT_EQ(Keys(types, 1, types.BrowseFrom("7", 1)), (std::vector<std::string>{"7", "8"}));
    EXPECT_EQ(Keys(types, 0, types.BrowseFrom("V", 0)), (std::vector<std::string>{"5"}));
    EXPECT_EQ(Keys(types, 1, types.BrowseRange("1", "3", 1)), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Keys(types, 0, types.BrowseRange("S", "Z", 0)), (std::vector<std::string>{"8", "5"}));
    EXPECT_FALSE(types.FindByCode("'"));
    ASSERT_TRUE(types.FindByCode("8"));
    std::string description = types.DESCRIZION;
    EXPECT_EQ(BrowseLine(types, 0), std::make_pair("8 " + description, std::string("8")));
    char buffer[200];
    EXPECT_TRUE(types.FormatPrintLine(buffer, 1));
    EXPECT_EQ(std::string(buffer), "  S   8     " + description);
    EXPECT_STREQ(types.GetKeyMask(1), "X");
    EXPECT_EQ(std::strlen(types.GetKeyMask(0)), 50u);
    EXPECT_EQ(RecordText(types), "") << "no record text";
    types.ClearRecord();
    EXPECT_STREQ(types.CODICE, "");
    EXPECT_STREQ(types.ULT_AGG, "20050101") << "the audit columns keep their values";
}

TEST_P(ExpenseRevenueTypeTest, TheCodeIndexIsUniqueUnderItsOwnSwitch) {
    UniqueCodeIndexes = true;
    QVObjTIPOSPRC types(Db());
    ASSERT_TRUE(types.CreateTable(0));
    std::snprintf(types.CODICE, sizeof types.CODICE, "1");
    std::snprintf(types.DESCRIZION, sizeof types.DESCRIZION, "doppio");
    EXPECT_FALSE(types.Append(false));
    EXPECT_EQ(Errors().size(), 1u);
}

TELVO_DB_TEST_SUITE(ExpenseRevenueTypeTest);
