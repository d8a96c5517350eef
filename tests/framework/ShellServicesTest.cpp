#include "ShellServices.h"

#include "CDesktop.h"
#include "CWindow.h"
#include "Cursor.h"
#include "ErrorSink.h"
#include "FileLookup.h"
#include "IniFile.h"
#include "MessageCatalogue.h"
#include "ProcessLauncher.h"
#include "QVLinkKey.h"
#include "Rc4.h"
#include "ServiceMessages.h"
#include "support/GuiTestApplication.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<std::string> boxes;
void Box(const std::string& caption, const std::string& text) { boxes.push_back(caption + "|" + text); }

class ShellServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        OpenMessageCatalogue();  // the catalogue built beside the tests
        ErrorSink::SetHandler(&Box);
        boxes.clear();
    }
    void TearDown() override {
        ErrorSink::SetHandler(nullptr);
        ProcessLauncher::SetDesktopOpener("xdg-open");
        QVLinkKey::SetCipherKey("");
        CloseMessageCatalogue();
    }
};

}  // namespace

TEST_F(ShellServicesTest, Rc4MatchesTheStandardStream) {
    unsigned char text[] = "Plaintext";
    Rc4Apply(text, 9, reinterpret_cast<const unsigned char*>("Key"), 3);
    const unsigned char expected[] = {0xBB, 0xF3, 0x16, 0xE8, 0xD9, 0x40, 0xAF, 0x0A, 0xD3};
    EXPECT_EQ(std::memcmp(text, expected, 9), 0);
    Rc4Apply(text, 9, reinterpret_cast<const unsigned char*>("Key"), 3);
    EXPECT_STREQ(reinterpret_cast<char*>(text), "Plaintext");
}

TEST_F(ShellServicesTest, LinkKeysAreFreshAndCarryTheInstallation) {
    QVLinkKey key("AB12", "7Z", true);
    ASSERT_TRUE(key.Build());
    std::string first = key.Key();
    ASSERT_TRUE(key.Build());
    EXPECT_NE(key.Key(), first);  // keys built at once differ: the bytes come from the system's generator
    ASSERT_EQ(first.size(), 64u);
    EXPECT_EQ(first.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    std::string code4, code2;
    int major = 0, minor = 0, edition = 0;
    ASSERT_TRUE(QVLinkKey::Read(first, code4, code2, major, minor, edition));
    EXPECT_EQ(code4, "AB12");
    EXPECT_EQ(code2, "7Z");
    EXPECT_EQ(major, 4);
    EXPECT_EQ(minor, 53);
    std::string damaged = first;
    // One bit of byte 5 flipped: the check sum weighs it by 6, so the sum always changes.
    const char* hex = "0123456789ABCDEF";
    damaged[11] = hex[(std::strchr(hex, damaged[11]) - hex) ^ 1];
    EXPECT_FALSE(QVLinkKey::Read(damaged, code4, code2, major, minor, edition));
}

TEST_F(ShellServicesTest, CipherKeyComesFromTheSettings) {
    ScratchFolder dir;
    EXPECT_EQ(QVLinkKey::CipherKey(), QVLinkKey::DefaultCipherKey());
    EXPECT_EQ(std::strlen(QVLinkKey::DefaultCipherKey()), 15u);
    std::string file = dir.Write("KORMA.INI", "[WEBLINK]\nCIPHERKEY=AltraChiave\n");
    QVLinkKey key("AB12", "7Z", false);
    ASSERT_TRUE(key.Build());
    std::string withDefault = key.Key();
    QVLinkKey::LoadCipherKey(file);
    EXPECT_EQ(QVLinkKey::CipherKey(), "AltraChiave");
    std::string code4, code2;
    int major, minor, edition;
    EXPECT_FALSE(QVLinkKey::Read(withDefault, code4, code2, major, minor, edition));
    QVLinkKey::LoadCipherKey(dir.File("NONE.INI"));
    EXPECT_EQ(QVLinkKey::CipherKey(), QVLinkKey::DefaultCipherKey());
    EXPECT_TRUE(QVLinkKey::Read(withDefault, code4, code2, major, minor, edition));
}

TEST_F(ShellServicesTest, KeyedLinksAppendTheKey) {
    const std::string key(64, 'K');
    struct Case { std::string url; std::string link; };
    const Case cases[] = {
        {"https://x.it/a", "https://x.it/a?k=" + key},
        {"https://x.it/a?b=1", "https://x.it/a?b=1&k=" + key},
        {std::string(500, 'u'), std::string(443, 'u') + "?k=" + key},
    };
    for (const Case& c : cases) {
        char out[520];
        BuildKeyedLink(c.url.c_str(), key.c_str(), out, sizeof out);
        EXPECT_EQ(std::string(out), c.link);
    }
    ProcessLauncher::SetDesktopOpener("true");
    EXPECT_GT(OpenLinkWithKey("https://x.it/a"), 32);
}

TEST_F(ShellServicesTest, ShellFailuresAreExplained) {
    ProcessLauncher::SetDesktopOpener("true");
    EXPECT_GT(ShellOpen("/tmp"), 32);
    EXPECT_TRUE(boxes.empty());
    ProcessLauncher::SetDesktopOpener("false");  // the handler's answer 1
    EXPECT_LE(ShellOpen("x.pdf"), 32);
    ProcessLauncher::SetDesktopOpener("/no/such/opener");
    EXPECT_LE(ShellExecuteVerb("edit", "x.doc"), 32);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "Error|ShellExecute failed! The filename association is incomplete or invalid.");
    EXPECT_EQ(boxes[1], "Error|ShellExecute failed! There is no application associated with the given filename extension.");
}

TEST_F(ShellServicesTest, ProgramsStartWithoutAShell) {
    ScratchFolder dir;
    std::string marker = dir.File("a b");
    EXPECT_GT(RunProgram(("touch \"" + marker + "\"").c_str()), 31);
    for (int i = 0; i < 200 && !FileLookup::Exists(marker); ++i) SleepMilliseconds(10);
    EXPECT_TRUE(FileLookup::Exists(marker));
    EXPECT_EQ(RunProgram("/no/such/program"), 2);
    EXPECT_EQ(RunProgram(""), 0);
}

TEST_F(ShellServicesTest, ProfileStringsAndFolders) {
    ScratchFolder dir;
    std::string file = dir.File("A.INI");
    EXPECT_TRUE(WriteProfileString("GLOBAL", "AUTOCLOSE", "2", file.c_str()));
    char buffer[4];
    EXPECT_EQ(ReadProfileString("global", "autoclose", "0", buffer, sizeof buffer, file.c_str()), 1u);
    EXPECT_STREQ(buffer, "2");
    EXPECT_EQ(ReadProfileString("GLOBAL", "MISSING", "lungo", buffer, sizeof buffer, file.c_str()), 3u);
    EXPECT_STREQ(buffer, "lun");
    char folder[512];
    ASSERT_GT(GetTempFolder(folder, sizeof folder), 0u);
    EXPECT_EQ(folder[std::strlen(folder) - 1], '/');
    char tiny[2] = {'x', '\0'};
    EXPECT_EQ(GetCurrentFolder(tiny, sizeof tiny), 0u);
    EXPECT_STREQ(tiny, "x");
    char decimal[32], thousands[32];
    EXPECT_TRUE(GetLocaleSeparators(decimal, thousands));
    EXPECT_GT(SetFileHandleCount(256), 0);
}

TEST_F(ShellServicesTest, SystemErrorBoxes) {
    errno = ENOENT;
    ShowSystemError("Titolo", nullptr, nullptr);
    errno = ENOENT;
    ShowSystemError("Titolo", "Messaggio", nullptr);
    errno = ENOENT;
    ShowSystemError("Titolo", "Messaggio", std::string(2000, 'd').c_str());
    ASSERT_EQ(boxes.size(), 3u);
    std::string reason = ServiceMessages::SystemErrorText(ENOENT);
    EXPECT_EQ(boxes[0], "Titolo|Errore 2: " + reason);
    EXPECT_EQ(boxes[1], "Titolo|Messaggio\nErrore 2: " + reason);
    EXPECT_EQ(boxes[2], "Titolo|Messaggio\n" + std::string(1024, 'd') + "\nErrore 2: " + reason);
}

namespace {
// A window that answers a message with both its parameters.
class AnsweringWindow : public CWindow {
public:
    AnsweringWindow() : CWindow(nullptr, CRect(10, 10, 210, 110), "Prova", CWindow::CloseBox) {}
    long DoMessage(int message, long first, long second) override { return message * 100 + first * 10 + second; }
};

class WaitCursors : public ::testing::Test {
protected:
    void TearDown() override {
        DestroyWaitCursors();
        Cursor::ClearBusy();
    }
};
}  // namespace

// The print run's metronome: every line count where it changes, then a value out of range that
// changes nothing, then the end of the run.
TEST_F(WaitCursors, SwingWhileLoadedAndStopWhenDestroyed) {
    SetWaitCursor(1);
    EXPECT_EQ(Cursor::Get(nullptr), Cursor::Arrow) << "nothing before the cursors are loaded";
    LoadWaitCursors();
    const std::pair<int, int> swing[] = {
        {1, Cursor::Metronome1}, {0, Cursor::Metronome0}, {2, Cursor::Metronome2},
        {3, Cursor::Metronome2}, {-1, Cursor::Metronome2}, {0, Cursor::Metronome0}};
    for (const auto& [which, shown] : swing) {
        SetWaitCursor(which);
        EXPECT_EQ(Cursor::Get(nullptr), shown) << "SetWaitCursor(" << which << ")";
    }
    DestroyWaitCursors();
    EXPECT_EQ(Cursor::Get(nullptr), Cursor::Arrow);
    SetWaitCursor(2);
    EXPECT_EQ(Cursor::Get(nullptr), Cursor::Arrow) << "nothing after they are destroyed";
}

TEST(WindowServices, AMessageIsAnsweredByTheWindow) {
    auto* window = new AnsweringWindow;
    EXPECT_EQ(SendWindowMessage(window, 7, 3, 2), 732);
    EXPECT_EQ(SendWindowMessage(nullptr, 7, 3, 2), 0);
    EXPECT_EQ(BringWindowToFront(window), 1);
    EXPECT_EQ(CDesktop::FrontWindow(), window);
    EXPECT_EQ(BringWindowToFront(nullptr), 0);
    window->Close();
}

// Without a default printer the size is plainly unknown; with one it is a whole sheet.
TEST(PrinterServices, PhysicalPageSizeIsKnownOrPlainlyUnknown) {
    int width = -1, height = -1;
    if (GetPhysicalPageSize(width, height)) {
        EXPECT_GT(width, 0);
        EXPECT_GT(height, 0);
    } else {
        EXPECT_EQ(width, 0);
        EXPECT_EQ(height, 0);
    }
}
