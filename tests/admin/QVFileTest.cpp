#include "admin/QVAppendFile.h"
#include "admin/QVFile.h"
#include "db/ErrorSink.h"
#include "support/ScratchFolder.h"
#include "FileLimit.h"

#include <cerrno>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::vector<std::string> ReadAll(QVFile& file)
{
    std::vector<std::string> lines;
    char buffer[QVFile::LineSize];
    int length = 0;
    while ((length = file.ReadLine(buffer)) >= 0) {
        EXPECT_EQ(length, static_cast<int>(std::string(buffer).size()));
        lines.emplace_back(buffer);
    }
    return lines;
}

using Lines = std::vector<std::string>;

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary) << content;
}

TEST(QVFileTest, MissingFileIsCreatedEmpty)
{
    ScratchFolder folder;
    std::string path = folder.File("new.txt");
    QVFile file(path.c_str());
    ASSERT_TRUE(file.IsOpen());
    EXPECT_TRUE(std::filesystem::exists(path));
    char buffer[QVFile::LineSize];
    EXPECT_EQ(file.ReadLine(buffer), -1);
}

TEST(QVFileTest, LinesEndWithCrLfAndReadBackWithout)
{
    ScratchFolder folder;
    std::string path = folder.File("lines.txt");
    {
        QVFile file(path.c_str());
        EXPECT_EQ(file.WriteLine("abc"), 3);
        EXPECT_EQ(file.WriteLine(""), 0);
        EXPECT_EQ(file.WriteLine("caff\xE8"), 5);
    }
    EXPECT_EQ(ReadFile(path), "abc\r\n\r\ncaff\xE8\r\n");
    QVFile file(path.c_str());
    EXPECT_EQ(ReadAll(file), (Lines{"abc", "", "caff\xE8"}));
}

TEST(QVFileTest, ReadsLfOnlyAndUnterminatedLastLine)
{
    ScratchFolder folder;
    std::string path = folder.File("unix.txt");
    WriteFile(path, "one\ntwo\r\nthree");
    QVFile file(path.c_str());
    EXPECT_EQ(ReadAll(file), (Lines{"one", "two", "three"}));
}

struct LongLineCase {
    size_t length;
    const char* ending;
    Lines pieces;
};

// A line longer than the buffer comes back in pieces, and a piece that stops at the line end
// (or between its CR and LF) never makes an empty line appear that is not in the file.
TEST(QVFileTest, LongLinesComeBackInPieces)
{
    const size_t piece = QVFile::LineSize - 1;
    std::vector<LongLineCase> cases = {
        {3000, "\r\n", {std::string(piece, 'x'), std::string(3000 - piece, 'x'), "next"}},
        {piece, "\r\n", {std::string(piece, 'x'), "next"}},
        {piece, "\n", {std::string(piece, 'x'), "next"}},
        {piece - 1, "\r\n", {std::string(piece - 1, 'x'), "next"}},
        {2 * piece, "\r\n", {std::string(piece, 'x'), std::string(piece, 'x'), "next"}},
    };
    ScratchFolder folder;
    for (const LongLineCase& c : cases) {
        std::string path = folder.File("long" + std::to_string(c.length) + c.ending[0] + ".txt");
        WriteFile(path, std::string(c.length, 'x') + c.ending + "next" + c.ending);
        QVFile file(path.c_str());
        EXPECT_EQ(ReadAll(file), c.pieces) << c.length;
    }
}

// Writing into an existing file starts it again: none of the old, longer content stays behind.
TEST(QVFileTest, WritingAnExistingFileLeavesNoOldTail)
{
    ScratchFolder folder;
    std::string path = folder.File("old.txt");
    WriteFile(path, "a much longer first line\r\nsecond line\r\nthird line\r\n");
    {
        QVFile file(path.c_str());
        file.WriteLine("new");
        file.WriteLine("two");
    }
    EXPECT_EQ(ReadFile(path), "new\r\ntwo\r\n");
}

TEST(QVFileTest, WriteThenReadOnTheSameObject)
{
    ScratchFolder folder;
    std::string path = folder.File("mixed.txt");
    QVAppendFile file(path.c_str(), false);
    file.WriteLine("first");
    file.WriteLine("second");
    ASSERT_TRUE(file.Seek(0));
    char buffer[QVFile::LineSize];
    ASSERT_EQ(file.ReadLine(buffer), 5);
    EXPECT_STREQ(buffer, "first");
    ASSERT_TRUE(file.Seek(7));
    ASSERT_EQ(file.ReadLine(buffer), 6);
    EXPECT_STREQ(buffer, "second");
}

TEST(QVFileTest, FileThatCannotBeCreatedAnswersMinusOne)
{
    ScratchFolder folder;
    std::string path = folder.File("no-such-folder/file.txt");
    std::vector<std::string> shown;
    ErrorSink::Handler previous = ErrorSink::SetHandler([&](const std::string& text) { shown.push_back(text); });
    QVFile file(path.c_str());
    ErrorSink::SetHandler(previous);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.CreateError(), ENOENT);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "QVFile: Errore in creazione del file\n" + path + "\nErrore 2: No such file or directory");
    char buffer[QVFile::LineSize];
    EXPECT_EQ(file.WriteLine("x"), -1);
    EXPECT_EQ(file.ReadLine(buffer), -1);
    QVAppendFile append(path.c_str(), true);
    EXPECT_FALSE(append.InsertLine("x", 0));
    EXPECT_FALSE(append.Seek(0));
}

// A write that fails once more after its retry is reported, and the retry writes the line where
// it was to begin, not at the start of the file.
TEST(QVFileTest, FailedWriteIsReported)
{
    ScratchFolder folder;
    std::string path = folder.File("limited.txt");
    QVFile file(path.c_str());
    ASSERT_EQ(file.WriteLine("first"), 5);
    {
        FileLimit limit(16);
        EXPECT_EQ(file.WriteLine("a line that does not fit"), -1);
    }
    EXPECT_EQ(ReadFile(path).substr(0, 7), "first\r\n");
}

TEST(QVAppendFileTest, AppendModeWritesAtTheEnd)
{
    ScratchFolder folder;
    std::string path = folder.File("log.txt");
    WriteFile(path, "kept\r\n");
    {
        QVAppendFile file(path.c_str(), true);
        file.Seek(0);
        file.WriteLine("added");
    }
    EXPECT_EQ(ReadFile(path), "kept\r\nadded\r\n");
}

struct EditCase {
    const char* name;
    bool insert;
    long line;
    bool changed;
    std::string after;
};

class EditTest : public testing::TestWithParam<EditCase> {};

TEST_P(EditTest, ReplacesTheFileWhole)
{
    const EditCase& c = GetParam();
    ScratchFolder folder;
    std::string path = folder.File("edit.txt");
    const std::string before = "a\r\nb\r\nc\r\n";
    WriteFile(path, before);
    chmod(path.c_str(), 0640);
    QVAppendFile file(path.c_str(), false);
    bool result = c.insert ? file.InsertLine("new", c.line) : file.DeleteLine(c.line);
    EXPECT_EQ(result, c.changed);
    EXPECT_EQ(file.Path(), path);
    EXPECT_EQ(ReadFile(path), c.changed ? c.after : before);
    // the object goes on after the last line of the file it now holds
    file.WriteLine("more");
    if (c.changed) {
        EXPECT_EQ(ReadFile(path), c.after + "more\r\n");
    }
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u);
    // nothing is left beside the file
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditTest,
    testing::Values(EditCase{"InsertFirst", true, 0, true, "new\r\na\r\nb\r\nc\r\n"},
                    EditCase{"InsertMiddle", true, 2, true, "a\r\nb\r\nnew\r\nc\r\n"},
                    EditCase{"InsertAfterLast", true, 3, true, "a\r\nb\r\nc\r\nnew\r\n"},
                    EditCase{"InsertBeyondEnd", true, 4, false, ""},
                    EditCase{"InsertNegative", true, -1, false, ""},
                    EditCase{"DeleteFirst", false, 0, true, "b\r\nc\r\n"},
                    EditCase{"DeleteLast", false, 2, true, "a\r\nb\r\n"},
                    EditCase{"DeleteBeyondEnd", false, 3, false, ""}),
    [](const testing::TestParamInfo<EditCase>& info) { return info.param.name; });

TEST(QVAppendFileTest, EditingKeepsLongLinesWholeAndUnterminatedLastLine)
{
    ScratchFolder folder;
    std::string path = folder.File("long.txt");
    std::string longLine(5000, 'y');
    WriteFile(path, longLine + "\r\nlast");
    QVAppendFile file(path.c_str(), false);
    ASSERT_TRUE(file.InsertLine("end", 2));
    EXPECT_EQ(ReadFile(path), longLine + "\r\nlast\r\nend\r\n");
    ASSERT_TRUE(file.DeleteLine(0));
    EXPECT_EQ(ReadFile(path), "last\r\nend\r\n");
}

// When the new file cannot be written whole beside the old one, the old one stays as it was.
TEST(QVAppendFileTest, FailedEditLeavesTheOriginal)
{
    ScratchFolder folder;
    std::string path = folder.File("kept.txt");
    std::string content;
    for (int i = 0; i < 200; ++i)
        content += "line " + std::to_string(i) + "\r\n";
    WriteFile(path, content);
    QVAppendFile file(path.c_str(), false);
    {
        FileLimit limit(1024);
        EXPECT_FALSE(file.InsertLine("x", 0));
        EXPECT_FALSE(file.DeleteLine(0));
    }
    EXPECT_EQ(ReadFile(path), content);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), std::filesystem::directory_iterator()),
              1);
    EXPECT_TRUE(file.DeleteLine(0));
}

} // namespace
