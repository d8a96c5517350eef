#include "admin-apps/QVObjQVRPTGR.h"
#include "framework/ReportCommandText.h"
#include "framework/ReportLink.h"
#include "shell/UserReportRunList.h"
#include "support/DbTest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

std::set<long> Known;
std::vector<std::pair<int, std::string>> Sent;

int FakeComponent(int command, const char* text, void*)
{
    long id = 0;
    std::string title;
    ReportCommandText::Parse(text, id, title);
    if (command == 490)
        return Known.count(id) ? 1 : 0;
    Sent.emplace_back(command, std::to_string(id) + "|" + title);
    return 0;
}

class UserReportRunListTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (HasFatalFailure())
            return;
        QVObjQVRPTGR reports(Db());
        ASSERT_TRUE(reports.CreateTable(0));
        Add("R1", "1", 11, "S");
        Add("R2", "2", 12, "N");
        Add("R9", "9", 19, "S");
        Add("RGONE", "1", 20, "S");
        Known = {11, 12, 19};
        Sent.clear();
        ReportLink::InstallUserReports(&FakeComponent);
    }
    void TearDown() override
    {
        ReportLink::InstallUserReports(nullptr);
        DbTest::TearDown();
    }
    void Add(const char* code, const char* level, long id, const char* modifiable)
    {
        QVObjQVRPTGR reports(Db());
        reports.ClearRecord();
        std::strcpy(reports.CODICE, code);
        std::snprintf(reports.DESCRIZION, sizeof reports.DESCRIZION, "%50.50s", "Vendite");
        std::snprintf(reports.TITOLO, sizeof reports.TITOLO, "%50.50s", "Titolo <x>");
        std::strcpy(reports.DES_BREVE, "Breve");
        std::strcpy(reports.PRIORITA, level);
        std::strcpy(reports.MODIF_SN, modifiable);
        reports.REPORTID = static_cast<int32_t>(id);
        ASSERT_TRUE(reports.Append(false));
    }
    static std::vector<std::string> Codes(const std::vector<std::string>& rows)
    {
        std::vector<std::string> codes;
        for (const std::string& row : rows)
            codes.push_back(row.substr(0, row.find(' ')));
        return codes;
    }
};

TEST_P(UserReportRunListTest, ListsWhatTheViewerMayRun)
{
    EXPECT_EQ(Codes(UserReportRunList::Build(Db(), "1", false)), (std::vector<std::string>{"R1"}));
    EXPECT_EQ(Codes(UserReportRunList::Build(Db(), "1", true)), (std::vector<std::string>{"R1", "R2", "R9"}));
    EXPECT_EQ(Codes(UserReportRunList::Build(Db(), "3", true)), (std::vector<std::string>{"R9"}));
    Known.clear();
    EXPECT_TRUE(UserReportRunList::Build(Db(), "1", true).empty());
    EXPECT_TRUE(Errors().empty());
}

TEST_P(UserReportRunListTest, RowsCarryTheReportAtFixedPositions)
{
    std::vector<std::string> rows = UserReportRunList::Build(Db(), "2", true);
    ASSERT_EQ(rows.size(), 2u);
    const std::string& row = rows[0];
    EXPECT_EQ(row.substr(0, 11), "R2         ");
    EXPECT_EQ(row.substr(83, 10), "        12");
    EXPECT_EQ(row[94], 'N');
    EXPECT_EQ(UserReportRunList::IdentifierOf(row), 12);
    EXPECT_EQ(UserReportRunList::TitleOf(row), std::string(40, ' ') + "Titolo <x>");
    EXPECT_FALSE(UserReportRunList::Modifiable(row));
    EXPECT_TRUE(UserReportRunList::Modifiable(rows[1]));
    // the stored title, all 50 characters, goes with the command
    UserReportRunList::Run(row, UserReportRunList::PrintCommand(false, true), nullptr);
    ASSERT_EQ(Sent.size(), 1u);
    EXPECT_EQ(Sent[0].first, 430);
    EXPECT_EQ(Sent[0].second, "12|" + std::string(40, ' ') + "Titolo <x>");
    struct Case {
        bool temporary;
        bool setup;
        int command;
    };
    for (const Case& c : {Case{true, true, 400}, Case{true, false, 400}, Case{false, true, 430}, Case{false, false, 420}})
        EXPECT_EQ(UserReportRunList::PrintCommand(c.temporary, c.setup), c.command);
}

TELVO_DB_TEST_SUITE(UserReportRunListTest);

} // namespace
