// The conference of the user's settings over a stand-in of its library: the entries of the file
// menu in call and answer mode, the call placed at start, sharing toggled, and a missing library
// said once with no entries.
#include "app/Conference.h"

#include "app/MainMenuBar.h"
#include "app/StartupFileMenu.h"
#include "db/ErrorSink.h"
#include "db/MessageCatalogue.h"
#include "framework/ConferenceBridge.h"
#include "kit/CMenuBar.h"
#include "platform/DynamicLibrary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> calls;
int answer = 0;

int Connect(void** conference, const ConferenceBridge::Address* address, const ConferenceBridge::Destination*, int) {
    static int handle;
    *conference = &handle;
    calls.push_back("connect " + std::to_string(address->kind) + " " +
                    (address->text ? std::string(address->text) : std::to_string(address->ip)));
    return answer;
}
int Disconnect(void*) {
    calls.push_back("disconnect");
    return answer;
}
int Listen(int) {
    calls.push_back("listen");
    return answer;
}
int Share(void*, void*, int mode) {
    calls.push_back("share " + std::to_string(mode));
    return answer;
}

class ConferenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        OpenMessageCatalogue();
        calls.clear();
        answer = 0;
        DynamicLibrary::RegisterStandIn("KMXConf", {{"ConferenceConnectA3", reinterpret_cast<void*>(&Connect)},
                                                    {"ConferenceDisconnect3", reinterpret_cast<void*>(&Disconnect)},
                                                    {"ConferenceListen3", reinterpret_cast<void*>(&Listen)},
                                                    {"ConferenceShareWindow3", reinterpret_cast<void*>(&Share)}});
        ErrorSink::SetHandler([this](const std::string&, const std::string& text) { boxes_.push_back(text); });
        bar_ = MainMenuBar::Initial(false);
    }
    void TearDown() override {
        ErrorSink::SetHandler(nullptr);
        ConferenceBridge::Unload();
        DynamicLibrary::RemoveStandIn("KMXConf");
        Conference::Current().Reset();
    }
    // The tags of the file menu from "Disponi Icone" on (separators as 0).
    std::vector<long> TailOfFileMenu() const {
        std::vector<long> tags;
        bool started = false;
        for (const CMenuItem& item : bar_.FindMenu(MainMenuBar::FileMenu)->Items()) {
            started = started || item.Tag() == MainMenuBar::ArrangeIcons;
            if (started) tags.push_back(item.Tag());
        }
        return tags;
    }
    static std::string Text(int message) { return GetMessageText(static_cast<unsigned short>(message)); }

    CMenuBar bar_;
    std::vector<std::string> boxes_;
};

TEST(ConferenceAddressTest, DottedAddressesBecomeOneNumber) {
    const std::pair<const char*, uint32_t> cases[] = {{"10.0.0.1", 0x0A000001u}, {" 192 .168.1. 20", 0xC0A80114u},
                                                      {"", 0u},                  {"7", 7u},
                                                      {"1.2.3.4.5", 0x01020304u}, {"1.2", 0x0102u}};
    for (const auto& [text, number] : cases) EXPECT_EQ(ConferenceBridge::ParseDottedAddress(text), number) << text;
    EXPECT_EQ(ConferenceBridge::ParseDottedAddress(nullptr), 0u);
}

TEST_F(ConferenceTest, TheFileMenuOffersTheUserPreferencesGreyed) {
    StartupFileMenu::AddPreferences(bar_, false);
    EXPECT_EQ(TailOfFileMenu(), (std::vector<long>{11000, 0, 5135, 0, 9999}));
    const CMenuItem* preferences = bar_.FindItem(StartupFileMenu::UserPreferences);
    ASSERT_NE(preferences, nullptr);
    EXPECT_EQ(preferences->Title(), Text(1274));
    EXPECT_EQ(preferences->Key(), 'O');
    EXPECT_FALSE(preferences->IsEnabled());
    CMenuBar withNavigator = MainMenuBar::Initial(false);
    StartupFileMenu::AddPreferences(withNavigator, true);
    ASSERT_NE(withNavigator.FindItem(StartupFileMenu::NavigatorMenu), nullptr);
    EXPECT_EQ(withNavigator.FindItem(StartupFileMenu::NavigatorMenu)->Key(), 'z');
}

TEST_F(ConferenceTest, CallModeCallsThePeerAndAddsItsEntries) {
    Conference& conference = Conference::Current();
    conference.Start(bar_, Conference::Settings::FromSlots("1", "0", "0", "10.0.0.1"));
    EXPECT_EQ(TailOfFileMenu(), (std::vector<long>{11000, 0, 5136, 5137, 0, 5138, 0, 9999}));
    EXPECT_EQ(bar_.FindItem(Conference::CallCommand)->Title(), Text(1275) + "10.0.0.1");
    EXPECT_EQ(calls, (std::vector<std::string>{"connect 1 " + std::to_string(0x0A000001u)}));
    conference.ToggleSharing(bar_, nullptr);
    EXPECT_TRUE(conference.Sharing());
    EXPECT_EQ(bar_.FindItem(Conference::ShareCommand)->Title(), Text(1278));
    answer = 5;  // stopping the sharing fails: it goes on, said in a box
    conference.ToggleSharing(bar_, nullptr);
    EXPECT_TRUE(conference.Sharing());
    EXPECT_EQ(boxes_, (std::vector<std::string>{"Rimozione condivisione fallita."}));
    answer = 0;
    conference.ToggleSharing(bar_, nullptr);
    EXPECT_FALSE(conference.Sharing());
    EXPECT_EQ(bar_.FindItem(Conference::ShareCommand)->Title(), Text(1277));
    conference.HangUp();
    EXPECT_EQ(calls.back(), "disconnect");
}

TEST_F(ConferenceTest, AMachineNameIsCalledByNameAndAnswerModeListens) {
    Conference::Current().Start(bar_, Conference::Settings::FromSlots("1", "0", "1", "UFFICIO2"));
    EXPECT_EQ(calls, (std::vector<std::string>{"connect 2 UFFICIO2"}));
    calls.clear();
    bar_ = MainMenuBar::Initial(false);
    Conference::Current().Start(bar_, Conference::Settings::FromSlots("1", "1", "0", "UFFICIO2"));
    EXPECT_EQ(calls, (std::vector<std::string>{"listen"}));
    EXPECT_EQ(TailOfFileMenu(), (std::vector<long>{11000, 0, 5138, 0, 9999}));
}

TEST_F(ConferenceTest, NothingHappensWithoutTheSettingOrTheLibrary) {
    Conference::Current().Start(bar_, Conference::Settings::FromSlots("0", "0", "0", "10.0.0.1"));
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(ConferenceBridge::IsLoaded());
    DynamicLibrary::RemoveStandIn("KMXConf");
    Conference::Current().Start(bar_, Conference::Settings::FromSlots("1", "0", "0", "10.0.0.1"));
    EXPECT_EQ(boxes_, (std::vector<std::string>{"Impossibile caricare KMXConf"}));
    EXPECT_EQ(TailOfFileMenu(), (std::vector<long>{11000, 0, 9999}));
    // A call in call mode without a peer adds only the sharing entry.
    DynamicLibrary::RegisterStandIn("KMXConf", {{"ConferenceConnectA3", reinterpret_cast<void*>(&Connect)},
                                                {"ConferenceDisconnect3", reinterpret_cast<void*>(&Disconnect)},
                                                {"ConferenceListen3", reinterpret_cast<void*>(&Listen)},
                                                {"ConferenceShareWindow3", reinterpret_cast<void*>(&Share)}});
    Conference::Current().Start(bar_, Conference::Settings::FromSlots("1", "0", "0", "   "));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(TailOfFileMenu(), (std::vector<long>{11000, 0, 5138, 0, 9999}));
}

}  // namespace
