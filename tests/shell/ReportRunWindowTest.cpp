// The report run window on both databases: the list built for the viewer, printing the chosen report
// by double-click or Stampa with the stored title, Disegna refused for a report that may not be
// changed, and the message when no report is chosen.
#include "admin-apps/QVObjQVRPTGR.h"
#include "appstate/ApplicationState.h"
#include "db/MessageCatalogue.h"
#include "framework/QVColumnList.h"
#include "framework/ReportCommandText.h"
#include "framework/ReportLink.h"
#include "shell/QVWReportRun.h"
#include "shell/UserReportRunList.h"
#include "ShellWindowFixture.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<std::pair<int, std::string>> Sent;

int FakeComponent(int command, const char* text, void*)
{
    long id = 0;
    std::string title;
    ReportCommandText::Parse(text, id, title);
    if (command == 490)
        return id != 13 ? 1 : 0;
    Sent.emplace_back(command, std::to_string(id) + "|" + title);
    return 0;
}

class ReportRunWindowTest : public ShellWindowTest {
protected:
    void SetUp() override
    {
        ShellWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        QVObjQVRPTGR reports(Db());
        ASSERT_TRUE(reports.CreateTable(0));
        Add("A1", 11, "S");
        Add("B2", 12, "N");
        Add("C3", 13, "S");  // its layout is gone
        Sent.clear();
        ReportLink::InstallUserReports(&FakeComponent);
        UserReportRunList::SetPrintSwitches(false, false);
    }
    void TearDown() override
    {
        ReportLink::InstallUserReports(nullptr);
        UserReportRunList::SetPrintSwitches(true, false);
        ShellWindowTest::TearDown();
    }
    void Add(const char* code, long id, const char* modifiable)
    {
        QVObjQVRPTGR reports(Db());
        reports.ClearRecord();
        std::strcpy(reports.CODICE, code);
        std::snprintf(reports.TITOLO, sizeof reports.TITOLO, "%50.50s", (std::string("Titolo ") + code).c_str());
        std::strcpy(reports.PRIORITA, "1");
        std::strcpy(reports.MODIF_SN, modifiable);
        reports.REPORTID = static_cast<int32_t>(id);
        ASSERT_TRUE(reports.Append(false));
    }
    bool LastBoxShows(unsigned short message)
    {
        const auto& shown = ModalScript::Shown();
        return !shown.empty() && shown.back().Shows(GetMessageText(message));
    }
};

TEST_P(ReportRunWindowTest, PrintsAndDesignsTheChosenReport)
{
    auto* window = new QVWReportRun("1");
    ASSERT_EQ(window->List()->GetCount(), 2);
    EXPECT_EQ(window->List()->GetItemText(0).substr(0, 2), "A1");
    window->DoCommand(20013, 0);
    EXPECT_TRUE(LastBoxShows(QVWReportRun::SelectReport));
    EXPECT_TRUE(Sent.empty());

    window->List()->SetSelection(1);
    window->DoCommand(QVWReportRun::ListId, 0);
    ASSERT_EQ(Sent.size(), 1u);
    EXPECT_EQ(Sent[0].first, 420);
    EXPECT_EQ(Sent[0].second, "12|" + std::string(41, ' ') + "Titolo B2");
    window->DoCommand(20104, 0);
    EXPECT_TRUE(LastBoxShows(QVWReportRun::NotModifiable));
    EXPECT_EQ(Sent.size(), 1u);

    window->List()->SetSelection(0);
    window->DoCommand(20104, 0);
    ASSERT_EQ(Sent.size(), 2u);
    EXPECT_EQ(Sent[1].first, 410);
    EXPECT_EQ(Sent[1].second.substr(0, 3), "11|");
    EXPECT_TRUE(Errors().empty());
}

TELVO_DB_TEST_SUITE(ReportRunWindowTest);

} // namespace
