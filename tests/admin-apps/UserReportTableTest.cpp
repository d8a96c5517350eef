#include "admin-apps/QVObjQVRPTGR.h"
#include "appstate/ApplicationState.h"
#include "framework/ReportCommandText.h"
#include "framework/ReportLink.h"
#include "support/RecordTest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// The report component as far as these lists ask it: the layouts it holds, by identifier.
std::set<long> KnownLayouts;
std::vector<std::string> AskedTitles;

int FakeExecute(int command, const char* text, void*)
{
    long id = 0;
    std::string title;
    if (command != QVObjQVRPTGR::LayoutExistsCommand || !ReportCommandText::Parse(text, id, title))
        return 0;
    AskedTitles.push_back(title);
    return KnownLayouts.count(id) ? 1 : 0;
}

class UserReportTableTest : public RecordTest {
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        if (HasFatalFailure())
            return;
        ReportLink::Install(&FakeExecute);
        KnownLayouts.clear();
        AskedTitles.clear();
        QVObjQVRPTGR table(Db());
        ASSERT_TRUE(table.CreateTable(0));
    }
    void TearDown() override
    {
        ReportLink::Install(static_cast<ReportLink::Execute>(nullptr));
        ApplicationState::Current().CompanyOptions().Clear();
        ApplicationState::Current().ApplicationOptions().Clear();
        RecordTest::TearDown();
    }

    void Add(const char* code, const char* level, long id, const char* title = "Titolo")
    {
        QVObjQVRPTGR table(Db());
        table.ClearRecord();
        std::snprintf(table.CODICE, sizeof table.CODICE, "%s", code);
        std::snprintf(table.DESCRIZION, sizeof table.DESCRIZION, "%50.50s", (std::string("Report ") + code).c_str());
        std::snprintf(table.TITOLO, sizeof table.TITOLO, "%s", title);
        std::snprintf(table.DES_BREVE, sizeof table.DES_BREVE, "Breve %s", code);
        std::strcpy(table.PRIORITA, level);
        table.REPORTID = static_cast<int32_t>(id);
        ASSERT_TRUE(table.Append(false));
    }
    static std::vector<std::string> Lines(QVObjQVRPTGR& table, int key)
    {
        std::vector<std::string> lines;
        EXPECT_TRUE(table.BrowseFrom("", key));
        char buffer[160];
        while (table.FormatBrowseLine(buffer, key) && buffer[0] != '\0') {
            lines.emplace_back(buffer);
            if (!table.Fetch())
                break;
        }
        return lines;
    }
};

TEST_P(UserReportTableTest, SearchListFollowsLevelSwitchAndLayout)
{
    Add("R1", "1", 1);
    Add("R2", "2", 2);
    Add("R3", "3", 3);
    Add("R2GONE", "2", 20);
    KnownLayouts = {1, 2, 3};
    struct Case {
        const char* viewer;
        bool exact;
        std::vector<std::string> codes;
    };
    const Case cases[] = {
        {"1", false, {"R1", "R2", "R3"}}, {"2", false, {"R2", "R3"}}, {"3", false, {"R3"}},
        {"1", true, {"R1"}},              {"2", true, {"R2"}},        {"3", true, {"R3"}},
    };
    for (const Case& c : cases) {
        QVObjQVRPTGR table(Db());
        table.SetUserLevel(c.viewer);
        table.SetExactLevel(c.exact);
        std::vector<std::string> codes;
        for (const std::string& line : Lines(table, 1))
            codes.push_back(line.substr(0, line.find(' ')));
        EXPECT_EQ(codes, c.codes) << "viewer " << c.viewer << " exact " << c.exact;
    }
    // the run list reads the rule the other way round
    struct Rule {
        const char* report;
        const char* viewer;
        bool exact;
        bool run;
        bool visible;
    };
    for (const Rule& r : {Rule{"2", "2", false, true, true}, Rule{"2", "1", false, true, false},
                          Rule{"2", "1", true, true, true}, Rule{"2", "3", true, true, false},
                          Rule{"2", "1", false, false, true}, Rule{"2", "1", true, false, false}})
        EXPECT_EQ(QVObjQVRPTGR::LevelVisible(r.report, r.viewer, r.exact, r.run), r.visible)
            << r.report << r.viewer << r.exact << r.run;
    EXPECT_TRUE(Errors().empty());
}

TEST_P(UserReportTableTest, ShowAllMarksMissingLayoutsAndTitlesTravelIntact)
{
    Add("A", "5", 7, "Vendite <2026> & co");
    Add("B", "0", 8);
    KnownLayouts = {7};
    QVObjQVRPTGR table(Db());
    table.SetShowAll(true);
    EXPECT_EQ(Lines(table, 1), (std::vector<std::string>{"  A          Breve A             ",
                                                "* B          Breve B             "}));
    ASSERT_FALSE(AskedTitles.empty());
    EXPECT_EQ(AskedTitles.front().substr(0, 19), "Vendite <2026> & co");
    // the short-description key lists the short description
    table.SetShowAll(false);
    EXPECT_EQ(Lines(table, 2), (std::vector<std::string>{"A          Breve A             "}));
}

TEST_P(UserReportTableTest, SelectionsRecordTextAndPrintLine)
{
    Add("R1", "2", 11);
    Add("R2", "4", 12);
    QVObjQVRPTGR table(Db());
    EXPECT_FALSE(table.SelectByReportId(99));
    ASSERT_TRUE(table.SelectByReportId(12));
    EXPECT_STREQ(table.CODICE, "R2        ");
    // key 3 with a blank level in the buffer selects every row
    table.PRIORITA[0] = '\0';
    ASSERT_TRUE(table.BrowseRange("2", "", 3));
    int rows = 0;
    while (!table.IsEOF()) {
        ++rows;
        table.Fetch();
    }
    EXPECT_EQ(rows, 2);
    std::strcpy(table.PRIORITA, "4");
    ASSERT_TRUE(table.BrowseRange("4", "", 3));
    EXPECT_STREQ(table.CODICE, "R2        ");

    ASSERT_TRUE(table.FindByCode("R1"));
    char line[QVObjQVRPTGR::PrintLineSize + 1];
    ASSERT_TRUE(table.FormatPrintLine(line, 0));
    std::string expected = "S R1         " + std::string(41, ' ') + "Report R1 Titolo" + std::string(44, ' ') +
                           " Breve R1" + std::string(12, ' ') + "   2 S N";
    expected.resize(220, ' ');
    EXPECT_EQ(std::string(line), expected);
    EXPECT_EQ(std::strlen(line), 220u);
    ASSERT_TRUE(table.FormatPrintLine(line, 5));
    EXPECT_EQ(std::string(line), std::string(220, ' '));

    // the record text leaves the layout identifier out
    ASSERT_TRUE(table.FindByCode("R1"));
    FILE* stream = std::tmpfile();
    ASSERT_TRUE(table.WriteRecord(stream));
    std::rewind(stream);
    table.ClearRecord();
    table.REPORTID = 77;
    ASSERT_TRUE(table.ReadRecord(stream));
    std::fclose(stream);
    EXPECT_STREQ(table.CODICE, "R1        ");
    EXPECT_STREQ(table.PRIORITA, "2");
    EXPECT_EQ(table.REPORTID, 77);
    EXPECT_TRUE(Errors().empty());
}

TEST_P(UserReportTableTest, ExactLevelSwitchFromTheOptions)
{
    struct Case {
        bool companySwitch;
        bool ownership;
        bool exact;
    };
    for (const Case& c : {Case{false, true, true}, Case{true, true, false}, Case{false, false, false}}) {
        ApplicationState::Current().CompanyOptions().SetFlag(10227, c.companySwitch);
        ApplicationState::Current().ApplicationOptions().SetFlag(15001, c.ownership);
        QVObjQVRPTGR table(Db());
        EXPECT_EQ(table.ExactLevel(), c.exact);
    }
}

TELVO_DB_TEST_SUITE(UserReportTableTest);

} // namespace
