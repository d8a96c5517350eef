#include "IniFile.h"

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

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
