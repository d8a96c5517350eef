#include "framework/ReportCommandText.h"
#include "framework/ReportLink.h"
#include "framework/ReportLinkEntries.h"
#include "shell/UserReportComponent.h"
#include "shell/UserReportLayout.h"
#include "support/DbTest.h"
#include "support/ReportDatasetFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

struct Rendered {
    int command = 0;
    std::string dataset;
};
Rendered LastRendered;

int FakeRenderer(int command, const char* path, void*)
{
    LastRendered.command = command;
    LastRendered.dataset = path;
    return 0;
}

class UserReportComponentTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(Db()->ExecuteDirect("CREATE TABLE VENDITE (CODICE CHAR(5), CLIENTE CHAR(20), IMPORTO DOUBLE PRECISION)"));
        ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO VENDITE VALUES ('V1', 'Rossi & Figli', 1220.5)"));
        ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO VENDITE VALUES ('V2', 'Bianchi', 80)"));
        ReportLink::Install(&FakeRenderer);
        LastRendered = Rendered();
        UserReportComponent& component = UserReportComponent::Instance();
        component.SetFolder(WorkFolder());
        component.SetConnection(Db());
        component.SetDesigner(nullptr);
        UserReportComponent::Install();
    }
    void TearDown() override
    {
        UserReportComponent::Uninstall();
        UserReportComponent::Instance().SetConnection(nullptr);
        ReportLink::Install(static_cast<ReportLink::Execute>(nullptr));
        if (!LastRendered.dataset.empty())
            std::remove(LastRendered.dataset.c_str());
        DbTest::TearDown();
    }
    static int Link(int command, long id, const std::string& title)
    {
        return KORMARPTLNKExecute(command, ReportCommandText::Build(id, title).c_str(), nullptr);
    }
    void SaveLayout(long id, const std::string& query)
    {
        UserReportLayout layout;
        layout.title = "Vendite <2026>";
        layout.query = query;
        layout.orientation = 'L';
        layout.columns = {{"IMPORTO", "Importo", 12, 'R', 2}, {"CLIENTE", "Cliente", 20, 'L', -1}};
        ASSERT_TRUE(layout.Write(UserReportLayout::PathFor(WorkFolder(), id))) << layout.Error();
    }
};

TEST_P(UserReportComponentTest, PrintsTheQueryRowsInTheLayoutColumns)
{
    SaveLayout(7, "SELECT CODICE, CLIENTE, IMPORTO FROM VENDITE ORDER BY CODICE");
    struct Case {
        int command;
        int rendered;
    };
    for (const Case& c : {Case{400, 100}, Case{420, 150}, Case{430, 160}}) {
        ASSERT_EQ(Link(c.command, 7, "Vendite <2026> & co"), 0) << c.command;
        EXPECT_EQ(LastRendered.command, c.rendered);
        ReportDatasetFile file = ReportDatasetFile::Read(LastRendered.dataset);
        ASSERT_EQ(file.Error(), "");
        EXPECT_EQ(file.Title(0), "Vendite <2026> & co");
        EXPECT_EQ(file.Columns(0), (std::vector<std::string>{"CALCOLATO.ID_Riga", "CALCOLATO.Importo", "CALCOLATO.Cliente"}));
        ASSERT_EQ(file.Rows(0).size(), 2u);
        EXPECT_EQ(file.Value(0, "CALCOLATO.Cliente"), "Rossi & Figli");
        EXPECT_EQ(std::stod(file.Value(0, "CALCOLATO.Importo")), 1220.5);
        EXPECT_EQ(file.Value(1, "CALCOLATO.Cliente"), "Bianchi");
        std::remove(LastRendered.dataset.c_str());
    }
}

TEST_P(UserReportComponentTest, ExistsDeletesAndRefusesWhatWrites)
{
    EXPECT_EQ(Link(490, 9, "x"), 0);
    SaveLayout(9, "DELETE FROM VENDITE");
    EXPECT_NE(Link(490, 9, "x"), 0);
    // a layout whose query writes prints nothing and changes nothing
    EXPECT_EQ(Link(400, 9, "x"), UserReportComponent::Failed);
    EXPECT_EQ(LastRendered.command, 0);
    SaveLayout(9, "SELECT * FROM VENDITE; DELETE FROM VENDITE");
    EXPECT_EQ(Link(400, 9, "x"), UserReportComponent::Failed);
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM VENDITE"), 2);
    EXPECT_NE(Link(500, 9, "x"), 0);
    EXPECT_EQ(Link(490, 9, "x"), 0);
    EXPECT_EQ(Link(500, 9, "x"), 0);
    // no layout, no print; no designer, a failure
    EXPECT_EQ(Link(420, 9, "x"), UserReportComponent::Failed);
    EXPECT_EQ(Link(410, 9, "x"), UserReportComponent::Failed);
    // a command text without an identifier
    EXPECT_EQ(KORMARPTLNKExecute(490, "<XML/>", nullptr), 0);
    Errors().clear();
}

TEST_P(UserReportComponentTest, TheDesignerGetsTheTitleAsTypedAndItsAnswerComesBack)
{
    std::string seenTitle;
    bool seenAdministrator = false;
    UserReportComponent::Instance().SetDesigner(
        [&](long id, const std::string& title, bool administrator, const std::string& path) {
            seenTitle = title;
            seenAdministrator = administrator;
            return id == 3 ? UserReportComponent::Cancelled : (path.empty() ? 1 : 0);
        });
    EXPECT_EQ(Link(411, 4, "Margini <lordi> & \"netti\""), 0);
    EXPECT_EQ(seenTitle, "Margini <lordi> & \"netti\"");
    EXPECT_TRUE(seenAdministrator);
    EXPECT_EQ(Link(410, 3, "x"), UserReportComponent::Cancelled);
    EXPECT_FALSE(seenAdministrator);
}

TEST(UserReportLayoutFile, RoundTripKeepsEveryPart)
{
    std::string folder = ::testing::TempDir();
    UserReportLayout layout;
    layout.title = "Vendite \xE0 <capo>";
    layout.query = "SELECT a FROM t WHERE b < 3 AND c = 'x'";
    layout.orientation = 'L';
    layout.fontSize = 9;
    layout.columns = {{"A", "Totale \x80", 10, 'R', 2}, {"B", "", 0, '\0', -1}};
    std::string path = UserReportLayout::PathFor(folder, 12);
    ASSERT_TRUE(layout.Write(path));
    UserReportLayout back;
    ASSERT_TRUE(back.Read(path));
    EXPECT_EQ(back.title, layout.title);
    EXPECT_EQ(back.query, layout.query);
    EXPECT_EQ(back.orientation, 'L');
    EXPECT_EQ(back.fontSize, 9);
    ASSERT_EQ(back.columns.size(), 2u);
    EXPECT_EQ(back.columns[0].caption, "Totale \x80");
    EXPECT_EQ(back.columns[0].align, 'R');
    EXPECT_EQ(back.columns[0].decimals, 2);
    EXPECT_EQ(back.columns[1].align, '\0');
    EXPECT_EQ(back.columns[1].decimals, -1);
    std::remove(path.c_str());
    EXPECT_FALSE(back.Read(path));
    EXPECT_EQ(UserReportLayout::PathFor(folder, 0), "");
}

TELVO_DB_TEST_SUITE(UserReportComponentTest);

} // namespace
