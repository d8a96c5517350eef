// The report generator window on both databases: a new report saved under an identifier drawn once,
// Disegna with a cancelled and then a completed design, the title rule on leaving the field and in
// the whole-form check, and a report of another user that opens but cannot be changed.
#include "admin-apps/QVObjQVRPTGR.h"
#include "admin/QVObjDITTE.h"
#include "admin/QVObjQVAPPCON.h"
#include "appstate/ApplicationState.h"
#include "db/MessageCatalogue.h"
#include "framework/QVCheckBox.h"
#include "framework/QVTextField.h"
#include "framework/ReportCommandText.h"
#include "framework/ReportLink.h"
#include "shell/QVWReportGenerator.h"
#include "ShellWindowFixture.h"

#include <string>
#include <vector>

namespace {

std::vector<std::pair<int, long>> Calls;
int DesignAnswer = 0;

int FakeComponent(int command, const char* text, void*)
{
    long id = 0;
    std::string title;
    ReportCommandText::Parse(text, id, title);
    Calls.emplace_back(command, id);
    if (command == 410 || command == 411)
        return DesignAnswer;
    return command == 490 || command == 500 ? 1 : 0;
}

class ReportGeneratorWindowTest : public ShellWindowTest {
protected:
    void SetUp() override
    {
        ShellWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        QVObjQVAPPCON options(Db());
        ASSERT_TRUE(options.CreateTable(0));
        ASSERT_TRUE(Db()->ExecuteDirect("UPDATE QVAPPCON SET NDATA=5 WHERE CODICE=90000"));
        QVObjQVRPTGR reports(Db());
        ASSERT_TRUE(reports.CreateTable(0));
        QVObjDITTE companies(Db());
        ASSERT_TRUE(companies.CreateTable(0));
        Calls.clear();
        DesignAnswer = 0;
        ReportLink::InstallUserReports(&FakeComponent);
    }
    void TearDown() override
    {
        ReportLink::InstallUserReports(nullptr);
        ShellWindowTest::TearDown();
    }
    static void Type(QVWReportGenerator& window, const std::string& code, const std::string& title)
    {
        window.CodeField()->SetText(code);
        window.DoCommand(QVWReportGenerator::CodeId, 0);
        window.TitleField()->SetText(title);
        window.DoCommand(QVWReportGenerator::TitleId, 0);
    }
    bool Shown(unsigned short message)
    {
        for (const auto& box : ModalScript::Shown())
            if (box.Shows(GetMessageText(message)))
                return true;
        return false;
    }
    double Counter() { return QueryNumber("SELECT NDATA FROM QVAPPCON WHERE CODICE=90000"); }
};

TEST_P(ReportGeneratorWindowTest, NewReportsDesignsAndTitles)
{
    auto* window = new QVWReportGenerator("2", false);
    Type(*window, "VEND", "Vendite");
    EXPECT_EQ(window->DescriptionField()->GetText(), "Vendite");
    window->DoCommand(20009, 0);
    EXPECT_EQ(QueryNumber("SELECT REPORTID FROM QVRPTGR WHERE CODICE='VEND'"), 5);
    EXPECT_EQ(Counter(), 6);
    EXPECT_EQ(QueryText("SELECT DESCRIZION FROM QVRPTGR WHERE CODICE='VEND'"), std::string(43, ' ') + "Vendite");
    EXPECT_EQ(QueryText("SELECT OWNER FROM QVRPTGR WHERE CODICE='VEND'").substr(0, 5), "ROSSI");

    // a cancelled design saves nothing; the next Salva reuses its identifier
    Type(*window, "MARG", "Margini");
    DesignAnswer = -3;
    window->DoCommand(20104, 0);
    EXPECT_EQ(Calls.back(), std::make_pair(410, 6L));
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM QVRPTGR WHERE CODICE='MARG'"), 0);
    window->DoCommand(20009, 0);
    EXPECT_EQ(QueryNumber("SELECT REPORTID FROM QVRPTGR WHERE CODICE='MARG'"), 6);
    EXPECT_EQ(Counter(), 7);

    // a completed design saves at once
    Type(*window, "COSTI", "Costi");
    DesignAnswer = 0;
    window->DoCommand(20104, 0);
    EXPECT_EQ(QueryNumber("SELECT REPORTID FROM QVRPTGR WHERE CODICE='COSTI'"), 7);

    // a title with "/" is refused on leaving the field and by the save's check
    Type(*window, "BAD", "a/b");
    EXPECT_TRUE(Shown(QVWReportGenerator::BadTitle1));
    window->DoCommand(20009, 0);
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM QVRPTGR WHERE CODICE='BAD'"), 0);
    EXPECT_TRUE(Errors().empty());
}

TEST_P(ReportGeneratorWindowTest, AnotherUsersReportOpensButStaysUnchanged)
{
    ApplicationState::Current().ApplicationOptions().SetFlag(15001, true);
    ASSERT_TRUE(Db()->ExecuteDirect(
        "INSERT INTO QVRPTGR (CODICE, DESCRIZION, TITOLO, DES_BREVE, CAR_ACCEL, PRIORITA, MODIF_SN, NEGAMOD_SN, "
        "REPORTID, OWNER, STATO, UTENTE, ULT_AGG) VALUES ('ALTRO', 'Altro', 'Altro', 'Altro', 'A', '2', 'S', 'N', "
        "3, 'BIANCHI', 'S', 'BIANCHI', '20260101')"));
    auto* window = new QVWReportGenerator("2", false);
    window->CodeField()->SetText("ALTRO");
    window->DoCommand(QVWReportGenerator::CodeId, 0);
    EXPECT_EQ(window->DescriptionField()->GetText(), "Altro");
    window->DescriptionField()->SetText("Cambiata");
    window->DoCommand(20009, 0);
    window->DoCommand(20104, 0);
    EXPECT_EQ(QueryText("SELECT DESCRIZION FROM QVRPTGR WHERE CODICE='ALTRO'").substr(0, 5), "Altro");
    EXPECT_TRUE(Calls.empty());
    window->DoCommand(20008, 0);
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM QVRPTGR"), 1);
    EXPECT_TRUE(Calls.empty());
}

TELVO_DB_TEST_SUITE(ReportGeneratorWindowTest);

} // namespace
