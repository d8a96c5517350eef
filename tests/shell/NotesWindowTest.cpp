// The standard notes window on both databases: the reference number's rule, a save that numbers the
// lines from 0 in list order under the chosen language, a save that fails half-way and leaves the
// stored note as it was, the refusals of a delete while documents or articles use the note, and the
// question before changing the lines of a note that documents use.
#include "ShellWindowFixture.h"

#include "db/MessageCatalogue.h"
#include "framework/QVButton.h"
#include "framework/QVColumnList.h"
#include "framework/QVDateField.h"
#include "framework/QVListButton.h"
#include "framework/QVTextField.h"
#include "shell/QVWNotes.h"
#include "tables/QVObjLINGUE.h"
#include "tables/QVObjNOTE.h"
#include "tables/QVObjTABNOTE.h"

#include <string>
#include <vector>

namespace {

TEST(NotesReferenceNumber, TakesTheInvoiceDecimalForm)
{
    struct Case {
        const char* typed;
        bool valid;
        const char* result;
    };
    const std::vector<Case> cases{
        {"12", true, "12.00"},     {"12.5", true, "12.50"},    {"12.", true, "12.00"},
        {"12.345", true, "12.345"}, {"-5", true, "-5.00"},      {" 1 2 ", true, "12.00"},
        {"12.12345678", true, "12.12345678"},                  {"99999999999", true, "99999999999.00"},
        {"   ", true, "   "},       {"0", false, ""},           {"0.00", false, ""},
        {"abc", false, ""},         {"12a", false, ""},         {"1.2.3", false, ""},
        {"5-", false, ""},          {"1.123456789", false, ""}, {"100000000000", false, ""},
        {"-100000000000", false, ""},
    };
    for (const Case& c : cases) {
        std::string result;
        EXPECT_EQ(QVWNotes::NormalizeReferenceNumber(c.typed, result), c.valid) << c.typed;
        if (c.valid) {
            EXPECT_EQ(result, c.result) << c.typed;
        }
    }
}

class NotesWindowTest : public ShellWindowTest {
protected:
    void SetUp() override
    {
        ShellWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        ApplicationState::Current().SetYear(2026);
        QVObjTABNOTE notes(Db());
        ASSERT_TRUE(notes.CreateTable(0));
        QVObjNOTE documentNotes(Db(), "2026");
        ASSERT_TRUE(documentNotes.CreateTable(0));
        QVObjLINGUE languages(Db());
        ASSERT_TRUE(languages.CreateTable(0));
        ASSERT_TRUE(Db()->ExecuteDirect("CREATE TABLE ANAMAGA (CODICE CHAR(20), NOTASTD CHAR(5))"));
        ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO LINGUE (CODICE, DESCRIZION, STATO, UTENTE, ULT_AGG) "
                                        "VALUES ('E', 'Inglese', 'S', 'X', '20260101')"));
        ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO LINGUE (CODICE, DESCRIZION, STATO, UTENTE, ULT_AGG) "
                                        "VALUES ('T', 'Tedesco', 'S', 'X', '20260101')"));
    }
    void Store(const char* code, const char* language, const std::vector<std::string>& lines)
    {
        for (size_t i = 0; i < lines.size(); ++i) {
            char sql[400];
            std::snprintf(sql, sizeof sql,
                          "INSERT INTO TABNOTE (CODICE, NOTA, PROGRESSIV, LINGUA, STATO, UTENTE, ULT_AGG, TDATO, "
                          "RNUMERO, RDATA) VALUES ('%5.5s', '%s', '%5d', '%s', 'S', 'X', '20260101', ' ', ' ', ' ')",
                          code, lines[i].c_str(), static_cast<int>(i + 3), language);
            ASSERT_TRUE(Db()->ExecuteDirect(sql)) << sql;
        }
    }
    void Enter(QVWNotes& window, const std::string& code)
    {
        window.CodeField()->SetText(code);
        window.DoCommand(QVWNotes::CodeId, 0);
    }
    void Type(QVWNotes& window, const std::string& text, const std::string& number = "", const std::string& date = "")
    {
        window.NoteField()->SetText(text);
        window.DataTypeField()->SetText(number.empty() ? "" : "ORDINE");
        window.ReferenceNumberField()->SetText(number);
        window.ReferenceDateField()->SetDate(date.empty() ? "        " : date);
        window.DoCommand(QVWNotes::AddId, 0);
    }
    static std::string Trim(std::string text)
    {
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }
    static bool Showed(unsigned short message) { return ShowedText(GetMessageText(message)); }
    static bool ShowedText(const std::string& text)
    {
        for (const auto& shown : ModalScript::Shown())
            if (shown.Shows(text))
                return true;
        return false;
    }
};

TEST_P(NotesWindowTest, SaveNumbersTheLinesInListOrderUnderTheLanguage)
{
    Store("NT1", "E", {"old english"});
    auto* window = new QVWNotes(40);
    ASSERT_EQ(window->LanguageList()->Count(), 3);
    Enter(*window, "NT1");
    EXPECT_FALSE(window->IsLoaded()) << "the first entry is the blank language";
    EXPECT_TRUE(window->SaveButton()->IsEnabled());
    Type(*window, "prima riga", "12.5", "20261231");
    Type(*window, "seconda riga");
    ASSERT_EQ(window->Rows()->GetCount(), 2);
    const std::string first = window->Rows()->GetItemText(0);
    EXPECT_EQ(first.size(), static_cast<size_t>(QVWNotes::RowWidth));
    EXPECT_EQ(first.substr(41, 10), "ORDINE    ");
    EXPECT_EQ(first.substr(52, 21), "12.50                ");
    EXPECT_EQ(first.substr(74, 10), "31/12/2026");
    EXPECT_EQ(first.substr(85, 5), "NT1  ");
    EXPECT_EQ(window->Rows()->GetItemText(1).substr(74, 10), "  /  /    ");

    // a click on the first row and a new text put the new row in its place
    window->Rows()->SetSelection(0);
    window->DoCommand(QVWNotes::ListId, 0);
    Type(*window, "riga nuova", "7", "20261130");
    ASSERT_EQ(window->Rows()->GetCount(), 2);
    EXPECT_EQ(Trim(window->Rows()->GetItemText(0).substr(0, 40)), "riga nuova");
    EXPECT_EQ(Trim(window->Rows()->GetItemText(1).substr(0, 40)), "seconda riga");

    window->DoCommand(20009, 0);
    EXPECT_FALSE(window->IsLoaded());
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM TABNOTE WHERE CODICE='  NT1'"), 3);
    EXPECT_EQ(QueryText("SELECT NOTA FROM TABNOTE WHERE CODICE='  NT1' AND PROGRESSIV='    0'").substr(0, 10), "riga nuova");
    EXPECT_EQ(QueryText("SELECT NOTA FROM TABNOTE WHERE CODICE='  NT1' AND PROGRESSIV='    1'").substr(0, 12), "seconda riga");
    EXPECT_EQ(QueryText("SELECT NOTA FROM TABNOTE WHERE CODICE='  NT1' AND LINGUA='E'").substr(0, 11), "old english");
    EXPECT_EQ(Trim(QueryText("SELECT RNUMERO FROM TABNOTE WHERE CODICE='  NT1' AND PROGRESSIV='    0'")), "7.00");
    EXPECT_EQ(QueryText("SELECT RDATA FROM TABNOTE WHERE CODICE='  NT1' AND PROGRESSIV='    0'"), "20261130");
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM TABNOTE WHERE CODICE='  NT1' AND PROGRESSIV='    1' AND "
                          "(RNUMERO IS NULL OR RNUMERO=' ')"), 1);
    EXPECT_EQ(QueryText("SELECT UTENTE FROM TABNOTE WHERE CODICE='  NT1' AND PROGRESSIV='    0'").substr(0, 5), "ROSSI");

    // the lines come back; the double click edits one in place; the English note is its own
    Enter(*window, "NT1");
    ASSERT_TRUE(window->IsLoaded());
    EXPECT_EQ(window->GetTitle(), std::string(GetMessageText(13850)) + "NT1");
    EXPECT_TRUE(window->DeleteButton()->IsEnabled());
    ASSERT_EQ(window->Rows()->GetCount(), 2);
    window->Rows()->SetSelection(0);
    window->DoCommand(QVWNotes::ListDoubleClickId, 0);
    EXPECT_EQ(window->ReferenceNumberField()->GetText(), "7.00");
    EXPECT_EQ(window->ReferenceDateField()->GetDate(), "20261130");
    window->NoteField()->SetText("riga cambiata");
    window->DoCommand(QVWNotes::AddId, 0);
    EXPECT_EQ(Trim(window->Rows()->GetItemText(0).substr(0, 52)), "riga cambiata                            ORDINE");
    window->LanguageList()->SetSelected(1);
    window->DoCommand(QVWNotes::LanguageId, 0);
    ASSERT_EQ(window->Rows()->GetCount(), 1);
    EXPECT_EQ(Trim(window->Rows()->GetItemText(0).substr(0, 40)), "old english");
}

TEST_P(NotesWindowTest, ACodeWithoutLinesKeepsTheRowsForTheNewCode)
{
    Store("NT1", " ", {"uno", "due"});
    auto* window = new QVWNotes(40);
    Enter(*window, "NT1");
    Enter(*window, "NT2");
    EXPECT_FALSE(window->IsLoaded());
    EXPECT_EQ(window->GetTitle(), std::string(GetMessageText(13850)) + GetMessageText(13853));
    window->DoCommand(20009, 0);
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM TABNOTE WHERE CODICE='  NT2'"), 2);
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM TABNOTE WHERE CODICE='  NT1'"), 2);
}

TEST_P(NotesWindowTest, AFailedLineLeavesTheStoredNoteAsItWas)
{
    Store("NT1", " ", {"alfa", "beta"});
    ASSERT_TRUE(Db()->ExecuteDirect("CREATE UNIQUE INDEX TNTEXT ON TABNOTE (CODICE, NOTA)"));
    auto* window = new QVWNotes(40);
    Enter(*window, "NT1");
    ASSERT_TRUE(window->IsLoaded());
    window->Rows()->Clear();
    Type(*window, "doppia");
    Type(*window, "doppia");
    window->DoCommand(20009, 0);
    EXPECT_TRUE(Showed(QVWNotes::SaveFailed));
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM TABNOTE WHERE CODICE='  NT1'"), 2);
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM TABNOTE WHERE CODICE='  NT1' AND NOTA LIKE 'alfa%'"), 1);
    EXPECT_EQ(window->Rows()->GetCount(), 2) << "the typed lines stay on screen";
}

TEST_P(NotesWindowTest, NotesInUseAreNotDeleted)
{
    Store("NT1", " ", {"uno"});
    Store("NT1", "E", {"one"});
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO NOTE (TIPORECORD, ESERCIZIO, NUMEMOVIME, RIGAMOVIME, PROGRESSIV, CODICE, "
                                    "NOTA, UTENTE, ULT_AGG) VALUES ('DC', '2026', '0000001', '00001', '00001', '  NT1', "
                                    "'uno', 'X', '20260101')"));
    auto* window = new QVWNotes(40);
    Enter(*window, "NT1");
    ASSERT_TRUE(window->IsLoaded());
    window->DoCommand(20008, 0);
    EXPECT_TRUE(Showed(13859));
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM TABNOTE WHERE CODICE='  NT1'"), 2);

    ASSERT_TRUE(Db()->ExecuteDirect("DELETE FROM NOTE"));
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO ANAMAGA (CODICE, NOTASTD) VALUES ('ART1', '  NT1')"));
    window->DoCommand(20008, 0);
    EXPECT_TRUE(Showed(13861));
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM TABNOTE WHERE CODICE='  NT1'"), 2);

    ASSERT_TRUE(Db()->ExecuteDirect("DELETE FROM ANAMAGA"));
    window->DoCommand(20008, 0);
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM TABNOTE WHERE CODICE='  NT1'"), 2) << "no answer is a no";
    ModalScript::Answer({ModalAction::Button(20003)});
    window->DoCommand(20008, 0);
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM TABNOTE WHERE CODICE='  NT1'"), 1) << "only the blank language goes";
    EXPECT_FALSE(window->IsLoaded());
}

TEST_P(NotesWindowTest, ChangingANoteThatDocumentsUseIsAsked)
{
    Store("NT1", " ", {"uno", "due"});
    auto* window = new QVWNotes(40);
    Enter(*window, "NT1");
    Type(*window, "tre");
    window->DoCommand(20009, 0);
    EXPECT_FALSE(Showed(13856)) << "no document uses the note";
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM TABNOTE WHERE CODICE='  NT1'"), 3);

    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO NOTE (TIPORECORD, ESERCIZIO, NUMEMOVIME, RIGAMOVIME, PROGRESSIV, CODICE, "
                                    "NOTA, UTENTE, ULT_AGG) VALUES ('DC', '2026', '0000001', '00001', '00001', '  NT1', "
                                    "'uno', 'X', '20260101')"));
    Enter(*window, "NT1");
    window->DoCommand(20009, 0);
    EXPECT_FALSE(Showed(13856)) << "the same lines";
    Enter(*window, "NT1");
    Type(*window, "quattro");
    window->DoCommand(20009, 0);
    EXPECT_TRUE(Showed(13856));
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM TABNOTE WHERE CODICE='  NT1'"), 3) << "no answer saves nothing";
    ModalScript::Answer({ModalAction::Button(20003)});
    window->DoCommand(20009, 0);
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM TABNOTE WHERE CODICE='  NT1'"), 4);
}

TEST_P(NotesWindowTest, ABlankCodeOrNoLineIsRefused)
{
    auto* window = new QVWNotes(40);
    Type(*window, "senza codice");
    EXPECT_TRUE(Showed(13854));
    EXPECT_EQ(window->Rows()->GetCount(), 0);
    Enter(*window, "NT9");
    window->DoCommand(20009, 0);
    EXPECT_TRUE(Showed(13855));
    window->ReferenceNumberField()->SetText("1.2.3");
    window->DoCommand(QVWNotes::ReferenceNumberId, 0);
    EXPECT_TRUE(ShowedText(" Il codice inserito non"));
    EXPECT_EQ(window->ReferenceNumberField()->GetText(), "1.2.3") << "a refused number stays for correction";
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM TABNOTE"), 0);
}

TELVO_DB_TEST_SUITE(NotesWindowTest);

} // namespace
