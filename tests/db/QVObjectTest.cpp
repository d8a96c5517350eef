// The table object: declarations, statement sharing, search modes and the active-row filter,
// the errors the user sees or does not see, row locks, table creation and access by column name.
#include "SampleTableTest.h"
#include "db/QVDbase.h"
#include "db/SqlText.h"
#include "support/DbTest.h"

#include <memory>
#include <string>
#include <thread>

class QVObjectTest : public SampleTableTest {
protected:
    void Insert(QVDbase* db, const char* code, const char* description, const char* state = "S",
                const char* table = "TESTART") {
        SampleRecord row(db, SampleRecord::Id, table);
        row.Set(code, description, 1, 1, state);
        ASSERT_TRUE(row.Append(false)) << code;
    }

    // The codes of every row the selection finds, in order, separated by "|".
    static std::string Codes(SampleRecord& row, bool found) {
        std::string codes;
        if (!found) return codes;
        do {
            std::string code = row.codice;
            codes += code.substr(0, code.find_last_not_of(' ') + 1) + "|";
        } while (row.Fetch());
        return codes;
    }
};

TEST_P(QVObjectTest, ObjectsOfOneIdShareOneStatementPerConnection) {
    QVDbase* db = Db();
    auto other = OpenConnection();
    const int id = 10123;
    {
        SampleRecord first(db, id);
        EXPECT_EQ(db->GetStatementCount(id), 1);
        void* handle = db->GetStatementHandle(id);
        ASSERT_NE(handle, nullptr);
        int objects = db->GetObjectCount();
        {
            SampleRecord second(db, id);
            EXPECT_EQ(db->GetStatementCount(id), 2);
            EXPECT_EQ(db->GetStatementHandle(id), handle);
            EXPECT_EQ(db->GetObjectCount(), objects + 1);
            SampleRecord elsewhere(other.get(), id);
            EXPECT_NE(other->GetStatementHandle(id), handle);
            EXPECT_EQ(other->GetStatementCount(id), 1);
        }
        EXPECT_EQ(db->GetStatementCount(id), 1);
        EXPECT_EQ(db->GetStatementHandle(id), handle);
        EXPECT_EQ(other->GetStatementHandle(id), nullptr);
    }
    EXPECT_EQ(db->GetStatementCount(id), 0);
    EXPECT_EQ(db->GetStatementHandle(id), nullptr);
    SampleRecord again(db, id);
    EXPECT_NE(db->GetStatementHandle(id), nullptr);
    EXPECT_TRUE(again.IsValid());
}

TEST_P(QVObjectTest, LiveObjectWorksAfterTheConnectionIsOpenedAgain) {
    Insert(Db(), "K1", "x");
    SampleRecord row(Db());
    ASSERT_TRUE(row.Select("CODICE>='K'", false));
    ASSERT_TRUE(Db()->Connect(ConnectString().c_str()));
    EXPECT_FALSE(row.Fetch()) << "the old result set is gone";
    EXPECT_EQ(Db()->GetStatementCount(SampleRecord::Id), 1) << "the share is kept";
    ASSERT_TRUE(row.Select("CODICE='K1'", true));
    EXPECT_STREQ(row.codice, "K1        ");
    row.qta = 5;
    EXPECT_TRUE(row.Update(false));
}

TEST_P(QVObjectTest, ObjectIdOutsideTheTableIsInvalid) {
    for (int id : {9999, 10480}) {
        SampleRecord row(Db(), id);
        EXPECT_FALSE(row.IsValid()) << id;
        EXPECT_EQ(row.GetErrorCode(), QVObject::ErrAllocStatement) << id;
        EXPECT_FALSE(row.Select("", false)) << id;
    }
}

TEST_P(QVObjectTest, DeclarationLimitsGiveTheirErrorCodes) {
    TestRecord object(Db(), 10402);
    EXPECT_FALSE(object.SetField(0, "X", DbCType::Long, nullptr, 4));
    EXPECT_EQ(object.GetErrorCode(), QVObject::ErrTableIndex);
    for (const char* table : {"T1", "T2", "T3", "T4", "T5"}) EXPECT_TRUE(object.SetTableName(table, false));
    EXPECT_FALSE(object.SetTableName("T6", false));
    EXPECT_EQ(object.GetErrorCode(), QVObject::ErrTooManyTables);
    EXPECT_STREQ(object.GetTableName(4), "T5");
    EXPECT_EQ(object.GetTableCount(), 5);
    int32_t value = 0;
    for (int i = 0; i < QVObject::MaxColumns; ++i) ASSERT_TRUE(object.SetField(i % 5, "C", DbCType::Long, &value, 4));
    EXPECT_FALSE(object.SetField(0, "C", DbCType::Long, &value, 4));
    EXPECT_EQ(object.GetErrorCode(), QVObject::ErrTooManyColumns);
    TestRecord empty(Db(), 10403);
    EXPECT_FALSE(empty.Select("", false));
    EXPECT_EQ(empty.GetErrorCode(), QVObject::ErrNoTable);
    EXPECT_FALSE(empty.Append(false));
    EXPECT_EQ(empty.GetErrorCode(), QVObject::ErrNoTable);
}

TEST_P(QVObjectTest, ExecutingOnOneObjectEndsTheRowsOfTheOther) {
    for (const char* code : {"A", "B", "C"}) Insert(Db(), code, "x");
    auto first = std::make_unique<SampleRecord>(Db());
    ASSERT_TRUE(first->Select("CODICE>='A' ORDER BY CODICE", false));
    {
        SampleRecord second(Db());
        ASSERT_TRUE(second.Select("CODICE='C'", false));
        EXPECT_FALSE(first->Fetch()) << "the shared statement now holds the other's rows";
        EXPECT_TRUE(first->IsEOF());
        EXPECT_STREQ(second.codice, "C         ");
    }
    EXPECT_FALSE(first->Fetch());
}

TEST_P(QVObjectTest, SearchModesTurnTheConditionIntoTheirComparison) {
    for (const char* code : {"AB1", "AB2", "ABZ", "AC", "XAB"}) Insert(Db(), code, code);
    struct Case { int mode; const char* condition; const char* codes; };
    const Case cases[] = {
        {0, "CODICE>='AB2' ORDER BY CODICE", "AB2|ABZ|AC|XAB|"},
        {1, "CODICE>='AB  ' ORDER BY CODICE", "AB1|AB2|ABZ|"},
        {2, "CODICE>='AB' ORDER BY CODICE", "AB1|AB2|ABZ|"},
        {3, "CODICE>='AB   ' ORDER BY CODICE", "AB1|AB2|ABZ|XAB|"},
        {3, "CODICE='AB1'", "AB1|"}, // no ">=": a plain selection
    };
    for (const Case& c : cases) {
        SampleRecord row(Db());
        bool orderBy = Db()->OrderByEnabled();
        Db()->SetSearchMode(c.mode);
        if (c.mode) {
            EXPECT_TRUE(Db()->OrderByEnabled());
        }
        EXPECT_EQ(Codes(row, row.Select(c.condition, true)), c.codes) << c.mode << " " << c.condition;
        EXPECT_EQ(Db()->GetSearchMode(), 0) << "consumed by the selection";
        EXPECT_EQ(Db()->OrderByEnabled(), orderBy) << "order-by switch restored";
    }
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_P(QVObjectTest, SearchKeepsATypedQuoteInTheValue) {
    Insert(Db(), "Q1", "L'ALBERO");
    Insert(Db(), "Q2", "LA CASA");
    Insert(Db(), "Q3", "C:\\L'ALBERO");
    struct Case { int mode; const char* codes; };
    for (const Case& c : {Case{1, "Q1|Q3|"}, Case{2, "Q1|"}, Case{3, "Q1|Q3|"}}) {
        SampleRecord row(Db());
        Db()->SetSearchMode(c.mode);
        std::string condition = "DESCRIZION>=" + SqlText::Quote("L'ALBERO") + " ORDER BY CODICE";
        EXPECT_EQ(Codes(row, row.Select(condition.c_str(), false)), c.codes) << c.mode;
    }
    SampleRecord row(Db());
    Db()->SetSearchMode(3);
    EXPECT_EQ(Codes(row, row.Select(("DESCRIZION>=" + SqlText::Quote("C:\\L")).c_str(), false)), "Q3|");
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// What the user types after "begins with" or "contains" is found as typed: '%', '_', '[' and the
// escape character are no wildcards; the letters A to Z match in either case on both databases,
// accented letters only as typed.
TEST_P(QVObjectTest, SearchValuesAreLiteralAndIgnoreTheCaseOfPlainLetters) {
    for (const char* code : {"A_1", "AB1", "A%2", "AX2", "A!3", "ab4", "[A5", "A\\6"}) Insert(Db(), code, code);
    Insert(Db(), "E1", "perch\xE8");
    Insert(Db(), "E2", "PERCH\xC8");
    struct Case { int mode; const char* column; const char* value; const char* codes; };
    const Case cases[] = {
        {2, "CODICE", "A_", "A_1|"},
        {2, "CODICE", "A%", "A%2|"},
        {3, "CODICE", "_", "A_1|"},
        {3, "CODICE", "%", "A%2|"},
        {2, "CODICE", "A!", "A!3|"},
        {2, "CODICE", "[A", "[A5|"},
        {2, "CODICE", "A\\", "A\\6|"},
        {2, "CODICE", "ab", "AB1|ab4|"},
        {3, "CODICE", "B", "AB1|ab4|"},
        {3, "DESCRIZION", "PERCH", "E1|E2|"},
        {3, "DESCRIZION", "perch\xE8", "E1|"},
        {2, "DESCRIZION", "PERCH\xC8", "E2|"},
        {3, "DESCRIZION", "\xE8", "E1|"},
    };
    for (const Case& c : cases) {
        SampleRecord row(Db());
        Db()->SetSearchMode(c.mode);
        std::string condition = std::string(c.column) + ">=" + SqlText::Quote(c.value) + " ORDER BY CODICE";
        EXPECT_EQ(Codes(row, row.Select(condition.c_str(), false)), c.codes) << c.mode << " " << c.value;
    }
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// A search mode replaces the key comparison only: the conditions the selection wrote before and
// after the value and its ORDER BY stay.
TEST_P(QVObjectTest, SearchModesKeepTheOtherConditionsAndTheOrder) {
    const struct { const char* code; const char* description; int quantity; } rows[] = {
        {"AB1", "x", 1}, {"AB2", ">=", 2}, {"AB3", "x", 2}, {"AC4", "x", 2}, {"XAB", "x", 2}};
    for (const auto& r : rows) {
        SampleRecord row(Db());
        row.Set(r.code, r.description, 1, r.quantity);
        ASSERT_TRUE(row.Append(false)) << r.code;
    }
    struct Case { int mode; const char* condition; const char* codes; };
    const Case cases[] = {
        {1, "CODICE>='AB  ' AND QTA=2 ORDER BY CODICE DESC", "AB3|AB2|"},
        {2, "CODICE>='AB' AND QTA=2 ORDER BY CODICE DESC", "AB3|AB2|"},
        {3, "CODICE >= 'AB' AND QTA=2 ORDER BY CODICE DESC", "XAB|AB3|AB2|"},
        {2, "QTA=2 AND CODICE>='AB' AND DESCRIZION<>'>=' ORDER BY CODICE", "AB3|"},
        {2, "DESCRIZION<>'>=' AND CODICE>='AB' AND QTA=2 ORDER BY CODICE", "AB3|"},
        {3, "(QTA=2 OR QTA=3) AND UPPER(CODICE)>='AB' ORDER BY CODICE DESC", "XAB|AB3|AB2|"},
    };
    for (const Case& c : cases) {
        SampleRecord row(Db());
        Db()->SetSearchMode(c.mode);
        EXPECT_EQ(Codes(row, row.Select(c.condition, false)), c.codes) << c.mode << " " << c.condition;
        EXPECT_EQ(Db()->GetSearchMode(), 0);
    }
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// A ">=" without a quoted value is no search: the selection runs as written, without the mode and
// without the active-row filter that went with the comparison.
TEST_P(QVObjectTest, SearchWithoutAQuotedValueDropsTheActiveRowFilter) {
    Insert(Db(), "S1", "S0", "S");
    Insert(Db(), "N1", "N0", "N");
    SampleRecord row(Db());
    row.SetActiveRowFilter(0);
    Db()->SetSearchMode(2);
    EXPECT_EQ(Codes(row, row.Select("CODICE>=DESCRIZION ORDER BY CODICE", false)), "N1|S1|");
    EXPECT_FALSE(row.IsActiveRowFilterSet());
    EXPECT_EQ(Db()->GetSearchMode(), 0);
    row.SetActiveRowFilter(0);
    Db()->SetSearchMode(2);
    EXPECT_EQ(Codes(row, row.Select("CODICE='N1' OR CODICE='S1' ORDER BY CODICE", false)), "S1|")
        << "no comparison at all: a plain selection with its filter";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_P(QVObjectTest, ActiveRowFilterListsActiveRowsOnce) {
    Insert(Db(), "S1", "attivo", "S");
    Insert(Db(), "N1", "annullato", "N");
    SampleRecord row(Db());
    row.SetActiveRowFilter(0);
    EXPECT_EQ(Codes(row, row.Select("CODICE>='A' ORDER BY CODICE", false)), "S1|");
    EXPECT_FALSE(row.IsActiveRowFilterSet());
    EXPECT_EQ(Codes(row, row.Select("CODICE>='A' ORDER BY CODICE", false)), "N1|S1|");
    row.SetActiveRowFilter(0);
    EXPECT_EQ(Codes(row, row.Select("", false)).size(), 6u) << "no condition, no filter";
    EXPECT_TRUE(row.IsActiveRowFilterSet()) << "kept for the next selection";
    Db()->SetSearchMode(2);
    EXPECT_EQ(Codes(row, row.Select("CODICE>='S' ORDER BY CODICE", false)), "S1|");
    row.SetActiveRowFilter(0);
    Db()->SetSearchMode(2);
    EXPECT_EQ(Codes(row, row.Select("CODICE>='N' ORDER BY CODICE", false)), "");
}

TEST_P(QVObjectTest, FailedStatementIsShownWithTheObjectId) {
    SampleRecord row(Db());
    EXPECT_FALSE(row.ExecuteSQL("SELECT NOSUCHCOLUMN FROM TESTART"));
    EXPECT_EQ(row.GetErrorCode(), QVObject::ErrStatement);
    ASSERT_EQ(Errors().size(), 1u);
    std::string suffix = ": Errore esecuzione SQL - ID oggetto: 10400";
    EXPECT_EQ(Errors()[0].substr(Errors()[0].size() - suffix.size()), suffix);
    EXPECT_FALSE(row.ExecuteSQL("DROP INDEX NOSUCHINDEX") && !IsPostgres());
    EXPECT_EQ(Errors().size(), 1u) << "drops fail silently";
    EXPECT_TRUE(row.ExecuteSQL("UPDATE TESTART SET QTA=1 WHERE CODICE='NONE'"));
}

TEST_P(QVObjectTest, DuplicateKeysAreSilentOnlyOnTheToleratedTables) {
    for (const char* table : {"GIAC", "TASALSOT", "TESTART"}) {
        SampleRecord declare(Db(), SampleRecord::Id, table);
        if (std::string(table) != "TESTART") {
            ASSERT_TRUE(declare.CreateTable(0));
        }
        ASSERT_TRUE(Db()->ExecuteDirect((std::string("CREATE UNIQUE INDEX U") + table + " ON " + table + " (CODICE)").c_str()));
        Insert(Db(), "D1", "primo", "S", table);
        Errors().clear();
        SampleRecord row(Db(), SampleRecord::Id, table);
        row.Set("D1", "doppio");
        EXPECT_FALSE(row.Append(false)) << table;
        EXPECT_EQ(row.GetErrorCode(), QVObject::ErrStatement) << table;
        EXPECT_EQ(Errors().size(), std::string(table) == "TESTART" ? 1u : 0u) << table;
    }
}

TEST_P(QVObjectTest, LockedRowIsReadAgainAndReleasedByUnlock) {
    Insert(Db(), "L1", "prima");
    QVDbase* db = Db();
    db->EnableTransactions(true);
    db->EnableCursorLocking(true);
    auto other = OpenConnection();
    SampleRecord row(db);
    ASSERT_TRUE(row.Select("CODICE='L1'", true));
    ASSERT_TRUE(other->ExecuteDirect("UPDATE TESTART SET DESCRIZION='seconda' WHERE CODICE='L1'"));
    row.Lock();
    EXPECT_TRUE(row.IsLocked());
    EXPECT_EQ(row.GetErrorCode(), 0);
    EXPECT_EQ(std::string(row.descrizion).substr(0, 7), "seconda") << "the lock reads the row again";
    if (IsPostgres()) {
        ASSERT_TRUE(other->ExecuteDirect("SET lock_timeout = '200ms'"));
        EXPECT_FALSE(other->ExecuteDirect("UPDATE TESTART SET DESCRIZION='terza' WHERE CODICE='L1'"));
        ASSERT_EQ(Errors().size(), 1u) << "a locked row fails with a message instead of waiting";
    }
    row.Unlock();
    EXPECT_FALSE(row.IsLocked());
    EXPECT_TRUE(other->ExecuteDirect("UPDATE TESTART SET DESCRIZION='terza' WHERE CODICE='L1'"));
    if (IsPostgres()) {
        EXPECT_EQ(IdleInTransaction({other.get(), Db()}), 0);
    }
}

TEST_P(QVObjectTest, LockWithoutCursorLockingOnlyMarksTheRow) {
    SampleRecord row(Db());
    row.Lock();
    EXPECT_TRUE(row.IsLocked());
    row.Unlock();
    EXPECT_FALSE(row.IsLocked());
}

TEST_P(QVObjectTest, LockingSwitchStillReadsEveryRowAndNamesTheCursor) {
    for (const char* code : {"R1", "R2", "R3"}) Insert(Db(), code, "x");
    Db()->EnableLocking(true);
    SampleRecord row(Db());
    EXPECT_EQ(Codes(row, row.Select("CODICE>='R' ORDER BY CODICE", false)), "R1|R2|R3|");
    char cursor[32] = "";
    EXPECT_TRUE(row.GetCursorName(cursor));
    EXPECT_STRNE(cursor, "");
}

TEST_P(QVObjectTest, BusyDatabaseIsALockFailureNotACrash) {
    if (IsPostgres()) GTEST_SKIP() << "SQLite locks the whole file";
    QVDbase* db = Db();
    db->EnableTransactions(true);
    ASSERT_TRUE(db->ExecuteDirect("INSERT INTO TESTART (CODICE) VALUES ('B1')"));
    QVDbase impatient(Env());
    std::string quick = ConnectString();
    quick.replace(quick.find("Timeout=2000"), 12, "Timeout=100");
    ASSERT_TRUE(impatient.Connect(quick.c_str()));
    SampleRecord row(&impatient);
    row.Set("B2", "x");
    EXPECT_FALSE(row.Append(false));
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("locked"), std::string::npos) << Errors()[0];
    ASSERT_TRUE(db->CommitTransaction());
    EXPECT_TRUE(row.Append(false));
}

TEST_P(QVObjectTest, CreateTableOnlyForDeclaredWrittenTables) {
    class Joined : public SampleRecord {
    public:
        explicit Joined(QVDbase* db) : SampleRecord(db, 10404, "TESTNEW") {
            SetTableName("TESTART", false);
            SetField(1, "CODICE", DbCType::Char, other, sizeof other);
        }
        char other[11];
    } object(Db());
    EXPECT_FALSE(object.CreateTable(1)) << "a joined lookup table is not created";
    EXPECT_FALSE(object.CreateTable(2));
    EXPECT_TRUE(Errors().empty());
    EXPECT_TRUE(object.CreateTable(0));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM TESTNEW"), "0");
    EXPECT_FALSE(object.CreateTable(0)) << "an existing table";
    EXPECT_EQ(Errors().size(), 1u);
}

TEST_P(QVObjectTest, RebuiltIndexesDropInEitherFormAndCreate) {
    class Indexed : public SampleRecord {
    public:
        using SampleRecord::SampleRecord;
        bool RebuildIndexes() override {
            if (!ExecuteSQL("DROP INDEX IXNEWCOD")) ExecuteSQL("DROP INDEX TESTIDX.IXNEWCOD");
            return ExecuteSQL("CREATE UNIQUE INDEX IXNEWCOD ON TESTIDX (CODICE)");
        }
    } object(Db(), 10405, "TESTIDX");
    ASSERT_TRUE(object.CreateTable(0));
    EXPECT_TRUE(object.RebuildIndexes()) << "drop and create again";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    object.Set("I1", "uno");
    ASSERT_TRUE(object.Append(false));
    object.Set("I1  ", "doppio con spazi");
    EXPECT_FALSE(object.Append(false)) << "the unique index ignores trailing blanks";
}

TEST_P(QVObjectTest, ColumnsAreReachedByName) {
    SampleRecord row(Db());
    row.Set("N1", "nome", 2.5, 42);
    char out[64];
    struct Case { const char* name; bool ok; const char* value; };
    const Case reads[] = {{"qta", true, "42"}, {"PREZZO", true, "2.5"}, {"Codice", true, "N1"},
                          {"DATAREG", false, ""}, {"NOSUCH", false, ""}};
    for (const Case& c : reads) {
        out[0] = '\0';
        EXPECT_EQ(GetFieldValue(&row, c.name, out, sizeof out), c.ok) << c.name;
        if (c.ok) {
            EXPECT_STREQ(out, c.value) << c.name;
        }
    }
    EXPECT_TRUE(SetFieldValue(&row, "qta", "17"));
    EXPECT_EQ(row.qta, 17);
    EXPECT_TRUE(SetFieldValue(&row, "PREZZO", "1234.75"));
    EXPECT_DOUBLE_EQ(row.prezzo, 1234.75);
    EXPECT_FALSE(SetFieldValue(&row, "CODICE", "01234567890")) << "11 characters do not fit a buffer of 11";
    EXPECT_STREQ(row.codice, "N1");
    EXPECT_TRUE(SetFieldValue(&row, "CODICE", "0123456789"));
    EXPECT_STREQ(row.codice, "0123456789");
}

TEST_P(QVObjectTest, TooLongConditionIsNotKeptAsIdentifier) {
    Insert(Db(), "T1", "x");
    SampleRecord row(Db());
    std::string condition = "CODICE='T1'";
    while (condition.size() < 300) condition += " AND CODICE='T1'";
    ASSERT_TRUE(row.Select(condition.c_str(), true));
    EXPECT_STREQ(row.GetUniqueIdentifier(), "") << "a cut condition could name other rows";
    EXPECT_FALSE(row.Delete(false));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM TESTART"), "1");
}

TEST_P(QVObjectTest, RecordTextCarriesTheObjectId) {
    SampleRecord row(Db());
    std::string path = WorkFolder() + "/record.txt";
    FILE* out = std::fopen(path.c_str(), "w");
    ASSERT_NE(out, nullptr);
    EXPECT_TRUE(row.WriteRecord(out));
    std::fclose(out);
    FILE* in = std::fopen(path.c_str(), "r");
    EXPECT_TRUE(row.ReadRecord(in));
    EXPECT_FALSE(row.ReadRecord(in));
    std::fclose(in);
    char line[8] = "x";
    EXPECT_TRUE(row.FormatPrintLine(line, 1));
    EXPECT_STREQ(line, "");
}

TEST_P(QVObjectTest, FailedSearchKeepsTheModeForTheNextSelection) {
    Insert(Db(), "AB1", "x");
    Insert(Db(), "XAB", "x");
    SampleRecord row(Db());
    Db()->SetSearchMode(2);
    EXPECT_FALSE(row.Select("NOSUCH>='AB'", false));
    EXPECT_EQ(row.GetErrorCode(), QVObject::ErrStatement);
    EXPECT_EQ(Db()->GetSearchMode(), 2);
    EXPECT_EQ(Codes(row, row.Select("CODICE>='AB' ORDER BY CODICE", false)), "AB1|");
    EXPECT_EQ(Db()->GetSearchMode(), 0);
}

TEST_P(QVObjectTest, ColumnsOfEveryTypeAreReachedOnTheFirstTableOnly) {
    struct Typed : TestRecord {
        explicit Typed(QVDbase* db) : TestRecord(db, 10408) {
            SetTableName("TESTART", true);
            SetTableName("ALTRA", false);
            SetField(0, "NUMERO", 35, &number, sizeof number);
            SetField(0, "FLAG", 36, &flag, sizeof flag);
            SetField(0, "ALTRO", 99, &other, sizeof other);
            SetField(1, "LONTANO", DbCType::Long, &far, sizeof far);
        }
        int32_t number = -12;
        unsigned char flag = 200;
        int32_t other = 5;
        int32_t far = 42;
    } object(Db());
    struct Read { const char* name; bool ok; const char* value; };
    for (const Read& c : {Read{"numero", true, "-12"}, Read{"FLAG", true, "200"}, Read{"ALTRO", true, "x"},
                          Read{"LONTANO", false, "x"}}) {
        char out[32] = "x";
        EXPECT_EQ(GetFieldValue(&object, c.name, out, sizeof out), c.ok) << c.name;
        EXPECT_STREQ(out, c.value) << c.name;
    }
    EXPECT_TRUE(SetFieldValue(&object, "NUMERO", "77"));
    EXPECT_EQ(object.number, 77);
    EXPECT_TRUE(SetFieldValue(&object, "FLAG", "300"));
    EXPECT_EQ(object.flag, 44) << "one byte";
    EXPECT_TRUE(SetFieldValue(&object, "ALTRO", "9"));
    EXPECT_EQ(object.other, 5) << "a type without conversion is left alone";
    EXPECT_FALSE(SetFieldValue(&object, "LONTANO", "1"));
    EXPECT_EQ(object.far, 42);
}

TEST_P(QVObjectTest, StatementTooLongForTheBufferIsNotRunInPart) {
    Insert(Db(), "K1", "resta");
    SampleRecord row(Db());
    std::string statement = "DELETE FROM TESTART" + std::string(SqlStatementSize, ' ') + "WHERE CODICE='NONE'";
    EXPECT_FALSE(row.ExecuteSQL(statement.c_str()));
    EXPECT_EQ(row.GetErrorCode(), QVObject::ErrStatement);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find(": Errore esecuzione SQL - ID oggetto: 10400"), std::string::npos) << Errors()[0];
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM TESTART"), "1");
}

TELVO_DB_TEST_SUITE(QVObjectTest);
