// Reading and writing rows through QVObject on both databases: select, fetch, insert, update,
// delete by unique identifier, padding and NULL handling, quoting of typed values.
#include "SampleTableTest.h"
#include "db/SqlText.h"
#include "support/DbTest.h"

#include <string>

class QVObjectCrudTest : public SampleTableTest {
protected:
    bool Insert(const char* code, const char* description, double price = 0, int32_t quantity = 0,
                const char* state = "S") {
        SampleRecord row(Db());
        row.Set(code, description, price, quantity, state);
        return row.Append(false);
    }

    static std::string CodeIs(const std::string& code) { return "CODICE=" + SqlText::Quote(code); }
};

TEST_P(QVObjectCrudTest, InsertedRowReadsBackPaddedAndTyped) {
    ASSERT_TRUE(Insert("A1", "Vite M6", 12.5, 40));
    SampleRecord row(Db());
    ASSERT_TRUE(row.Select(CodeIs("A1").c_str(), true));
    EXPECT_STREQ(row.codice, "A1        ");
    EXPECT_STREQ(row.descrizion, std::string("Vite M6").append(33, ' ').c_str());
    EXPECT_DOUBLE_EQ(row.prezzo, 12.5);
    EXPECT_EQ(row.qta, 40);
    EXPECT_EQ(row.datareg.year, 2024);
    EXPECT_EQ(row.datareg.month, 1);
    EXPECT_EQ(row.datareg.day, 31);
    EXPECT_EQ(row.datareg.hour, 10);
    EXPECT_EQ(row.datareg.second, 30);
    EXPECT_FALSE(row.IsEOF());
    EXPECT_TRUE(row.IsFirstRow());
    EXPECT_EQ(row.GetResultColumnCount(), 6);
    EXPECT_STREQ(row.GetUniqueIdentifier(), CodeIs("A1").c_str());
    EXPECT_TRUE(Errors().empty());
}

TEST_P(QVObjectCrudTest, CodeComparesWithoutTrailingBlanks) {
    ASSERT_TRUE(Insert("AB", "x"));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM TESTART WHERE CODICE='AB'"), "1");
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM TESTART WHERE CODICE='AB        '"), "1");
}

TEST_P(QVObjectCrudTest, SelectWithoutRowEmptiesTextsOnly) {
    SampleRecord row(Db());
    row.Set("ZZ", "resto", 7.0, 3);
    EXPECT_FALSE(row.Select(CodeIs("NONE").c_str(), true));
    EXPECT_TRUE(row.IsEOF());
    EXPECT_EQ(row.GetErrorCode(), 0);
    EXPECT_STREQ(row.codice, "");
    EXPECT_STREQ(row.descrizion, "");
    EXPECT_DOUBLE_EQ(row.prezzo, 7.0);
    EXPECT_EQ(row.qta, 3);
    EXPECT_STREQ(row.GetUniqueIdentifier(), "");
}

TEST_P(QVObjectCrudTest, FetchWalksEveryRowThenReportsEnd) {
    for (const char* code : {"C3", "C1", "C2"}) ASSERT_TRUE(Insert(code, "riga"));
    SampleRecord row(Db());
    ASSERT_TRUE(row.Select("CODICE>='C' ORDER BY CODICE", false));
    std::string seen = row.codice;
    while (row.Fetch()) seen += row.codice;
    EXPECT_EQ(seen, "C1        C2        C3        ");
    EXPECT_TRUE(row.IsEOF());
    EXPECT_FALSE(row.IsFirstRow());
    EXPECT_STREQ(row.GetUniqueIdentifier(), "") << "a browse selection names no row";
}

TEST_P(QVObjectCrudTest, BlankTextIsWrittenAsNullAndReadAsEmpty) {
    ASSERT_TRUE(Insert("N1", "   "));
    EXPECT_EQ(QueryText("SELECT DESCRIZION FROM TESTART WHERE CODICE='N1'"), "<null>");
    SampleRecord row(Db());
    ASSERT_TRUE(row.Select(CodeIs("N1").c_str(), false));
    EXPECT_STREQ(row.descrizion, "");
}

TEST_P(QVObjectCrudTest, TypedQuotesAndBackslashesKeepTheirValue) {
    const char* const values[] = {"O'NEILL", "''", "C:\\DATI\\", "A\\'B", "{fn NOW()} ?", "50% _x_", "PERCH\xC8 \xE0"};
    int n = 0;
    for (const char* value : values) {
        std::string code = "Q" + std::to_string(n++);
        ASSERT_TRUE(Insert(code.c_str(), value)) << value;
        SampleRecord row(Db());
        ASSERT_TRUE(row.Select(("DESCRIZION=" + SqlText::Quote(value)).c_str(), true)) << value;
        EXPECT_EQ(std::string(row.codice).substr(0, code.size()), code) << value;
        EXPECT_EQ(std::string(row.descrizion).substr(0, std::string(value).size()), value);
        std::snprintf(row.descrizion, sizeof row.descrizion, "%s!", value);
        ASSERT_TRUE(row.Update(false)) << value;
        EXPECT_EQ(QueryText("SELECT COUNT(*) FROM TESTART WHERE DESCRIZION=" + SqlText::Quote(std::string(value) + "!")), "1")
            << value;
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_P(QVObjectCrudTest, UpdateAndDeleteActOnTheIdentifiedRowOnly) {
    for (bool direct : {false, true}) {
        SCOPED_TRACE(direct ? "through the connection" : "on the object's statement");
        ASSERT_TRUE(Insert("U1", "uno", 1, 1));
        ASSERT_TRUE(Insert("U2", "due", 2, 2));
        SampleRecord row(Db());
        ASSERT_TRUE(row.Select(CodeIs("U1").c_str(), true));
        row.prezzo = 99.25;
        row.qta = -7;
        ASSERT_TRUE(row.Update(direct));
        EXPECT_DOUBLE_EQ(QueryNumber("SELECT PREZZO FROM TESTART WHERE CODICE='U1'"), 99.25);
        EXPECT_EQ(QueryText("SELECT QTA FROM TESTART WHERE CODICE='U1'").substr(0, 2), "-7");
        EXPECT_DOUBLE_EQ(QueryNumber("SELECT PREZZO FROM TESTART WHERE CODICE='U2'"), 2);
        ASSERT_TRUE(row.Delete(direct));
        EXPECT_EQ(QueryText("SELECT COUNT(*) FROM TESTART"), "1");
        EXPECT_EQ(QueryText("SELECT CODICE FROM TESTART").substr(0, 2), "U2");
        ASSERT_TRUE(Db()->ExecuteDirect("DELETE FROM TESTART"));
    }
}

TEST_P(QVObjectCrudTest, UpdateOrDeleteOfAMissingRowSucceeds) {
    SampleRecord row(Db());
    row.SetUniqueIdentifier(CodeIs("NOPE").c_str());
    EXPECT_TRUE(row.Update(false));
    EXPECT_TRUE(row.Delete(false));
    EXPECT_TRUE(Db()->ExecuteDirect("UPDATE TESTART SET QTA=1 WHERE CODICE='NOPE'"));
    EXPECT_TRUE(Errors().empty());
}

TEST_P(QVObjectCrudTest, WithoutIdentifierNothingIsWritten) {
    ASSERT_TRUE(Insert("W1", "uno"));
    SampleRecord row(Db());
    EXPECT_FALSE(row.Update(false));
    EXPECT_EQ(row.GetErrorCode(), QVObject::ErrNoUniqueIdentifier);
    EXPECT_FALSE(row.Delete(true));
    EXPECT_EQ(row.GetErrorCode(), QVObject::ErrNoUniqueIdentifier);
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM TESTART"), "1");
}

TEST_P(QVObjectCrudTest, ExcludedColumnIsLeftOutOfOneUpdateOnly) {
    ASSERT_TRUE(Insert("E1", "prima", 1, 1));
    SampleRecord row(Db());
    ASSERT_TRUE(row.Select(CodeIs("E1").c_str(), true));
    ASSERT_TRUE(row.ExcludeField("TESTART", "PREZZO"));
    EXPECT_FALSE(row.ExcludeField("TESTART", "NONE"));
    EXPECT_FALSE(row.ExcludeField("OTHER", "PREZZO"));
    row.prezzo = 5;
    std::snprintf(row.descrizion, sizeof row.descrizion, "seconda");
    ASSERT_TRUE(row.Update(false));
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT PREZZO FROM TESTART WHERE CODICE='E1'"), 1);
    EXPECT_EQ(QueryText("SELECT DESCRIZION FROM TESTART WHERE CODICE='E1'").substr(0, 7), "seconda");
    ASSERT_TRUE(row.Update(false));
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT PREZZO FROM TESTART WHERE CODICE='E1'"), 5);
}

TEST_P(QVObjectCrudTest, CountExpressionIsSelectedWithoutTablePrefix) {
    ASSERT_TRUE(Insert("K1", "a"));
    ASSERT_TRUE(Insert("K2", "b"));
    struct CountRecord : TestRecord {
        explicit CountRecord(QVDbase* db) : TestRecord(db, 10401) {
            SetTableName("TESTART", false);
            SetField(0, "COUNT(*)", DbCType::Long, &count, sizeof count);
        }
        int32_t count = 0;
    } counter(Db());
    ASSERT_TRUE(counter.Select("", false));
    EXPECT_EQ(counter.count, 2);
}

TEST_P(QVObjectCrudTest, RowIsReadAgainByItsOwnIdentifier) {
    ASSERT_TRUE(Insert("R1", "primo"));
    ASSERT_TRUE(Insert("R2", "secondo"));
    SampleRecord row(Db());
    ASSERT_TRUE(row.Select(CodeIs("R2").c_str(), true));
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE TESTART SET DESCRIZION='cambiato' WHERE CODICE='R2'"));
    ASSERT_TRUE(row.Select(row.GetUniqueIdentifier(), true));
    EXPECT_STREQ(row.codice, "R2        ");
    EXPECT_EQ(std::string(row.descrizion).substr(0, 8), "cambiato");
    EXPECT_FALSE(row.Fetch()) << "the identified row only";
    EXPECT_STREQ(row.GetUniqueIdentifier(), CodeIs("R2").c_str());
}

TEST_P(QVObjectCrudTest, ObjectWithoutWrittenTableWritesNothing) {
    ASSERT_TRUE(Insert("J1", "uno", 1, 1));
    struct LookupRecord : TestRecord {
        explicit LookupRecord(QVDbase* db) : TestRecord(db, 10406) {
            SetTableName("TESTART", false);
            SetField(0, "CODICE", DbCType::Char, codice, sizeof codice);
            SetField(0, "QTA", DbCType::Long, &qta, sizeof qta);
        }
        char codice[11] = "J2";
        int32_t qta = 9;
    } lookup(Db());
    lookup.SetUniqueIdentifier("CODICE='J1'");
    for (bool direct : {false, true}) {
        EXPECT_TRUE(lookup.Append(direct));
        EXPECT_TRUE(lookup.Update(direct));
        EXPECT_TRUE(lookup.Delete(direct));
    }
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM TESTART"), "1");
    EXPECT_EQ(QueryText("SELECT QTA FROM TESTART").substr(0, 1), "1");
}

// NOTE is a reserved word there: tables and columns of that name are NNOTE, and texts are written
// in capitals, buffers included.
TEST_P(QVObjectCrudTest, AccessStoresNoteAsNnoteInCapitals) {
    std::string real = Db()->GetDbmsName();
    Db()->OverrideDbmsName("ACCESS");
    struct NoteRecord : TestRecord {
        explicit NoteRecord(QVDbase* db) : TestRecord(db, 10407) {
            SetTableName("NOTE", true);
            SetField(0, "CODICE", DbCType::Char, codice, sizeof codice);
            SetField(0, "NOTE", DbCType::Char, note, sizeof note);
        }
        char codice[5] = "N001";
        char note[21] = "nota minuscola";
    } record(Db());
    EXPECT_STREQ(record.GetTableName(0), "NNOTE");
    ASSERT_TRUE(record.CreateTable(0));
    ASSERT_TRUE(record.Append(false));
    EXPECT_STREQ(record.note, "NOTA MINUSCOLA      ");
    ASSERT_TRUE(record.Select("CODICE='N001'", true));
    std::snprintf(record.note, sizeof record.note, "altra");
    ASSERT_TRUE(record.Update(false));
    EXPECT_STREQ(record.note, "ALTRA               ");
    Db()->OverrideDbmsName(real.c_str());
    EXPECT_EQ(QueryText("SELECT NNOTE FROM NNOTE WHERE CODICE='N001'").substr(0, 6), "ALTRA ");
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TELVO_DB_TEST_SUITE(QVObjectCrudTest);
