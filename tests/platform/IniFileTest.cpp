#include "IniFile.h"

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

std::vector<std::string> Entries(const ScratchFolder& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Runs fn in a child process that is ended after ten seconds; its exit status (a signal number
// plus 128 when it was killed).
template <typename Fn>
int InChild(Fn fn) {
    pid_t child = fork();
    if (child == 0) {
        alarm(10);
        _exit(fn());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

TEST(IniFileTest, ReadsWithoutRegardToCaseAndGivesTheDefault) {
    ScratchFolder dir;
    std::string file = dir.Write("A.CFG",
                                 "; comment\r\n[Global]\r\nIniFileVersion = 1 \r\n\r\n[APPEARANCE]\r\n"
                                 "isbold=yes\r\nQuoted=\"a b\"\r\n[PDF]\r\nVIEWERTYPE=2\r\n");
    struct Case { const char* section; const char* key; const char* expected; };
    const Case cases[] = {
        {"GLOBAL", "INIFILEVERSION", "1"},
        {"appearance", "ISBOLD", "yes"},
        {"APPEARANCE", "QUOTED", "a b"},
        {"PDF", "viewertype", "2"},
        {"PDF", "ISBOLD", "def"},      // key of another section
        {"MISSING", "X", "def"},
    };
    for (const Case& c : cases) EXPECT_EQ(IniFile::Read(file, c.section, c.key, "def"), c.expected) << c.key;
    EXPECT_EQ(IniFile::Read(dir.File("NONE.CFG"), "GLOBAL", "X", "0"), "0");
}

TEST(IniFileTest, WriteCreatesFileAndSectionAndKeepsOtherLines) {
    ScratchFolder dir;
    std::string file = dir.File("NEW.CFG");
    ASSERT_TRUE(IniFile::Write(file, "GLOBAL", "INIFILEVERSION", "1"));
    ASSERT_TRUE(IniFile::Write(file, "PDF", "VIEWERTYPE", "0"));
    ASSERT_TRUE(IniFile::Write(file, "global", "OTHER", "x"));
    ASSERT_TRUE(IniFile::Write(file, "Global", "IniFileVersion", "2"));
    EXPECT_EQ(dir.Read("NEW.CFG"), "[GLOBAL]\nIniFileVersion=2\nOTHER=x\n[PDF]\nVIEWERTYPE=0\n");

    std::string kept = dir.Write("OLD.CFG", "; note\n[A]\nK=1\n\n[B]\nZ=2\n");
    ASSERT_TRUE(IniFile::Write(kept, "A", "J", "\xE8"));
    EXPECT_EQ(dir.Read("OLD.CFG"), "; note\n[A]\nK=1\nJ=\xE8\n\n[B]\nZ=2\n");
    EXPECT_EQ(IniFile::Read(kept, "A", "J"), "\xE8");
}

TEST(IniFileTest, FailedWriteLeavesNothingBehind) {
    EXPECT_FALSE(IniFile::Write("/nonexistent-folder/X.CFG", "A", "B", "C"));
}

TEST(IniFileTest, RewrittenFileKeepsItsPermissions) {
    ScratchFolder dir;
    for (mode_t mode : {0600u, 0640u}) {
        std::string file = dir.Write("PRIVATE.INI", "[WEBLINK]\nCIPHERKEY=abc\n");
        ASSERT_EQ(chmod(file.c_str(), mode), 0);
        ASSERT_TRUE(IniFile::Write(file, "WEBLINK", "OTHER", "1"));
        struct stat st {};
        ASSERT_EQ(stat(file.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, mode);
        EXPECT_EQ(IniFile::Read(file, "WEBLINK", "CIPHERKEY"), "abc");
    }
}

// A text that would make lines of its own (a key of another section, a section header) is not
// written, and nothing of the file changes.
TEST(IniFileTest, RefusesTextThatWouldAddLinesOfItsOwn) {
    ScratchFolder dir;
    const std::string before = "[CREDENTIAL]\nSCRAMBLE=original\n[OTHER]\nK=1\n";
    struct Case { std::string section, key, value; };
    const Case cases[] = {
        {"CREDENTIAL", "NOTE", "x\nSCRAMBLE=injected"},
        {"CREDENTIAL", "NOTE", "x\r\n[OTHER]\nK=2"},
        {"CREDENTIAL", "NOTE", "x\rSCRAMBLE=injected"},
        {"CREDENTIAL", "NOTE", std::string("x\0SCRAMBLE=injected", 19)},
        {"CREDENTIAL", "SCRAMBLE=injected;NOTE", "x"},
        {"CREDENTIAL", "NOTE\nSCRAMBLE", "injected"},
        {"CREDENTIAL", std::string("NO\0TE", 5), "x"},
        {"CREDENTIAL", "[OTHER]", "x"},
        {"CREDENTIAL", "; NOTE", "x"},
        {"CREDENTIAL", "#NOTE", "x"},
        {"CREDENTIAL", "", "x"},
        {"CREDENTIAL", "   ", "x"},
        {"CREDENTIAL]\nSCRAMBLE=injected\n[X", "NOTE", "x"},
        {"OTHER]x", "NOTE", "x"},
        {"CREDENTIAL\n", "NOTE", "x"},
        {std::string("CREDENTIAL\0", 11), "NOTE", "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.section + "|" + c.key + "|" + c.value));
        std::string file = dir.Write("KMXPWD.INI", before);
        IniFile::Failure failure;
        EXPECT_FALSE(IniFile::Write(file, c.section, c.key, c.value, &failure));
        EXPECT_EQ(failure.code, EINVAL);
        EXPECT_EQ(failure.description.rfind(file + ": ", 0), 0u) << failure.description;
        EXPECT_EQ(dir.Read("KMXPWD.INI"), before);
        EXPECT_EQ(IniFile::Read(file, "CREDENTIAL", "SCRAMBLE"), "original");
        EXPECT_EQ(Entries(dir), std::vector<std::string>{"KMXPWD.INI"});
    }
    // The same characters elsewhere are text like any other.
    std::string file = dir.Write("KMXPWD.INI", before);
    ASSERT_TRUE(IniFile::Write(file, "CREDENTIAL", "NOTE", "a=b;c]d[e#"));
    ASSERT_TRUE(IniFile::Write(file, "ALFA[1", "K[2]", "v"));
    EXPECT_EQ(IniFile::Read(file, "CREDENTIAL", "NOTE"), "a=b;c]d[e#");
    EXPECT_EQ(IniFile::Read(file, "ALFA[1", "K[2]"), "v");
}

// The new copy never goes through a name that someone else could have prepared: a link planted
// at "<file>.new" is neither followed nor made the settings file, and a link to nothing at the
// settings file's own name creates no file at its target.
TEST(IniFileTest, PlantedLinksAreNotFollowed) {
    ScratchFolder dir;
    std::string victim = dir.Write("victim", "precious\n");
    std::string file = dir.Write("TELVO.INI", "[A]\nK=1\n");
    ASSERT_EQ(symlink(victim.c_str(), (file + ".new").c_str()), 0);
    ASSERT_TRUE(IniFile::Write(file, "A", "J", "2"));
    EXPECT_EQ(dir.Read("victim"), "precious\n");
    struct stat st {};
    ASSERT_EQ(lstat(file.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(dir.Read("TELVO.INI"), "[A]\nK=1\nJ=2\n");

    std::string dangling = dir.File("DANGLING.INI");
    ASSERT_EQ(symlink(dir.File("created-through-the-link").c_str(), dangling.c_str()), 0);
    IniFile::Failure failure;
    EXPECT_FALSE(IniFile::Write(dangling, "A", "K", "1", &failure));
    EXPECT_EQ(failure.code, ENOENT);
    EXPECT_FALSE(std::filesystem::exists(dir.File("created-through-the-link")));
}

// A pipe or a folder at the settings file's name is no settings file: reading gives the default
// and writing fails at once, without waiting for a writer on the pipe.
TEST(IniFileTest, NamesThatAreNoRegularFileAreRefused) {
    ScratchFolder dir;
    std::string pipe = dir.File("PIPE.INI");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::string folder = dir.File("FOLDER.INI");
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    struct Case { std::string file; int code; };
    for (const Case& c : {Case{pipe, EINVAL}, Case{folder, EISDIR}}) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(InChild([&] { return IniFile::Read(c.file, "A", "K", "def") == "def" ? 0 : 1; }), 0);
        EXPECT_EQ(InChild([&] {
                      IniFile::Failure failure;
                      return !IniFile::Write(c.file, "A", "K", "1", &failure) && failure.code == c.code ? 0 : 1;
                  }),
                  0);
    }
    EXPECT_EQ(Entries(dir), (std::vector<std::string>{"FOLDER.INI", "PIPE.INI"}));
}

// A private file is never readable by others, not even as the new copy being written: every file
// that appears in the folder during the write is watched and must already have the old mode.
TEST(IniFileTest, NewCopyHasThePrivateModeFromItsCreation) {
    ScratchFolder dir;
    std::string big = "[WEBLINK]\nCIPHERKEY=abc\n";
    for (int i = 0; i < 200000; ++i) big += "K" + std::to_string(i) + "=" + std::string(60, 'v') + "\n";
    std::string file = dir.Write("PRIVATE.INI", big);
    ASSERT_EQ(chmod(file.c_str(), 0600), 0);
    int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, dir.Path().c_str(), IN_CREATE), 0);
    mode_t oldMask = umask(022);
    pid_t writer = fork();
    if (writer == 0) _exit(IniFile::Write(file, "WEBLINK", "OTHER", "1") ? 0 : 1);
    umask(oldMask);
    std::vector<mode_t> seen;
    int status = 0;
    while (waitpid(writer, &status, WNOHANG) == 0) {
        alignas(inotify_event) char buffer[4096];
        ssize_t n = read(watch, buffer, sizeof buffer);
        for (ssize_t at = 0; at < n;) {
            const inotify_event* event = reinterpret_cast<const inotify_event*>(buffer + at);
            struct stat st {};
            if (event->len > 0 && stat(dir.File(event->name).c_str(), &st) == 0) seen.push_back(st.st_mode & 0777);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    close(watch);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (mode_t mode : seen) EXPECT_EQ(mode, 0600u);
    struct stat st {};
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(IniFile::Read(file, "WEBLINK", "OTHER"), "1");
}

// Several processes writing keys of their own into one file at the same time: every write that
// answered true is in the file at the end.
TEST(IniFileTest, WritersOfOneFileTakeTurnsAndLoseNoKey) {
    ScratchFolder dir;
    std::string file = dir.Write("SHARED.INI", "[COMMON]\nKEEP=yes\n");
    const int processes = 6, keys = 25;
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    std::vector<pid_t> children;
    for (int p = 0; p < processes; ++p) {
        pid_t child = fork();
        if (child == 0) {
            close(start[1]);
            char go;
            if (read(start[0], &go, 1) != 0) _exit(100);  // all start when the pipe closes
            int failed = 0;
            for (int k = 0; k < keys; ++k) {
                std::string section = k % 2 == 0 ? "COMMON" : "P" + std::to_string(p);
                failed += !IniFile::Write(file, section, "K" + std::to_string(p) + "_" + std::to_string(k),
                                          std::to_string(p * 1000 + k));
            }
            _exit(failed);
        }
        children.push_back(child);
    }
    close(start[0]);
    close(start[1]);
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "failed writes: " << WEXITSTATUS(status);
    }
    int lost = 0;
    for (int p = 0; p < processes; ++p)
        for (int k = 0; k < keys; ++k) {
            std::string section = k % 2 == 0 ? "COMMON" : "P" + std::to_string(p);
            lost += IniFile::Read(file, section, "K" + std::to_string(p) + "_" + std::to_string(k)) !=
                    std::to_string(p * 1000 + k);
        }
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(IniFile::Read(file, "COMMON", "KEEP"), "yes");
    EXPECT_EQ(Entries(dir), std::vector<std::string>{"SHARED.INI"});
}

// A file that cannot be read is not replaced by one holding the new key alone.
TEST(IniFileTest, AFileThatCannotBeReadIsReportedAndKept) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    ScratchFolder dir;
    std::string file = dir.Write("LOCKED.INI", "[A]\nK=1\n");
    ASSERT_EQ(chmod(file.c_str(), 0200), 0);
    IniFile::Failure failure;
    EXPECT_FALSE(IniFile::Write(file, "A", "J", "2", &failure));
    EXPECT_EQ(failure.code, EACCES);
    chmod(file.c_str(), 0600);
    EXPECT_EQ(dir.Read("LOCKED.INI"), "[A]\nK=1\n");
}
