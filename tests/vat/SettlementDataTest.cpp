// The settlement data by VAT year and period: lookups by year and period, the range of a year's
// periods and what clearing the record restores.
#include "support/RecordTest.h"
#include "vat/QVObjDATILIQ.h"

#include <cstdio>

class SettlementDataTest : public RecordTest {
protected:
    void Add(QVObjDATILIQ& data, const char* year, const char* period, double vat) {
        data.ClearRecord();
        std::snprintf(data.ANNOIVA, sizeof data.ANNOIVA, "%s", year);
        std::snprintf(data.MESE_TRIM, sizeof data.MESE_TRIM, "%s", period);
        data.IVA_CALC = vat;
        ASSERT_TRUE(data.Append(false));
    }
};

TEST_P(SettlementDataTest, FindsAndSelectsPeriods) {
    QVObjDATILIQ data(Db(), true);
    ASSERT_TRUE(data.CreateTable(0));
    Add(data, "2024", "03", 100);
    Add(data, "2024", "04", -50);
    Add(data, "2024", "05", 70);
    Add(data, "2023", "04", 1);
    ASSERT_TRUE(data.FindByCode("202404"));
    EXPECT_DOUBLE_EQ(data.IVA_CALC, -50);
    data.IVA_CALC = -60;
    ASSERT_TRUE(data.Update(false));
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT IVA_CALC FROM DATILIQ WHERE ANNOIVA='2024' AND MESE_TRIM='04'"), -60);
    EXPECT_FALSE(data.FindByCode("2024'0"));

    data.ClearRecord();
    EXPECT_STREQ(data.STATO, "S");
    EXPECT_TRUE(Keys(data, 0, data.BrowseRange("03", "04", 0)).empty());  // no year: no row
    data.SetYearFilter("2024");
    EXPECT_EQ(Keys(data, 0, data.BrowseRange("03", "04", 0)), (std::vector<std::string>{"03", "04"}));
    EXPECT_EQ(Keys(data, 0, data.BrowseRange("05", "05", 0)), (std::vector<std::string>{"05"}));
    EXPECT_TRUE(data.RebuildIndexes());
}

TELVO_DB_TEST_SUITE(SettlementDataTest);
