// The article descriptions by language on both databases: the key-2 search of one language beside
// each article's own description, the articles' own search on keys 0 and 1 to its end, the lookup
// by language and code, the range, the record text and the index; with extended descriptions a
// translation takes up to three search lines (blank ones kept), and the row keeps its own extended
// description.
#include "db/QVDbase.h"
#include "db/RecordSettings.h"
#include "framework/QVWTableSearch.h"
#include "support/RecordTest.h"
#include "warehouse/QVObjANAMAGA.h"
#include "warehouse/QVObjDESARTLI.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {
using List = std::vector<std::string>;
std::string Padded(const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); }
std::string Stored(const std::string& code) { return std::string(30 - code.size(), ' ') + code; }
template <size_t N>
void Set(char (&field)[N], const char* text) {
    std::snprintf(field, N, "%s", text);
}
}  // namespace

class ArticleDescriptionsByLanguageTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        ExtendedDescriptions = true;  // every column exists in the tables
        QVObjANAMAGA articles(Db(), Db(), 6, "N", 1, 6);
        ASSERT_TRUE(articles.CreateTable(0));
        QVObjDESARTLI translations(Db(), Db(), 6, true);
        ASSERT_TRUE(translations.CreateTable(0));
        ASSERT_TRUE(AddArticle("123", "Vite", "Acciaio", "", "Vite in acciaio inox"));
        ASSERT_TRUE(AddArticle("7", "Dado", "", "Zincato", "Dado zincato"));
        ASSERT_TRUE(AddTranslation("E", "123", "Screw", "", "", "Stainless steel screw"));
        ASSERT_TRUE(AddTranslation("E", "7", "Nut", "", "", "Zinc nut"));
        ASSERT_TRUE(AddTranslation("E", "999", "Bolt", "Long", "", "Bolt"));
        ASSERT_TRUE(AddTranslation("F", "123", "Vis", "", "Inox", "Vis inox"));
        ExtendedDescriptions = false;
    }
    bool AddArticle(const char* code, const char* description, const char* line1, const char* line2, const char* extended) {
        QVObjANAMAGA row(Db(), Db(), 6, "N", 1, 6);
        Set(row.CODICE, row.FormatCodeKey(code));
        Set(row.DESCRIZION, description);
        Set(row.DESCRART01, line1);
        Set(row.DESCRART02, line2);
        Set(row.DESARCOMPL, extended);
        Set(row.CODICEIVA, "22");
        return row.Append(false);
    }
    bool AddTranslation(const char* language, const char* code, const char* description, const char* line1,
                        const char* line2, const char* extended) {
        QVObjDESARTLI row(Db(), Db(), 6, true);
        Set(row.LINGUA, language);
        Set(row.ARTICOLO, Stored(code).c_str());
        Set(row.DESCRIZION, description);
        Set(row.DESCRART01, line1);
        Set(row.DESCRART02, line2);
        Set(row.DESARCOMPL, extended);
        return row.Append(false);
    }
    // The list lines of the selection just made, as the search list reads them: the lines of a
    // record until it answers true, a blank one kept only when the record asks for it.
    static List SearchLines(QVObject& record, int key, bool selected) {
        List lines;
        for (bool more = selected; more; more = record.Fetch()) {
            for (int calls = 0; calls < 5; ++calls) {
                char buffer[200] = {};
                BrowseLineContinues = 0;
                bool last = record.FormatBrowseLine(buffer, key);
                std::string text(buffer);
                if (last || BrowseLineContinues || text.find_first_not_of(' ') != std::string::npos)
                    lines.push_back(text + "|" + (buffer + 80));
                if (last) break;
            }
        }
        return lines;
    }
};

TEST_P(ArticleDescriptionsByLanguageTest, OneLineATranslationBesideItsArticle) {
    Db()->EnableOrderBy(true);
    QVObjDESARTLI translations(Db(), Db(), 6, true);
    EXPECT_EQ(translations.GetKeyCount(), 3);
    EXPECT_STREQ(translations.GetBrowseTitle(), "Descrizioni Articoli in Lingua");
    EXPECT_STREQ(translations.GetKeyCaption(2), "Lingua");
    EXPECT_STREQ(translations.GetKeyMask(1), "999999");
    EXPECT_EQ(std::string(translations.GetKeyMask(2)), std::string(40, 'X'));
    EXPECT_EQ(translations.GetKeyMask(3), nullptr);
    EXPECT_FALSE(translations.BrowseFrom("", 3));
    EXPECT_STREQ(translations.DisplayDescription, translations.DESCRIZION);
    std::strcpy(translations.BrowseLanguage, "E");
    EXPECT_EQ(SearchLines(translations, 2, translations.BrowseFrom("", 2)),
              (List{Padded("Bolt", 40) + "    999 |" + Stored("999").substr(24),
                    Padded("Nut", 40) + "      7 " + Padded("Dado", 40).substr(0, 31) + "|" + Stored("7").substr(24),
                    Padded("Screw", 40) + "    123 " + Padded("Vite", 40).substr(0, 31) + "|" + Stored("123").substr(24)}))
        << "a missing article shows no description; the code in its six characters";
    // Keys 0 and 1: the articles' own rows, to their end.
    ASSERT_TRUE(translations.BrowseFrom("", 1));
    EXPECT_EQ(Keys(translations, 1, true).size(), 2u);
    EXPECT_TRUE(translations.IsEOF());
    EXPECT_FALSE(translations.Fetch());
    // The lookup of language and code: numeric codes right-aligned in thirty characters.
    ASSERT_TRUE(translations.FindByCode("E123"));
    EXPECT_EQ(std::string(translations.DESCRIZION), Padded("Screw", 40));
    EXPECT_FALSE(translations.FindByCode("E12' OR '1'='1"));
    List languages;
    std::string low = "E" + std::string(Db()->LowValue(40));
    std::string high = "F" + std::string(Db()->HighValue(40));
    for (bool more = translations.BrowseRange(low.c_str(), high.c_str(), 0); more; more = translations.Fetch())
        languages.push_back(std::string(translations.LINGUA) + ":" + std::string(translations.ARTICOLO).substr(24));
    EXPECT_EQ(languages, (List{"E:   999", "E:     7", "E:   123", "F:   123"}));
    EXPECT_FALSE(translations.BrowseRange(low.c_str(), high.c_str(), 2));
    ASSERT_TRUE(translations.FindByCode("F123"));
    std::string text = RecordText(translations);
    EXPECT_EQ(text, "10023\nF\n" + Stored("123") + "\n" + Padded("Vis", 40) + "\nS\n\n\n");
    QVObjDESARTLI copy(Db(), Db(), 6, true);
    Set(copy.DESCRART02, "kept");
    ASSERT_TRUE(ReadText(copy, text));
    EXPECT_EQ(RecordText(copy), text);
    EXPECT_STREQ(copy.DESCRART02, "kept") << "the additional lines are not carried";
    copy.ClearRecord();
    EXPECT_STREQ(copy.BrowseLanguage, "");
    EXPECT_STREQ(copy.STATO, "S");
    UniqueIndexes = true;
    ASSERT_TRUE(translations.RebuildIndexes());
    EXPECT_FALSE(AddTranslation("E", "123", "Again", "", "", ""));
    Errors().clear();
}

TEST_P(ArticleDescriptionsByLanguageTest, ExtendedDescriptionsTakeUpToThreeLines) {
    ExtendedDescriptions = true;
    Db()->EnableOrderBy(true);
    QVObjDESARTLI translations(Db(), Db(), 6, true);
    EXPECT_STREQ(translations.DisplayDescription, translations.DESARCOMPL);
    std::strcpy(translations.BrowseLanguage, "F");
    List lines = SearchLines(translations, 2, translations.BrowseFrom("Vis", 2));
    std::string code = Stored("123").substr(24);
    EXPECT_EQ(lines, (List{Padded("Vis", 40) + "    123 " + Padded("Vite", 40).substr(0, 31) + "|" + code,
                           std::string(40, ' ') + "        " + Padded("Acciaio", 40).substr(0, 31) + "|" + code,
                           Padded("Inox", 40) + "        |" + code}))
        << "only the second additional line filled: three lines, the blank translated one kept";
    ASSERT_TRUE(translations.BrowseFrom("Vis", 2));
    EXPECT_EQ(std::string(translations.DESARCOMPL).substr(0, 8), "Vis inox") << "the row keeps its own extended description";
    EXPECT_EQ(std::string(translations.ArticleExtendedDescription).substr(0, 20), "Vite in acciaio inox");
    std::strcpy(translations.BrowseLanguage, "E");
    lines = SearchLines(translations, 2, translations.BrowseFrom("Zinc", 2));
    ASSERT_EQ(lines.size(), 1u) << "no additional line: one line";
}

TELVO_DB_TEST_SUITE(ArticleDescriptionsByLanguageTest);
