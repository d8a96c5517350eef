#include "admin-apps/QVObjQVRPTGR.h"
#include "admin/QVObjQVAPPCON.h"
#include "framework/ReportCommandText.h"
#include "framework/ReportLink.h"
#include "shell/UserReportStore.h"
#include "support/DbTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct LinkCall {
    int command;
    long id;
    std::string title;
};
std::vector<LinkCall> Calls;
int DesignerAnswer = 0;

int FakeComponent(int command, const char* text, void*)
{
    LinkCall call{command, 0, ""};
    ReportCommandText::Parse(text, call.id, call.title);
    Calls.push_back(call);
    if (command == 410 || command == 411)
        return DesignerAnswer;
    return command == 500 ? 1 : 0;
}

class UserReportStoreTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (HasFatalFailure())
            return;
        QVObjQVAPPCON options(Db());
        ASSERT_TRUE(options.CreateTable(0));
        QVObjQVRPTGR reports(Db());
        ASSERT_TRUE(reports.CreateTable(0));
        ASSERT_TRUE(Db()->ExecuteDirect("UPDATE QVAPPCON SET NDATA=41 WHERE CODICE=90000"));
        ReportLink::InstallUserReports(&FakeComponent);
        Calls.clear();
        DesignerAnswer = 0;
    }
    void TearDown() override
    {
        ReportLink::InstallUserReports(nullptr);
        DbTest::TearDown();
    }
    double Counter() { return QueryNumber("SELECT NDATA FROM QVAPPCON WHERE CODICE=90000"); }
    static UserReportStore::Form Form(const std::string& code, const std::string& title = "Vendite")
    {
        UserReportStore::Form form;
        form.code = code;
        form.title = title;
        form.description = "Vendite";
        form.shortDescription = "Vend";
        form.accelerator = "VX";
        return form;
    }
};

TEST_P(UserReportStoreTest, SavingANewReportDrawsItsIdentifierOnce)
{
    UserReportStore store(Db(), Db());
    store.SetViewer(false, "3", "ROSSI", "20261218", false);
    ASSERT_EQ(store.Save(Form("R1")), UserReportStore::Saved);
    EXPECT_EQ(Counter(), 42);
    EXPECT_EQ(QueryNumber("SELECT REPORTID FROM QVRPTGR WHERE CODICE='R1'"), 41);
    EXPECT_EQ(QueryText("SELECT OWNER FROM QVRPTGR WHERE CODICE='R1'").substr(0, 5), "ROSSI");
    EXPECT_EQ(QueryText("SELECT UTENTE FROM QVRPTGR WHERE CODICE='R1'").substr(0, 5), "ROSSI");
    EXPECT_EQ(QueryText("SELECT DESCRIZION FROM QVRPTGR WHERE CODICE='R1'"), std::string(43, ' ') + "Vendite");
    EXPECT_EQ(QueryText("SELECT PRIORITA FROM QVRPTGR WHERE CODICE='R1'"), "3");
    EXPECT_EQ(QueryText("SELECT MODIF_SN FROM QVRPTGR WHERE CODICE='R1'"), "S");
    EXPECT_EQ(QueryText("SELECT CAR_ACCEL FROM QVRPTGR WHERE CODICE='R1'"), "V");
    EXPECT_EQ(UserReportStore::Stored(std::string(60, 'd'), 50), std::string(50, 'd'));
    // saving it again keeps its identifier and draws nothing
    ASSERT_EQ(store.Save(Form("R1", "Vendite 2")), UserReportStore::Saved);
    EXPECT_EQ(Counter(), 42);
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM QVRPTGR"), 1);
    EXPECT_TRUE(Errors().empty());
}

TEST_P(UserReportStoreTest, DesignReservesTheIdentifierForTheNextSave)
{
    UserReportStore store(Db(), Db());
    store.SetViewer(false, "1", "ROSSI", "20261218", false);
    int answer = 0;
    DesignerAnswer = -3;
    ASSERT_EQ(store.Design(Form("N1", "Margini <lordi>"), answer), UserReportStore::Saved);
    EXPECT_EQ(answer, -3);
    ASSERT_EQ(Calls.size(), 1u);
    EXPECT_EQ(Calls[0].command, 410);
    EXPECT_EQ(Calls[0].id, 41);
    EXPECT_EQ(Calls[0].title, "Margini <lordi>");
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM QVRPTGR"), 0);
    // the cancelled design keeps its identifier: designed again and saved under it
    DesignerAnswer = 0;
    ASSERT_EQ(store.Design(Form("N1"), answer), UserReportStore::Saved);
    EXPECT_EQ(Calls.back().id, 41);
    EXPECT_EQ(Counter(), 42);
    EXPECT_EQ(QueryNumber("SELECT REPORTID FROM QVRPTGR WHERE CODICE='N1'"), 41);
    // a missing counter row: no identifier, nothing saved
    ASSERT_TRUE(Db()->ExecuteDirect("DELETE FROM QVAPPCON WHERE CODICE=90000"));
    EXPECT_EQ(store.Save(Form("N2")), UserReportStore::NoIdentifier);
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM QVRPTGR"), 1);
    Errors().clear();
}

TEST_P(UserReportStoreTest, TitlesAndOwnership)
{
    for (const char* title : {"a/b", "x;y", "(z)", "q&r", "[1]", "{2}", "k:v", "m,n"})
        EXPECT_FALSE(UserReportStore::TitleAccepted(title)) << title;
    EXPECT_TRUE(UserReportStore::TitleAccepted("Vendite <2026> - anno"));
    UserReportStore rossi(Db(), Db());
    rossi.SetViewer(false, "1", "ROSSI", "20261218", true);
    EXPECT_EQ(rossi.Save(Form("A1", "a/b")), UserReportStore::BadTitle);
    ASSERT_EQ(rossi.Save(Form("A1")), UserReportStore::Saved);
    // another user opens it but may not save, design or delete it
    UserReportStore bianchi(Db(), Db());
    bianchi.SetViewer(false, "1", "BIANCHI", "20261218", true);
    ASSERT_TRUE(bianchi.Load("A1"));
    EXPECT_FALSE(bianchi.MayChange());
    EXPECT_EQ(bianchi.Save(Form("A1", "Cambiato")), UserReportStore::NotAllowed);
    int answer = 0;
    EXPECT_EQ(bianchi.Design(Form("A1"), answer), UserReportStore::NotAllowed);
    bool deleted = false;
    ASSERT_TRUE(bianchi.Load("A1"));
    EXPECT_EQ(bianchi.Delete(false, deleted), UserReportStore::NotAllowed);
    EXPECT_TRUE(Calls.empty());
    // without per-user ownership it may
    UserReportStore open(Db(), Db());
    open.SetViewer(false, "1", "BIANCHI", "20261218", false);
    ASSERT_TRUE(open.Load("A1"));
    EXPECT_TRUE(open.MayChange());
    // an administrator deletes layout and row; a user without a folder only the layout
    UserReportStore admin(Db(), Db());
    admin.SetViewer(true, "9", "ADMIN", "20261218", true);
    ASSERT_TRUE(admin.Load("A1"));
    ASSERT_EQ(admin.Delete(false, deleted), UserReportStore::Saved);
    EXPECT_TRUE(deleted);
    EXPECT_EQ(Calls.back().command, 500);
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM QVRPTGR"), 0);
    ASSERT_EQ(rossi.Save(Form("A2")), UserReportStore::Saved);
    ASSERT_TRUE(rossi.Load("A2"));
    ASSERT_EQ(rossi.Delete(true, deleted), UserReportStore::Saved);
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM QVRPTGR"), 1);
    EXPECT_TRUE(Errors().empty());
}

TELVO_DB_TEST_SUITE(UserReportStoreTest);

} // namespace
