// The suspended-effects run and the stamp-duty line on both databases: the effect lines, the
// suspension of a group of effects in one transaction (its own, or the caller's that it never
// commits), a group that fails rolled back and the print ended, and the stamp-duty line.
#include "JournalRowFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {
// A work-file line: type, registration, row, sign, amount, due date, account, names.
std::string WorkLine(char type, const char* number, const char* row, const char* account) {
    char line[160];
    std::snprintf(line, sizeof line, "%c%-7.7s %-5.5s %1.1s %17.17s %-10.10s %-10.10s %-50.50s %-3.3s %-15.15s", type,
                  number, row, "D", "100", "31/01/2024", account, "Clienti Rossi", "RB", "Ricevuta");
    return line;
}
}  // namespace

class EffectsAndStampDutyTest : public JournalRowFixture {
protected:
    void SetUp() override {
        JournalRowFixture::SetUp();
        if (HasFatalFailure()) return;
        // Two due dates on customer 1000 and one on 2000, each in the balance of its year. The
        // debit of 2000 (140) may not fall below 100: suspending its effect of 50 fails.
        ASSERT_TRUE(Db()->ExecuteDirect(
            IsPostgres() ? "ALTER TABLE TASALSOT ADD CONSTRAINT KEEP2000 CHECK (RTRIM(CODSOTT)<>'2000' OR DARE=0 OR "
                           "DARE>=100)"
                         : "CREATE TRIGGER KEEP2000 BEFORE UPDATE ON TASALSOT WHEN RTRIM(NEW.CODSOTT)='2000' AND "
                           "NEW.DARE<>0 AND NEW.DARE<100 BEGIN SELECT RAISE(ABORT, 'dare sotto 100'); END"));
        for (const Row& r : {Row{"0000001", "00001", "1000", "0000001", "D", 100},
                             Row{"0000001", "00002", "1000", "0000001", "D", 60},
                             Row{"0000002", "00001", "2000", "0000002", "D", 50}}) {
            ASSERT_TRUE(Add(r));
            QVObjMOVCO posted(Db(), "2024", "20240131", "ROSSI", false, false);
            std::strcpy(posted.SOTTOCONTO, r.account);
            std::strcpy(posted.SEGNO, "D");
            posted.IMPORTO = r.amount + (r.account[0] == '2' ? 90 : 0);
            ASSERT_TRUE(posted.AddToAccountBalance());
        }
        workPath_ = WorkFolder() + "/effetti.txt";
    }
    void WriteWork(const std::vector<std::string>& lines) {
        FILE* file = std::fopen(workPath_.c_str(), "w");
        for (const std::string& line : lines) std::fprintf(file, "%s\n", line.c_str());
        std::fclose(file);
    }
    std::vector<std::string> Run(int kind) {
        QVObjMOVCO effects(Db(), "2024", "20240131", "ROSSI", false, false);
        effects.workFile = std::fopen(workPath_.c_str(), "r");
        effects.printState = 1;
        std::vector<std::string> lines;
        char buffer[400];
        for (int calls = 0; calls < 50; ++calls) {
            bool last = effects.FormatPrintLine(buffer, kind);
            lines.push_back(buffer);
            if (last) break;
        }
        EXPECT_TRUE(effects.IsEOF());
        std::fclose(effects.workFile);
        return lines;
    }
    std::string Suspended(QVDbase* db) {
        return QueryText(db, "SELECT COUNT(*) FROM MOVCO WHERE SOSPESO_SN='S'");
    }
    double Debit(QVDbase* db, const std::string& account) {
        return QueryNumber(db, "SELECT DARE FROM TASALSOT WHERE ESERCIZIO='2024' AND CODSOTT='" + account + "'");
    }

    std::string workPath_;
};

// A group of two effects closed by its 'P' line is suspended in one transaction of the print's
// own, committed at the 'P' line; each line lists its effect.
TEST_P(EffectsAndStampDutyTest, GroupSuspendedAndCommittedAtItsCloseLine) {
    WriteWork({WorkLine('1', "0000001", "00001", "1000"), WorkLine('1', "0000001", "00002", "1000"),
               WorkLine('P', "", "", "")});
    std::vector<std::string> lines = Run(2001);
    ASSERT_EQ(lines.size(), 4u);
    std::string expected = "R.B. " + WorkLine('1', "0000001", "00001", "1000").substr(1);
    expected.resize(132, ' ');
    EXPECT_EQ(lines[0], expected);
    EXPECT_EQ(lines[2].substr(0, 5), "     ") << "a 'P' line has no effect type";
    EXPECT_EQ(lines[3], "");
    std::unique_ptr<QVDbase> other = OpenConnection();
    EXPECT_EQ(Suspended(other.get()), "2");
    EXPECT_DOUBLE_EQ(Debit(other.get(), "1000"), 0);
    EXPECT_FALSE(Db()->InTransaction());
    EXPECT_TRUE(Errors().empty());
}

// The second effect of a group cannot leave its balance: the group is rolled back whole, the
// print ends with the error and the following group is not touched.
TEST_P(EffectsAndStampDutyTest, FailedEffectRollsTheGroupBack) {
    WriteWork({WorkLine('1', "0000001", "00001", "1000"), WorkLine('1', "0000002", "00001", "2000"),
               WorkLine('P', "", "", ""), WorkLine('1', "0000001", "00002", "1000"), WorkLine('P', "", "", "")});
    std::vector<std::string> lines = Run(2001);
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines.back(), "");
    std::unique_ptr<QVDbase> other = OpenConnection();
    EXPECT_EQ(Suspended(other.get()), "0");
    EXPECT_DOUBLE_EQ(Debit(other.get(), "1000"), 160);
    EXPECT_DOUBLE_EQ(Debit(other.get(), "2000"), 140);
    EXPECT_FALSE(Errors().empty());
    Errors().clear();
}

// Inside a caller's transaction the print commits nothing: the caller's rollback undoes the run.
// Kind 2000 only lists.
TEST_P(EffectsAndStampDutyTest, CallersTransactionAndListOnly) {
    WriteWork({WorkLine('1', "0000001", "00001", "1000"), WorkLine('P', "", "", "")});
    EXPECT_EQ(Run(2000).size(), 3u);
    EXPECT_EQ(Suspended(Db()), "0");
    Db()->EnableTransactions(true);
    ASSERT_TRUE(Db()->BeginTransaction());
    EXPECT_EQ(Run(2001).size(), 3u);
    EXPECT_TRUE(Db()->InTransaction());
    EXPECT_EQ(Suspended(Db()), "1");
    ASSERT_TRUE(Db()->RollbackTransaction());
    EXPECT_EQ(Suspended(Db()), "0");
    EXPECT_DOUBLE_EQ(Debit(Db(), "1000"), 160);
}

// The stamp-duty line: the count right-aligned in 14 without decimals, the units, the unit amount
// and the total.
TEST_P(EffectsAndStampDutyTest, StampDutyLine) {
    QVObjMOVCO stamp(Db(), "2024", "20240131", "ROSSI", false, false);
    stamp.stampRegistrations = 1234;
    stamp.stampBlocks = 1;
    stamp.stampUnitAmount = 16;
    stamp.stampTotal = 16;
    stamp.printState = 1;
    char buffer[400];
    EXPECT_TRUE(stamp.FormatPrintLine(buffer, 2010));
    std::string expected = "Sono state selezionate:           1234 registrazioni.    L'importo da pagare \xE8:  " +
                           std::string("             1  X       16.00  =           16.00 ");
    expected.resize(132, ' ');
    EXPECT_EQ(buffer, expected);
    EXPECT_TRUE(stamp.IsEOF());
    stamp.printState = 2;
    std::strcpy(buffer, "x");
    EXPECT_TRUE(stamp.FormatPrintLine(buffer, 2010));
    EXPECT_STREQ(buffer, "x") << "another state prints nothing";
}

TELVO_DB_TEST_SUITE(EffectsAndStampDutyTest);
