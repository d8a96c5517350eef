#include "CredentialFile.h"
#include "MessageCatalogue.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <cerrno>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// The names in the folder.
std::vector<std::string> Entries(const ScratchFolder& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        names.push_back(entry.path().filename().string());
    return names;
}

std::string Bytes(std::initializer_list<unsigned char> list) {
    return std::string(list.begin(), list.end());
}

// A scramble text whose characters are easy to follow: '!' to '~', then "ABCDEF".
CredentialScrambleText TestScramble() {
    std::string text;
    for (char c = '!'; c <= '~'; ++c) text.push_back(c);
    text += "ABCDEF";
    return *CredentialScrambleText::FromText(text);
}

std::string LongConnectText() {
    return "dsn=" + std::string(64, 'D') + ";uid=" + std::string(64, 'U') + ";pwd=" + std::string(64, 'P') + ";";
}

class CredentialFileTest : public ::testing::Test {
protected:
    ScratchFolder folder;
    std::string file = folder.File(CredentialFile::FileName);
    CredentialScrambleText scramble;
};

}  // namespace

// Files written with the default scramble text must stay readable by every later build.
TEST_F(CredentialFileTest, WritesKnownBytesWithTheDefaultText) {
    ASSERT_FALSE(CredentialFile::Write(file, "dsn=KORMAPLUS;uid=admin;pwd=segr\xE8to;", scramble));
    EXPECT_EQ(folder.Read(CredentialFile::FileName),
              Bytes({0x5E, 0x5C, 0x18, 0x03, 0x3C, 0x62, 0x25, 0x0A, 0x23, 0x1B, 0x01, 0x18, 0x07, 0x51, 0x46, 0x3E,
                     0x29, 0x4F, 0x08, 0x58, 0x25, 0x55, 0x50, 0x71, 0x08, 0x52, 0x2A, 0x43, 0x17, 0x2A, 0x3E, 0x57,
                     0xA3, 0x48, 0x59, 0x09}));
}

// Past the hundredth byte the scramble starts again from the text's first character: byte 100 is
// never stored in clear.
TEST_F(CredentialFileTest, ScramblesBytesPastTheHundredthCyclically) {
    std::string text = LongConnectText();
    ASSERT_EQ(text.size(), 207u);
    ASSERT_FALSE(CredentialFile::Write(file, text, TestScramble()));
    std::string bytes = folder.Read(CredentialFile::FileName);
    ASSERT_EQ(bytes.size(), 207u);
    EXPECT_EQ(bytes.substr(96, 12), Bytes({0x16, 0x11, 0x10, 0x13, 0x74, 0x77, 0x76, 0x71, 0x70, 0x73, 0x72, 0x7D}));
    EXPECT_EQ(bytes.substr(200), Bytes({0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x1C}));
    for (size_t i = 0; i < bytes.size(); ++i) EXPECT_NE(bytes[i], text[i]) << "byte " << i << " in clear";
}

TEST_F(CredentialFileTest, ReadsBackExactlyWhatItWrote) {
    const std::string texts[] = {
        "dsn=a;uid=b;",
        "dsn=   ;uid= ;pwd=\xE0\xE8\xE9\xEC\xF2\xF9\x80;",
        std::string("dsn=") + std::string(96, 'x'),  // exactly 100 bytes
        std::string("dsn=") + std::string(97, 'x'),  // 101 bytes
        LongConnectText(),
        "dsn=" + std::string(CredentialFile::ReadLimit - 4, 'z'),
        "DRIVER={PostgreSQL ANSI};SERVER=127.0.0.1;PORT=5433;DATABASE=telvo_test;UID=telvo;",
    };
    for (const std::string& text : texts) {
        ASSERT_FALSE(CredentialFile::Write(file, text, scramble)) << text;
        EXPECT_EQ(folder.Read(CredentialFile::FileName).size(), text.size());
        EXPECT_EQ(CredentialFile::Read(file, scramble), text);
    }
}

// Where the connect text has the scramble text's own character the file holds a zero byte; the
// reader counts bytes, so the text after it comes back too.
TEST_F(CredentialFileTest, ZeroByteInTheFileReadsBack) {
    const std::string& key = scramble.Text();
    std::string text = "dsn=" + key.substr(4, 2) + ";uid=u;";
    ASSERT_FALSE(CredentialFile::Write(file, text, scramble));
    std::string bytes = folder.Read(CredentialFile::FileName);
    ASSERT_EQ(bytes.size(), text.size());
    EXPECT_EQ(bytes[4], '\0');
    EXPECT_EQ(bytes[5], '\0');
    EXPECT_EQ(CredentialFile::Read(file, scramble), text);
}

TEST_F(CredentialFileTest, ReplacesALongerOlderFileWhole) {
    folder.Write(CredentialFile::FileName, std::string(300, 'o'));
    ASSERT_EQ(chmod(file.c_str(), 0644), 0);
    ASSERT_FALSE(CredentialFile::Write(file, "dsn=a;uid=b;", scramble));
    EXPECT_EQ(folder.Read(CredentialFile::FileName).size(), 12u);
    EXPECT_EQ(CredentialFile::Read(file, scramble), "dsn=a;uid=b;");
    EXPECT_EQ(Entries(folder), std::vector<std::string>{CredentialFile::FileName});
}

TEST_F(CredentialFileTest, FileIsForItsOwnerOnly) {
    mode_t old = umask(0);
    std::optional<CredentialFile::Failure> failure = CredentialFile::Write(file, "dsn=a;uid=b;", scramble);
    umask(old);
    ASSERT_FALSE(failure);
    struct stat st {};
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

TEST_F(CredentialFileTest, FailedWriteLeavesNothingBehind) {
    // The target is a folder that is not empty: the new file cannot be renamed over it.
    ASSERT_EQ(mkdir(file.c_str(), 0700), 0);
    folder.Write(std::string(CredentialFile::FileName) + "/inside", "x");
    std::optional<CredentialFile::Failure> failure = CredentialFile::Write(file, "dsn=a;uid=b;", scramble);
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->code, 0);
    EXPECT_NE(failure->description.find(file), std::string::npos) << failure->description;
    EXPECT_EQ(Entries(folder), std::vector<std::string>{CredentialFile::FileName});
}

TEST_F(CredentialFileTest, RefusesWhatTheReaderCouldNotReadBack) {
    std::optional<CredentialFile::Failure> failure =
        CredentialFile::Write(file, std::string(CredentialFile::ReadLimit + 1, 'z'), scramble);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->code, EFBIG);
    EXPECT_TRUE(Entries(folder).empty());
}

TEST_F(CredentialFileTest, ReportsAFolderThatDoesNotExist) {
    std::string missing = folder.File("missing/" + std::string(CredentialFile::FileName));
    std::optional<CredentialFile::Failure> failure = CredentialFile::Write(missing, "dsn=a;uid=b;", scramble);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->code, ENOENT);
    EXPECT_EQ(failure->description.rfind(missing + ": ", 0), 0u) << failure->description;
}

TEST_F(CredentialFileTest, WithoutAFileTheDefaultConnectTextApplies) {
    EXPECT_EQ(CredentialFile::Read(file, scramble), "DSN=KORMAPLUS");
}

TEST_F(CredentialFileTest, ReadsAtMost511Bytes) {
    std::string text = "dsn=" + std::string(596, 'q');
    folder.Write(CredentialFile::FileName, scramble.Apply(text));
    EXPECT_EQ(CredentialFile::Read(file, scramble), text.substr(0, 511));
}

// The text goes to the driver as a C string: a zero byte in the unscrambled text ends it.
TEST_F(CredentialFileTest, UnscrambledZeroEndsTheText) {
    folder.Write(CredentialFile::FileName, scramble.Apply(std::string("dsn=a;uid=b;\0pwd=x;", 19)));
    EXPECT_EQ(CredentialFile::Read(file, scramble), "dsn=a;uid=b;");
}

TEST_F(CredentialFileTest, AFileThatCannotBeReadIsReportedNotReplacedByTheDefault) {
    ASSERT_EQ(mkdir(file.c_str(), 0700), 0);
    CredentialFile::Failure failure;
    EXPECT_EQ(CredentialFile::Read(file, scramble, &failure), std::nullopt);
    EXPECT_EQ(failure.code, EISDIR);
    EXPECT_EQ(failure.description.rfind(file + ": ", 0), 0u) << failure.description;
}

TEST_F(CredentialFileTest, AFileWithoutReadPermissionIsReported) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    folder.Write(CredentialFile::FileName, "x");
    ASSERT_EQ(chmod(file.c_str(), 0200), 0);
    CredentialFile::Failure failure;
    EXPECT_EQ(CredentialFile::Read(file, scramble, &failure), std::nullopt);
    EXPECT_EQ(failure.code, EACCES);
}

TEST_F(CredentialFileTest, FailedWriteKeepsTheOlderFile) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    folder.Write(CredentialFile::FileName, "older");
    ASSERT_EQ(chmod(folder.Path().c_str(), 0500), 0);
    std::optional<CredentialFile::Failure> failure = CredentialFile::Write(file, "dsn=a;uid=b;", scramble);
    chmod(folder.Path().c_str(), 0700);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->code, EACCES);
    EXPECT_EQ(folder.Read(CredentialFile::FileName), "older");
}

// Only a regular file is read: a pipe at the name does not hold the reader up (it would wait for a
// writer for ever), and a link to a device is not read as text.
TEST_F(CredentialFileTest, ReadsRegularFilesOnly) {
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    pid_t child = fork();
    if (child == 0) {
        alarm(10);
        CredentialFile::Failure failure;
        _exit(!CredentialFile::Read(file, scramble, &failure) && failure.code == EINVAL ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;

    ASSERT_EQ(unlink(file.c_str()), 0);
    ASSERT_EQ(symlink("/dev/zero", file.c_str()), 0);
    CredentialFile::Failure failure;
    EXPECT_EQ(CredentialFile::Read(file, scramble, &failure), std::nullopt);
    EXPECT_EQ(failure.code, EINVAL);
    EXPECT_EQ(failure.description.rfind(file + ": ", 0), 0u) << failure.description;

    // A link to a regular file is read as that file.
    std::string target = folder.Write("elsewhere", scramble.Apply("dsn=a;uid=b;"));
    ASSERT_EQ(unlink(file.c_str()), 0);
    ASSERT_EQ(symlink(target.c_str(), file.c_str()), 0);
    EXPECT_EQ(CredentialFile::Read(file, scramble), "dsn=a;uid=b;");
}

// A file written under another scramble text, or damaged, unscrambles into no connect text: it is
// reported, naming the file, and no text goes to the driver.
TEST_F(CredentialFileTest, TextThatIsNoConnectTextIsReportedAsDamaged) {
    OpenMessageCatalogue();  // the catalogue built beside the tests
    ASSERT_FALSE(CredentialFile::Write(file, "dsn=KORMAPLUS;uid=admin;pwd=segreto;", TestScramble()));
    CredentialFile::Failure failure;
    EXPECT_EQ(CredentialFile::Read(file, scramble, &failure), std::nullopt);
    EXPECT_EQ(failure.code, CredentialFile::Damaged);
    EXPECT_NE(failure.description.find(file), std::string::npos) << failure.description;
    EXPECT_NE(failure.description.find("danneggiato"), std::string::npos) << failure.description;

    struct Case { std::string text; bool accepted; };
    const Case cases[] = {
        {"dsn=a;uid=b;", true},
        {"DSN=KORMAPLUS", true},
        {"Dsn=x;uid=y;pwd=s\xE8gr\x80to;", true},
        {"dsn=   ;uid= ;", true},
        {"dsn=;uid=b;", true},
        {"driver={SQLite3};Database=/tmp/a;b.db;", false},  // ';' in a value without braces
        {"driver={SQLite3};Database={/tmp/a;b.db};", true},
        {"FILEDSN=/etc/telvo.dsn;PWD=a=b", true},
        {std::string("dsn=a;uid=b;\0\x01\x02", 15), true},  // the driver sees the text up to the zero
        {"", false},
        {std::string("\0dsn=a;", 7), false},
        {"uid=b;dsn=a;", false},
        {"xdsn=a;uid=b;", false},
        {" dsn=a;", false},
        {"dsn", false},
        {"dsn=a;uid", false},
        {"dsn=a;;uid=b", false},
        {"dsn=a;=b;", false},
        {"dsn=a;  =b;", false},
        {"dsn=a\x01;uid=b;", false},
        {"dsn=a;uid=b;\x7F", false},
        {"dsn=a\n;uid=b;", false},
        {"dsn=a\t;uid=b;", false},
        {"dsn=\x81;uid=b;", false},
        {"dsn=a{b;uid=c;", false},
        {"dsn={a;uid=c;", false},
        {"dsn={a}b;uid=c;", false},
        {"d{sn=a;", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(CredentialFile::IsConnectText(c.text.substr(0, c.text.find('\0'))), c.accepted);
        folder.Write(CredentialFile::FileName, scramble.Apply(c.text));
        failure = CredentialFile::Failure{};
        std::optional<std::string> read = CredentialFile::Read(file, scramble, &failure);
        EXPECT_EQ(read.has_value(), c.accepted);
        EXPECT_EQ(failure.code, c.accepted ? 0 : CredentialFile::Damaged);
    }
}
