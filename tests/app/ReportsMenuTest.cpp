// The reports menu of the user's graphical reports: at most five, only those with a short
// description, an accelerator and a layout; the designer and run entries on their rights; the menu
// absent when it holds nothing; and a report command sending the report's command text.
#include "MenuFactsStub.h"
#include "admin-apps/QVObjQVRPTGR.h"
#include "app/ReportsMenu.h"
#include "framework/ReportCommandText.h"
#include "framework/ReportLink.h"
#include "kit/CMenuBar.h"
#include "support/DbTest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

std::set<long> Known;
std::vector<long> Asked;
std::vector<std::pair<int, std::string>> Sent;

int FakeComponent(int command, const char* text, void*) {
    long id = 0;
    std::string title;
    ReportCommandText::Parse(text, id, title);
    if (command == 490) {
        Asked.push_back(id);
        return Known.count(id) ? 1 : 0;
    }
    Sent.emplace_back(command, text);
    return 0;
}

class ReportsMenuTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjQVRPTGR reports(Db());
        ASSERT_TRUE(reports.CreateTable(0));
        Known.clear();
        Asked.clear();
        Sent.clear();
        ReportLink::InstallUserReports(&FakeComponent);
    }
    void TearDown() override {
        ReportLink::InstallUserReports(nullptr);
        DbTest::TearDown();
    }
    void Add(const char* code, long id, const char* shortText = "Breve", const char* key = "k",
             const char* description = "Vendite") {
        QVObjQVRPTGR reports(Db());
        reports.ClearRecord();
        std::snprintf(reports.CODICE, sizeof reports.CODICE, "%s", code);
        std::snprintf(reports.DESCRIZION, sizeof reports.DESCRIZION, "%s", description);
        std::snprintf(reports.TITOLO, sizeof reports.TITOLO, "%s", "Titolo");
        std::snprintf(reports.DES_BREVE, sizeof reports.DES_BREVE, "%s", shortText);
        std::snprintf(reports.CAR_ACCEL, sizeof reports.CAR_ACCEL, "%s", key);
        std::strcpy(reports.PRIORITA, "1");
        reports.REPORTID = static_cast<int32_t>(id);
        ASSERT_TRUE(reports.Append(false));
        Known.insert(id);
    }
    static std::vector<long> Tags(const CSubmenu& menu) {
        std::vector<long> tags;
        for (const CMenuItem& item : menu.Items()) tags.push_back(item.IsSeparator() ? -1 : item.Tag());
        return tags;
    }
};

TEST_P(ReportsMenuTest, SevenReportsGiveFiveEntriesBeforeTheDesignerAndTheRun) {
    for (int k = 1; k <= 7; ++k) Add(("R" + std::to_string(k)).c_str(), 100 + k);
    MenuFactsStub facts;
    facts.rights = {371, 372};
    ReportsMenu reports;
    CSubmenu menu = reports.Build(Db(), "1", facts);
    EXPECT_EQ(Tags(menu), (std::vector<long>{7000, 7001, 7002, 7003, 7004, -1, 5270, 5271}));
    EXPECT_EQ(menu.Items()[0].Title(), "Breve");
    EXPECT_EQ(menu.Items()[0].Key(), 'k');
    EXPECT_EQ(reports.ReportId(7000), 101);
    EXPECT_EQ(reports.ReportId(7004), 105);
    EXPECT_EQ(reports.ReportId(7005), 0);
}

TEST_P(ReportsMenuTest, ReportsWithoutShortTextKeyOrLayoutAreLeftOut) {
    Add("A", 1, "", "k");
    Add("B", 2, "Breve", "");
    Add("C", 3);
    Known.erase(3);
    Add("D", 4);
    MenuFactsStub facts;
    ReportsMenu reports;
    EXPECT_EQ(Tags(reports.Build(Db(), "1", facts)), (std::vector<long>{7000, -1}));
    EXPECT_EQ(reports.ReportId(7000), 4);
    EXPECT_EQ(Asked, (std::vector<long>{3, 4})) << "the link is asked only about complete rows";
}

TEST_P(ReportsMenuTest, WithoutReportsAndRightsTheMenuIsAbsent) {
    MenuFactsStub facts;
    CMenuBar bar;
    bar.Append(CSubmenu("Esercizi", 20000));
    bar.Append(CSubmenu("?", 10001));
    ReportsMenu reports;
    EXPECT_FALSE(reports.Add(bar, Db(), "1", facts));
    EXPECT_EQ(bar.FindMenu(ReportsMenu::Tag), nullptr);
    facts.rights = {372};
    EXPECT_TRUE(reports.Add(bar, Db(), "1", facts));
    ASSERT_EQ(bar.Menus().size(), 3u);
    EXPECT_EQ(bar.Menus()[0].Tag(), ReportsMenu::Tag) << "before the financial-year menu";
    EXPECT_EQ(Tags(bar.Menus()[0]), (std::vector<long>{5271}));
    EXPECT_TRUE(bar.FindItem(5271)->IsEnabled());
    reports.Add(bar, Db(), "1", facts, [](long) { return false; });
    EXPECT_FALSE(bar.FindItem(5271)->IsEnabled()) << "greyed while its window is not built";
}

// A later build for another company keeps no report of the earlier one behind its commands.
TEST_P(ReportsMenuTest, ALaterBuildClearsTheCommandsItDoesNotFill) {
    for (int k = 1; k <= 4; ++k) Add(("R" + std::to_string(k)).c_str(), 200 + k);
    MenuFactsStub facts;
    ReportsMenu reports;
    reports.Build(Db(), "1", facts);
    EXPECT_EQ(reports.ReportId(7003), 204);
    Known = {201};
    reports.Build(Db(), "1", facts);
    EXPECT_EQ(reports.ReportId(7000), 201);
    EXPECT_EQ(reports.ReportId(7003), 0);
    EXPECT_FALSE(reports.Run(7003, Db(), nullptr));
    EXPECT_TRUE(Sent.empty());
}

TEST_P(ReportsMenuTest, AReportCommandSendsItsTextEscaped) {
    Add("R1", 301, "Breve", "k", "Vendite & resi <2026>");
    MenuFactsStub facts;
    ReportsMenu reports;
    reports.Build(Db(), "1", facts);
    ASSERT_TRUE(reports.Run(7000, Db(), nullptr));
    ASSERT_EQ(Sent.size(), 1u);
    EXPECT_EQ(Sent[0].first, 400);
    EXPECT_EQ(Sent[0].second,
              "<?xml version='1.0' encoding='windows-1252' standalone='yes' ?><XML><ROOT><ID>301</ID>"
              "<DESC>Vendite &amp; resi &lt;2026&gt;</DESC><PARAM0/></ROOT></XML>");
}

TELVO_DB_TEST_SUITE(ReportsMenuTest);

}  // namespace
