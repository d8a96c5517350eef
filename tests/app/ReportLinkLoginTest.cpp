// What the report link is told: the connect texts and the year at every company opening, the year at
// every change, with connect texts kept inside their character data.
#include "app/ReportLinkLogin.h"

#include "app/QVApplication.h"
#include "app/QVWLogin.h"
#include "appstate/ApplicationState.h"
#include "appstate/CompanyParameters.h"
#include "db/QVDbase.h"
#include "framework/QVTextField.h"
#include "framework/ReportLink.h"
#include "framework/UserSettings.h"
#include "kit/CApplication.h"
#include "print/PrintContext.h"
#include "DemoFixture.h"
#include "framework/FormFixture.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<std::pair<int, std::string>> sent;

int Record(int command, const char* text, void*) {
    sent.emplace_back(command, text);
    return 0;
}

TEST(ReportLinkLoginText, HoldsTheConnectTextsAndTheYear) {
    EXPECT_EQ(ReportLinkLogin::Text("DSN=KORMAPLUS;", "DSN=DITTA1;", "2026"),
              "<?xml version='1.0' encoding='windows-1252' standalone='yes' ?><XML><ROOT><STRCOM><![CDATA[DSN=KORMAPLUS;]]>"
              "</STRCOM><STRDIT><![CDATA[DSN=DITTA1;]]></STRDIT><STRESC>2026</STRESC></ROOT></XML>");
    const std::string text = ReportLinkLogin::Text("PWD=a]]>b;", "", "");
    EXPECT_NE(text.find("<STRCOM><![CDATA[PWD=a]]]]><![CDATA[>b;]]></STRCOM>"), std::string::npos) << text;
}

class ReportLinkLoginTest : public DemoFixture {
protected:
    void SetUp() override {
        FreshDatabases();
        SetUserSettingsFile(Folder().File("KMXGENER.INI").c_str());
        CompanyParameters::Current().ResetAll();
        FormTest::StartWindowTest();
        sent.clear();
        ReportLink::Install(&Record);
    }
    void TearDown() override {
        application_.reset();
        ReportLink::Install(ReportLink::Execute(nullptr));
        FormTest::EndWindowTest();
        SetUserSettingsFile("");
        CompanyParameters::Current().ResetAll();
        CompanyParameters::Current().Publish();
        PrintState() = PrintContext();
        ApplicationState::Current().Reset();
    }

    QVDbEnvironment environment_;
    std::unique_ptr<QVApplication> application_;
};

TEST_F(ReportLinkLoginTest, EveryOpeningSendsTheConnectTextsAndEveryChangeTheYear) {
    {
        QVDbase company(&environment_);
        ASSERT_TRUE(company.Connect(FileConnect(DemoSetup::CompanyFile).c_str()));
        Query::QueryText(&company, "INSERT INTO ESC (CODICE, EURO_SN) VALUES ('2025', 'S')");
    }
    application_ = std::make_unique<QVApplication>(
        environment_, QVApplication::Options{Folder().Path(), Folder().File("KMXGENER.RCD"), false, false, false});
    ASSERT_TRUE(application_->StartUp());
    QVWLogin* login = nullptr;
    for (QVWindow* window : OpenWindowList)
        if (window && !login) login = dynamic_cast<QVWLogin*>(window);
    ASSERT_NE(login, nullptr);
    login->Company()->SetText("00001");
    login->DoCommand(QVWLogin::CompanyField, 0);
    login->User()->SetText("ADMIN");
    login->DoCommand(QVWLogin::UserField, 0);
    login->Password()->SetText(Password);
    login->DoCommand(20001, 0);
    CApplication::ProcessEvents();
    ASSERT_TRUE(CompanyParameters::Current().CompanyOpen);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, ReportLinkLogin::LoginAction);
    const ApplicationState& state = ApplicationState::Current();
    EXPECT_EQ(sent[0].second, ReportLinkLogin::Text(state.Link().commonConnect, state.Link().companyConnect,
                                                    std::to_string(state.Year())));
    EXPECT_NE(sent[0].second.find(DemoSetup::CommonFile), std::string::npos);

    application_->DoMenuCommand(20001);  // the first year entry: 2025
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1], std::make_pair(ReportLinkLogin::YearAction, std::string("2025")));
}

}  // namespace
