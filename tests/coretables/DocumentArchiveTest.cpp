// The company document archive on both databases: entries with their keyword dictionary kept in
// step (pieces, capitals, 25 characters, update, delete), privacy, the plain and the keyword
// selections and matches, a document shared between entries, and the deletions that stop at the
// first failed step.
#include "coretables/QVObjIMMAZIEN.h"
#include "db/QVDbase.h"
#include "db/RecordSettings.h"
#include "support/RecordTest.h"
#include "tables/QVObjDIZIONAR.h"
#include "tables/QVObjIMMAZIER.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {
std::string Trimmed(std::string text) { return text.erase(text.find_last_not_of(' ') + 1); }
}

class DocumentArchiveTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjIMMAZIEN entries(Db(), "1", false, false);
        ASSERT_TRUE(entries.CreateTable(0));
        QVObjIMMAZIER pages(Db());
        ASSERT_TRUE(pages.CreateTable(0));
        QVObjDIZIONAR dictionary(Db());
        ASSERT_TRUE(dictionary.CreateTable(0));
    }

    bool AddEntry(const char* code, const char* folder, const char* privacy, const char* key1, const char* key2 = "",
                  const char* document = "", const char* date = "20240101", const char* type = "FA") {
        QVObjIMMAZIEN entry(Db(), "1", false, false);
        std::snprintf(entry.CODICE, sizeof entry.CODICE, "%s", code);
        std::snprintf(entry.CARTELLA, sizeof entry.CARTELLA, "%s", folder);
        std::snprintf(entry.PRIV_IA, sizeof entry.PRIV_IA, "%s", privacy);
        std::snprintf(entry.KEY[0], sizeof entry.KEY[0], "%s", key1);
        std::snprintf(entry.KEY[1], sizeof entry.KEY[1], "%s", key2);
        std::snprintf(entry.DOCUMENTO, sizeof entry.DOCUMENTO, "%s", *document ? document : code);
        std::snprintf(entry.DATA, sizeof entry.DATA, "%s", date);
        std::snprintf(entry.TIPODOCUM, sizeof entry.TIPODOCUM, "%s", type);
        return entry.Append(false);
    }
    bool AddPage(const char* code, const char* page) {
        QVObjIMMAZIER pages(Db());
        std::snprintf(pages.CODICE, sizeof pages.CODICE, "%s", code);
        std::snprintf(pages.PAGINA, sizeof pages.PAGINA, "%s", page);
        std::snprintf(pages.DOCUMENTO, sizeof pages.DOCUMENTO, "%s", code);
        return pages.Append(false);
    }

    // The dictionary, "KEYWORD|entry" sorted.
    std::vector<std::string> Dictionary() {
        std::vector<std::string> rows;
        QVObjDIZIONAR dictionary(Db());
        if (dictionary.BrowseRange(Db()->LowValue(25), Db()->HighValue(25), 0)) {
            do rows.push_back(Trimmed(dictionary.KEYWORD) + "|" + Trimmed(dictionary.DOCUMENTO));
            while (dictionary.Fetch());
        }
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    static std::vector<std::string> Codes(QVObjIMMAZIEN& entries, bool selected) {
        std::vector<std::string> codes;
        if (!selected) return codes;
        do codes.push_back(Trimmed(entries.CODICE));
        while (entries.Fetch());
        return codes;
    }
};

using List = std::vector<std::string>;

TEST_P(DocumentArchiveTest, KeywordsFollowTheEntry) {
    ASSERT_TRUE(AddEntry("E1", "F1", "1", "Rossi; Bianchi", "fattura.per\xE7orso lungo oltre venticinque caratteri"));
    EXPECT_EQ(Dictionary(), (List{" BIANCHI|E1", "FATTURA|E1", "PER\xC7ORSO LUNGO OLTRE VENT|E1", "ROSSI|E1"}));
    QVObjIMMAZIEN entry(Db(), "1", false, false);
    ASSERT_TRUE(entry.FindByCode("E1"));
    std::string text = RecordText(entry);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 25) << "the id and the 24 columns";
    QVObjIMMAZIEN copy(Db(), "1", false, false);
    ASSERT_TRUE(ReadText(copy, text));
    EXPECT_EQ(RecordText(copy), text);
    std::snprintf(entry.KEY[1], sizeof entry.KEY[1], "fattura");
    ASSERT_TRUE(entry.Update(false));
    EXPECT_EQ(Dictionary(), (List{" BIANCHI|E1", "FATTURA|E1", "ROSSI|E1"}));
    EXPECT_TRUE(entry.AddKeywords("  ", "E1"));
    EXPECT_TRUE(entry.AddKeywords("rossi", "E1"));
    EXPECT_EQ(Dictionary().size(), 4u) << "a keyword twice gives two rows";
    ASSERT_TRUE(AddPage("E1", "0001"));
    ASSERT_TRUE(AddPage("E1", "0002"));
    ASSERT_TRUE(entry.FindByCode("E1"));
    ASSERT_TRUE(entry.Delete(false));
    EXPECT_EQ(Dictionary(), List{});
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM IMMAZIER"), "0");
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM IMMAZIEN"), "0");
    EXPECT_EQ(entry.RebuildIndexes(), true);
    EXPECT_EQ(IndexCount("IMMAZIEN"), "4");
    EXPECT_TRUE(Errors().empty());
}

TEST_P(DocumentArchiveTest, AFailedDictionaryStepStopsTheWrite) {
    ASSERT_TRUE(AddEntry("E1", "F1", "1", "Rossi"));
    ASSERT_TRUE(Db()->ExecuteDirect("DROP TABLE DIZIONAR"));
    EXPECT_FALSE(AddEntry("E2", "F1", "1", "Verdi"));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM IMMAZIEN"), "1") << "no entry without its keywords";
    QVObjIMMAZIEN entry(Db(), "1", false, false);
    ASSERT_TRUE(entry.FindByCode("E1"));
    std::snprintf(entry.DESCRIZION, sizeof entry.DESCRIZION, "cambiata");
    EXPECT_FALSE(entry.Update(false));
    EXPECT_FALSE(entry.Delete(false));
    EXPECT_FALSE(entry.DeleteByDocument("E1"));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM IMMAZIEN WHERE DESCRIZION IS NULL"), "1") << "entry untouched";
    EXPECT_FALSE(Errors().empty());
}

TEST_P(DocumentArchiveTest, SelectionsByFolderPrivacyAndCriteria) {
    ASSERT_TRUE(AddEntry("E1", "F1", "1", "a", "", "", "20240301", "FA"));
    ASSERT_TRUE(AddEntry("E2", "F1", "2", "b", "", "", "20240201", "NC"));
    ASSERT_TRUE(AddEntry("E3", "F1", "0", "c", "", "", "20240101", "FA"));
    ASSERT_TRUE(AddEntry("E4", "F2", "1", "d", "", "", "20240101", "FA"));
    Db()->EnableOrderBy(true);
    QVObjIMMAZIEN atLeast(Db(), "1", false, false);
    QVObjIMMAZIEN exact(Db(), "1", true, false);
    EXPECT_EQ(Codes(atLeast, atLeast.BrowseRange("F1", "", 0)), (List{"E2", "E1"}));
    EXPECT_EQ(Codes(exact, exact.BrowseRange("F1", "", 0)), (List{"E1"}));
    EXPECT_EQ(Codes(atLeast, atLeast.BrowseRange("E4", "", 1)), (List{"E4"}));
    EXPECT_FALSE(atLeast.BrowseRange("F1", "", 3));
    QVObjIMMAZIEN::Criteria criteria;
    criteria.dateFrom = "20240101";
    criteria.dateTo = "20240228";
    EXPECT_EQ(Codes(atLeast, atLeast.SelectFiltered(criteria)), (List{"E4", "E2"}));
    criteria.folder = "F1";
    EXPECT_EQ(Codes(atLeast, atLeast.SelectFiltered(criteria)), (List{"E2"}));
    ASSERT_TRUE(atLeast.SelectFiltered(criteria));
    EXPECT_TRUE(atLeast.MatchesCriteria(criteria));
    criteria.tab[2] = "X";
    EXPECT_FALSE(atLeast.MatchesCriteria(criteria));
    criteria.tab[2] = "";
    criteria.folder = "F1'; DROP TABLE IMMAZIEN; --";
    EXPECT_EQ(Codes(atLeast, atLeast.SelectFiltered(criteria)), List{}) << "a value, never SQL";
    EXPECT_FALSE(atLeast.MatchesCriteria(criteria));
    atLeast.SetTypeRange("FA", "FA");
    EXPECT_EQ(Codes(atLeast, atLeast.SelectFiltered({})), (List{"E4", "E1"}));
    QVObjIMMAZIEN joined(Db(), "1", false, true);
    for (int kind : {0, 1}) EXPECT_FALSE(joined.BrowseRange("F1", "", kind)) << kind;
    EXPECT_FALSE(joined.SelectFiltered({}));
    EXPECT_FALSE(atLeast.SelectByKeywords({"A"}));
    EXPECT_FALSE(atLeast.MatchesKeywords({"A"}));
    EXPECT_TRUE(Errors().empty());
}

TEST_P(DocumentArchiveTest, KeywordSelectionsAndMatches) {
    ASSERT_TRUE(AddEntry("E1", "F1", "1", "Rossi Mario,contratto", "", "", "20240301"));
    ASSERT_TRUE(AddEntry("E2", "F1", "1", "Bianchi", "contratto", "", "20240201"));
    ASSERT_TRUE(AddEntry("E3", "F1", "0", "contratto"));
    QVObjIMMAZIEN joined(Db(), "1", false, true);
    List found = Codes(joined, joined.SelectByKeywords({"Contratto", "", "BIANCHI"}));
    EXPECT_EQ(found, (List{"E2", "E2", "E1"})) << "once per matching keyword, privacy applied";
    EXPECT_EQ(Codes(joined, joined.BrowseRange("BIANCHI", "", 2)), (List{"E2"}));
    ASSERT_TRUE(joined.SelectByKeywords({"rossi mario"}));
    EXPECT_EQ(Trimmed(joined.CODICE), "E1");
    EXPECT_TRUE(joined.MatchesKeywords({"mario", "contr"}));
    EXPECT_EQ(Trimmed(joined.KEY[0]), "ROSSI MARIO,CONTRATTO");
    EXPECT_FALSE(joined.MatchesKeywords({"mario", "bianchi"}));
    EXPECT_TRUE(joined.MatchesKeywords({"", "  "}));
    EXPECT_TRUE(Errors().empty());
}

TEST_P(DocumentArchiveTest, SharedDocumentsAndTheirDeletion) {
    ASSERT_TRUE(AddEntry("E1", "F1", "1", "uno"));
    ASSERT_TRUE(AddEntry("E2", "F1", "1", "due", "", "E1"));
    ASSERT_TRUE(AddEntry("E3", "F1", "1", "tre"));
    ASSERT_TRUE(AddPage("E1", "0001"));
    ASSERT_TRUE(AddPage("E3", "0001"));
    QVObjIMMAZIEN entry(Db(), "1", false, false);
    ASSERT_TRUE(entry.FindByCode("E1"));
    EXPECT_TRUE(entry.IsDocumentShared());
    ASSERT_TRUE(entry.FindByCode("E3"));
    EXPECT_FALSE(entry.IsDocumentShared());
    QVObjIMMAZIEN joined(Db(), "1", false, true);
    ASSERT_TRUE(joined.DeleteByDocument("E1"));
    EXPECT_EQ(Dictionary(), (List{"TRE|E3"}));
    EXPECT_EQ(Trimmed(QueryText("SELECT CODICE FROM IMMAZIER")), "E3");
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM IMMAZIEN"), "1");
    ASSERT_TRUE(Db()->ExecuteDirect("DROP TABLE IMMAZIEN"));
    EXPECT_TRUE(entry.IsDocumentShared()) << "a failed count is taken as shared";
}

TEST_P(DocumentArchiveTest, EntryCodeIsUniqueUnderTheSwitch) {
    UniqueIndexes = true;
    QVObjIMMAZIEN entries(Db(), "1", false, false);
    ASSERT_TRUE(entries.RebuildIndexes());
    ASSERT_TRUE(AddEntry("E1", "F1", "1", ""));
    EXPECT_FALSE(AddEntry("E1", "F2", "1", ""));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM IMMAZIEN"), "1");
}

TELVO_DB_TEST_SUITE(DocumentArchiveTest);
