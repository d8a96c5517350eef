// What the report link is told: the connect texts and the year at every company opening, the year at
// every change, with connect texts kept inside their character data.
#include "app/ReportLinkLogin.h"

#include "ApplicationFixture.h"
#include "db/QVDbase.h"
#include "framework/ReportLink.h"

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

class ReportLinkLoginTest : public ApplicationFixture {
protected:
    void SetUp() override {
        ApplicationFixture::SetUp();
        sent.clear();
        ReportLink::Install(&Record);
    }
    void TearDown() override {
        ApplicationFixture::TearDown();
        ReportLink::Install(ReportLink::Execute(nullptr));
    }
};

TEST_F(ReportLinkLoginTest, EveryOpeningSendsTheConnectTextsAndEveryChangeTheYear) {
    {
        QVDbase company(&environment_);
        ASSERT_TRUE(company.Connect(FileConnect(DemoSetup::CompanyFile).c_str()));
        Query::QueryText(&company, "INSERT INTO ESC (CODICE, EURO_SN) VALUES ('2025', 'S')");
    }
    Start();
    SignIn("00001", "ADMIN", Password);
    ASSERT_TRUE(CompanyParameters::Current().CompanyOpen);
    // The opening's hand-over tells the year (460), then the sign-in sends the connect texts (440).
    const ApplicationState& state = ApplicationState::Current();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], std::make_pair(ReportLinkLogin::YearAction, std::to_string(state.Year())));
    EXPECT_EQ(sent[1].first, ReportLinkLogin::LoginAction);
    EXPECT_EQ(sent[1].second, ReportLinkLogin::Text(state.Link().commonConnect, state.Link().companyConnect,
                                                    std::to_string(state.Year())));
    EXPECT_NE(sent[1].second.find(DemoSetup::CommonFile), std::string::npos);

    application_->DoMenuCommand(20001);  // the first year entry: 2025
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[2], std::make_pair(ReportLinkLogin::YearAction, std::string("2025")));
}

}  // namespace
