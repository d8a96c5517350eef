#include "MessageCatalogue.h"
#include "MessageCatalogueWriter.h"

#include "ErrorSink.h"
#include "Folders.h"
#include "SecureRandom.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <vector>

namespace {

std::vector<std::string> reported;

// Runs each test in a scratch folder of its own, with no catalogue open and no hook.
class MessageCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        char cwd[PATH_MAX];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        previous_ = cwd;
        ASSERT_EQ(chdir(dir_.Path().c_str()), 0);
        reported.clear();
        previousSink_ = ErrorSink::SetHandler([](const std::string& text) { reported.push_back(text); });
        SetMessageTextHook(nullptr);
        Folders::SetCommonData(dir_.File("common"));
    }
    void TearDown() override {
        CloseMessageCatalogue();
        SetMessageTextHook(nullptr);
        ErrorSink::SetHandler(previousSink_);
        Folders::SetCommonData("");
        EXPECT_EQ(chdir(previous_.c_str()), 0);
    }
    // Compiles UTF-8 source lines into a catalogue file of the folder.
    std::string Compile(const std::string& name, const std::string& source, const std::string& folder = ".") {
        MessageCatalogueWriter writer;
        writer.AddSource("test.msg", source);
        std::string image = writer.Build();
        EXPECT_TRUE(writer.Errors().empty());
        Folders::Ensure(dir_.File(folder));
        return dir_.Write(folder + "/" + name, image);
    }

    ScratchFolder dir_;
    std::string previous_;
    ErrorSink::Handler previousSink_;
};

}  // namespace

TEST_F(MessageCatalogueTest, ReadsTextsByNumberAndLoadsTheKeyCaptions) {
    Compile("KMXMSG.ITA", "1\tCodice\n2\tDescrizione articolo lunga\n7\tPerch\xC3\xA9 \xE2\x82\xAC\n9\t\n");
    ScopedEnvironment lang("KMXLANG", nullptr);
    OpenMessageCatalogue();
    ASSERT_TRUE(IsMessageCatalogueOpen());
    EXPECT_TRUE(reported.empty());
    EXPECT_STREQ(CodeKeyCaption, "Codice");
    EXPECT_STREQ(DescriptionKeyCaption, "Descrizione art");  // at most 15 characters
    EXPECT_STREQ(GetMessageText(7), "Perch\xE9 \x80");      // Windows-1252 in the file
    EXPECT_STREQ(GetMessageText(3), "");                     // a number without a text
    EXPECT_STREQ(GetMessageText(9), "");
    EXPECT_STREQ(GetMessageText(60000), "");                 // beyond the index
}

TEST_F(MessageCatalogueTest, LanguageComesFromKmxlang) {
    Compile("KMXMSG.ITA", "5\tItaliano\n");
    Compile("kmxmsg.eng", "5\tEnglish\n");  // found whatever the case of its name
    {
        ScopedEnvironment lang("KMXLANG", "ENG");
        OpenMessageCatalogue();
        EXPECT_STREQ(GetMessageText(5), "English");
    }
    ScopedEnvironment lang("KMXLANG", nullptr);
    OpenMessageCatalogue();
    EXPECT_STREQ(GetMessageText(5), "Italiano");
}

TEST_F(MessageCatalogueTest, FallsBackToTheCommonDataFolder) {
    Compile("KMXMSG.ITA", "5\tComune\n", "common/VantexKORMA");
    ScopedEnvironment lang("KMXLANG", nullptr);
    OpenMessageCatalogue();
    EXPECT_TRUE(reported.empty());
    EXPECT_STREQ(GetMessageText(5), "Comune");
}

TEST_F(MessageCatalogueTest, MissingCatalogueIsReportedOnceAndReadsEmpty) {
    ScopedEnvironment lang("KMXLANG", "XYZ");
    OpenMessageCatalogue();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], "Impossibile aprire il file KMXMSG.XYZ");
    EXPECT_STREQ(GetMessageText(1), "");
    EXPECT_STREQ(CodeKeyCaption, "");
    CloseMessageCatalogue();
    EXPECT_STREQ(GetMessageText(65535), "");  // never opened at all
    EXPECT_EQ(reported.size(), 1u);
}

TEST_F(MessageCatalogueTest, RingWrapsAtTheSixthLongText) {
    std::string source;
    for (int n = 10; n < 20; ++n) source += std::to_string(n) + "\t" + std::string(200, static_cast<char>('A' + n - 10)) + "\n";
    source += "30\t\n31\tx\n";
    Compile("KMXMSG.ITA", source);
    ScopedEnvironment lang("KMXLANG", nullptr);
    OpenMessageCatalogue();
    // Opening read messages 1 and 2 (empty): the ring's first two bytes are used.
    const char* texts[6];
    for (int i = 0; i < 6; ++i) texts[i] = GetMessageText(static_cast<unsigned short>(10 + i));
    for (int i = 1; i < 5; ++i) EXPECT_EQ(texts[i], texts[i - 1] + 201);
    EXPECT_EQ(texts[5], texts[0] - 2);  // the sixth starts again at the ring's first byte
    EXPECT_EQ(std::string(texts[5]), std::string(200, 'F'));
    EXPECT_EQ(std::string(texts[0]), std::string(198, 'F'));  // and overwrites the first
    EXPECT_EQ(std::string(texts[4]), std::string(200, 'E'));
    // An empty text takes one byte of the ring.
    const char* empty = GetMessageText(30);
    const char* next = GetMessageText(31);
    EXPECT_EQ(next, empty + 1);
}

TEST_F(MessageCatalogueTest, HookSeesTheNumberAndMayReplaceTheText) {
    Compile("KMXMSG.ITA", "5\tFornitore\n");
    ScopedEnvironment lang("KMXLANG", nullptr);
    OpenMessageCatalogue();
    static std::string seen;
    static bool replace = true;
    SetMessageTextHook([](char* text) {
        seen = text;
        if (!replace) return true;
        std::strcpy(text, "Cliente");
        return false;
    });
    EXPECT_STREQ(GetMessageText(5), "Cliente");
    EXPECT_EQ(seen, "5");
    EXPECT_STREQ(GetMessageText(40000), "Cliente");
    EXPECT_EQ(seen, "-25536");  // the number is offered as a signed 16-bit number
    replace = false;
    EXPECT_STREQ(GetMessageText(5), "Fornitore");
}

TEST_F(MessageCatalogueTest, EntriesAndTextsOutsideTheFileReadEmpty) {
    // Entry 0 points at offset 12 length 3 (inside), entry 1 past the end, entry 2 runs past the end.
    std::string image = {12, 0, 0, 3, 100, 0, 0, 2, 14, 0, 0, 9, 'a', 'b', 'c'};
    dir_.Write("KMXMSG.ITA", image);
    ScopedEnvironment lang("KMXLANG", nullptr);
    OpenMessageCatalogue();
    EXPECT_STREQ(GetMessageText(0), "abc");
    EXPECT_STREQ(GetMessageText(1), "");
    EXPECT_STREQ(GetMessageText(2), "");
    EXPECT_STREQ(GetMessageText(3), "");  // entry 3 would lie past the end
    // A file shorter than one entry.
    dir_.Write("KMXMSG.ITA", "ab");
    OpenMessageCatalogue();
    EXPECT_STREQ(GetMessageText(0), "");
}

TEST_F(MessageCatalogueTest, RandomFilesNeverCrashALookup) {
    ScopedEnvironment lang("KMXLANG", nullptr);
    for (int round = 0; round < 200; ++round) {
        unsigned size = SecureRandom::Below(600);
        std::string image(size, '\0');
        SecureRandom::Fill(image.data(), image.size());
        dir_.Write("KMXMSG.ITA", image);
        OpenMessageCatalogue();
        for (unsigned n = 0; n < 160; ++n) {
            const char* text = GetMessageText(static_cast<unsigned short>(n * 409));
            ASSERT_NE(text, nullptr);
            ASSERT_LE(std::strlen(text), 255u);
        }
    }
}

TEST(MessageCatalogueWriterTest, RefusesBadSources) {
    struct Case { const char* source; const char* error; };
    const Case cases[] = {
        {"12 testo\n", "number<TAB>text"},
        {"x1\ttesto\n", "number<TAB>text"},
        {"70000\ttesto\n", "above 65535"},
        {"5\tuno\n5\tdue\n", "already given at a.msg:1"},
        {"5\t\xCE\xA9mega\n", "outside Windows-1252"},
        {"5\t\xC3\n", "outside Windows-1252"},
        {"5\ta\\qb\n", "unknown escape"},
    };
    for (const Case& c : cases) {
        MessageCatalogueWriter writer;
        writer.AddSource("a.msg", c.source);
        writer.Build();
        ASSERT_EQ(writer.Errors().size(), 1u) << c.source;
        EXPECT_NE(writer.Errors()[0].find(c.error), std::string::npos) << writer.Errors()[0];
        EXPECT_EQ(writer.Errors()[0].substr(0, 6), "a.msg:");
    }
    MessageCatalogueWriter longText;
    longText.AddSource("a.msg", "1\t" + std::string(255, 'x') + "\n2\t" + std::string(256, 'x') + "\n");
    longText.AddSource("a.msg", "3\t" + std::string(127, '\xC3') + "\n");  // malformed: refused above
    ASSERT_GE(longText.Errors().size(), 1u);
    EXPECT_NE(longText.Errors()[0].find("256 bytes"), std::string::npos);
    // "à" is two bytes of UTF-8 but one byte in the catalogue: 255 of them fit.
    MessageCatalogueWriter accents;
    std::string a255;
    for (int i = 0; i < 255; ++i) a255 += "\xC3\xA0";
    accents.AddSource("a.msg", "1\t" + a255 + "\n");
    EXPECT_TRUE(accents.Errors().empty());
}

TEST(MessageCatalogueWriterTest, DuplicateAcrossFilesAndFormatChecks) {
    MessageCatalogueWriter writer;
    writer.AddSource("a.msg", "# comment\n\n10\tFile %s riga %d\n11\tTotale %s\n12\tNessuno\n");
    writer.AddSource("b.msg", "10\taltro\n");
    writer.AddFormats("a.fmt", "10\t%s%d\n11\t%d\n13\t%s\n");
    writer.Build();
    ASSERT_EQ(writer.Errors().size(), 3u);
    EXPECT_NE(writer.Errors()[0].find("b.msg:1: message 10 already given at a.msg:3"), std::string::npos);
    EXPECT_NE(writer.Errors()[1].find("message 11 has conversions \"%s\""), std::string::npos) << writer.Errors()[1];
    EXPECT_NE(writer.Errors()[2].find("message 13 has no text"), std::string::npos) << writer.Errors()[2];
}

TEST(MessageCatalogueWriterTest, WritesTheIndexAndTexts) {
    MessageCatalogueWriter writer;
    writer.AddSource("a.msg", "2\tb\\nc\n0\tA\n");
    std::string image = writer.Build();
    ASSERT_TRUE(writer.Errors().empty());
    std::string expected = {12, 0, 0, 1, 0, 0, 0, 0, 13, 0, 0, 3, 'A', 'b', '\n', 'c'};
    EXPECT_EQ(image, expected);
}
