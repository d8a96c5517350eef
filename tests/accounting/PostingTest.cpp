// Posting registrations on both databases: the registration numbers, the two currencies and the
// rounding row, the account balances after every case, a registration that goes on under a new
// number inside a caller's transaction, and the deletions and confirmation that keep rows, VAT rows
// and balances in step.
#include "JournalRowFixture.h"

#include "admin/QVCurrency.h"
#include "admin/QVObjQVCONFIG.h"
#include "coretables/QVObjCAUSCONT.h"
#include "coretables/QVObjPIACON.h"
#include "db/MessageCatalogue.h"
#include "db/RecordSettings.h"
#include "vat/QVObjMOVIVA.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {
const char* const RoundingAccount = "9990";
const char* const RoundingCausal = "ARR";

struct Line {
    const char* sign;
    double amount;  // national, or euro when the registration is entered in euro
};
}  // namespace

class PostingTest : public JournalRowFixture {
protected:
    void SetUp() override {
        JournalRowFixture::SetUp();
        if (HasFatalFailure()) return;
        QVObjQVCONFIG counters(Db());
        ASSERT_TRUE(counters.CreateTable(0));
        QVObjPIACON accounts(Db(), false, 10, "", false);
        ASSERT_TRUE(accounts.CreateTable(0));
        std::snprintf(accounts.SOTTOCONTO, sizeof accounts.SOTTOCONTO, "%s", RoundingAccount);
        std::snprintf(accounts.TIPO, sizeof accounts.TIPO, "E");
        std::snprintf(accounts.TIPOCONTO, sizeof accounts.TIPOCONTO, "A");
        ASSERT_TRUE(accounts.Append(false));
        QVObjCAUSCONT causals(Db(), Db());
        ASSERT_TRUE(causals.CreateTable(0));
        for (const char* code : {RoundingCausal, "FT"}) {
            std::snprintf(causals.CODICE, sizeof causals.CODICE, "%s", code);
            ASSERT_TRUE(causals.Append(false));
        }
        QVObjMOVIVA vatRows(Db(), "2024");
        ASSERT_TRUE(vatRows.CreateTable(0));
        QVCurrency& currency = QVCurrency::Application();
        currency.SetEuroAccount(RoundingAccount);
        currency.SetEuroCausal(RoundingCausal);
    }
    void TearDown() override {
        QVCurrency::Application().SetBaseCurrency("", 0);
        RoundingRowsPosted = false;
        JournalRowFixture::TearDown();
    }

    // Dual currency on or off, the euro rate and the entry currency of the movement objects made after.
    void Currencies(bool dual, double rate, bool euroEntry) {
        EuroPrint = dual;
        EuroCompany = euroEntry;
        RoundingRowsPosted = dual;
        QVCurrency::Application().SetBaseCurrency("EUR", rate);
    }
    void SetCounter(long code, long next) {
        ASSERT_TRUE(Db()->ExecuteDirect(
            ("UPDATE QVCONFIG SET NDATA=" + std::to_string(next) + " WHERE CODICE=" + std::to_string(code)).c_str()));
    }
    std::unique_ptr<QVObjMOVCO> Movements() {
        return std::make_unique<QVObjMOVCO>(Db(), "2024", "20240131", "ROSSI", false, false);
    }
    // Posts one row of the registration in hand on the account.
    static int Post(QVObjMOVCO& movements, const char* account, const Line& line) {
        std::snprintf(movements.SOTTOCONTO, sizeof movements.SOTTOCONTO, "%s", account);
        std::snprintf(movements.SEGNO, sizeof movements.SEGNO, "%s", line.sign);
        std::snprintf(movements.DATAREG, sizeof movements.DATAREG, "20240115");
        std::snprintf(movements.CAUSALE, sizeof movements.CAUSALE, "FT");
        (movements.euroMode ? movements.EIMPORTO : movements.IMPORTO) = line.amount;
        (movements.euroMode ? movements.IMPORTO : movements.EIMPORTO) = 0;
        return movements.PostRow(true);
    }
    double Balance(const std::string& column, const std::string& account) {
        return QueryNumber("SELECT " + column + " FROM TASALSOT WHERE ESERCIZIO='2024' AND CODSOTT='" + account + "'");
    }
    std::string Rows(const std::string& condition) { return QueryText("SELECT COUNT(*) FROM MOVCO WHERE " + condition); }
};

// The registration number of every range of the counter.
TEST_P(PostingTest, RegistrationNumberForms) {
    struct Case {
        long counter;
        const char* number;
    };
    const Case cases[] = {{9999999, "9999999"}, {10000000, "A000000"}, {12345678, "C345678"},
                          {34999999, "Y999999"}, {35000000, "Z000000"}, {35000035, "Z00000Z"}};
    std::unique_ptr<QVObjMOVCO> movements = Movements();
    for (const Case& c : cases) {
        SetCounter(90002, c.counter);
        SetCounter(90000, 41);
        movements->theRowCounter = 7;
        movements->theRegistrationDebit = 5;
        movements->AssignNewNumber(true);
        EXPECT_STREQ(movements->NUMERO, c.number) << c.counter;
        EXPECT_STREQ(movements->FILE1, "00000041");
        EXPECT_EQ(movements->theRowCounter, 0);
        EXPECT_EQ(movements->theRegistrationDebit, 0);
    }
    EXPECT_TRUE(Errors().empty());
}

// Each registration in both currencies: the derived amounts of its rows, its rounding row when the
// totals differ, and the balances of its accounts, the rounding account's included.
TEST_P(PostingTest, TwoCurrenciesAndTheRoundingRow) {
    struct Case {
        const char* name;
        bool dual;
        double rate;
        bool euroEntry;
        std::vector<Line> lines;
        std::vector<double> derived;  // the other currency's amount of each row
        const char* rounding;         // ARROTOND of the rounding row, "" for none
        const char* roundingSign;
        double roundingNational;
        double roundingEuro;
    };
    const Case cases[] = {
        {"national entry", true, 1936.27, false, {{"D", 100000}, {"A", 33333}, {"A", 33333}, {"A", 33334}},
         {51.65, 17.22, 17.22, 17.22}, "E", "D", 0, 0.01},
        {"euro entry", true, 1936.27, true, {{"D", 100}, {"A", 50}, {"A", 50}}, {193627, 96814, 96814}, "L", "D", 1, 0},
        {"rate 3, balanced", true, 3, false, {{"D", 9}, {"A", 6}, {"A", 3}}, {3, 2, 1}, "", "", 0, 0},
        {"rate 3, a cent off", true, 3, false, {{"D", 10}, {"A", 5}, {"A", 5}}, {3.33, 1.67, 1.67}, "E", "D", 0, 0.01},
        {"one currency", false, 1936.27, false, {{"D", 10}, {"A", 5}, {"A", 5}}, {0, 0, 0}, "", "", 0, 0},
    };
    const char* const accounts[] = {"1000", "2000", "2001", "2002"};
    long counter = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Currencies(c.dual, c.rate, c.euroEntry);
        std::unique_ptr<QVObjMOVCO> movements = Movements();
        ASSERT_EQ(movements->euroMode, c.euroEntry && c.dual);
        SetCounter(90002, counter);
        movements->AssignNewNumber(false);
        char number[8];
        std::snprintf(number, sizeof number, "%07ld", counter++);
        ASSERT_STREQ(movements->NUMERO, number);
        for (size_t i = 0; i < c.lines.size(); ++i) {
            ASSERT_EQ(Post(*movements, accounts[i], c.lines[i]), QVObjMOVCO::Posted);
            EXPECT_DOUBLE_EQ(c.euroEntry ? movements->IMPORTO : movements->EIMPORTO, c.derived[i]) << i;
        }
        EXPECT_EQ(movements->PostRoundingDifference(), c.rounding[0] != '\0');
        std::string registration = std::string("NUMERO='") + number + "'";
        EXPECT_EQ(Rows(registration), std::to_string(c.lines.size() + (c.rounding[0] ? 1 : 0)));
        for (size_t i = 0; i < c.lines.size(); ++i) {
            char row[24];
            std::snprintf(row, sizeof row, "%05zu", i);
            std::string where = registration + " AND RIGA='" + row + "'";
            EXPECT_DOUBLE_EQ(QueryNumber(std::string("SELECT ") + (c.euroEntry ? "IMPORTO" : "EIMPORTO") +
                                         " FROM MOVCO WHERE " + where),
                             c.derived[i]);
        }
        if (c.rounding[0]) {
            std::string where = registration + " AND SOTTOCONTO='" + RoundingAccount + "' AND RIGA='" +
                                "0000" + std::to_string(c.lines.size()) + "'";
            EXPECT_EQ(Rows(where + " AND ARROTOND='" + c.rounding + "' AND SEGNO='" + c.roundingSign + "'"), "1");
            EXPECT_DOUBLE_EQ(QueryNumber("SELECT IMPORTO FROM MOVCO WHERE " + where), c.roundingNational);
            EXPECT_DOUBLE_EQ(QueryNumber("SELECT EIMPORTO FROM MOVCO WHERE " + where), c.roundingEuro);
            EXPECT_EQ(QueryText("SELECT RTRIM(DESCRAGG) FROM MOVCO WHERE " + where),
                      GetMessageText(c.euroEntry ? 25260 : 25261));
            EXPECT_EQ(QueryText("SELECT CAUSALE FROM MOVCO WHERE " + where), "FT ");
            EXPECT_DOUBLE_EQ(Balance("DARE", RoundingAccount), c.roundingNational);
            EXPECT_DOUBLE_EQ(Balance("EDARE", RoundingAccount), c.roundingEuro);
        } else {
            EXPECT_EQ(Rows("ARROTOND<>'N'"), "0");
        }
        // The first row's account holds the debit, the others the credits, in both currencies.
        double national = c.euroEntry ? c.derived[0] : c.lines[0].amount;
        double euro = c.euroEntry ? c.lines[0].amount : c.derived[0];
        EXPECT_DOUBLE_EQ(Balance("DARE", "1000"), national);
        EXPECT_DOUBLE_EQ(Balance("EDARE", "1000"), euro);
        EXPECT_DOUBLE_EQ(Balance("AVERE", "2000"), c.euroEntry ? c.derived[1] : c.lines[1].amount);
        EXPECT_EQ(QueryText("SELECT NUMULTMOV FROM TASALSOT WHERE CODSOTT='2000'"), number);
        ASSERT_TRUE(Db()->ExecuteDirect("DELETE FROM TASALSOT"));
        ASSERT_TRUE(Db()->ExecuteDirect("DELETE FROM MOVCO"));
    }
    EXPECT_TRUE(Errors().empty());
}

// With the euro entry the national difference is compared with half a unit: 0.4 writes nothing.
TEST_P(PostingTest, EuroEntryRoundsOnlyFromHalfAUnit) {
    Currencies(true, 1, true);
    for (double difference : {0.4, 0.5}) {
        std::unique_ptr<QVObjMOVCO> movements = Movements();
        SetCounter(90002, 1);
        movements->AssignNewNumber(false);
        std::strcpy(movements->CAUSALE, "FT");
        movements->theRegistrationDebit = 100 + difference;
        movements->theRegistrationCredit = 100;
        EXPECT_EQ(movements->PostRoundingDifference(), difference >= 0.5) << difference;
    }
    EXPECT_EQ(Rows("ARROTOND='L' AND SEGNO='A' AND IMPORTO=0.5"), "1");
}

// The opening columns, the rows that keep no balance and the temporary rows.
TEST_P(PostingTest, BalanceRules) {
    std::unique_ptr<QVObjMOVCO> movements = Movements();
    SetCounter(90002, 1);
    movements->AssignNewNumber(false);

    // An opening causal after the opening request reaches the opening columns, once.
    std::strcpy(movements->TIPOCAUSAL, "A");
    movements->SetForeignCurrencyFlag(true);
    ASSERT_EQ(Post(*movements, "3000", {"D", 500}), QVObjMOVCO::Posted);
    EXPECT_FALSE(movements->foreignCurrency);
    ASSERT_EQ(Post(*movements, "3000", {"D", 20}), QVObjMOVCO::Posted);
    EXPECT_DOUBLE_EQ(Balance("DARE", "3000"), 520);
    EXPECT_DOUBLE_EQ(Balance("DAREINIT", "3000"), 500);
    std::strcpy(movements->TIPOCAUSAL, "N");

    // A simulated row gets its account a zero balance row and changes no total.
    std::strcpy(movements->SIMULAZ_SN, "S");
    ASSERT_EQ(Post(*movements, "3100", {"D", 100}), QVObjMOVCO::Posted);
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM TASALSOT WHERE CODSOTT='3100' AND DARE=0 AND AVERE=0"), "1");
    EXPECT_EQ(movements->theRegistrationDebit, 0);
    std::strcpy(movements->SIMULAZ_SN, "N");

    // A temporary row is taken off a balance, never added to one.
    std::strcpy(movements->TEMPORA_SN, "S");
    std::strcpy(movements->SEGNO, "D");
    std::strcpy(movements->SOTTOCONTO, "3000");
    movements->IMPORTO = 20;
    EXPECT_TRUE(movements->RemoveFromAccountBalance());
    EXPECT_DOUBLE_EQ(Balance("DARE", "3000"), 500);
    EXPECT_TRUE(movements->AddToAccountBalance());
    EXPECT_DOUBLE_EQ(Balance("DARE", "3000"), 500);
    std::strcpy(movements->TEMPORA_SN, "N");
    EXPECT_TRUE(movements->AddToAccountBalance());
    EXPECT_DOUBLE_EQ(Balance("DARE", "3000"), 520);
    EXPECT_EQ(QueryText("SELECT NUMULTMOV FROM TASALSOT WHERE CODSOTT='3000'"), "0000001") << "kept by an addition";
    EXPECT_TRUE(Errors().empty());
}

// Rows without number, account or valid sign are refused untouched; a row whose amounts cannot be
// converted (no euro rate) or whose balance cannot be written is not written, and says so.
TEST_P(PostingTest, RefusedRows) {
    std::unique_ptr<QVObjMOVCO> movements = Movements();
    EXPECT_EQ(Post(*movements, "1000", {"D", 1}), QVObjMOVCO::PostNoNumber);
    std::strcpy(movements->NUMERO, "0000005");
    EXPECT_EQ(Post(*movements, "", {"D", 1}), QVObjMOVCO::PostNoAccount);
    EXPECT_EQ(Post(*movements, "1000", {"X", 1}), QVObjMOVCO::PostBadSign);
    Currencies(true, 0, false);
    EXPECT_EQ(Post(*movements, "1000", {"D", 100}), QVObjMOVCO::PostNotWritten);
    EXPECT_EQ(movements->EIMPORTO, 0) << "a failed conversion is never an amount";
    EXPECT_EQ(Errors().size(), 1u);
    Currencies(false, 0, false);
    ASSERT_TRUE(Db()->ExecuteDirect("DROP TABLE TASALSOT"));
    EXPECT_EQ(Post(*movements, "1000", {"D", 100}), QVObjMOVCO::PostNotWritten);
    EXPECT_EQ(Rows("1=1"), "0");
    EXPECT_EQ(movements->theRowCounter, 0);
    Errors().clear();
}

// Past row 99,999 the registration goes on under a new number from row 00000, drawn in the
// caller's transaction: the caller's rollback leaves neither number's rows nor any balance.
TEST_P(PostingTest, NewNumberAfterTheLastRowStaysInTheCallersTransaction) {
    Db()->EnableTransactions(true);
    SetCounter(90002, 7);
    ASSERT_TRUE(Db()->CommitTransaction());
    ASSERT_TRUE(Db()->BeginTransaction());
    std::unique_ptr<QVObjMOVCO> movements = Movements();
    movements->AssignNewNumber(true);
    movements->theRowCounter = 99999;
    ASSERT_EQ(Post(*movements, "1000", {"D", 10}), QVObjMOVCO::Posted);
    EXPECT_STREQ(movements->NUMERO, "0000008");
    EXPECT_EQ(movements->theRowCounter, 0);
    ASSERT_EQ(Post(*movements, "2000", {"A", 10}), QVObjMOVCO::Posted);
    EXPECT_EQ(Rows("NUMERO='0000007' AND RIGA='99999'"), "1");
    EXPECT_EQ(Rows("NUMERO='0000008' AND RIGA='00000'"), "1");
    EXPECT_TRUE(Db()->InTransaction()) << "nothing of the caller's was committed";
    ASSERT_TRUE(Db()->RollbackTransaction());
    Db()->EnableTransactions(false);
    EXPECT_EQ(Rows("1=1"), "0");
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM TASALSOT"), "0");
    EXPECT_EQ(QueryNumber("SELECT NDATA FROM QVCONFIG WHERE CODICE=90002"), 7);
}

class PostedRegistrationTest : public PostingTest {
protected:
    // Registration 0000001: a debit on 1000 with VAT rows, a credit on 2000, and the rounding row
    // in dual currency.
    void PostRegistration(bool dual) {
        Currencies(dual, 3, false);
        std::unique_ptr<QVObjMOVCO> movements = Movements();
        SetCounter(90002, 1);
        movements->AssignNewNumber(false);
        std::strcpy(movements->MOV_IVA_SN, "S");
        ASSERT_EQ(Post(*movements, "1000", {"D", 10}), QVObjMOVCO::Posted);
        std::strcpy(movements->MOV_IVA_SN, "N");
        ASSERT_EQ(Post(*movements, "2000", {"A", 10}), QVObjMOVCO::Posted);
        std::snprintf(movements->NUMERO, sizeof movements->NUMERO, "0000001");
        movements->theRegistrationDebit = 3.33;
        movements->theRegistrationCredit = 3.34;
        EXPECT_EQ(movements->PostRoundingDifference(), dual);
        QVObjMOVIVA vatRows(Db(), "2024");
        for (const char* row : {"001", "002"}) {
            vatRows.ClearRecord();
            std::strcpy(vatRows.NUMERO, "0000001");
            std::snprintf(vatRows.RIGA, sizeof vatRows.RIGA, "%s", row);
            ASSERT_TRUE(vatRows.Append(false));
        }
    }
    std::string VatRows() { return QueryText("SELECT COUNT(*) FROM MOVIVA WHERE NUMERO='0000001'"); }
};

// Deleting a row of a registration with VAT rows takes them away with the row's amounts.
TEST_P(PostedRegistrationTest, DeleteTakesTheVatRowsAndTheBalance) {
    PostRegistration(false);
    std::unique_ptr<QVObjMOVCO> movements = Movements();
    ASSERT_TRUE(movements->FindByCode("000000100000"));
    ASSERT_TRUE(movements->Delete(false));
    EXPECT_EQ(VatRows(), "0");
    EXPECT_EQ(Balance("DARE", "1000"), 0);
    EXPECT_EQ(Rows("NUMERO='0000001'"), "1");
    EXPECT_TRUE(Errors().empty());
}

// A row that another workstation holds cannot be deleted: its VAT rows and balance stay as they
// were and the delete answers false.
TEST_P(PostedRegistrationTest, DeleteOfAHeldRowChangesNothing) {
    PostRegistration(false);
    std::unique_ptr<QVDbase> other = OpenConnection();
    ASSERT_TRUE(other);
    other->EnableTransactions(true);
    ASSERT_TRUE(other->ExecuteDirect("UPDATE MOVCO SET DESCRAGG='x' WHERE NUMERO='0000001' AND RIGA='00000'"));
    std::unique_ptr<QVObjMOVCO> movements = Movements();
    ASSERT_TRUE(movements->FindByCode("000000100000"));
    EXPECT_FALSE(movements->Delete(false));
    ASSERT_TRUE(other->RollbackTransaction());
    EXPECT_EQ(VatRows(), "2");
    EXPECT_EQ(Balance("DARE", "1000"), 10);
    EXPECT_EQ(Rows("NUMERO='0000001'"), "2");
    Errors().clear();
}

// Deleting a posted registration takes only its rounding rows, with their balance; a company in
// one currency has none, and nothing is deleted.
TEST_P(PostedRegistrationTest, DeletePostedRegistrationTakesOnlyRoundingRows) {
    for (bool dual : {true, false}) {
        SCOPED_TRACE(dual ? "dual currency" : "one currency");
        PostRegistration(dual);
        std::unique_ptr<QVObjMOVCO> movements = Movements();
        EXPECT_TRUE(movements->DeletePostedRegistration("0000001", ""));
        EXPECT_EQ(Rows("NUMERO='0000001'"), "2");
        EXPECT_EQ(Rows("ARROTOND<>'N'"), "0");
        EXPECT_EQ(VatRows(), "2");
        EXPECT_EQ(Balance("DARE", "1000"), 10);
        EXPECT_EQ(Balance("EDARE", RoundingAccount), 0);
        for (const char* table : {"MOVCO", "MOVIVA", "TASALSOT"})
            ASSERT_TRUE(Db()->ExecuteDirect((std::string("DELETE FROM ") + table).c_str()));
    }
    EXPECT_TRUE(Errors().empty());
}

// Confirming a temporary registration confirms its rows and its VAT rows; a failed statement
// answers false.
TEST_P(PostedRegistrationTest, ConfirmRegistration) {
    PostRegistration(false);
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE MOVCO SET TEMPORA_SN='S'"));
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE MOVIVA SET TEMPORA_SN='S'"));
    std::unique_ptr<QVObjMOVCO> movements = Movements();
    std::strcpy(movements->NUMERO, "0000001");
    EXPECT_TRUE(movements->ConfirmRegistration());
    EXPECT_EQ(Rows("TEMPORA_SN='S'"), "0");
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM MOVIVA WHERE TEMPORA_SN='S'"), "0");
    ASSERT_TRUE(Db()->ExecuteDirect("DROP TABLE MOVIVA"));
    EXPECT_FALSE(movements->ConfirmRegistration());
    Errors().clear();
}

// Releasing a bank list inside a caller's transaction commits nothing of it; alone it commits its
// own work, and a failed statement answers false.
TEST_P(PostedRegistrationTest, ReleaseBankListJoinsTheCallersTransaction) {
    PostRegistration(false);
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE MOVCO SET NUMDISTINT='0000009',SCADENZ_SN='S'"));
    std::unique_ptr<QVObjMOVCO> movements = Movements();
    movements->ClearRecord();
    std::strcpy(movements->UTENTE, "");
    Db()->EnableTransactions(true);
    ASSERT_TRUE(Db()->BeginTransaction());
    EXPECT_TRUE(movements->ReleaseBankList("0000009"));
    EXPECT_TRUE(Db()->InTransaction());
    ASSERT_TRUE(Db()->RollbackTransaction());
    EXPECT_EQ(Rows("NUMDISTINT='0000009'"), "2");
    Db()->EnableTransactions(false);
    EXPECT_TRUE(movements->ReleaseBankList("0000009"));
    std::unique_ptr<QVDbase> other = OpenConnection();
    EXPECT_EQ(QueryText(other.get(), "SELECT COUNT(*) FROM MOVCO WHERE NUMDISTINT='0000009'"), "0");
    ASSERT_TRUE(Db()->ExecuteDirect("DROP TABLE MOVCO"));
    EXPECT_FALSE(movements->ReleaseBankList("0000009"));
    Errors().clear();
}

TELVO_DB_TEST_SUITE(PostingTest);
TELVO_DB_TEST_SUITE(PostedRegistrationTest);

// The row images of a matching window: an unchanged row compares equal, a changed one and an index
// never taken report a change, and the store refuses images beyond its room.
TEST_P(PostedRegistrationTest, RowImagesTellChangedRows) {
    PostRegistration(false);
    std::unique_ptr<QVObjMOVCO> movements = Movements();
    movements->BeginRowSnapshots();
    ASSERT_TRUE(movements->BrowseRange("0000001", "0000001", 3100));
    for (bool more = true; more; more = movements->Fetch()) EXPECT_TRUE(movements->TakeRowSnapshot());
    ASSERT_EQ(movements->snapshotCount, 2);
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE MOVCO SET DESCRAGG='cambiata' WHERE RIGA='00001'"));
    ASSERT_TRUE(movements->BrowseRange("0000001", "0000001", 3100));
    EXPECT_FALSE(movements->RowChangedSinceSnapshot(0));
    ASSERT_TRUE(movements->Fetch());
    EXPECT_TRUE(movements->RowChangedSinceSnapshot(1));
    EXPECT_TRUE(movements->RowChangedSinceSnapshot(2)) << "an image never taken";
    // The transfer line without its 19 blanks, with the 70 characters of the columns it leaves out.
    EXPECT_EQ(movements->RowImage().size(), 1110u - 19 + 70) << "every column at its width";
    while (movements->snapshotCount < QVObjMOVCO::MaxRowSnapshots) ASSERT_TRUE(movements->TakeRowSnapshot());
    EXPECT_FALSE(movements->TakeRowSnapshot());
    EXPECT_TRUE(movements->RowChangedSinceSnapshot(QVObjMOVCO::MaxRowSnapshots));
    movements->EndRowSnapshots();
    EXPECT_FALSE(movements->TakeRowSnapshot());
}

// With the data-warehouse export on, every registration that loses simulated rows is reported as
// removed first, once; a report the export refuses leaves every row in place.
TEST_P(PostingTest, SimulatedRowsReportedToTheWarehouseBeforeTheyGo) {
    for (const Row& r : {Row{"0000001", "00001", "1000", "", "D", 10, "s"}, Row{"0000001", "00002", "2000", "", "A", 10, "s"},
                         Row{"0000002", "00001", "1000", "", "D", 5, "s"}, Row{"0000003", "00001", "1000", "", "D", 7}})
        ASSERT_TRUE(Add(r));
    std::unique_ptr<QVObjMOVCO> movements = Movements();
    movements->UTENTE[0] = '\0';
    movements->warehouseRemoval = [](const char*) { return false; };
    EXPECT_FALSE(movements->DeleteSimulatedRows("20240101", "20241231"));
    EXPECT_EQ(Rows("1=1"), "4");
    std::vector<std::string> reported;
    movements->warehouseRemoval = [&](const char* number) {
        reported.push_back(number);
        return true;
    };
    EXPECT_TRUE(movements->DeleteSimulatedRows("20240101", "20241231"));
    std::sort(reported.begin(), reported.end());
    EXPECT_EQ(reported, (std::vector<std::string>{"0000001", "0000002"}));
    EXPECT_EQ(Rows("1=1"), "1");
}
