#include "DynamicLibrary.h"
#include "FileLookup.h"
#include "Folders.h"
#include "ProcessLauncher.h"
#include "SecureRandom.h"
#include "TempFile.h"

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

TEST(FoldersTest, UserAndDocumentFoldersFollowXdgThenHome) {
    {
        ScopedEnvironment data("XDG_DATA_HOME", "/x/data");
        ScopedEnvironment docs("XDG_DOCUMENTS_DIR", "/x/docs");
        EXPECT_EQ(Folders::UserData(), "/x/data");
        EXPECT_EQ(Folders::Documents(), "/x/docs");
    }
    ScopedEnvironment home("HOME", "/home/u");
    ScopedEnvironment data("XDG_DATA_HOME", "");
    ScopedEnvironment docs("XDG_DOCUMENTS_DIR", nullptr);
    EXPECT_EQ(Folders::UserData(), "/home/u/.local/share");
    EXPECT_EQ(Folders::Documents(), "/home/u/Documents");
}

TEST(FoldersTest, CommonDataDefaultsToTheProgramFolder) {
    EXPECT_EQ(Folders::CommonData(), Folders::Program());
    Folders::SetCommonData("/srv/telvo");
    EXPECT_EQ(Folders::CommonData(), "/srv/telvo");
    Folders::SetCommonData("");
    EXPECT_TRUE(FileLookup::IsFolder(Folders::Program()));
}

TEST(FoldersTest, EnsureCreatesNestedFolders) {
    ScratchFolder dir;
    EXPECT_TRUE(Folders::Ensure(dir.File("a/b/c")));
    EXPECT_TRUE(FileLookup::IsFolder(dir.File("a/b/c")));
    dir.Write("f", "x");
    EXPECT_FALSE(Folders::Ensure(dir.File("f")));
    EXPECT_FALSE(Folders::Ensure(dir.File("f/g")));
}

TEST(FileLookupTest, FindsFilesWhateverTheirCase) {
    ScratchFolder dir;
    dir.Write("kmxmsg.ita", "x");
    dir.Write("Void.Xls", "x");
    EXPECT_EQ(FileLookup::Find(dir.Path(), "KMXMSG.ITA"), dir.File("kmxmsg.ita"));
    EXPECT_EQ(FileLookup::Resolve(dir.File("VOID.XLS")), dir.File("Void.Xls"));
    EXPECT_EQ(FileLookup::Find(dir.Path(), "KMXMSG.ENG"), "");
    EXPECT_EQ(FileLookup::Find(dir.File("nofolder"), "X"), "");
}

TEST(TempFileTest, NamesAreUniqueKeepThePrefixAndCreateTheFolder) {
    ScratchFolder dir;
    std::string folder = dir.File("$korma.tmp");
    std::string a = TempFile::Create(folder, "$S0", ".TMP");
    std::string b = TempFile::Create(folder, "$S0", ".TMP");
    ASSERT_FALSE(a.empty());
    ASSERT_NE(a, b);
    EXPECT_EQ(a.substr(0, folder.size() + 4), folder + "/$S0");
    EXPECT_EQ(a.substr(a.size() - 4), ".TMP");
    struct stat st {};
    ASSERT_EQ(stat(a.c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 0);
    int error = 0;
    dir.Write("file", "x");
    EXPECT_EQ(TempFile::Create(dir.File("file"), "TMP", "", &error), "");
    EXPECT_NE(error, 0);
}

TEST(SecureRandomTest, DeliversDifferentBytes) {
    unsigned char a[32], b[32];
    ASSERT_TRUE(SecureRandom::Fill(a, sizeof a));
    ASSERT_TRUE(SecureRandom::Fill(b, sizeof b));
    EXPECT_NE(std::string(a, a + 32), std::string(b, b + 32));
    for (int i = 0; i < 100; ++i) EXPECT_LT(SecureRandom::Below(7), 7u);
    EXPECT_EQ(SecureRandom::Below(0), 0u);
}

namespace {
int Answer() { return 42; }
}

TEST(DynamicLibraryTest, StandInsAndMissingLibraries) {
    EXPECT_EQ(DynamicLibrary::FileName("KMXFRAME.DLL"), "libkmxframe.so");
    EXPECT_EQ(DynamicLibrary::FileName("KORPPLOG"), "libkorpplog.so");
    DynamicLibrary missing;
    EXPECT_FALSE(missing.Load("NOSUCHLIB.DLL"));
    EXPECT_EQ(missing.Entry("X"), nullptr);

    DynamicLibrary::RegisterStandIn("TESTLIB", {{"Answer", reinterpret_cast<void*>(&Answer)}});
    DynamicLibrary lib;
    ASSERT_TRUE(lib.Load("testlib.dll"));
    auto fn = reinterpret_cast<int (*)()>(lib.Entry("Answer"));
    ASSERT_NE(fn, nullptr);
    EXPECT_EQ(fn(), 42);
    EXPECT_EQ(lib.Entry("answer"), nullptr);  // entry names are exact
    DynamicLibrary::RemoveStandIn("TESTLIB");
    lib.Unload();
    EXPECT_FALSE(lib.IsLoaded());
    EXPECT_FALSE(lib.Load("TESTLIB"));
}

TEST(DynamicLibraryTest, LoadsALibraryFromTheProgramFolder) {
    DynamicLibrary lib;
    ASSERT_TRUE(lib.Load("KMXTESTLIB.DLL"));  // libkmxtestlib.so beside the tests
    auto fn = reinterpret_cast<int (*)(int)>(lib.Entry("KMXTestAnswer"));
    ASSERT_NE(fn, nullptr);
    EXPECT_EQ(fn(20), 41);
    EXPECT_EQ(lib.Entry("KMXTestMissing"), nullptr);
    lib.Unload();
    EXPECT_EQ(lib.Entry("KMXTestAnswer"), nullptr);
}

TEST(ProcessLauncherTest, RunsProgramsWithoutAShell) {
    ScratchFolder dir;
    struct Case { std::vector<std::string> argv; bool started; int exitCode; };
    const Case cases[] = {
        {{"true"}, true, 0},
        {{"false"}, true, 1},
        {{"sh", "-c", "exit 3"}, true, 3},
        {{"/nonexistent/program"}, false, -1},
        {{}, false, -1},
    };
    for (const Case& c : cases) {
        ProcessLauncher::Result r = ProcessLauncher::Run(c.argv, 5000);
        EXPECT_EQ(r.started, c.started);
        if (c.started) {
            EXPECT_TRUE(r.finished);
            EXPECT_EQ(r.exitCode, c.exitCode);
        }
    }
    // A text with shell syntax is one argument, never a command.
    std::string marker = dir.File("made");
    ProcessLauncher::Run({"echo", "x; touch " + marker}, 5000);
    EXPECT_FALSE(FileLookup::Exists(marker));
    ProcessLauncher::Run({"touch", marker}, 5000);
    EXPECT_TRUE(FileLookup::Exists(marker));
}

TEST(ProcessLauncherTest, OpensWithTheDesktopHandler) {
    ProcessLauncher::SetDesktopOpener("true");
    EXPECT_EQ(ProcessLauncher::OpenWithDesktop("https://example.com").exitCode, 0);
    ProcessLauncher::SetDesktopOpener("false");
    EXPECT_EQ(ProcessLauncher::OpenWithDesktop("x").exitCode, 1);
    ProcessLauncher::SetDesktopOpener("xdg-open");
}
