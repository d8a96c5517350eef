// The note lines of movement rows on both databases: table and indexes, the selections of one
// movement row, the record text, pending and confirmed notes through the deletions and the
// confirmations, the three-step renumbering, the NNOTE table where NOTE is reserved, and a
// confirmation that fails part-way without losing a note.
#include "db/QVDbase.h"
#include "support/RecordTest.h"
#include "tables/QVObjNOTE.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

class MovementNotesTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjNOTE notes(Db(), "2024");
        ASSERT_TRUE(notes.CreateTable(0));
    }

    bool Add(const char* kind, const char* number, const char* row, const char* progressive, const char* text,
             const char* code = "") {
        QVObjNOTE note(Db(), "2024");
        std::snprintf(note.TIPORECORD, sizeof note.TIPORECORD, "%s", kind);
        std::snprintf(note.ESERCIZIO, sizeof note.ESERCIZIO, "2024");
        std::snprintf(note.NUMEMOVIME, sizeof note.NUMEMOVIME, "%s", number);
        std::snprintf(note.RIGAMOVIME, sizeof note.RIGAMOVIME, "%s", row);
        std::snprintf(note.PROGRESSIV, sizeof note.PROGRESSIV, "%s", progressive);
        std::snprintf(note.NOTA, sizeof note.NOTA, "%s", text);
        std::snprintf(note.CODICE, sizeof note.CODICE, "%s", code);
        std::snprintf(note.UTENTE, sizeof note.UTENTE, "ANNA");
        return note.Append(false);
    }

    // "kind number/row note" of every note, in number, row and text order.
    std::vector<std::string> Notes(QVDbase* db = nullptr) {
        std::vector<std::string> notes;
        std::string count = QueryText(db ? db : Db(), "SELECT COUNT(*) FROM NOTE");
        for (int i = 0; i < std::stoi(count); ++i)
            notes.push_back(QueryText(db ? db : Db(),
                                      "SELECT TIPORECORD || ' ' || NUMEMOVIME || '/' || RIGAMOVIME || ' ' || RTRIM(NOTA) FROM NOTE "
                                      "ORDER BY NUMEMOVIME, RIGAMOVIME, NOTA LIMIT 1 OFFSET " +
                                          std::to_string(i)));
        return notes;
    }

    static std::vector<std::string> Texts(QVObjNOTE& notes, bool selected) {
        std::vector<std::string> texts;
        if (!selected) return texts;
        do {
            std::string text = notes.NOTA;
            texts.push_back(std::string(notes.RIGAMOVIME) + ":" + text.erase(text.find_last_not_of(' ') + 1));
        } while (notes.Fetch());
        return texts;
    }
};

using Lines = std::vector<std::string>;

namespace {
std::string Padded(const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); }
}

TEST_P(MovementNotesTest, TableSelectionsAndRecordText) {
    QVObjNOTE notes(Db(), "2024");
    EXPECT_TRUE(notes.RebuildIndexes());
    EXPECT_EQ(IndexCount("NOTE"), "2");
    ASSERT_TRUE(Add("DC", "0000123", "00001", "00002", "seconda"));
    ASSERT_TRUE(Add("DC", "0000123", "00001", "00001", "prima", "NT1"));
    ASSERT_TRUE(Add("..", "0000123", "00002", "00001", "altra riga"));
    ASSERT_TRUE(Add("DC", "0000124", "00001", "00001", "altro documento"));
    Db()->EnableOrderBy(true);
    notes.SetMovementNumber("0000123");
    notes.SetMovementRow("00001");
    EXPECT_EQ(Texts(notes, notes.BrowseRange("00001", "00002", 0)), (Lines{"00001:prima", "00001:seconda"}));
    EXPECT_EQ(Texts(notes, notes.BrowseRange("00002", "00009", 0)), (Lines{"00001:seconda"}));
    EXPECT_EQ(Texts(notes, notes.BrowseRange("", "", 1)), (Lines{"00001:prima", "00001:seconda", "00002:altra riga"}));
    EXPECT_EQ(Texts(notes, notes.BrowseRange("", "", 2)), (Lines{"00001:prima", "00001:seconda", "00002:altra riga"}));
    EXPECT_EQ(Texts(notes, notes.BrowseRange("", "", 4)), (Lines{"00001:prima", "00001:seconda"}));
    for (int kind : {3, 5, -1}) EXPECT_FALSE(notes.BrowseRange("", "", kind)) << kind;
    ASSERT_TRUE(notes.FindByCode("00002"));
    EXPECT_EQ(std::string(notes.NOTA), Padded("seconda", 40));
    EXPECT_EQ(RecordText(notes), "10068\nDC\n2024\n0000123\n00001\n00002\n\n" + Padded("seconda", 40) + "\nANNA    \n\n");
    QVObjNOTE copy(Db(), "2024");
    ASSERT_TRUE(ReadText(copy, RecordText(notes)));
    EXPECT_EQ(RecordText(copy), RecordText(notes)) << "the record text round trip";
    ASSERT_TRUE(notes.FindByYearAndCode("NT1"));
    EXPECT_EQ(std::string(notes.NOTA), Padded("prima", 40));
    notes.ClearRecord();
    EXPECT_FALSE(notes.FindByCode("00002")) << "the selection is cleared with the record";
    EXPECT_STREQ(notes.GetYear(), "2024");
    QVObjNOTE blankYear(Db(), "    ");
    EXPECT_STREQ(blankYear.GetYear(), "");
    EXPECT_EQ(notes.GetKeyCount(), 1);
    EXPECT_FALSE(notes.BrowseFrom("", 0));
    EXPECT_TRUE(Errors().empty());
}

TEST_P(MovementNotesTest, DeletionsAndConfirmationsOfPendingNotes) {
    auto fill = [this] {
        ASSERT_TRUE(Db()->ExecuteDirect("DELETE FROM NOTE"));
        ASSERT_TRUE(Add("DC", "0000123", "00001", "00001", "a confermata"));
        ASSERT_TRUE(Add("..", "0000123", "00001", "00002", "b sospesa"));
        ASSERT_TRUE(Add("..", "0000123", "00002", "00001", "c sospesa"));
        ASSERT_TRUE(Add("..", "9999999", "00003", "00001", "d provvisoria"));
    };
    QVObjNOTE notes(Db(), "2024");
    struct Case {
        const char* what;
        std::function<bool()> run;
        Lines left;
    } cases[] = {
        {"pending notes of the movement", [&] { return notes.DeleteByMovementNumber("0000123", 0); },
         {"DC 0000123/00001 a confermata", ".. 9999999/00003 d provvisoria"}},
        {"every note of the movement", [&] { return notes.DeleteByMovementNumber("0000123", 1); },
         {".. 9999999/00003 d provvisoria"}},
        {"every note of the row", [&] { return notes.DeleteByMovement("0000123", "00001", 0); },
         {".. 0000123/00002 c sospesa", ".. 9999999/00003 d provvisoria"}},
        {"pending notes of the row", [&] { return notes.DeleteByMovement("0000123", "00001", 1); },
         {"DC 0000123/00001 a confermata", ".. 0000123/00002 c sospesa", ".. 9999999/00003 d provvisoria"}},
        {"notes of the row of the year", [&] { return notes.DeleteRowNotes("2024", "0000123", "00002"); },
         {"DC 0000123/00001 a confermata", ".. 0000123/00001 b sospesa", ".. 9999999/00003 d provvisoria"}},
        {"confirm", [&] { return notes.ConfirmNotes("0000123"); },
         {"DC 0000123/00001 a confermata", "DC 0000123/00001 b sospesa", "DC 0000123/00002 c sospesa",
          ".. 9999999/00003 d provvisoria"}},
        {"confirm a row", [&] { return notes.ConfirmRowNotes("0000123", "00005", "00002"); },
         {"DC 0000123/00001 a confermata", ".. 0000123/00001 b sospesa", "DC 0000123/00005 c sospesa",
          ".. 9999999/00003 d provvisoria"}},
        {"confirm the pending notes of a temporary number", [&] { return notes.ConfirmPendingNotes("0000123", "9999999"); },
         {"DC 0000123/00001 a confermata", "DC 0000123/00001 b sospesa", "DC 0000123/00002 c sospesa",
          "DC 0000123/00003 d provvisoria"}},
    };
    for (const Case& c : cases) {
        fill();
        EXPECT_TRUE(c.run()) << c.what;
        EXPECT_EQ(Notes(), c.left) << c.what;
    }
    EXPECT_TRUE(notes.ConfirmPendingNotes("0000123", "9999999")) << "nothing left to move or delete";
    EXPECT_TRUE(Errors().empty());
}

TEST_P(MovementNotesTest, RenumberingMovesEveryNoteOnce) {
    for (const char* row : {"00001", "00002", "00003"}) ASSERT_TRUE(Add("DC", "0000123", row, "00001", row));
    ASSERT_TRUE(Add("DC", "0000124", "00001", "00001", "altro"));
    QVObjNOTE notes(Db(), "2024");
    ASSERT_TRUE(notes.SetUserColumn("0000123", "", "", 1));
    ASSERT_TRUE(notes.RenumberRow("0000123", "00002", "00001"));
    ASSERT_TRUE(notes.RenumberRow("0000123", "00003", "00002"));
    ASSERT_TRUE(notes.RenumberRow("0000123", "00004", "00003"));
    ASSERT_TRUE(notes.SetUserColumn("0000123", "0000124", "MARIO", 0));
    EXPECT_EQ(Notes(), (Lines{"DC 0000123/00002 00001", "DC 0000123/00003 00002", "DC 0000123/00004 00003",
                              "DC 0000124/00001 altro"}));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM NOTE WHERE UTENTE='MARIO'"), "4");
    EXPECT_TRUE(Errors().empty());
}

TEST_P(MovementNotesTest, ReservedNameTakesTheNNOTETable) {
    ASSERT_TRUE(Db()->ExecuteDirect("CREATE TABLE NNOTE AS SELECT * FROM NOTE WHERE 1=0"));
    Db()->OverrideDbmsName("FOXPRO");
    QVObjNOTE notes(Db(), "2024");
    EXPECT_STREQ(notes.GetTableName(0), "NNOTE");
    std::snprintf(notes.TIPORECORD, sizeof notes.TIPORECORD, "..");
    std::snprintf(notes.NUMEMOVIME, sizeof notes.NUMEMOVIME, "0000123");
    ASSERT_TRUE(notes.Append(false));
    ASSERT_TRUE(notes.ConfirmNotes("0000123"));
    EXPECT_EQ(QueryText("SELECT TIPORECORD FROM NNOTE"), "DC");
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM NOTE"), "0");
}

TEST_P(MovementNotesTest, AFailedConfirmationLosesNoNote) {
    ASSERT_TRUE(Add("..", "0000123", "00001", "00001", "sospesa"));
    ASSERT_TRUE(Add("..", "9999999", "00002", "00001", "provvisoria"));
    auto other = OpenConnection();
    other->EnableTransactions(true);
    ASSERT_TRUE(other->ExecuteDirect("UPDATE NOTE SET CODICE='X' WHERE NUMEMOVIME='9999999'"));
    if (IsPostgres()) ASSERT_TRUE(Db()->ExecuteDirect("SET lock_timeout = '200ms'"));
    QVObjNOTE notes(Db(), "2024");
    EXPECT_FALSE(notes.ConfirmPendingNotes("0000123", "9999999"));
    EXPECT_FALSE(Errors().empty()) << "the failure is reported";
    ASSERT_TRUE(other->RollbackTransaction());
    EXPECT_EQ(Notes(), (Lines{".. 0000123/00001 sospesa", ".. 9999999/00002 provvisoria"}));
}

TELVO_DB_TEST_SUITE(MovementNotesTest);
