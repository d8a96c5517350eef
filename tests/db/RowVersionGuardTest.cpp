// Two users saving the same record: a row read for change is written back only when it still holds
// the values read. User A works on the test's connection; user B in another process on SQLite (the
// embedded database is shared between programs, not connections) and on a second connection on
// PostgreSQL.
#include "OtherProgram.h"
#include "db/MessageCatalogue.h"
#include "db/SqlCondition.h"
#include "support/DbTest.h"
#include "support/TestRecord.h"

#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace {
// A customer-like record with the user and the time of its last change.
class CustomerRow : public TestRecord {
public:
    static constexpr int Id = 10410;
    explicit CustomerRow(QVDbase* db) : TestRecord(db, Id) {
        SetTableName("TGUARD", true);
        SetField(0, "CODICE", DbCType::Char, codice, sizeof codice);
        SetField(0, "RAGSOC", DbCType::Char, ragsoc, sizeof ragsoc);
        SetField(0, "FIDO", DbCType::Double, &fido, sizeof fido);
        SetField(0, "GIORNI", DbCType::Long, &giorni, sizeof giorni);
        SetField(0, "UTENTE", DbCType::Char, utente, sizeof utente);
        SetField(0, "ULT_AGG", DbCType::Char, ultAgg, sizeof ultAgg);
    }
    bool FindByCode(const char* code) override { return Select(SqlCondition("CODICE='%s'", code).Text(), true); }
    void Set(const char* code, const char* name, double credit, const char* user, const char* date) {
        std::snprintf(codice, sizeof codice, "%s", code);
        std::snprintf(ragsoc, sizeof ragsoc, "%s", name);
        fido = credit;
        giorni = 30;
        std::snprintf(utente, sizeof utente, "%s", user);
        std::snprintf(ultAgg, sizeof ultAgg, "%s", date);
    }
    std::string Name() const {
        std::string text = ragsoc;
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }

    char codice[9] = "";
    char ragsoc[41] = "";
    double fido = 0;
    int32_t giorni = 0;
    char utente[9] = "";
    char ultAgg[9] = "";
};

// The same table seen by a class that has no user and time columns.
class PlainRow : public TestRecord {
public:
    explicit PlainRow(QVDbase* db) : TestRecord(db, CustomerRow::Id + 1) {
        SetTableName("TGUARD", true);
        SetField(0, "CODICE", DbCType::Char, codice, sizeof codice);
        SetField(0, "RAGSOC", DbCType::Char, ragsoc, sizeof ragsoc);
    }
    bool FindByCode(const char* code) override { return Select(SqlCondition("CODICE='%s'", code).Text(), true); }
    char codice[9] = "";
    char ragsoc[41] = "";
};

enum class Save { Update, Delete };
}

class RowVersionGuardTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        if (HasFatalFailure()) return;
        OpenMessageCatalogue();
        CustomerRow table(Db());
        ASSERT_TRUE(table.CreateTable(0));
        Insert(Db(), "C1", "Rossi Mario", 1000.5, "ANNA", "20250101");
        if (IsPostgres()) other_ = OpenConnection();
    }

    static bool Insert(QVDbase* db, const char* code, const char* name, double credit, const char* user, const char* date) {
        CustomerRow row(db);
        row.Set(code, name, credit, user, date);
        return row.Append(false);
    }

    // User B's work: in a process of its own on SQLite, on the second connection on PostgreSQL.
    void AsOtherUser(const std::function<bool(QVDbase*)>& work) {
        if (IsPostgres()) {
            ASSERT_TRUE(other_);
            ASSERT_TRUE(work(other_.get()));
            return;
        }
        ASSERT_TRUE(RunAsOtherProgram(ConnectString(), work)) << "the other user's work failed";
    }

    static bool OtherSaves(QVDbase* db) {
        CustomerRow row(db);
        if (!row.FindByCode("C1")) return false;
        std::strcpy(row.ragsoc, "Rossi Mario Srl");
        std::strcpy(row.utente, "BRUNO");
        std::strcpy(row.ultAgg, "20250317");
        return row.Update(false);
    }

    static bool OtherDeletes(QVDbase* db) {
        CustomerRow row(db);
        return row.FindByCode("C1") && row.Delete(false);
    }

    static bool Write(CustomerRow& row, Save save, bool throughConnection = false) {
        if (save == Save::Delete) return row.Delete(throughConnection);
        std::strcpy(row.ragsoc, "Rossi Mario e figli");
        row.fido = 2500;
        return row.Update(throughConnection);
    }

    std::string StoredName() {
        std::string text = QueryText("SELECT RAGSOC FROM TGUARD WHERE CODICE='C1'");
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }
    int Rows(const char* code = "C1") {
        return static_cast<int>(QueryNumber(std::string("SELECT COUNT(*) FROM TGUARD WHERE CODICE='") + code + "'"));
    }

    std::unique_ptr<QVDbase> other_;
};

// A reads, B saves or deletes, A saves or deletes: A is refused, B's work stays (a deleted row is not
// created again) and A's form keeps what was typed.
TEST_P(RowVersionGuardTest, SaveOverAnotherUsersChangeIsRefused) {
    struct Case {
        bool (*other)(QVDbase*);
        Save save;
        const char* message;
        int rows;
    };
    const Case cases[] = {
        {OtherSaves, Save::Update, "Il record e' stato modificato da un altro utente (BRUNO, 17/03/2025)", 1},
        {OtherSaves, Save::Delete, "Il record e' stato modificato da un altro utente (BRUNO, 17/03/2025)", 1},
        {OtherDeletes, Save::Update, "Il record e' stato modificato da un altro utente, che lo ha cancellato", 0},
        {OtherDeletes, Save::Delete, "Il record e' stato modificato da un altro utente, che lo ha cancellato", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.other == OtherSaves ? "saved" : "deleted") + (c.save == Save::Update ? ", update" : ", delete"));
        ASSERT_TRUE(Db()->ExecuteDirect("DELETE FROM TGUARD"));
        ASSERT_TRUE(Insert(Db(), "C1", "Rossi Mario", 1000.5, "ANNA", "20250101"));
        Errors().clear();
        CustomerRow mine(Db());
        ASSERT_TRUE(mine.FindByCode("C1"));
        AsOtherUser(c.other);
        EXPECT_FALSE(Write(mine, c.save));
        EXPECT_EQ(mine.GetErrorCode(), QVObject::ErrRowChanged);
        ASSERT_EQ(Errors().size(), 1u);
        EXPECT_EQ(Errors()[0].rfind(c.message, 0), 0u) << Errors()[0];
        EXPECT_EQ(Rows(), c.rows);
        if (c.rows == 1) {
            EXPECT_EQ(StoredName(), "Rossi Mario Srl");
        }
        if (c.save == Save::Update) {
            EXPECT_EQ(mine.Name(), "Rossi Mario e figli");  // the form as typed
        }
    }
}

TEST_P(RowVersionGuardTest, CommitOnTheReadersConnectionDoesNotOpenTheDoor) {
    Db()->EnableTransactions(true);
    CustomerRow mine(Db());
    ASSERT_TRUE(mine.FindByCode("C1"));
    mine.Lock();
    // Another window of the same program writes and the commit timer ends the transaction.
    ASSERT_TRUE(Insert(Db(), "C2", "Bianchi", 0, "ANNA", "20250101"));
    ASSERT_TRUE(Db()->CommitTransaction());
    AsOtherUser(OtherSaves);
    EXPECT_FALSE(Write(mine, Save::Update, true));
    EXPECT_EQ(mine.GetErrorCode(), QVObject::ErrRowChanged);
    mine.Unlock();
    Db()->CommitTransaction();
    EXPECT_EQ(StoredName(), "Rossi Mario Srl");
}

// The user's own saves follow each other: each leaves the row as the next one expects it.
TEST_P(RowVersionGuardTest, OwnSavesInARowSucceed) {
    struct Case { bool transactions; bool throughConnection; };
    for (Case c : {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
        SCOPED_TRACE(std::string(c.transactions ? "transactions" : "autocommit") + (c.throughConnection ? ", direct" : ""));
        Db()->EnableTransactions(c.transactions);
        CustomerRow mine(Db());
        ASSERT_TRUE(mine.FindByCode("C1"));
        std::strcpy(mine.ragsoc, "Primo");
        mine.fido = 0.1;
        std::strcpy(mine.ultAgg, "");
        EXPECT_TRUE(mine.Update(c.throughConnection));
        std::strcpy(mine.ragsoc, "Secondo");
        mine.fido = 1e-7;
        EXPECT_TRUE(mine.Update(c.throughConnection));
        EXPECT_TRUE(mine.Delete(c.throughConnection));
        if (c.transactions) {
            EXPECT_TRUE(Db()->CommitTransaction());
        }
        EXPECT_EQ(Rows(), 0);
        EXPECT_TRUE(Errors().empty()) << Errors()[0];
        ASSERT_TRUE(Insert(Db(), "C1", "Rossi Mario", 1000.5, "ANNA", "20250101"));
    }
    Db()->EnableTransactions(false);
    // A save after the other user's save, once read again, goes through.
    CustomerRow mine(Db());
    ASSERT_TRUE(mine.FindByCode("C1"));
    AsOtherUser(OtherSaves);
    EXPECT_FALSE(Write(mine, Save::Update));
    Errors().clear();
    ASSERT_TRUE(mine.FindByCode("C1"));
    EXPECT_TRUE(Write(mine, Save::Update));
    EXPECT_EQ(StoredName(), "Rossi Mario e figli");
    EXPECT_TRUE(Errors().empty());
}

TEST_P(RowVersionGuardTest, TableWithoutUserColumnsGetsThePlainMessage) {
    PlainRow mine(Db());
    ASSERT_TRUE(mine.FindByCode("C1"));
    AsOtherUser(OtherSaves);
    std::strcpy(mine.ragsoc, "Altro");
    EXPECT_FALSE(mine.Update(false));
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0].rfind("Il record e' stato modificato da un altro utente: ", 0), 0u) << Errors()[0];
}

// Without the unique index two rows may share a code: the one row read is never written through an
// identifier that names both, inside the caller's transaction or without one.
TEST_P(RowVersionGuardTest, IdentifierOfSeveralRowsWritesNone) {
    ASSERT_TRUE(Insert(Db(), "C1", "Rossi Maria", 7, "ANNA", "20250101"));
    for (bool joined : {false, true}) {
        for (Save save : {Save::Update, Save::Delete}) {
            SCOPED_TRACE(std::string(joined ? "joined" : "own") + (save == Save::Update ? " update" : " delete"));
            Errors().clear();
            Db()->EnableTransactions(joined);
            if (joined) {
                ASSERT_TRUE(Db()->BeginTransaction());
            }
            CustomerRow mine(Db());
            ASSERT_TRUE(mine.FindByCode("C1"));
            EXPECT_FALSE(Write(mine, save));
            EXPECT_EQ(mine.GetErrorCode(), QVObject::ErrSeveralRows);
            ASSERT_EQ(Errors().size(), 1u);
            EXPECT_NE(Errors()[0].find("TGUARD"), std::string::npos);
            if (joined) {
                EXPECT_TRUE(Db()->InTransaction());  // the caller's to end
                EXPECT_TRUE(Db()->RollbackTransaction());
            }
            EXPECT_EQ(Rows(), 2);
            EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM TGUARD WHERE FIDO=2500"), 0);
        }
    }
}

// The check joins the caller's transaction and leaves it open; with transactions off it commits the
// transaction it began, so the save is seen by others at once and no session is left inside one.
TEST_P(RowVersionGuardTest, CheckJoinsOrOwnsTheTransaction) {
    Db()->EnableTransactions(true);
    ASSERT_TRUE(Db()->BeginTransaction());
    CustomerRow mine(Db());
    ASSERT_TRUE(mine.FindByCode("C1"));
    EXPECT_TRUE(Write(mine, Save::Update));
    EXPECT_TRUE(Db()->InTransaction());
    EXPECT_TRUE(Db()->RollbackTransaction());
    EXPECT_EQ(StoredName(), "Rossi Mario");
    Db()->EnableTransactions(false);
    ASSERT_TRUE(mine.FindByCode("C1"));
    EXPECT_TRUE(Write(mine, Save::Update));
    auto other = OpenConnection();
    EXPECT_EQ(QueryText(other.get(), "SELECT RAGSOC FROM TGUARD WHERE CODICE='C1'").substr(0, 19), "Rossi Mario e figli");
    if (IsPostgres()) {
        EXPECT_EQ(IdleInTransaction({Db(), other.get()}), 0);
    }
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// An identifier set without a row read is a write by condition: it stays unchecked.
TEST_P(RowVersionGuardTest, WritesByConditionAreNotChecked) {
    ASSERT_TRUE(Insert(Db(), "C2", "Bianchi", 7, "ANNA", "20250101"));
    CustomerRow all(Db());
    all.SetUniqueIdentifier("GIORNI=30");
    EXPECT_TRUE(all.Delete(true));
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM TGUARD"), 0);
    EXPECT_TRUE(Errors().empty());
}

TELVO_DB_TEST_SUITE(RowVersionGuardTest);
