#include "CatalogueCompiler.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

class CatalogueCompilerTest : public ::testing::Test {
protected:
    ScratchFolder folder;
    std::string output = folder.File("KMXMSG.ITA");
    std::string errors;

    int Compile(const std::vector<std::string>& sources) {
        std::vector<std::string> arguments{"telvo-msgc", output};
        arguments.insert(arguments.end(), sources.begin(), sources.end());
        std::ostringstream out;
        int status = CatalogueCompiler::Run(arguments, out);
        errors = out.str();
        return status;
    }

    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

}  // namespace

// A control character in a text would end or break it when it is shown (the catalogue's reader
// stops at a zero byte): the source is refused with its file and line, and nothing is written.
TEST_F(CatalogueCompilerTest, RefusesControlCharactersInATextWithFileAndLine) {
    struct Case { const char* name; std::string line; };
    const Case cases[] = {
        {"a.msg", std::string("101\tprima\0dopo", 14)},
        {"a.msg", "101\tsuono\x07"},
        {"a.msg", "101\tdue\tcolonne"},
        {"a.msg", "101\triga\rsovrascritta"},
        {"a.msg", "101\t\x1B[31mrosso"},
        {"a.msg", "101\tcancella\x7F"},
        {"a.msg", "101\triga\xC2\x85successiva"},  // U+0085 in UTF-8
        {"a.msg", "101\tcontrollo\xC2\x9F"},
        {"a.fmt", std::string("100\t%s\0", 7)},
        {"a.fmt", "100\t%s\x01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.line));
        std::string source = folder.Write(c.name, "100\tTesto %s\n" + c.line + "\n");
        std::string messages = std::string(c.name) == "a.fmt" ? folder.Write("b.msg", "100\tTesto %s\n") : source;
        std::vector<std::string> sources{source};
        if (messages != source) sources.push_back(messages);
        EXPECT_EQ(Compile(sources), 1);
        EXPECT_NE(errors.find(source + ":2: control character"), std::string::npos) << errors;
        EXPECT_FALSE(std::filesystem::exists(output));
        std::filesystem::remove(source);
        std::filesystem::remove(folder.File("b.msg"));
    }
}

TEST_F(CatalogueCompilerTest, EscapesLineEndsAndCommentsStayAllowed) {
    std::string source = folder.Write("a.msg", "# note\x01 of the maker\r\n100\tuno\\ndue\\tcolonna\r\n\n101\t\xC2\xA0" "euro \xE2\x82\xAC\n");
    EXPECT_EQ(Compile({source}), 0) << errors;
    EXPECT_TRUE(errors.empty()) << errors;
    EXPECT_GT(std::filesystem::file_size(output), 0u);
}

// A folder named as a source was compiled as an empty source; a pipe would hold the build up.
TEST_F(CatalogueCompilerTest, RefusesAFolderOrAPipeAsASource) {
    std::string good = folder.Write("good.msg", "100\tTesto\n");
    std::string directory = folder.File("folder.msg");
    ASSERT_EQ(mkdir(directory.c_str(), 0700), 0);
    std::string pipe = folder.File("pipe.msg");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    struct Case { std::string source; const char* said; };
    for (const Case& c : {Case{directory, ": is a folder, not a source"}, Case{pipe, ": is not a regular file"},
                          Case{folder.File("missing.msg"), ": cannot be read"}}) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(Compile({good, c.source}), 1);
        EXPECT_NE(errors.find(c.source + c.said), std::string::npos) << errors;
        EXPECT_FALSE(std::filesystem::exists(output));
    }
}

// The output is made under a name of its own: a link planted at the name the compiler once used
// for its temporary file is not followed, and the catalogue replaces an older one whole.
TEST_F(CatalogueCompilerTest, CreatesItsOutputExclusively) {
    std::string victim = folder.Write("victim", "precious");
    ASSERT_EQ(symlink(victim.c_str(), (output + ".new").c_str()), 0);
    folder.Write("KMXMSG.ITA", std::string(100000, 'x'));
    std::string source = folder.Write("a.msg", "100\tTesto\n");
    mode_t old = umask(022);
    int status = Compile({source});
    umask(old);
    ASSERT_EQ(status, 0) << errors;
    EXPECT_EQ(folder.Read("victim"), "precious");
    struct stat st {};
    ASSERT_EQ(lstat(output.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    EXPECT_EQ(folder.Read("KMXMSG.ITA").substr(4 * 101), "Testo");  // the index of 0 to 100, then the text
    EXPECT_EQ(Entries(), (std::vector<std::string>{"KMXMSG.ITA", "KMXMSG.ITA.new", "a.msg", "victim"}));
}
