// The VAT nature codings on both databases: the standard codings written with the table, the
// nature filter on NATURA or NATURAEX for the browses and the look-up but not for the ranges.
#include "support/RecordTest.h"
#include "warehouse/QVObjIVAFE.h"

#include <string>
#include <vector>

class VatNatureCodingTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        Db()->EnableOrderBy(true);
        ASSERT_TRUE(QVObjIVAFE(Db()).CreateTable(0));
    }
    static std::vector<std::string> Codes(QVObjIVAFE& record, bool selected) {
        std::vector<std::string> codes;
        for (bool more = selected; more; more = record.Fetch()) codes.push_back(record.CODICE);
        return codes;
    }
};

TEST_P(VatNatureCodingTest, StandardCodingsAreWrittenWithTheTable) {
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM IVAFE"), "101");
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM IVAFE WHERE NATURAEX=' -- '"), "5");
    EXPECT_EQ(QueryText("SELECT NATURAEX FROM IVAFE WHERE CODICE='N070101'"), "N3.2");
    EXPECT_EQ(QueryText("SELECT UTENTE FROM IVAFE WHERE CODICE='N010100'"), "KORMA   ");
    QVObjIVAFE record(Db());
    ASSERT_TRUE(record.FindByCode("N060106"));
    EXPECT_NE(std::string(record.DESCRIZION).find("unit\xE0"), std::string::npos);
}

TEST_P(VatNatureCodingTest, NatureFilter) {
    QVObjIVAFE record(Db());
    record.SetNatureFilter("N2 ");
    EXPECT_FALSE(record.FindByCode("N030101"));
    EXPECT_TRUE(record.FindByCode("N020100"));
    record.SetNatureFilter("N2.1");
    std::vector<std::string> codes = Codes(record, record.BrowseFrom(" ", 1));
    EXPECT_EQ(codes.size(), 12u);
    EXPECT_EQ(codes.front(), "N020201");
    record.SetNatureFilter("N7");
    EXPECT_EQ(Codes(record, record.BrowseFrom(" ", 0)), (std::vector<std::string>{"N070101"}));
    EXPECT_EQ(Codes(record, record.BrowseRange("N010100", "N020100", 1)),
              (std::vector<std::string>{"N010100", "N020100"}))
        << "the ranges ignore the filter";
    record.SetNatureFilter("");
    EXPECT_TRUE(record.FindByCode("N030101"));
    char line[200];
    ASSERT_TRUE(record.FormatBrowseLine(line, 0));
    EXPECT_EQ(std::string(line).substr(0, 8), "N030101 ");
    EXPECT_EQ(std::string(line + 80), "N030101");
}

TELVO_DB_TEST_SUITE(VatNatureCodingTest);
