// The window preferences of the user's settings: slot 590's flag and size, and the window variant of
// application row 16000 with the user's slot 556.
#include "appstate/ConfigOptions.h"
#include "appstate/StartupPreferences.h"

#include <gtest/gtest.h>

namespace {

TEST(StartupPreferencesTest, Slot590GivesTheFlagAndTheLastSizeChosen) {
    struct Case {
        const char* slot;
        bool flag;
        int width;
        int height;
    };
    const Case cases[] = {
        {"0111", false, 1000, 660}, {"1000", true, 0, 0},   {"0110", false, 776, 480}, {"1100", true, 0, 0},
        {"1", true, 0, 0},          {"", false, 0, 0},      {"0001", false, 1000, 660}, {"x1x1", false, 1000, 660},
    };
    for (const Case& c : cases) {
        StartupPreferences preferences;
        preferences.TakeWindowSetting(c.slot);
        EXPECT_EQ(preferences.preferredWindow, c.flag) << c.slot;
        EXPECT_EQ(preferences.preferredWidth, c.width) << c.slot;
        EXPECT_EQ(preferences.preferredHeight, c.height) << c.slot;
    }
}

TEST(StartupPreferencesTest, Slot556OverridesRow16000OnlyWhenTheRowExists) {
    struct Case {
        bool row;
        double number;
        const char* slot;
        int variant;
    };
    const Case cases[] = {
        {false, 0, "3", 0},  {true, 2, "", 2},    {true, 7, "", 0},   {true, -1, "", 0},
        {true, 0, "1", 0},   {true, 0, "4", 3},   {true, 1, " +3", 2}, {true, 1, "5", 1},
        {true, 1, "0", 1},   {true, 1, "-2", 1},  {true, 1, "abc", 1}, {true, 3, "2x", 1},
    };
    for (const Case& c : cases) {
        ConfigOptions options;
        if (c.row) options.SetNumber(16000, c.number);
        EXPECT_EQ(StartupPreferences::WindowVariant(options, c.slot), c.variant)
            << c.row << " " << c.number << " '" << c.slot << "'";
    }
}

}  // namespace
