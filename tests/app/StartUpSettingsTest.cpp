// Start-up on the demo with the user's settings: the window preferences of slots 590 and 556, the
// file menu's entries before "Esci" with the conference ones, and the anchor window and statement
// objects that every company opening makes anew.
#include "ApplicationFixture.h"
#include "admin-apps/QVStPDit.h"
#include "app/Conference.h"
#include "app/MainMenuBar.h"
#include "app/QVEmptyWindow.h"
#include "app/StartupFileMenu.h"
#include "appstate/StartupPreferences.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbase.h"
#include "framework/ConferenceBridge.h"
#include "platform/DynamicLibrary.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

std::vector<std::string> conferenceCalls;

int ConferenceConnect(void** conference, const ConferenceBridge::Address* address, const ConferenceBridge::Destination*,
                      int) {
    static int handle;
    *conference = &handle;
    conferenceCalls.push_back(std::string("connect ") + (address->text ? address->text : ""));
    return 0;
}
int ConferenceDisconnect(void*) {
    conferenceCalls.push_back("disconnect");
    return 0;
}
int ConferenceListen(int) { return 0; }
int ConferenceShare(void*, void*, int mode) {
    conferenceCalls.push_back("share " + std::to_string(mode));
    return 0;
}

class StartUpSettingsTest : public ApplicationFixture {
protected:
    void SetUp() override {
        ApplicationFixture::SetUp();
        for (int slot : {550, 551, 552, 553, 556, 590}) Slot(slot, "");
    }
    void TearDown() override {
        ApplicationFixture::TearDown();
        StartupPreferences::Current().Reset();
        Conference::Current().Reset();
        DynamicLibrary::RemoveStandIn("KMXConf");
    }
    static void Slot(int slot, const std::string& text) {
        char buffer[UserSettingSize] = {};
        text.copy(buffer, sizeof buffer - 1);
        WriteUserSetting(slot, buffer);
    }
    // Row 16000 of QVAPPCON with the number; none without one.
    void SetRow16000(std::optional<long> number) {
        QVDbase common(&environment_);
        ASSERT_TRUE(common.Connect(FileConnect(DemoSetup::CommonFile).c_str()));
        Query::QueryText(&common, "DELETE FROM QVAPPCON WHERE CODICE=16000");
        if (!number) return;
        Query::QueryText(&common, "INSERT INTO QVAPPCON (CODICE, DESCRIZION, STATO, DATA, NDATA) VALUES (16000, 'x', 'N', ' ', " +
                                      std::to_string(*number) + ")");
    }
};

TEST_F(StartUpSettingsTest, TheUsersWindowSettingsAreTakenAtStart) {
    Slot(590, "1001");
    Slot(556, "4");
    SetRow16000(1);
    Start();
    const StartupPreferences& preferences = StartupPreferences::Current();
    EXPECT_TRUE(preferences.preferredWindow);
    EXPECT_EQ(preferences.preferredWidth, 1000);
    EXPECT_EQ(preferences.preferredHeight, 660);
    EXPECT_EQ(preferences.appValue16000, 3);
}

TEST_F(StartUpSettingsTest, WithoutRow16000Slot556IsNotRead) {
    Slot(590, "0110");
    Slot(556, "4");
    SetRow16000(std::nullopt);
    Start();
    const StartupPreferences& preferences = StartupPreferences::Current();
    EXPECT_FALSE(preferences.preferredWindow);
    EXPECT_EQ(preferences.preferredWidth, 776);
    EXPECT_EQ(preferences.appValue16000, 0);
}

TEST_F(StartUpSettingsTest, TheFileMenuHasTheUserPreferencesBeforeExit) {
    Start();
    const CSubmenu* file = application_->MenuBar().FindMenu(MainMenuBar::FileMenu);
    ASSERT_NE(file, nullptr);
    const auto& items = file->Items();
    ASSERT_GE(items.size(), 3u);
    EXPECT_EQ(items[items.size() - 1].Tag(), MainMenuBar::Exit);
    EXPECT_TRUE(items[items.size() - 2].IsSeparator());
    EXPECT_EQ(items[items.size() - 3].Tag(), StartupFileMenu::UserPreferences);
    EXPECT_FALSE(items[items.size() - 3].IsEnabled());
    EXPECT_EQ(application_->MenuBar().FindItem(5136), nullptr) << "no conference without its setting";
}

TEST_F(StartUpSettingsTest, EveryOpeningMakesAHiddenAnchorWindowAndTheCompanysStatementObjects) {
    Start();
    EXPECT_EQ(application_->AnchorWindow(), nullptr);
    SignIn("00001", "ADMIN", Password);
    ASSERT_TRUE(CompanyParameters::Current().CompanyOpen);
    const QVEmptyWindow* first = application_->AnchorWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->IsVisible());
    // The company's statement objects come with it: the demo keeps prepared statements off.
    ASSERT_NE(application_->CompanyStatements(), nullptr);
    EXPECT_FALSE(application_->CompanyStatements()->IsPrepared(QVStPDit::AccountingInsert));
    application_->DoMenuCommand(MainMenuBar::CloseCompany);
    EXPECT_EQ(application_->CompanyStatements(), nullptr);
    application_->DoMenuCommand(MainMenuBar::OpenCompany);
    SignIn("00001", "ADMIN", Password);
    ASSERT_TRUE(CompanyParameters::Current().CompanyOpen);
    ASSERT_NE(application_->AnchorWindow(), nullptr);
    EXPECT_FALSE(application_->AnchorWindow()->IsVisible());
}

}  // namespace

namespace {

TEST_F(StartUpSettingsTest, TheConferenceEntriesCallHangUpAndShare) {
    conferenceCalls.clear();
    DynamicLibrary::RegisterStandIn("KMXConf", {{"ConferenceConnectA3", reinterpret_cast<void*>(&ConferenceConnect)},
                                                {"ConferenceDisconnect3", reinterpret_cast<void*>(&ConferenceDisconnect)},
                                                {"ConferenceListen3", reinterpret_cast<void*>(&ConferenceListen)},
                                                {"ConferenceShareWindow3", reinterpret_cast<void*>(&ConferenceShare)}});
    Slot(550, "1");
    Slot(551, "0");
    Slot(552, "1");
    Slot(553, "UFFICIO2");
    Start();
    ASSERT_NE(application_->MenuBar().FindItem(Conference::CallCommand), nullptr);
    EXPECT_EQ(conferenceCalls, (std::vector<std::string>{"connect UFFICIO2"}));
    application_->DoMenuCommand(Conference::HangUpCommand);
    application_->DoMenuCommand(Conference::CallCommand);
    application_->DoMenuCommand(Conference::ShareCommand);
    EXPECT_EQ(conferenceCalls,
              (std::vector<std::string>{"connect UFFICIO2", "disconnect", "connect UFFICIO2", "share 1"}));
    EXPECT_EQ(application_->MenuBar().FindItem(Conference::ShareCommand)->Title(), GetMessageText(1278));
    application_.reset();
    EXPECT_FALSE(ConferenceBridge::IsLoaded()) << "unloaded at shut-down";
}

}  // namespace
