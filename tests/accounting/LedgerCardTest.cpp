// The ledger cards on both databases, line by line as the print job receives them (texts are the
// fixed-width columns, blank-padded): the running-balance layout with rows before the from-date,
// the initial-balance lines, a currency line and an uncounted simulated row; the compact layout
// with the provisional opening of the previous year; the counterpart layout with a settled card.
#include "JournalRowFixture.h"

#include "admin/QVCurrency.h"
#include "coretables/QVObjCAUSCONT.h"
#include "coretables/QVObjPIACON.h"
#include "db/MessageCatalogue.h"
#include "db/TextAndAmount.h"
#include "tables/QVObjTASALSOT.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <string>
#include <vector>

namespace {
std::string R(const std::string& text, size_t width) { return std::string(width - text.size(), ' ') + text; }
std::string S(size_t width) { return std::string(width, ' '); }
std::string Cat(unsigned short number, const std::string& a, const std::string& b, const std::string& c = "") {
    char line[400];
    std::snprintf(line, sizeof line, GetMessageText(number), a.c_str(), b.c_str(), c.c_str());
    return line;
}

struct Movement {
    const char* account;
    const char* date;
    const char* sign;
    double amount;
    const char* flags = "";  // s simulated, p printed on the journal, c in US dollars, o previous year
    const char* counterpart = "";
};
}  // namespace

class LedgerCardTest : public JournalRowFixture {
protected:
    void SetUp() override {
        JournalRowFixture::SetUp();
        if (HasFatalFailure()) return;
        ItalianNumberFormat = true;
        QVObjPIACON accounts(Db(), false, 10, "", false);
        ASSERT_TRUE(accounts.CreateTable(0));
        for (auto [code, name, type] : {std::tuple{"1000", "Clienti Rossi", "A"}, {"2000", "Ricavi vendite", "E"}}) {
            accounts.ClearRecord();
            std::strcpy(accounts.SOTTOCONTO, code);
            std::strcpy(accounts.DESCRIZION, name);
            std::strcpy(accounts.TIPO, type);
            ASSERT_TRUE(accounts.Append(false));
        }
        QVObjCAUSCONT causals(Db(), Db());
        ASSERT_TRUE(causals.CreateTable(0));
        std::strcpy(causals.CODICE, "FT");
        std::strcpy(causals.DESCRIZION, "Fattura vendita");
        ASSERT_TRUE(causals.Append(false));
    }
    void TearDown() override {
        ItalianNumberFormat = false;
        JournalRowFixture::TearDown();
    }
    void AddMovements(const std::vector<Movement>& movements) {
        int number = 0;
        for (const Movement& m : movements) {
            QVObjMOVCO row(Db(), "2024", "20240131", "ROSSI", false, false);
            std::snprintf(row.NUMERO, sizeof row.NUMERO, "%07d", ++number);
            std::strcpy(row.RIGA, "00000");
            std::strcpy(row.SOTTOCONTO, m.account);
            std::strcpy(row.DATAREG, m.date);
            std::strcpy(row.DATADOCUM, "20240109");
            std::strcpy(row.NUMDOCUM, "F12");
            std::strcpy(row.NUMDOCUMEX, "F12");
            std::strcpy(row.NUMPROTOC, "0000012");
            std::strcpy(row.CAUSALE, "FT");
            std::strcpy(row.DESCRAGG, "Vendita");
            std::strcpy(row.SEGNO, m.sign);
            std::strcpy(row.CONTROPART, m.counterpart);
            row.IMPORTO = m.amount;
            for (const char* f = m.flags; *f; ++f) {
                if (*f == 's') std::strcpy(row.SIMULAZ_SN, "S");
                if (*f == 'p') std::strcpy(row.STAMPAT_SN, "S");
                if (*f == 'o') std::strcpy(row.ESECOMPET, "2023");
                if (*f == 'c') {
                    std::strcpy(row.CODVALUTA, "USD");
                    row.IMPVALUTA = 33;
                }
            }
            ASSERT_TRUE(row.Insert(false));
        }
    }
    static std::vector<std::string> Print(QVObjMOVCO& cards, int kind) {
        std::vector<std::string> lines;
        char buffer[400];
        for (int calls = 0; calls < 200; ++calls) {
            if (cards.FormatPrintLine(buffer, kind)) {
                EXPECT_STREQ(buffer, "");
                break;
            }
            lines.push_back(buffer);
        }
        return lines;
    }
    // The movement line up to the amounts (running-balance and compact layouts).
    static std::string Head(bool printed, const std::string& date) {
        return std::string(printed ? "  " : "* ") + date + " FT  Fattura vendita Vendita" + S(23) + " F12" + S(17) +
               " 09/01/24 0000012";
    }
};

TEST_P(LedgerCardTest, RunningBalanceWithTheBalanceAtTheFromDate) {
    AddMovements({{"1000", "20240105", "D", 100},
                  {"1000", "20240110", "D", 50, "p"},
                  {"1000", "20240120", "A", 30, "c"},
                  {"1000", "20240125", "D", 7, "s"},
                  {"2000", "20240115", "A", 200}});
    QVObjMOVCO cards(Db(), "2024", "20240131", "ROSSI", true, false);
    cards.theIncludeSimulated = true;
    cards.SetCardDates("20240110", "20241231", "");
    char heading[80] = "";
    cards.SetHeadingBuffer(heading, sizeof heading);
    ASSERT_TRUE(cards.BrowseRange("", "", 10));
    auto closing = [](double debit, double credit, double periodDebit, double periodCredit) {
        auto amount = [](double value) {
            char text[40];
            FormatAmount(value, 19, 0, text);
            return std::string(text);
        };
        return std::vector<std::string>{S(100) + std::string(24, '-'),
                                        S(99) + amount(debit),
                                        S(105) + amount(credit),
                                        "",
                                        Cat(43780, " ", amount(periodDebit)),
                                        Cat(43781, " ", amount(periodCredit)),
                                        Cat(43782, " ", amount(periodDebit - periodCredit))};
    };
    std::vector<std::string> expected = {
        "",
        Cat(43783, " ", R("100", 19)),
        Cat(43784, " ", R("0", 19)),
        Cat(43785, " ", R("100", 19)),
        "",
        Head(true, "10/01/24") + " " + R("50", 18) + S(6) + " " + R("150", 19),
        Head(false, "20/01/24") + " " + S(6) + R("30", 18) + " " + R("120", 19),
        S(82) + "USD" + S(3) + " " + S(7) + "(" + R("33,00", 17) + ")",
        Head(false, "25/01/24") + " " + R("7", 18) + S(6) + " " + R("120", 19)};
    for (const std::string& line : closing(150, 30, 50, 30)) expected.push_back(line);
    for (const std::string& line :
         {std::string("\f"), std::string(), std::string(), Cat(43783, " ", R("0", 19)), Cat(43784, " ", R("0", 19)),
          Cat(43785, " ", R("0", 19)), std::string(),
          Head(false, "15/01/24") + " " + S(6) + R("200", 18) + " " + R("-200", 19)})
        expected.push_back(line);
    for (const std::string& line : closing(0, 200, 0, 200)) expected.push_back(line);
    EXPECT_EQ(Print(cards, 10), expected);
    EXPECT_EQ(std::string(heading).substr(0, 24), "1000       Clienti Rossi") << "the first card's heading";
    EXPECT_TRUE(Errors().empty());
}

// The compact layout opens a balance-sheet account with the previous year's balance while that
// year is not closed; the previous year's rows are part of it and do not print.
TEST_P(LedgerCardTest, CompactLayoutWithTheProvisionalOpening) {
    AddMovements({{"1000", "20231220", "D", 999, "o"}, {"1000", "20240110", "A", 50}});
    QVObjTASALSOT previous(Db(), "2023");
    ASSERT_TRUE(previous.FindByCode("1000"));
    previous.DARE = 1000;
    previous.AVERE = 400;
    ASSERT_TRUE(previous.AddToBalances());
    QVObjMOVCO cards(Db(), "2024", "20240131", "ROSSI", true, false);
    cards.SetCardDates("", "", "2023");
    ASSERT_TRUE(cards.BrowseRange("", "", 10));
    const std::vector<std::string> expected = {
        "  Apertura Provvisoria" + S(80) + S(30) + R("600", 15),
        Head(false, "10/01/24") + " " + S(14) + "   " + R("50", 14) + " " + R("550", 15),
        S(99) + "---------------  ---------------",
        S(99) + R("1.000", 15) + "  " + R("450", 15),
        "",
        Cat(43763, " ", R("0", 15)),
        Cat(43765, " ", "", R("50", 15)),
        Cat(43766, " ", " ", R("-50", 15))};
    EXPECT_EQ(Print(cards, 1020), expected);
}

// The counterpart layout: separate debit and credit columns, the counterpart's description, and a
// settled card's final balance in its credit form.
TEST_P(LedgerCardTest, CounterpartLayoutOfASettledCard) {
    AddMovements({{"2000", "20240110", "D", 70, "", "1000"}, {"2000", "20240111", "A", 70, "", "9999"}});
    QVObjPIACON accounts(Db(), false, 10, "", false);
    QVObjMOVCO cards(Db(), "2024", "20240131", "ROSSI", true, false);
    cards.SetCounterpartLookup(&accounts);
    ASSERT_TRUE(cards.BrowseRange("", "", 10));
    std::vector<std::string> lines = Print(cards, 1010);
    ASSERT_EQ(lines.size(), 10u);
    const std::string head = "* 10/01/24 FT  Fattura vendita Vendita" + S(23) + " F12        09/01/24 0000012";
    EXPECT_EQ(lines[1], head + " " + R("70", 18) + " " + S(18) + "   1000       " + "Clienti Rossi" + S(37) + " ");
    EXPECT_EQ(lines[2].substr(lines[2].size() - 65), "   9999       " + S(51)) << "an unknown counterpart is blank";
    EXPECT_EQ(lines[4], S(88) + " " + R("70", 19) + R("70", 19));
    EXPECT_EQ(lines[5], Cat(43742, " ", " ", R("0", 19)));
}

TELVO_DB_TEST_SUITE(LedgerCardTest);

// Without settled cards: a card whose totals differ by 0.004 is left out, one that differs by
// 0.006 is printed, each printed card on a page of its own; a buffer file that cannot be made stops
// the print with its error.
TEST_P(LedgerCardTest, SettledCardsLeftOut) {
    AddMovements({{"1000", "20240110", "D", 777.004},
                  {"1000", "20240111", "A", 777},
                  {"2000", "20240110", "D", 50.006},
                  {"2000", "20240111", "A", 50}});
    QVObjMOVCO cards(Db(), "2024", "20240131", "ROSSI", true, false);
    cards.suppressSettledAccounts = true;
    char heading[80] = "";
    cards.SetHeadingBuffer(heading, sizeof heading);
    ASSERT_TRUE(cards.BrowseRange("", "", 10));
    std::vector<std::string> lines = Print(cards, 10);
    ASSERT_EQ(lines.size(), 11u) << "the page break, the empty opening, two rows and the closing block";
    EXPECT_EQ(lines[0], "\f");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], Head(false, "10/01/24") + " " + R("50", 18) + S(6) + " " + R("50", 19));
    for (const std::string& line : lines) EXPECT_EQ(line.find("777"), std::string::npos) << line;
    EXPECT_EQ(std::string(heading).substr(0, 4), "1000") << "the first card's heading at the end";

    const char* previous = std::getenv("TMPDIR");
    std::string saved = previous ? previous : "";
    std::string blocker = WorkFolder() + "/not-a-folder";
    std::fclose(std::fopen(blocker.c_str(), "w"));
    setenv("TMPDIR", blocker.c_str(), 1);
    ASSERT_TRUE(cards.BrowseRange("", "", 10));
    EXPECT_TRUE(Print(cards, 10).empty());
    EXPECT_TRUE(cards.IsEOF());
    if (previous) setenv("TMPDIR", saved.c_str(), 1);
    else unsetenv("TMPDIR");
    EXPECT_EQ(Errors().size(), 1u);
    Errors().clear();
}

// Without empty cards: a card with no row beyond the provisional year is left out unless it is a
// balance-sheet account with an opening; printed cards after the first begin on a new page with
// the opening in its later form.
TEST_P(LedgerCardTest, EmptyCardsLeftOut) {
    QVObjPIACON accounts(Db(), false, 10, "", false);
    std::strcpy(accounts.SOTTOCONTO, "3000");
    std::strcpy(accounts.DESCRIZION, "Cassa");
    std::strcpy(accounts.TIPO, "A");
    ASSERT_TRUE(accounts.Append(false));
    AddMovements({{"1000", "20231220", "D", 999, "o"}, {"2000", "20231220", "D", 5, "o"}, {"3000", "20240110", "D", 50}});
    QVObjTASALSOT previous(Db(), "2023");
    ASSERT_TRUE(previous.FindByCode("1000"));
    previous.DARE = 1000;
    previous.AVERE = 400;
    ASSERT_TRUE(previous.AddToBalances());
    QVObjMOVCO cards(Db(), "2024", "20240131", "ROSSI", true, false);
    cards.leaveOutEmptyCards = true;
    cards.SetCardDates("", "", "2023");
    ASSERT_TRUE(cards.BrowseRange("", "", 10));
    auto amount = [](double value) {
        char text[40];
        FormatAmount(value, 19, 0, text);
        return std::string(text);
    };
    std::vector<std::string> expected = {Cat(43754, " ", "") + S(26) + R("600", 19),
                                         S(100) + std::string(24, '-'),
                                         S(99) + R("1.000", 19),
                                         S(105) + R("400", 19),
                                         "",
                                         Cat(43780, " ", amount(0)),
                                         Cat(43781, " ", amount(0)),
                                         Cat(43782, " ", amount(0)),
                                         "\f",
                                         "",
                                         Cat(43754, " ", "") + S(26) + R("0", 19),
                                         Head(false, "10/01/24") + " " + R("50", 18) + S(6) + " " + R("50", 19),
                                         S(100) + std::string(24, '-'),
                                         S(99) + R("50", 19),
                                         S(105) + R("0", 19),
                                         "",
                                         Cat(43780, " ", amount(50)),
                                         Cat(43781, " ", amount(0)),
                                         Cat(43782, " ", amount(50))};
    EXPECT_EQ(Print(cards, 10), expected);
}
