// The dispatcher's commands that reach a service: the navigator's menu view, the help start page,
// the online services through a recording stand-in of their library, and the services that are not
// on this platform.
#include "app/OnlineServices.h"
#include "app/ServiceCommands.h"
#include "platform/IniFile.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

class RecordingServices : public OnlineServices {
public:
    bool IsKORMAKbSearchEnabled() override { return search; }
    bool IsKORMAeLearningEnabled() override { return learning; }
    void KorSrvDllSetParameter(int parameter, const std::string& text) override {
        calls.push_back("set " + std::to_string(parameter) + " " + text);
    }
    void ShowKORMAKbSearchDialogEx(const std::string& installation, const std::string& customer) override {
        calls.push_back("search " + installation + " " + customer);
    }
    void GotoKORMAeLearningEx(const std::string& installation, const std::string& customer) override {
        calls.push_back("learning " + installation + " " + customer);
    }
    bool search = false;
    bool learning = false;
    std::vector<std::string> calls;
};

class ServiceCommandsTest : public ::testing::Test {
protected:
    std::string Settings() const { return folder_.Path() + "/KORMA.INI"; }
    void Set(const char* section, const char* key, const std::string& value) {
        ASSERT_TRUE(IniFile::Write(Settings(), section, key, value));
    }
    ServiceCommands Commands(ServiceCommands::Hooks hooks = {}) { return ServiceCommands(services_, Settings(), hooks); }

    ScratchFolder folder_;
    RecordingServices services_;
};

TEST_F(ServiceCommandsTest, TheLibraryLearnsTheAddressesOfTheServicesItOffers) {
    Set("WEB", "KBSEARCH", "https://kb.example/cerca");
    Set("WEB", "ELEARNING", "https://learn.example/");
    struct Case {
        bool search, learning;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {false, false, {}},
        {true, false, {"set 6501 https://kb.example/cerca", "set 0 4.53.0.0"}},
        {false, true, {"set 6502 https://learn.example/", "set 0 4.53.0.0"}},
        {true, true, {"set 6501 https://kb.example/cerca", "set 6502 https://learn.example/", "set 0 4.53.0.0"}},
    };
    for (const Case& c : cases) {
        services_.search = c.search;
        services_.learning = c.learning;
        services_.calls.clear();
        Commands().TellOnlineServices();
        EXPECT_EQ(services_.calls, c.calls) << c.search << c.learning;
    }
}

TEST_F(ServiceCommandsTest, AnOnlineServiceRunsOnlyWhenOfferedAndItsAddressIsSet) {
    Set("SERVICES", "INSTALLATION", "INST01");
    Set("SERVICES", "CUSTOMER", "CLI42");
    services_.search = services_.learning = true;
    EXPECT_FALSE(Commands().IsAvailable(6501)) << "no address";
    EXPECT_FALSE(Commands().Run(6501));
    Set("WEB", "KBSEARCH", "https://kb.example/");
    Set("WEB", "ELEARNING", "https://learn.example/");
    EXPECT_TRUE(Commands().Run(6501));
    EXPECT_TRUE(Commands().Run(6502));
    services_.learning = false;
    EXPECT_FALSE(Commands().IsAvailable(6502));
    EXPECT_FALSE(Commands().Run(6502));
    EXPECT_EQ(services_.calls, (std::vector<std::string>{"search INST01 CLI42", "learning INST01 CLI42"}));
}

TEST_F(ServiceCommandsTest, TheHelpStartPageOpensOnlyWhenInstalled) {
    std::vector<std::string> opened;
    ServiceCommands::Hooks hooks;
    hooks.openPage = [&opened](const std::string& page) {
        opened.push_back(page);
        return true;
    };
    EXPECT_FALSE(Commands(hooks).IsAvailable(1501)) << "no help folder set";
    std::string help = folder_.Path() + "/aiuto";
    Set("HELP", "FOLDER", help);
    EXPECT_FALSE(Commands(hooks).Run(1501)) << "the folder holds no start page";
    std::filesystem::create_directories(help + "/html");
    std::ofstream(help + "/html/00001000.htm") << "<html></html>";
    EXPECT_TRUE(Commands(hooks).Run(1501));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(std::filesystem::path(opened[0]), std::filesystem::path(help) / "html/00001000.htm");
}

TEST_F(ServiceCommandsTest, TheNavigatorMenuViewAndTheAbsentServices) {
    int switched = 0;
    ServiceCommands::Hooks hooks;
    hooks.navigatorMenu = [&switched] { return ++switched > 0; };
    EXPECT_TRUE(Commands(hooks).Run(1100));
    EXPECT_EQ(switched, 1);
    EXPECT_FALSE(Commands().Run(1100)) << "no navigator panel";
    // The messaging client and the CRM bridge never start here.
    services_.search = services_.learning = true;
    for (long command : {5185L, 5186L, 5187L, 5188L, 6503L, 6504L}) {
        EXPECT_TRUE(ServiceCommands::Handles(command)) << command;
        EXPECT_FALSE(Commands(hooks).IsAvailable(command)) << command;
        EXPECT_FALSE(Commands(hooks).Run(command)) << command;
    }
    EXPECT_TRUE(services_.calls.empty());
    EXPECT_FALSE(ServiceCommands::Handles(5125));
}

TEST(OnlineServicesTest, TheBuiltInServicesAnswerBothOff) {
    EXPECT_FALSE(OnlineServices::Current().IsKORMAKbSearchEnabled());
    EXPECT_FALSE(OnlineServices::Current().IsKORMAeLearningEnabled());
}

}  // namespace
