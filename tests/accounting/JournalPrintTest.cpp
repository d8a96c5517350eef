// The journal prints on both databases, line by line as the print job receives them (texts are
// the fixed-width columns, blank-padded to their width): the trial
// journal with its totals, the one-line and two-line journals, definitive (numbering and marking
// every row in the caller's transaction) and reprinted (touching nothing), and the definitive
// print stopped by a row another print has marked or by journal numbers used up.
#include "JournalRowFixture.h"

#include "accounting/JournalPrint.h"
#include "coretables/QVObjCAUSCONT.h"
#include "coretables/QVObjPIACON.h"
#include "db/TextAndAmount.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {
std::string R(const std::string& text, size_t width) { return std::string(width - text.size(), ' ') + text; }
std::string L(const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); }
const std::string Blank;
}  // namespace

class JournalPrintTest : public JournalRowFixture {
protected:
    void SetUp() override {
        JournalRowFixture::SetUp();
        if (HasFatalFailure()) return;
        ItalianNumberFormat = true;
        QVObjPIACON accounts(Db(), false, 10, "", false);
        ASSERT_TRUE(accounts.CreateTable(0));
        for (auto [code, name] : {std::pair{"1000", "Clienti Rossi"}, {"2000", "Ricavi vendite"}, {"2600", "IVA vendite"}}) {
            accounts.ClearRecord();
            std::snprintf(accounts.SOTTOCONTO, sizeof accounts.SOTTOCONTO, "%s", code);
            std::snprintf(accounts.DESCRIZION, sizeof accounts.DESCRIZION, "%s", name);
            ASSERT_TRUE(accounts.Append(false));
        }
        QVObjCAUSCONT causals(Db(), Db());
        ASSERT_TRUE(causals.CreateTable(0));
        std::snprintf(causals.CODICE, sizeof causals.CODICE, "FT");
        std::snprintf(causals.DESCRIZION, sizeof causals.DESCRIZION, "Fattura vendita");
        ASSERT_TRUE(causals.Append(false));
        // One registration: a debit and two credits.
        struct Row {
            const char* row;
            const char* account;
            const char* sign;
            double amount;
        };
        for (const Row& r : {Row{"00000", "1000", "D", 1220}, Row{"00001", "2000", "A", 1000}, Row{"00002", "2600", "A", 220}}) {
            QVObjMOVCO row(Db(), "2024", "20240131", "ROSSI", false, false);
            std::strcpy(row.NUMERO, "0000001");
            std::strcpy(row.RIGA, r.row);
            std::strcpy(row.DATAREG, "20240110");
            std::strcpy(row.DATACOMPET, "20240111");
            std::strcpy(row.DATADOCUM, "20240109");
            std::strcpy(row.NUMDOCUMEX, "F12");
            std::strcpy(row.SOTTOCONTO, r.account);
            std::strcpy(row.CAUSALE, "FT");
            std::strcpy(row.DESCRAGG, "Vendita merci");
            std::strcpy(row.SEGNO, r.sign);
            std::strcpy(row.MOV_IVA_SN, r.row[4] == '0' ? "S" : "N");
            row.IMPORTO = r.amount;
            row.EIMPORTO = r.amount / 100;
            ASSERT_TRUE(row.Insert(false));
        }
    }
    void TearDown() override {
        ItalianNumberFormat = false;
        JournalRowFixture::TearDown();
    }
    std::unique_ptr<QVObjMOVCO> Journal(int selection, bool numbered) {
        auto journal = std::make_unique<QVObjMOVCO>(Db(), "2024", "20240131", "ROSSI", true, false);
        journal->theJournalYearOnly = numbered;
        EXPECT_TRUE(journal->BrowseRange("20240101", "20241231", selection));
        return journal;
    }
    static std::vector<std::string> Print(QVObjMOVCO& journal, int kind) {
        std::vector<std::string> lines;
        char buffer[400];
        for (int calls = 0; calls < 100; ++calls) {
            bool last = journal.FormatPrintLine(buffer, kind);
            lines.push_back(buffer);
            if (last) break;
        }
        return lines;
    }
    std::string Marks() {
        return QueryText("SELECT " + std::string(IsPostgres() ? "string_agg(COALESCE(NRIGGIORN,'-')||STAMPAT_SN, ' ' ORDER BY RIGA)"
                                                              : "group_concat(COALESCE(NRIGGIORN,'-')||STAMPAT_SN, ' ')") +
                         " FROM (SELECT * FROM MOVCO ORDER BY RIGA) AS rows");
    }
};

// The one-line definitive journal with numbered rows from 9,999,999: each row's line, a credit two
// places right of a debit, the letter form after the seventh digit, the closing block with the
// progressives, and the rows marked in the caller's transaction.
TEST_P(JournalPrintTest, OneLineDefinitiveNumbersAndMarksEveryRow) {
    std::unique_ptr<QVObjMOVCO> journal = Journal(1, true);
    journal->BeginJournal(9999999, false);
    journal->debitCarried = 500;
    journal->creditCarried = 400;
    Db()->EnableTransactions(true);
    ASSERT_TRUE(Db()->BeginTransaction());
    std::vector<std::string> lines = Print(*journal, 1);
    const std::string middle = "100124 " + L("F12", 20) + " 090124 ";
    const std::string text = " " + R("Fattura vendita", 15) + " " + L("Vendita merci", 30);
    const std::vector<std::string> expected = {
        "9999999 " + middle + L("Clienti Rossi", 31) + text + R("1.220", 18),
        "10000000 " + middle + L("Ricavi vendite", 31) + text + "  " + R("1.000", 18),
        "10000001 " + middle + L("IVA vendite", 31) + text + "  " + R("220", 18),
        Blank,
        GetMessageText(43626),
        GetMessageText(43628),
        R("1.220", 21) + " " + R("1.220", 21) + "  " + R("1.720", 21) + " " + R("1.620", 21)};
    EXPECT_EQ(lines, expected);
    EXPECT_FALSE(journal->journalFailed);
    EXPECT_EQ(journal->journalRowNumber, 10000002);
    EXPECT_EQ(journal->yearTotals[0].year, 2024);
    EXPECT_EQ(journal->yearTotals[0].debit, 1220);
    EXPECT_EQ(journal->yearTotals[0].credit, 1220);
    EXPECT_DOUBLE_EQ(journal->yearTotalsEuro[0].credit, 12.2);
    EXPECT_EQ(Marks(), "9999999S A000000S A000001S");
    ASSERT_TRUE(Db()->RollbackTransaction());
    EXPECT_EQ(Marks(), "-N -N -N") << "the marks belong to the caller's transaction";
    EXPECT_TRUE(Errors().empty());
}

// A reprint of printed rows shows the same layout unnumbered and touches no row.
TEST_P(JournalPrintTest, OneLineReprintTouchesNothing) {
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE MOVCO SET STAMPAT_SN='S',NRIGGIORN='0000007'"));
    std::unique_ptr<QVObjMOVCO> journal = Journal(300, false);
    journal->BeginJournal(7, false);
    std::vector<std::string> lines = Print(*journal, 100);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "110124 100124 " + L("F12", 20) + " 090124 " + L("Clienti Rossi", 31) + " " +
                            R("Fattura vendita", 15) + " " + L("Vendita merci", 30) + R("1.220", 18));
    EXPECT_EQ(lines[4], GetMessageText(43627));
    EXPECT_EQ(lines[5], "-------------------Dare ------------------Avere");
    EXPECT_EQ(lines[6], R("1.220", 21) + " " + R("1.220", 21) + "  ");
    EXPECT_EQ(journal->journalRowNumber, 10);
    EXPECT_EQ(Marks(), "0000007S 0000007S 0000007S");
}

// The trial journal: two lines a row (the second marked "*" for a VAT movement), a credit eight
// places right of a debit, and the debit, credit and balance totals.
TEST_P(JournalPrintTest, TrialJournalLinesAndTotals) {
    std::unique_ptr<QVObjMOVCO> journal = Journal(150, false);
    std::vector<std::string> lines = Print(*journal, 0);
    ASSERT_EQ(lines.size(), 10u);
    const std::string dates = "10/01/2024 11/01/2024 " + L("F12", 20) + " 09/01/2024 ";
    EXPECT_EQ(lines[0], dates + L("1000", 10) + " " + L("Clienti Rossi", 50) + " " + R("1.220", 18));
    const std::string second = "FT  " + R("Fattura vendita", 15) + " " + L("Vendita merci", 30) + " " +
                               std::string(6, ' ') + " " + std::string(3, ' ') + " " + std::string(17, ' ') + " " +
                               std::string(14, ' ') + " " + std::string(7, ' ');
    EXPECT_EQ(lines[1], "* " + second);
    EXPECT_EQ(lines[2], dates + L("2000", 10) + " " + L("Ricavi vendite", 50) + " " + std::string(8, ' ') + R("1.000", 18));
    EXPECT_EQ(lines[3], "  " + second);
    EXPECT_EQ(lines[6], Blank);
    char expected[3][128];
    std::snprintf(expected[0], sizeof expected[0], GetMessageText(43623), R("1.220", 21).c_str());
    std::snprintf(expected[1], sizeof expected[1], GetMessageText(43624), R("1.220", 21).c_str());
    std::snprintf(expected[2], sizeof expected[2], GetMessageText(43625), R("0", 21).c_str());
    EXPECT_EQ(lines[7], expected[0]);
    EXPECT_EQ(lines[8], expected[1]);
    EXPECT_EQ(lines[9], expected[2]);
    EXPECT_EQ(Marks(), "-N -N -N");
}

// The two-line definitive journal in euro without numbering: debits in 17 places, credits after a
// blank column of 17; the competence date and the account on the second line.
TEST_P(JournalPrintTest, TwoLineDefinitiveInEuro) {
    std::unique_ptr<QVObjMOVCO> journal = Journal(1, false);
    journal->euroMode = true;
    std::vector<std::string> lines = Print(*journal, 2);
    ASSERT_EQ(lines.size(), 10u);
    const std::string first = "10/01/2024 " + L("F12", 20) + " 09/01/2024 FT  " + R("Fattura vendita", 15) + " " +
                              L("Vendita merci", 30) + " ";
    EXPECT_EQ(lines[0], first + R("12,20", 17));
    EXPECT_EQ(lines[1], "11/01/2024 " + L("1000", 10) + " " + L("Clienti Rossi", 50));
    EXPECT_EQ(lines[2], first + std::string(17, ' ') + " " + R("10,00", 17));
    EXPECT_EQ(lines[7], GetMessageText(43632));
    EXPECT_EQ(lines[8], GetMessageText(43634));
    EXPECT_EQ(lines[9], R("12,20", 21) + " " + R("12,20", 21) + "  ");
    EXPECT_EQ(Marks(), "-S -S -S");
    EXPECT_TRUE(Errors().empty());
}

// A row another definitive print has marked meanwhile ends this print with a message instead of a
// second number; so do journal numbers past the last letter form.
TEST_P(JournalPrintTest, DefinitivePrintStopsRatherThanNumberTwice) {
    struct Case {
        const char* name;
        long first;
        const char* markedMeanwhile;
        size_t lines;
        const char* marks;
    };
    const Case cases[] = {{"row printed by another print", 1, "00001", 2, "0000001S -S -N"},
                          {"numbers used up", 35999999, "", 2, "Z999999S -N -N"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Db()->ExecuteDirect("UPDATE MOVCO SET STAMPAT_SN='N',NRIGGIORN=NULL"));
        std::unique_ptr<QVObjMOVCO> journal = Journal(1, true);
        journal->BeginJournal(c.first, false);
        if (c.markedMeanwhile[0])
            ASSERT_TRUE(Db()->ExecuteDirect(
                (std::string("UPDATE MOVCO SET STAMPAT_SN='S' WHERE RIGA='") + c.markedMeanwhile + "'").c_str()));
        std::vector<std::string> lines = Print(*journal, 1);
        EXPECT_EQ(lines.size(), c.lines);
        EXPECT_EQ(lines.back(), Blank);
        EXPECT_TRUE(journal->journalFailed);
        EXPECT_TRUE(journal->IsEOF());
        EXPECT_EQ(Marks(), c.marks);
        EXPECT_EQ(Errors().size(), 1u);
        Errors().clear();
    }
}

// Journal numbers: seven digits, then a letter and six digits up to Z999999; none beyond.
TEST(JournalRowNumberTest, Forms) {
    struct Case {
        long number;
        const char* text;
    };
    for (const Case& c : {Case{1, "0000001"}, Case{9999999, "9999999"}, Case{10000000, "A000000"},
                          Case{12345678, "C345678"}, Case{35999999, "Z999999"}, Case{36000005, nullptr}}) {
        char text[8] = "";
        EXPECT_EQ(JournalPrint::FormatRowNumber(c.number, text), c.text != nullptr) << c.number;
        if (c.text) EXPECT_STREQ(text, c.text);
    }
}

// Ten competence years are totalled; the rows of an eleventh are not.
TEST_P(JournalPrintTest, TenCompetenceYearsAreTotalled) {
    QVObjMOVCO journal(Db(), "2024", "20240131", "ROSSI", false, false);
    std::strcpy(journal.SEGNO, "D");
    journal.IMPORTO = 10;
    for (int year = 2014; year <= 2024; ++year) {
        std::snprintf(journal.ESECOMPET, sizeof journal.ESECOMPET, "%d", year);
        journal.AccumulateYearTotals();
    }
    std::snprintf(journal.ESECOMPET, sizeof journal.ESECOMPET, "2014");
    journal.AccumulateYearTotals();
    EXPECT_EQ(journal.yearTotals[0].debit, 20);
    EXPECT_EQ(journal.yearTotals[9].year, 2023);
    EXPECT_EQ(journal.yearTotals[9].debit, 10);
}

// Rows still unprinted before a date refuse a definitive print; a selection that fails refuses it too.
TEST_P(JournalPrintTest, UnprintedRowsBeforeADate) {
    QVObjMOVCO journal(Db(), "2024", "20240131", "ROSSI", false, false);
    EXPECT_TRUE(journal.NoUnprintedRowsBefore("20240110"));
    EXPECT_FALSE(journal.NoUnprintedRowsBefore("20240111"));
    ASSERT_TRUE(Db()->ExecuteDirect("DROP TABLE MOVCO"));
    EXPECT_FALSE(journal.NoUnprintedRowsBefore("20240110"));
    Errors().clear();
}

TELVO_DB_TEST_SUITE(JournalPrintTest);
