// The report definitions window on both databases: a new report gets its layout from the empty one
// under a name from counter 90000, a report that may not be changed is shown but not saved, edited
// or deleted, deleting keeps the row but hides it from the folder-mode search, and a missing empty
// layout is reported.
#include "ShellWindowFixture.h"

#include "admin/QVObjQVAPPCON.h"
#include "db/MessageCatalogue.h"
#include "framework/QVButton.h"
#include "framework/QVTextField.h"
#include "shell/QVWReportDefinitions.h"
#include "shell/ReportRegistry.h"
#include "tables/QVObjQVREPORT.h"

#include <fstream>
#include <string>
#include <sys/stat.h>

namespace {

class ReportDefinitionsWindowTest : public ShellWindowTest {
protected:
    void SetUp() override
    {
        ShellWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        folder_ = WorkFolder() + "/QVREPORT";
        mkdir(folder_.c_str(), 0700);
        ReportRegistry::SetFolder(folder_);
        QVObjQVAPPCON options(Db());
        ASSERT_TRUE(options.CreateTable(0));
        ASSERT_TRUE(Db()->ExecuteDirect("UPDATE QVAPPCON SET NDATA=7 WHERE CODICE=90000"));
        QVObjQVREPORT reports(Db());
        ASSERT_TRUE(reports.CreateTable(0));
    }
    void TearDown() override
    {
        ReportRegistry::SetFolder("");
        ShellWindowTest::TearDown();
    }
    void Enter(QVWReportDefinitions& window, const std::string& code)
    {
        window.CodeField()->SetText(code);
        window.DoCommand(QVWReportDefinitions::CodeId, 0);
    }
    bool LastShown(unsigned short message)
    {
        const auto& shown = ModalScript::Shown();
        return !shown.empty() && shown.back().Shows(GetMessageText(message));
    }
    std::string folder_;
};

TEST_P(ReportDefinitionsWindowTest, NewReportsNeedTheEmptyLayout)
{
    auto* window = new QVWReportDefinitions();
    Enter(*window, "VEND");
    window->DescriptionField()->SetText("Vendite");
    window->DoCommand(20009, 0);
    EXPECT_TRUE(LastShown(ReportRegistry::TemplateMissing1));
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM QVREPORT"), 0);
    EXPECT_EQ(QueryNumber("SELECT NDATA FROM QVAPPCON WHERE CODICE=90000"), 7);

    std::ofstream(folder_ + "/void.frf") << "<template/>";
    window->DoCommand(20009, 0);
    EXPECT_EQ(QueryText("SELECT FILE1 FROM QVREPORT WHERE CODICE='VEND'"), "00000007");
    EXPECT_TRUE(ReportRegistry::LayoutExists("00000007"));

    // deleting removes the layout and its companion, keeps the row, and the search hides it
    std::ofstream(ReportRegistry::CompanionPath("00000007")) << "cfg";
    Enter(*window, "VEND");
    EXPECT_TRUE(window->ShowButton()->IsEnabled());
    ModalScript::Answer({ModalAction::Button(20003)});
    window->DoCommand(20008, 0);
    EXPECT_FALSE(ReportRegistry::LayoutExists("00000007"));
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM QVREPORT"), 1);
    QVObjQVREPORT search(Db());
    search.SetReportFolder(true, folder_.c_str());
    ASSERT_TRUE(search.BrowseFrom("", 1));
    char line[160];
    ASSERT_TRUE(search.FormatBrowseLine(line, 1));
    EXPECT_TRUE(search.IsEOF());
    Enter(*window, "VEND");
    EXPECT_TRUE(LastShown(47105));
    EXPECT_FALSE(window->ShowButton()->IsEnabled());
}

TEST_P(ReportDefinitionsWindowTest, ReadOnlyReportsAreShownOnly)
{
    std::ofstream(folder_ + "/00000003.frf") << "<template/>";
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO QVREPORT (CODICE, DESCRIZION, FILE1, FLAG1, STATO, UTENTE, ULT_AGG) "
                                    "VALUES ('FISSO', 'Fisso', '00000003', 'N', 'S', 'X', '20260101')"));
    auto* window = new QVWReportDefinitions();
    Enter(*window, "FISSO");
    EXPECT_TRUE(window->ShowButton()->IsEnabled());
    EXPECT_FALSE(window->SaveButton()->IsEnabled());
    EXPECT_FALSE(window->DeleteButton()->IsEnabled());
    EXPECT_FALSE(window->EditButton()->IsEnabled());
    window->DescriptionField()->SetText("Cambiato");
    window->DoCommand(20009, 0);
    window->DoCommand(20008, 0);
    EXPECT_EQ(QueryText("SELECT DESCRIZION FROM QVREPORT WHERE CODICE='FISSO'").substr(0, 5), "Fisso");
    EXPECT_TRUE(ReportRegistry::LayoutExists("00000003"));
}

TELVO_DB_TEST_SUITE(ReportDefinitionsWindowTest);

} // namespace
