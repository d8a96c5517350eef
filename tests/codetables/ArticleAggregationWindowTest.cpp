// The article aggregations window, opened through its launcher on both databases: members added
// and removed through the list, an article in at most one aggregation, the save that replaces the
// rows of the code in one transaction (a failure half-way keeps the old rows and the list), and a
// deletion that takes only the rows of that code.
#include "CodeTableFixture.h"

#include "articles/QVObjAGGRART.h"
#include "codetables/QVWTableAGGRART.h"
#include "db/MessageCatalogue.h"
#include "framework/QVButton.h"
#include "framework/QVListBox.h"
#include "framework/QVTextField.h"
#include "kit/Bell.h"
#include "warehouse/QVObjANAMAGA.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int AggregationsCommand = 5099;
constexpr int Save = 20009;
constexpr int Delete = 20008;
constexpr int Add = 20021;
constexpr int Remove = 20022;
constexpr int Yes = 20003;
constexpr int No = 20004;
using W = QVWTableAGGRART;

class ArticleAggregationWindow : public CodeTableTest {
protected:
    void SetUp() override {
        CodeTableTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(QVObjANAMAGA(Company(), Common(), 30, "A", ' ', 0).CreateTable(0));
        for (const char* row : {"('A1', 'Vite', 'S')", "('B2', 'Bullone', 'S')", "('C3', 'Dado', 'S')",
                                "('OLD', 'Fuori produzione', 'N')", "('Z9', 'Rondella', 'S')",
                                "('                            12', 'Chiodo', 'S')"})
            Exec(std::string("INSERT INTO ANAMAGA (CODICE, DESCRIZION, STATO) VALUES ") + row);
    }
    void CreateAggregations() { ASSERT_TRUE(QVObjAGGRART(Company(), false).CreateTable(0)); }
    void Member(const char* code, const char* article) {
        Exec(std::string("INSERT INTO AGGRART (CODICE, ARTICOLO, STATO) VALUES ('") + code + "', '" + article + "', 'S')");
    }
    void Exec(const std::string& sql) {
        ASSERT_TRUE(Company()->ExecuteDirect(sql.c_str())) << sql;
        Company()->CommitTransaction();
    }
    W* OpenWindow(bool numeric, long width) {
        ApplicationState::Current().CompanyOptions().SetFlag(10604, numeric);
        ApplicationState::Current().CompanyOptions().SetNumber(10600, width);
        return Open<W>(AggregationsCommand);
    }
    // The members of a code, "article|user|date" in article order.
    std::vector<std::string> Members(const char* code) {
        std::vector<std::string> rows;
        QVObjAGGRART reader(Company(), false);
        if (!reader.BrowseRange(code, " ", 0)) return rows;
        while (!reader.IsEOF()) {
            rows.push_back(Trimmed(reader.ARTICOLO) + "|" + Trimmed(reader.UTENTE) + "|" + Trimmed(reader.ULT_AGG));
            if (!reader.Fetch()) break;
        }
        return rows;
    }
    long Count(const char* code) {
        return static_cast<long>(
            QueryNumber(Company(), std::string("SELECT COUNT(*) FROM AGGRART WHERE CODICE='") + code + "'"));
    }
    static void EnterArticle(W& window, const std::string& article) {
        window.ArticleField()->SetText(article);
        window.DoCommand(W::ArticleFieldId, 0);
    }
    static void EnterAggregation(W& window, const std::string& code) {
        window.CodeField()->SetText(code);
        window.DoCommand(W::CodeFieldId, 0);
    }
    static std::vector<std::string> Lines(W& window) {
        std::vector<std::string> lines;
        window.MemberList()->GetItems(lines);
        for (std::string& line : lines) line = Trimmed(line);
        return lines;
    }
    static std::string Text(int number) { return GetMessageText(static_cast<unsigned short>(number)); }
};

TEST_P(ArticleAggregationWindow, KeyboardCycleOfAnAggregation) {
    CreateAggregations();
    Member("OTHER", "C3");
    W* window = OpenWindow(false, 8);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ApplicationState::Current().HelpContext(), 2013);
    EXPECT_EQ(window->GetTitle(), window->BaseTitle() + Text(2368));

    // A code without rows opens a new aggregation.
    EnterAggregation(*window, "AG1");
    EXPECT_FALSE(window->IsEditing());
    EXPECT_EQ(window->GetTitle(), window->BaseTitle() + Text(2355));
    EXPECT_FALSE(window->DeleteButton()->IsEnabled());
    EXPECT_TRUE(window->SaveButton()->IsEnabled());
    EnterArticle(*window, "A1");
    EXPECT_EQ(Trimmed(window->ArticleDescription()->GetText()), "Vite");
    window->DoCommand(Add, 0);
    EnterArticle(*window, "B2");
    window->DoCommand(Add, 0);
    EXPECT_EQ(Lines(*window), (std::vector<std::string>{"A1       Vite", "B2       Bullone"}));
    EXPECT_TRUE(window->ArticleField()->GetText().find_first_not_of(' ') == std::string::npos);
    window->DoCommand(Save, 0);
    EXPECT_EQ(Members("AG1"), (std::vector<std::string>{"A1|TESTER|20260115", "B2|TESTER|20260115"}));
    EXPECT_EQ(QueryText(Company(), "SELECT ARTICOLO FROM AGGRART WHERE CODICE='AG1' AND ARTICOLO LIKE 'A1%'"),
              "A1" + std::string(28, ' '));
    EXPECT_FALSE(window->SaveButton()->IsEnabled()) << "the form is reset";

    // Found again through its code: the stored members, a removal saved.
    EnterAggregation(*window, "AG1");
    ASSERT_TRUE(window->IsEditing());
    EXPECT_EQ(window->GetTitle(), window->BaseTitle() + "AG1");
    EXPECT_TRUE(window->DeleteButton()->IsEnabled());
    ASSERT_EQ(window->MemberList()->GetCount(), 2);
    window->MemberList()->SetSelection(0);
    window->DoCommand(Remove, 0);
    window->DoCommand(Save, 0);
    EXPECT_EQ(Members("AG1"), (std::vector<std::string>{"B2|TESTER|20260115"}));

    // Leaving the code again reloads the list: what was not saved is dropped.
    EnterAggregation(*window, "AG1");
    window->MemberList()->SetSelection(0);
    window->DoCommand(Remove, 0);
    EXPECT_EQ(window->MemberList()->GetCount(), 0);
    EnterAggregation(*window, "AG1");
    EXPECT_EQ(window->MemberList()->GetCount(), 1);

    // Rimuovi without a selected line only beeps.
    window->MemberList()->ClearSelection();
    Bell::ResetCount();
    window->DoCommand(Remove, 0);
    EXPECT_EQ(Bell::Count(), 1);
    EXPECT_EQ(window->MemberList()->GetCount(), 1);

    // A no keeps the rows; a yes deletes the rows of that code only.
    ModalScript::Answer({ModalAction::Button(No)});
    window->DoCommand(Delete, 0);
    EXPECT_EQ(Count("AG1"), 1);
    ModalScript::Answer({ModalAction::Button(Yes)});
    window->DoCommand(Delete, 0);
    EXPECT_EQ(Count("AG1"), 0);
    EXPECT_EQ(Count("OTHER"), 1);
    EXPECT_FALSE(window->IsEditing());
    // A new aggregation cannot be deleted.
    EnterAggregation(*window, "AG1");
    window->DoCommand(Delete, 0);
    EXPECT_EQ(Count("OTHER"), 1);
}

TEST_P(ArticleAggregationWindow, RecordStreamAndUnsavedChanges) {
    CreateAggregations();
    Member("AG1", "A1");
    W* window = OpenWindow(false, 8);
    ASSERT_NE(window, nullptr);
    // The stream event writes the shown row only while an aggregation is open.
    FILE* stream = std::tmpfile();
    window->DoCommand(W::RecordOut, reinterpret_cast<long>(stream));
    EXPECT_EQ(std::ftell(stream), 0L);
    EnterAggregation(*window, "AG1");
    window->DoCommand(W::RecordOut, reinterpret_cast<long>(stream));
    EXPECT_GT(std::ftell(stream), 0L);
    std::fclose(stream);
    // Nuovo with unsaved changes asks; a no keeps the list and makes Nuovo the current field.
    window->MemberList()->SetSelection(0);
    window->DoCommand(Remove, 0);
    window->SetModified(1);
    ModalScript::Answer({ModalAction::Button(No)});
    window->DoCommand(20007, 0);
    EXPECT_TRUE(LastBoxShows(Text(6)));
    EXPECT_TRUE(window->IsEditing());
    EXPECT_EQ(window->GetCurrentField(), window->NewButton());
    ModalScript::Answer({ModalAction::Button(Yes)});
    window->DoCommand(20007, 0);
    EXPECT_FALSE(window->IsEditing());
    EXPECT_EQ(Count("AG1"), 1) << "nothing was written";
}

TEST_P(ArticleAggregationWindow, RefusedMembers) {
    CreateAggregations();
    Member("OTHER", "C3");
    Member("AG1", "B2");
    struct Case {
        const char* name;
        const char* article;
        bool removeStoredFirst;
        int message;
    };
    const Case cases[] = {
        {"empty article", "", false, 2360},
        {"unknown article", "NOPE", false, 2358},
        {"inactive article", "OLD", false, 2356},
        {"already in the list", "B2", false, 2361},
        {"member of another aggregation", "C3", false, 2364},
        {"member of this aggregation, removed and not saved", "B2", true, 2364},
    };
    W* window = OpenWindow(false, 8);
    ASSERT_NE(window, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnterAggregation(*window, "AG1");
        if (c.removeStoredFirst) {
            window->MemberList()->SetSelection(0);
            window->DoCommand(Remove, 0);
        }
        const int before = window->MemberList()->GetCount();
        window->ArticleField()->SetText(c.article);
        window->DoCommand(Add, 0);
        EXPECT_TRUE(LastBoxShows(Text(c.message)));
        EXPECT_EQ(window->MemberList()->GetCount(), before);
        EXPECT_EQ(window->GetCurrentField(), window->ArticleField());
    }
    EXPECT_EQ(Count("AG1"), 1);
    EXPECT_EQ(Count("OTHER"), 1);

    // Salva with a blank code writes nothing and disables Salva and Cancella.
    EnterAggregation(*window, "AG1");
    window->CodeField()->SetText("");
    window->DoCommand(Save, 0);
    EXPECT_TRUE(LastBoxShows(Text(2367)));
    EXPECT_FALSE(window->SaveButton()->IsEnabled());
    EXPECT_FALSE(window->DeleteButton()->IsEnabled());
    EXPECT_EQ(window->GetCurrentField(), window->CodeField());
    EXPECT_EQ(Count("AG1"), 1);
}

TEST_P(ArticleAggregationWindow, NumericArticleCodes) {
    CreateAggregations();
    W* window = OpenWindow(true, 6);
    ASSERT_NE(window, nullptr);
    EnterAggregation(*window, "NUM");
    EnterArticle(*window, "12");
    EXPECT_EQ(window->ArticleField()->GetText(), "    12");
    EXPECT_EQ(Trimmed(window->ArticleDescription()->GetText()), "Chiodo");
    window->DoCommand(Add, 0);
    EXPECT_EQ(Lines(*window), (std::vector<std::string>{"    12 Chiodo"}));
    // The same article typed with leading zeros is the same list line.
    window->ArticleField()->SetText("012");
    window->DoCommand(Add, 0);
    EXPECT_TRUE(LastBoxShows(Text(2361)));
    // A numeric value of 0 is an empty article.
    window->ArticleField()->SetText("0");
    window->DoCommand(Add, 0);
    EXPECT_TRUE(LastBoxShows(Text(2360)));
    window->DoCommand(Save, 0);
    EXPECT_EQ(QueryText(Company(), "SELECT ARTICOLO FROM AGGRART WHERE CODICE='NUM'"), std::string(28, ' ') + "12");
    EnterAggregation(*window, "NUM");
    EXPECT_EQ(Lines(*window), (std::vector<std::string>{"    12 Chiodo"}));
}

TEST_P(ArticleAggregationWindow, FailedSaveKeepsTheRowsAndTheList) {
    // A table that refuses articles beginning with Z: the third append fails after the deletion.
    Exec("CREATE TABLE AGGRART (CODICE CHAR(5), ARTICOLO CHAR(30) CHECK (ARTICOLO NOT LIKE 'Z%'), STATO CHAR(1), "
         "UTENTE CHAR(8), ULT_AGG CHAR(8))");
    Member("AG1", "A1");
    Member("AG1", "B2");
    W* window = OpenWindow(false, 8);
    ASSERT_NE(window, nullptr);
    EnterAggregation(*window, "AG1");
    EnterArticle(*window, "Z9");
    window->DoCommand(Add, 0);
    ASSERT_EQ(window->MemberList()->GetCount(), 3);
    window->DoCommand(Save, 0);
    EXPECT_EQ(Members("AG1"), (std::vector<std::string>{"A1||", "B2||"})) << "the old rows stay";
    EXPECT_EQ(window->MemberList()->GetCount(), 3) << "the list stays as the user left it";
    EXPECT_TRUE(window->IsEditing());
    EXPECT_EQ(Trimmed(window->CodeField()->GetText()), "AG1");
}

TEST_P(ArticleAggregationWindow, SearchLinesShowEachCodeOnce) {
    CreateAggregations();
    for (const char* article : {"A1", "B2", "C3"}) Member("G1", article);
    for (const char* article : {"OLD", "Z9", "                            12"}) Member("G2", article);
    QVObjAGGRART record(Company(), false);
    Company()->EnableOrderBy(true);
    ASSERT_TRUE(record.BrowseFrom("", 0));
    std::vector<std::string> lines;
    char buffer[160];
    while (!record.IsEOF()) {
        ASSERT_TRUE(record.FormatBrowseLine(buffer, 0));
        lines.push_back(Trimmed(buffer));
        EXPECT_EQ(Trimmed(buffer + 80), lines.size() <= 3 ? "G1" : "G2");
        if (!record.Fetch()) break;
    }
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "G1    A1");
    EXPECT_EQ(lines[1].substr(0, 8), "      B2");
    EXPECT_EQ(lines[3].substr(0, 3), "G2 ");
    EXPECT_EQ(lines[4].substr(0, 6), "      ");
    QVObjAGGRART priceLists(Company(), true);
    EXPECT_FALSE(priceLists.SelectArticleAggregations("A1"));
    EXPECT_TRUE(record.SelectArticleAggregations("C3"));
    EXPECT_EQ(Trimmed(record.CODICE), "G1");
}

}  // namespace

TELVO_DB_TEST_SUITE(ArticleAggregationWindow);
