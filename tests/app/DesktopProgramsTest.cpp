// The outside programs of the utilities menu: their settings with this desktop's defaults, greyed
// when not on the search path, started without a shell; the home page only when its address is set.
#include "app/DesktopPrograms.h"
#include "platform/IniFile.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

namespace {

TEST(DesktopProgramsTest, ProgramsFollowTheirSettingsAndThePath) {
    ScratchFolder folder;
    std::string settings = folder.File("qvkorma.ini");
    EXPECT_EQ(DesktopPrograms::ProgramFor(5054, false, settings), "lowriter");
    EXPECT_EQ(DesktopPrograms::ProgramFor(5055, true, settings), "localc");
    EXPECT_EQ(DesktopPrograms::ProgramFor(5056, false, settings), "gnome-sound-recorder");
    EXPECT_EQ(DesktopPrograms::ProgramFor(5057, false, settings), "kolourpaint");
    EXPECT_EQ(DesktopPrograms::ProgramFor(5058, false, settings), "gnome-text-editor");
    EXPECT_EQ(DesktopPrograms::ProgramFor(5126, false, settings), "xdg-email");

    // A program of the setting that writes a mark, and one that is nowhere.
    std::string mark = folder.File("started");
    std::string script = folder.File("editor.sh");
    std::ofstream(script) << "#!/bin/sh\ntouch '" << mark << "'\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    ASSERT_TRUE(IniFile::Write(settings, "PROGRAMS", "write", script));
    ASSERT_TRUE(IniFile::Write(settings, "PROGRAMS", "pbrush", "no-such-program-of-this-desktop"));
    ASSERT_TRUE(IniFile::Write(settings, "PROGRAMS", "winword", "sh -c 'touch /tmp/x'"));
    EXPECT_TRUE(DesktopPrograms::IsAvailable(5058, false, settings));
    EXPECT_FALSE(DesktopPrograms::IsAvailable(5057, false, settings));
    EXPECT_FALSE(DesktopPrograms::IsAvailable(5054, false, settings)) << "a command line is no program name";
    EXPECT_FALSE(DesktopPrograms::Start(5057, false, settings));
    ASSERT_TRUE(DesktopPrograms::Start(5058, false, settings));
    for (int k = 0; k < 100 && !std::filesystem::exists(mark); ++k)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(std::filesystem::exists(mark));

    EXPECT_FALSE(DesktopPrograms::IsAvailable(5125, false, settings)) << "no address set";
    ASSERT_TRUE(IniFile::Write(settings, "WEB", "HOMEPAGE", "https://example.org/"));
    EXPECT_TRUE(DesktopPrograms::IsAvailable(5125, false, settings));
    EXPECT_TRUE(DesktopPrograms::Handles(5125));
    EXPECT_FALSE(DesktopPrograms::Handles(5022));
}

}  // namespace
