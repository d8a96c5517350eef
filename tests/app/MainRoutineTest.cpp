#include "app/MainRoutine.h"

#include "framework/LaunchOptions.h"
#include "framework/UserSettings.h"
#include "platform/Folders.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Each test in a folder of its own: the per-user data, the temporary folder and the start folder.
class MainRoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "telvo-main-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        fs::create_directories(root_ / "data");
        fs::create_directories(root_ / "tmp");
        fs::create_directories(root_ / "start");
        saved_ = fs::current_path();
        fs::current_path(root_ / "start");
        Keep("XDG_DATA_HOME", (root_ / "data").string());
        Keep("TMPDIR", (root_ / "tmp").string());
        Keep("KORMAPLUS", std::nullopt);
        FontSizeSetting = 10;
        LookupModeDefault = 0;
    }
    void TearDown() override {
        fs::current_path(saved_);
        for (auto& [name, value] : kept_) value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
        SetUserSettingsFile("");
        FontSizeSetting = 10;
        LookupModeDefault = 0;
        fs::remove_all(root_);
    }
    void Keep(const std::string& name, std::optional<std::string> value) {
        const char* old = std::getenv(name.c_str());
        kept_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
    }
    fs::path UserFolder() const { return root_ / "data" / "kormaplus"; }

    fs::path root_, saved_;
    std::vector<std::pair<std::string, std::optional<std::string>>> kept_;
};

TEST_F(MainRoutineTest, TheConfigurationCodeNamesThePerUserFiles) {
    StartupValues values;
    const char* argv[] = {"telvo32"};
    MainRoutine::Prepare(values, 1, argv);
    EXPECT_EQ(values.settingsFile, (UserFolder() / "KMXGENER.INI").string());
    EXPECT_EQ(values.printerFile, (UserFolder() / "KMXGENER.RCD").string());
    ::setenv("KORMAPLUS", "PROVA", 1);
    MainRoutine::Prepare(values, 1, argv);
    EXPECT_EQ(values.settingsFile, (UserFolder() / "PROVA.INI").string());
}

TEST_F(MainRoutineTest, OldFilesMoveOnlyWhereThePerUserOneIsMissing) {
    std::ofstream(root_ / "start" / "KMXGENER.INI") << "old settings";
    std::ofstream(root_ / "start" / "KMXGENER.RCD") << "old printer";
    fs::create_directories(UserFolder());
    std::ofstream(UserFolder() / "KMXGENER.INI") << "present";
    StartupValues values;
    const char* argv[] = {"telvo32"};
    MainRoutine::Prepare(values, 1, argv);
    // The present file is kept (the settings reader converts it to its layout in place).
    EXPECT_EQ(Read(UserFolder() / "KMXGENER.INI").substr(0, 8), std::string("present\0", 8));
    EXPECT_TRUE(fs::exists(root_ / "start" / "KMXGENER.INI"));
    EXPECT_EQ(Read(UserFolder() / "KMXGENER.RCD"), "old printer");
    EXPECT_FALSE(fs::exists(root_ / "start" / "KMXGENER.RCD"));
}

TEST_F(MainRoutineTest, UserSettingsGiveFontLookAndWindowSwitch) {
    struct Case { const char* font; short size; const char* look; bool classic; const char* window; short lookup; };
    const Case cases[] = {{"", 10, "", false, "", 0},     {"0", 8, "1", true, "S", 1},
                          {"2", 12, "0", false, "N", 0},  {"7", 10, "10", true, "SI", 1},
                          {"20", 12, "x", false, "s", 0}};
    fs::create_directories(UserFolder());
    for (const Case& c : cases) {
        StartupValues values;
        values.configurationCode = "KMXGENER";
        ASSERT_TRUE(MainRoutine::PlaceUserFiles(values));
        SetUserSettingsFile(values.settingsFile.c_str());
        char text[UserSettingSize];
        std::snprintf(text, sizeof text, "%s", c.font);
        WriteUserSetting(5, text);
        std::snprintf(text, sizeof text, "%s", c.look);
        WriteUserSetting(7, text);
        std::snprintf(text, sizeof text, "%s", c.window);
        WriteUserSetting(554, text);
        FontSizeSetting = 10;
        LookupModeDefault = 0;
        MainRoutine::ReadUserSettings(values);
        EXPECT_EQ(FontSizeSetting, c.size) << c.font;
        EXPECT_EQ(values.classicLook, c.classic) << c.look;
        EXPECT_EQ(LookupModeDefault, c.lookup) << c.window;
    }
}

TEST_F(MainRoutineTest, HandOverSwitchesReadTheirExchangeFiles) {
    struct Case { const char* argument; const char* file; const char* content; bool handOver; const char* company; const char* user; };
    const Case cases[] = {
        {"-suonailtelefono", "KMX5555.TMP", "0612345\n00002  \nMARIO   \n", true, "00002", "MARIO"},
        {"-arrivadatrasf", "KMX5556.TMP", "f.txt\n000021\nLUCA\n", true, "", "LUCA"},
        {"5590", "KMX5560.TMP", "x\n00003\n", true, "00003", ""},
        {"5558", "KMX5558.TMP", "only one line\n", false, "", ""},
        {"-SUONAILTELEFONO", "KMX5555.TMP", "0612345\n00002\nMARIO\n", false, "", ""},
        {"5561", "KMX5560.TMP", "x\n00003\nU\n", false, "", ""},
    };
    for (const Case& c : cases) {
        StartupValues values;
        std::string suffix = "ABCDEFGHIJKLMNOPQRST";
        const char* argv[] = {"telvo32", c.argument, suffix.c_str()};
        MainRoutine::ReadArguments(values, 3, argv);
        std::ofstream(fs::path(values.temporaryFolder) / c.file) << c.content;
        MainRoutine::ReadHandOver(values, 3, argv);
        EXPECT_EQ(values.handOver, c.handOver) << c.argument;
        EXPECT_EQ(values.companyCode, c.company) << c.argument;
        EXPECT_EQ(values.handOverUser, c.user) << c.argument;
        bool isSwitch = !MainRoutine::ExchangeFile(c.argument).empty();
        EXPECT_EQ(values.titleSuffix, isSwitch ? "ABCDEFGHIJKLMNOP" : "") << c.argument;
        fs::remove(fs::path(values.temporaryFolder) / c.file);
    }
}

TEST_F(MainRoutineTest, AMissingExchangeFileIsNotCreated) {
    StartupValues values;
    const char* argv[] = {"telvo32", "5600"};
    MainRoutine::ReadArguments(values, 2, argv);
    MainRoutine::ReadHandOver(values, 2, argv);
    EXPECT_FALSE(values.handOver);
    EXPECT_FALSE(fs::exists(fs::path(values.temporaryFolder) / "KMX5560.TMP"));
}

TEST_F(MainRoutineTest, TheFirstArgumentIsCutTo63Characters) {
    StartupValues values;
    std::string longer(80, 'a');
    const char* argv[] = {"telvo32", longer.c_str()};
    MainRoutine::ReadArguments(values, 2, argv);
    EXPECT_EQ(values.firstArgument, std::string(63, 'a'));
    const char* none[] = {"telvo32"};
    MainRoutine::ReadArguments(values, 1, none);
    EXPECT_EQ(values.firstArgument, "");
}

}  // namespace
