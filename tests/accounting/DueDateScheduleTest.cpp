// The plain due-date schedule on both databases, line by line as the print job receives them
// (texts are the fixed-width columns, blank-padded): the reference date, the sign rule, the unpaid
// notes, the skipped unpaid items, the blocked marks, the collection marks and every total layout.
#include "JournalRowFixture.h"

#include "coretables/QVObjCAUSCONT.h"
#include "coretables/QVObjPIACON.h"
#include "db/MessageCatalogue.h"
#include "db/TextAndAmount.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {
std::string R(const std::string& text, size_t width) { return std::string(width - text.size(), ' ') + text; }
std::string L(const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); }
std::string N(double value) { return std::to_string(static_cast<long>(value)); }

struct DueDate {
    const char* row;
    const char* due;
    const char* sign;
    double amount;
    const char* flags = "";  // u unpaid, p paid later, r re-issued, b blocked due date, s suspended
    double received = 0;
    const char* maturity = "";
    const char* agent = "";
    const char* currency = "";  // with the amount in that currency
    double foreign = 0;
};
}  // namespace

class DueDateScheduleTest : public JournalRowFixture {
protected:
    void SetUp() override {
        JournalRowFixture::SetUp();
        if (HasFatalFailure()) return;
        ItalianNumberFormat = true;
        QVObjPIACON accounts(Db(), false, 10, "", false);
        ASSERT_TRUE(accounts.CreateTable(0));
        std::strcpy(accounts.SOTTOCONTO, "1000");
        std::strcpy(accounts.DESCRIZION, "Clienti Rossi");
        ASSERT_TRUE(accounts.Append(false));
        QVObjCAUSCONT causals(Db(), Db());
        ASSERT_TRUE(causals.CreateTable(0));
        std::strcpy(causals.CODICE, "FT");
        ASSERT_TRUE(causals.Append(false));
    }
    void TearDown() override {
        ItalianNumberFormat = false;
        JournalRowFixture::TearDown();
    }
    void AddDueDates(const std::vector<DueDate>& dueDates) {
        for (const DueDate& d : dueDates) {
            QVObjMOVCO row(Db(), "2024", "20240131", "ROSSI", false, false);
            std::strcpy(row.NUMERO, "0000001");
            std::strcpy(row.RIGA, d.row);
            std::strcpy(row.DATASCAD, d.due);
            std::strcpy(row.DATADOCUM, "20240109");
            std::strcpy(row.NUMDOCUMEX, "F12");
            std::strcpy(row.NUMPROTOC, "0000012");
            std::strcpy(row.SOTTOCONTO, "1000");
            std::strcpy(row.CAUSALE, "FT");
            std::strcpy(row.SCADENZ_SN, "S");
            std::strcpy(row.ATT_PASSIV, "A");
            std::strcpy(row.TIPOEFFETT, "1");
            std::strcpy(row.SEGNO, d.sign);
            std::strcpy(row.DATAMATURA, d.maturity);
            if (*d.agent) std::strcpy(row.AGENTE, d.agent);
            if (*d.currency) std::strcpy(row.CODVALUTA, d.currency);
            row.IMPVALUTA = d.foreign;
            row.NUMRATA = std::atoi(d.row);
            row.IMPORTO = d.amount;
            row.IMPRICEVUT = d.received;
            for (const char* f = d.flags; *f; ++f) {
                if (*f == 'u') std::strcpy(row.INSOLUT_SN, "S");
                if (*f == 'p') std::strcpy(row.INSPAGA_SN, "S");
                if (*f == 'r') std::strcpy(row.RIEMISS_SN, "S");
                if (*f == 'b') std::strcpy(row.BLOCSCADE, "S");
                if (*f == 's') std::strcpy(row.SOSPESO_SN, "S");
            }
            ASSERT_TRUE(row.Insert(false));
        }
    }
    // The lines of a print of kind over the schedule selection of the year's due dates.
    static std::vector<std::string> Print(QVObjMOVCO& schedule, int kind, int selection = 5) {
        std::vector<std::string> lines;
        if (!schedule.BrowseRange("20240101", "20241231", selection)) return lines;
        char buffer[400];
        for (int calls = 0; calls < 100; ++calls) {
            bool last = schedule.FormatPrintLine(buffer, kind);
            lines.push_back(buffer);
            if (last) break;
        }
        return lines;
    }
    std::vector<std::string> Schedule(bool collection, bool unpaid, double unpaidSum = 0) {
        QVObjMOVCO schedule(Db(), "2024", "20240131", "ROSSI", true, false);
        schedule.SOSPESO_SN[0] = '\0';
        schedule.SetReferenceDate("20240131");
        schedule.showCollectionStatus = collection;
        schedule.includeUnpaid = unpaid;
        schedule.unpaidItemsSum = [unpaidSum](const std::string& condition, bool, const std::string&) {
            EXPECT_EQ(condition.rfind("MOVCO.DATASCAD>='20240101' AND MOVCO.DATASCAD<='20241231'", 0), 0u);
            return unpaidSum;
        };
        std::vector<std::string> lines = Print(schedule, 3);
        return lines;
    }
    // The schedule grouped by agent; the agents from ranged, the unpaid sum of each agent is given
    // by agent code and the agents table knows agent "AG1" only.
    std::vector<std::string> AgentSchedule(bool collection, bool unpaid, const char* from, int kind = 31) {
        QVObjMOVCO schedule(Db(), "2024", "20240131", "ROSSI", true, false);
        schedule.SOSPESO_SN[0] = '\0';
        schedule.SetReferenceDate("20240131");
        std::strcpy(schedule.theAgentFrom, from);
        schedule.showCollectionStatus = collection;
        schedule.includeUnpaid = unpaid;
        schedule.unpaidItemsSum = [&schedule](const std::string&, bool, const std::string& account) {
            EXPECT_TRUE(schedule.agentUnpaidFilter);
            EXPECT_TRUE(account.empty());
            return std::string(schedule.previousAgent) == "AG1  " ? 5.0 : 2.0;
        };
        schedule.agentNameLookup = [](const std::string& code, std::string& name) {
            if (code != "AG1  ") return false;
            name = "Mario Verdi";
            return true;
        };
        std::vector<std::string> lines = Print(schedule, kind, kind == 41 ? 6 : 5);
        EXPECT_FALSE(schedule.agentUnpaidFilter);
        return lines;
    }
    // The line up to the amounts: due date, document, protocol and instalment piece, account.
    static std::string Head(const std::string& due, const std::string& instalment) {
        return due + " " + L("F12", 20) + " 09/01/2024 0000012 " + instalment + " " + L("1000", 10) + " ";
    }
    static std::string Separator() { return std::string(111, ' ') + "--------------- ---------------"; }
};

// The plain layout: a due date on the reference date is expired, the next day's falls due; a
// receivable with sign D is negative; unpaid items print their notes (an empty column without a
// received amount, the received amount negated with one), one paid later is left out, a blocked
// due date shows B; the totals add what the columns show.
TEST_P(DueDateScheduleTest, PlainLayoutLinesAndTotals) {
    AddDueDates({{"00003", "20240115", "A", 30, "u"},
                 {"00004", "20240120", "A", 80, "u", 50},
                 {"00005", "20240125", "A", 70, "up"},
                 {"00001", "20240131", "A", 100},
                 {"00002", "20240201", "D", 50},
                 {"00006", "20240301", "A", 20, "b"}});
    const std::string description = L("Clienti Rossi", 39) + " R.B. ";
    const std::string blank15(15, ' ');
    const std::vector<std::string> expected = {
        Head("15/01/2024", "   ") + "Insoluto (" + R("30", 15) + ") Ins. " + blank15,
        Head("20/01/2024", "   ") + "Insoluto pagato in parte (" + R("80", 15) + ") Ins. " + R("-50", 15),
        Head("31/01/2024", "  1") + description + R("100", 15),
        Head("01/02/2024", "  2") + description + blank15 + " " + R("-50", 15),
        Head("01/03/2024", "B 6") + description + blank15 + " " + R("20", 15),
        Separator(),
        std::string(81, ' ') + "TOTALI: " + R("20", 17) + "     " + R("50", 15) + " " + R("-30", 15)};
    EXPECT_EQ(Schedule(false, false), expected);
    // With the unpaid items the total states them.
    std::vector<std::string> withUnpaid = Schedule(false, true, 30);
    ASSERT_FALSE(withUnpaid.empty());
    EXPECT_EQ(withUnpaid.back(), std::string(52, ' ') + "TOTALI: " + R("50", 17) + " (Di cui Insoluti " + R("30", 15) +
                                     ")" + R("50", 15) + " " + R("-30", 15));
    EXPECT_TRUE(Errors().empty());
}

// The collection layout: expired amounts marked E (not suspended, maturity blank or reached) or N
// (suspended, or maturity after the reference date), an unpaid item always E, and four closing lines.
TEST_P(DueDateScheduleTest, CollectionLayoutMarksAndTotals) {
    AddDueDates({{"00001", "20240110", "A", 100},
                 {"00002", "20240111", "A", 40, "s"},
                 {"00003", "20240112", "A", 10, "", 0, "20240201"},
                 {"00004", "20240113", "A", 60, "ur"},
                 {"00005", "20240301", "A", 20}});
    std::vector<std::string> lines = Schedule(true, false);
    ASSERT_EQ(lines.size(), 9u);
    const std::string description = L("Clienti Rossi", 39) + " R.B. ";
    EXPECT_EQ(lines[0], Head("10/01/2024", "  1") + description + R("100", 15) + "E");
    EXPECT_EQ(lines[1], Head("11/01/2024", "  2") + description + R("40", 15) + "N");
    EXPECT_EQ(lines[2], Head("12/01/2024", "  3") + description + R("10", 15) + "N");
    EXPECT_EQ(lines[3], Head("13/01/2024", "   ") + "Insoluto riemesso (" + R("60", 15) + ") Ins. " + R("-60", 15) + "E");
    EXPECT_EQ(lines[4], Head("01/03/2024", "  5") + description + std::string(16, ' ') + " " + R("20", 14));
    EXPECT_EQ(lines[5], Separator());
    EXPECT_EQ(lines[6], std::string(65, ' ') + "TOTALI ESITATO:" + std::string(29, ' ') + R("40", 17));
    EXPECT_EQ(lines[7], std::string(65, ' ') + "TOTALI NON ESITATO:" + std::string(25, ' ') + R("50", 17));
    EXPECT_EQ(lines[8], std::string(65, ' ') + "TOTALI:" + std::string(17, ' ') + R("110", 17) + "     " + R("90", 15) +
                            " " + R("20", 15));
}

// Rows that are all skipped print the separator and zero totals; two calls after the last detail
// line in the plain layout.
TEST_P(DueDateScheduleTest, OnlySkippedRowsPrintTheTotals) {
    AddDueDates({{"00001", "20240115", "A", 70, "up"}});
    const std::vector<std::string> expected = {
        Separator(), std::string(81, ' ') + "TOTALI: " + R("0", 17) + "     " + R("0", 15) + " " + R("0", 15)};
    EXPECT_EQ(Schedule(false, false), expected);
}

// Grouped by agent in the plain layout: each agent headed (the first by its own text, names from
// the agents table), its rows, a separator and its total with its own unpaid items, a page break
// between agents; totals start again at each agent and the print ends with the last agent's total.
TEST_P(DueDateScheduleTest, GroupedByAgent) {
    AddDueDates({{"00001", "20240110", "A", 100, "", 0, "", "AG1"},
                 {"00002", "20240201", "D", 40, "", 0, "", "AG1"},
                 {"00003", "20240115", "A", 70, "up", 0, "", "AG1"},
                 {"00004", "20240120", "A", 60, "ur", 0, "", "AG2"},
                 {"00005", "20240301", "A", 20, "", 0, "", "AG2"}});
    const std::string description = L("Clienti Rossi", 39) + " R.B. ";
    const std::string blank15(15, ' ');
    auto total = [](double sum, double expired, double toFallDue) {
        return std::string(81, ' ') + "TOTALI: " + R(N(sum), 17) + "     " + R(N(expired), 15) +
               " " + R(N(toFallDue), 15);
    };
    std::vector<std::string> expected = {
        "Agente: AG1    Mario Verdi",
        Head("10/01/2024", "  1") + description + R("100", 15),
        Head("01/02/2024", "  2") + description + blank15 + " " + R("-40", 15),
        Separator(),
        total(60, 100, -40),
        "\f",
        "Agente: AG2  ",
        Head("20/01/2024", "   ") + "Insoluto riemesso (" + R("60", 15) + ") Ins. " + R("-60", 15),
        Head("01/03/2024", "  5") + description + blank15 + " " + R("20", 15),
        Separator(),
        total(-40, -60, 20)};
    EXPECT_EQ(AgentSchedule(false, false, "AG1"), expected);
    // With the unpaid items each agent's total states its own.
    std::vector<std::string> withUnpaid = AgentSchedule(false, true, "AG1");
    ASSERT_EQ(withUnpaid.size(), expected.size());
    EXPECT_EQ(withUnpaid[4], std::string(52, ' ') + "TOTALI: " + R("65", 17) + " (Di cui Insoluti " + R("5", 15) + ")" +
                                 R("100", 15) + " " + R("-40", 15));
    EXPECT_EQ(withUnpaid.back(), std::string(52, ' ') + "TOTALI: " + R("-38", 17) + " (Di cui Insoluti " + R("2", 15) +
                                     ")" + R("-60", 15) + " " + R("20", 15));
    // Without an agent range the first agent has no heading, the later ones do; the rows come by
    // due date, so every change of agent closes a group.
    std::vector<std::string> unranged = AgentSchedule(false, false, "");
    ASSERT_GE(unranged.size(), 6u);
    const std::vector<std::string> opening = {expected[1], Separator(), total(100, 100, 0), "\f", "Agente: AG2  ", expected[7]};
    EXPECT_EQ(std::vector<std::string>(unranged.begin(), unranged.begin() + 6), opening);
    EXPECT_TRUE(Errors().empty());
}

// Grouped by agent with the collection layout: the expired amounts marked by the collection rule
// (an unpaid item too), each agent closed by its collected, not-collected and total lines.
TEST_P(DueDateScheduleTest, GroupedByAgentWithCollection) {
    AddDueDates({{"00001", "20240110", "A", 100, "", 0, "", "AG1"},
                 {"00002", "20240111", "A", 40, "s", 0, "", "AG1"},
                 {"00003", "20240113", "A", 60, "urs", 0, "", "AG2"},
                 {"00004", "20240301", "A", 20, "", 0, "", "AG2"}});
    const std::string description = L("Clienti Rossi", 39) + " R.B. ";
    auto closing = [](double collected, double notCollected, double toFallDue) {
        const std::string pad(65, ' ');
        return std::vector<std::string>{
            pad + "TOTALI ESITATO:" + std::string(29, ' ') + R(N(collected), 17),
            pad + "TOTALI NON ESITATO:" + std::string(25, ' ') + R(N(notCollected), 17),
            pad + "TOTALI:" + std::string(17, ' ') + R(N(collected + notCollected + toFallDue), 17) + "     " +
                R(N(collected + notCollected), 15) + " " + R(N(toFallDue), 15)};
    };
    std::vector<std::string> expected = {"Agente: AG1    Mario Verdi",
                                         Head("10/01/2024", "  1") + description + R("100", 15) + "E",
                                         Head("11/01/2024", "  2") + description + R("40", 15) + "N",
                                         Separator()};
    for (const std::string& line : closing(100, 40, 0)) expected.push_back(line);
    for (const std::string& line :
         {std::string("\f"), std::string("Agente: AG2  "),
          Head("13/01/2024", "   ") + "Insoluto riemesso (" + R("60", 15) + ") Ins. " + R("-60", 15) + "N",
          Head("01/03/2024", "  4") + description + std::string(16, ' ') + " " + R("20", 14), Separator()})
        expected.push_back(line);
    for (const std::string& line : closing(0, -60, 20)) expected.push_back(line);
    EXPECT_EQ(AgentSchedule(true, false, "AG1"), expected);
}

// Rows that are all skipped print the separator and zero totals, without an agent heading.
TEST_P(DueDateScheduleTest, GroupedByAgentOnlySkippedRows) {
    AddDueDates({{"00001", "20240115", "A", 70, "up", 0, "", "AG1"}});
    const std::vector<std::string> expected = {
        Separator(), std::string(81, ' ') + "TOTALI: " + R("0", 17) + "     " + R("0", 15) + " " + R("0", 15)};
    EXPECT_EQ(AgentSchedule(false, false, "AG1"), expected);
}

// Grouped by agent and customer: customer totals within the agent (an empty line between
// customers of one agent), the agent's total after a separator, a page break and the next agent's
// heading with its customer's, and after the last agent the double rules and the grand total.
TEST_P(DueDateScheduleTest, GroupedByAgentAndCustomer) {
    QVObjPIACON accounts(Db(), false, 10, "", false);
    std::strcpy(accounts.SOTTOCONTO, "2000");
    std::strcpy(accounts.DESCRIZION, "Clienti Bianchi");
    ASSERT_TRUE(accounts.Append(false));
    AddDueDates({{"00001", "20240110", "A", 100, "", 0, "", "AG1"},
                 {"00002", "20240201", "A", 50, "", 0, "", "AG1"},
                 {"00003", "20240115", "A", 30, "", 0, "", "AG1"},
                 {"00004", "20240120", "A", 40, "", 0, "", "AG2"}});
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE MOVCO SET SOTTOCONTO='2000' WHERE RIGA='00003'"));
    const std::string rossi = L("Clienti Rossi", 39) + " R.B. ";
    const std::string blank15(15, ' ');
    const std::string bianchi = "15/01/2024 " + L("F12", 20) + " 09/01/2024 0000012   3 " + L("2000", 10) + " " +
                                L("Clienti Bianchi", 39) + " R.B. " + R("30", 15);
    auto total = [](size_t pad, const char* label, double expired, double toFallDue) {
        return std::string(pad, ' ') + label + " " + R(N(expired + toFallDue), 17) + "     " + R(N(expired), 15) + " " +
               R(N(toFallDue), 15);
    };
    const std::string doubleRule = std::string(111, ' ') + "=============== ===============";
    const std::vector<std::string> plain = {"Agente: AG1    Mario Verdi",
                                            Head("10/01/2024", "  1") + rossi + R("100", 15),
                                            Head("01/02/2024", "  2") + rossi + blank15 + " " + R("50", 15),
                                            Separator(),
                                            total(81, "TOTALI:", 100, 50),
                                            "",
                                            bianchi,
                                            Separator(),
                                            total(81, "TOTALI:", 30, 0),
                                            Separator(),
                                            total(81, "TOT AG:", 130, 50),
                                            "\f",
                                            "Agente: AG2  ",
                                            L("1000", 10) + " " + L("Clienti Rossi", 50) + " ",
                                            Head("20/01/2024", "  4") + rossi + R("40", 15),
                                            Separator(),
                                            total(81, "TOTALI:", 40, 0),
                                            "",
                                            doubleRule,
                                            total(81, "TOT AG:", 40, 0),
                                            "",
                                            doubleRule,
                                            total(72, "TOTALE GENERALE:", 170, 50)};
    EXPECT_EQ(AgentSchedule(false, false, "AG1", 41), plain);
    // The collection layout: each customer total followed by its expired amount, and within one
    // agent the agent and customer headings again before the next customer.
    std::vector<std::string> collection = AgentSchedule(true, false, "AG1", 41);
    ASSERT_EQ(collection.size(), 29u);
    auto collectionTotal = [](size_t pad, const char* label, double collected, double toFallDue) {
        return std::string(pad, ' ') + label + "       " + R(N(collected), 15) + " " + R("0", 15) + " " +
               R(N(toFallDue), 15) + " " + R(N(collected + toFallDue), 17) + "     ";
    };
    const std::vector<std::string> firstCustomer = {
        "Agente: AG1    Mario Verdi",
        L("1000", 10) + " " + L("Clienti Rossi", 50) + " ",
        "10/01/2024 " + L("F12", 20) + " 09/01/2024 0000012   1 R.B. " + R("100", 15),
        "01/02/2024 " + L("F12", 20) + " 09/01/2024 0000012   2 R.B. " + blank15 + " " + blank15 + " " + R("50", 15),
        std::string(60, ' ') + "--------------- --------------- ---------------",
        collectionTotal(46, "TOTALI:", 100, 50),
        std::string(46, ' ') + "SCADUTO:    " + R("100", 17) + "     ",
        "",
        "Agente: AG1    Mario Verdi",
        L("2000", 10) + " " + L("Clienti Bianchi", 50) + " "};
    EXPECT_EQ(std::vector<std::string>(collection.begin(), collection.begin() + 10), firstCustomer);
    EXPECT_EQ(collection[15], collectionTotal(46, "TOT AG:", 130, 50));
    EXPECT_EQ(collection.back(), collectionTotal(37, "TOTALE GENERALE:", 170, 50));
    EXPECT_TRUE(Errors().empty());
}

// Without a sum of its own the record sums the open unpaid bills of MOVCO under the selection's
// condition (neither re-issued nor paid later; sign A counts negative, the received part is off):
// the monthly summary gets them month by month in its unpaid row, and the schedule grouped by agent
// limits them to the agent being closed.
TEST_P(DueDateScheduleTest, UnpaidBillsOfTheSelection) {
    AddDueDates({{"00001", "20240115", "D", 30, "u", 0, "", "AG1"},
                 {"00002", "20240220", "A", 50, "u", 20, "", "AG1"},
                 {"00003", "20240221", "D", 70, "ur", 0, "", "AG1"},
                 {"00004", "20240222", "D", 80, "up", 0, "", "AG1"},
                 {"00005", "20240310", "D", 40, "u", 0, "", "AG2"},
                 {"00006", "20250110", "D", 90, "u", 0, "", "AG2"}});
    QVObjMOVCO schedule(Db(), "2024", "20240131", "ROSSI", true, false);
    schedule.SOSPESO_SN[0] = '\0';
    schedule.includeUnpaid = true;
    ASSERT_TRUE(schedule.BrowseRange("20240101", "20241231", 5));
    schedule.PrepareMonthlySummary();
    const double* unpaid = schedule.monthlySummary[QVObjMOVCO::SummaryUnpaidRow];
    EXPECT_EQ(std::vector<double>(unpaid, unpaid + 4), (std::vector<double>{30, -30, 40, 0}));
    EXPECT_DOUBLE_EQ(schedule.unpaidTotal, 40);
    std::strcpy(schedule.theAgentFrom, "AG1");
    ASSERT_TRUE(schedule.BrowseRange("20240101", "20241231", 5));
    char buffer[400];
    std::string agentTotal;
    for (int calls = 0; calls < 40 && !schedule.FormatPrintLine(buffer, 31); ++calls)
        if (std::strstr(buffer, "Insoluti") && agentTotal.empty()) agentTotal = buffer;
    EXPECT_NE(agentTotal.find("(Di cui Insoluti " + R("0", 15) + ")"), std::string::npos) << agentTotal;
    EXPECT_NE(std::string(buffer).find("(Di cui Insoluti " + R("40", 15) + ")"), std::string::npos) << buffer;
    EXPECT_TRUE(Errors().empty());
}

// Rows that are all skipped go straight to the closing lines: eight in the plain layout, nine
// with the collection layout, the last one the grand total.
TEST_P(DueDateScheduleTest, GroupedByAgentAndCustomerOnlySkippedRows) {
    AddDueDates({{"00001", "20240115", "A", 70, "up", 0, "", "AG1"}});
    for (bool collection : {false, true}) {
        std::vector<std::string> lines = AgentSchedule(collection, false, "AG1", 41);
        ASSERT_EQ(lines.size(), collection ? 9u : 8u);
        EXPECT_NE(lines.back().find("TOTALE GENERALE:"), std::string::npos);
    }
}

TELVO_DB_TEST_SUITE(DueDateScheduleTest);

// The monthly summary of a selection: amounts by effect type and due month with the month totals;
// a row without due date is not added but still takes the sign rule; the unpaid items are asked of
// the unpaid sum.
TEST_P(DueDateScheduleTest, MonthlySummary) {
    AddDueDates({{"00001", "20240115", "A", 100}, {"00002", "20241120", "D", 30}, {"00003", "20240601", "A", 5}});
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE MOVCO SET TIPOEFFETT='A' WHERE RIGA='00003'"));
    QVObjMOVCO schedule(Db(), "2024", "20240131", "ROSSI", true, false);
    schedule.SOSPESO_SN[0] = '\0';
    schedule.includeUnpaid = true;
    schedule.unpaidItemsSum = [](const std::string&, bool joined, const std::string&) { return joined ? -1.0 : 12.0; };
    ASSERT_TRUE(schedule.BrowseRange("20240101", "20241231", 5));
    schedule.PrepareMonthlySummary();
    EXPECT_EQ(schedule.monthlySummary[1][0], 100);
    EXPECT_EQ(schedule.monthlySummary[1][10], -30);
    EXPECT_EQ(schedule.monthlySummary[11][5], 5);
    EXPECT_EQ(schedule.monthlySummary[QVObjMOVCO::SummaryTotalRow][0], 100);
    EXPECT_EQ(schedule.monthlySummary[QVObjMOVCO::SummaryTotalRow][10], -30);
    EXPECT_EQ(schedule.unpaidTotal, 12);
    EXPECT_TRUE(schedule.IsEOF());

    // Printed from November: November and December, then January to June of the next year.
    schedule.summaryFirstMonth = 10;
    schedule.includeUnpaid = false;
    schedule.printState = 0;
    std::vector<std::string> lines;
    char buffer[400];
    for (int calls = 0; calls < 30; ++calls) {
        bool last = schedule.FormatPrintLine(buffer, 5);
        lines.push_back(buffer);
        if (last) break;
    }
    ASSERT_EQ(lines.size(), 16u);
    const std::string none(13, ' ');
    auto columns = [&](const std::vector<std::string>& months, const std::string& total) {
        std::string text;
        for (const std::string& month : months) text += (month.empty() ? none : R(month, 13)) + " ";
        return text + (total.empty() ? none : R(total, 13));
    };
    EXPECT_EQ(lines[0], std::string(GetMessageText(25210)) + " " + columns({"", "", "", "", "", "", "", ""}, ""));
    EXPECT_EQ(lines[1], "R.B. " + columns({"-30", "", "100", "", "", "", "", ""}, "70"));
    EXPECT_EQ(lines[11], "SDD  " + columns({"", "", "", "", "", "", "", "5"}, "5"));
    EXPECT_EQ(lines[13], "");
    EXPECT_EQ(lines[14], "Tot. " + columns({"-30", "", "100", "", "", "", "", "5"}, "75"));
    EXPECT_EQ(lines[15], "");
    EXPECT_TRUE(schedule.IsEOF());
    // In thousands, national amounts lose their last three digits.
    schedule.amountsInThousands = true;
    schedule.monthlySummary[1][10] = 1234567;
    schedule.printState = 1;
    ASSERT_FALSE(schedule.FormatPrintLine(buffer, 5));
    EXPECT_EQ(std::string(buffer).substr(0, 18), "R.B. " + R("1.234", 13));

    // A blank due date adds nothing but the sign rule still turns the amount.
    QVObjMOVCO row(Db(), "2024", "20240131", "ROSSI", false, false);
    std::strcpy(row.ATT_PASSIV, "A");
    std::strcpy(row.SEGNO, "D");
    row.IMPORTO = 7;
    row.PrepareMonthlySummary();
    EXPECT_EQ(row.monthlySummary[QVObjMOVCO::SummaryTotalRow][0], 0);
}

// The option setters: only the first count customer classes are kept; a kind without a print
// answers at once and leaves the buffer as it was.
TEST_P(DueDateScheduleTest, OptionSettersAndKindsWithoutAPrint) {
    QVObjMOVCO schedule(Db(), "2024", "20240131", "ROSSI", false, false);
    schedule.SetScheduleFilters("20240101", "20240131", "", "", 2, "C1", "C2", "C3", "C4", 3069, 12345);
    EXPECT_STREQ(schedule.classFilter2, "C2");
    EXPECT_STREQ(schedule.classFilter3, "");
    EXPECT_STREQ(schedule.classFilter4, "");
    EXPECT_EQ(schedule.theBankCab, 12345);
    schedule.SetAgentFilter(true, "A01");
    schedule.SetAgentTo(true, "A09");
    EXPECT_STREQ(schedule.theAgentFrom, "A01");
    EXPECT_STREQ(schedule.theAgentTo, "A09");
    char buffer[400] = "prima";
    EXPECT_TRUE(schedule.FormatPrintLine(buffer, 7));
    EXPECT_STREQ(buffer, "prima");
}

// The open-item cards printed directly (an item of 100 against 99.995 is settled): per account its heading, the movements grouped by item,
// each item closed by its rule and balance (settled within 0.005, a suspended row marked and not
// counted), the account's rule and totals, the next account on a new page.
TEST_P(DueDateScheduleTest, OpenItemCards) {
    AddDueDates({{"00001", "20240110", "D", 100}, {"00002", "20240111", "A", 99.995}, {"00003", "20240112", "D", 40, "s"}});
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE MOVCO SET NUMRIFSALD='0000001',DATAREG='20240105',SCADENZ_SN='N'"));
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE MOVCO SET NUMRIFSALD='0000002' WHERE RIGA='00003'"));
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE PIACON SET PARTAP_SN='S',BLOCCO_SN='N'"));
    QVObjMOVCO cards(Db(), "2024", "20240131", "ROSSI", true, false);
    cards.SOSPESO_SN[0] = '\0';
    ASSERT_TRUE(cards.BrowseRange("1000", "1000", 51));
    std::vector<std::string> lines;
    char buffer[400];
    for (int calls = 0; calls < 50; ++calls) {
        bool last = cards.FormatPrintLine(buffer, 11);
        lines.push_back(buffer);
        if (last) break;
    }
    auto movement = [](const char* marker, const std::string& due, const std::string& amounts) {
        return std::string(marker) + "05/01/24 FT  " + std::string(15, ' ') + " " + std::string(28, ' ') + " F12" +
               std::string(17, ' ') + " 09/01/24 0000012" + amounts + " " + due;
    };
    char settled[200], totals[200];
    std::snprintf(settled, sizeof settled, GetMessageText(43786), " ");
    std::snprintf(totals, sizeof totals, GetMessageText(25226), " ", R("100", 15).c_str());
    const std::string itemRule = std::string(98, ' ') + "-------------- --------------";
    const std::vector<std::string> expected = {
        "",
        "1000       Clienti Rossi" + std::string(37, ' '),
        "",
        movement("  ", "10/01/24", R("100", 15) + std::string(15, ' ')),
        movement("  ", "11/01/24", std::string(15, ' ') + R("100", 15)),
        itemRule,
        settled,
        "",
        movement("* ", "12/01/24", R("40", 15) + std::string(15, ' ')),
        itemRule,
        settled,
        "",
        std::string(98, ' ') + "============== ==============",
        std::string(totals) + R("100", 15) + R("0", 15),
        ""};
    EXPECT_EQ(lines, expected);
}

// Open-item cards with a filter, buffered item by item: only the open (or only the settled) items
// print, an account without kept items prints nothing, and every printed account after the first
// begins on a new page. Kind 12 keeps only the items with a row of the agent.
TEST_P(DueDateScheduleTest, FilteredOpenItemCards) {
    QVObjPIACON accounts(Db(), false, 10, "", false);
    std::strcpy(accounts.SOTTOCONTO, "2000");
    std::strcpy(accounts.DESCRIZION, "Clienti Bianchi");
    ASSERT_TRUE(accounts.Append(false));
    AddDueDates({{"00001", "20240110", "D", 100}, {"00002", "20240111", "A", 100}, {"00003", "20240112", "D", 40}});
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE MOVCO SET NUMRIFSALD='0000001',DATAREG='20240105',SCADENZ_SN='N'"));
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE MOVCO SET NUMRIFSALD='0000002',AGENTE='A01' WHERE RIGA='00003'"));
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO MOVCO (NUMERO,RIGA,SOTTOCONTO,CAUSALE,SEGNO,IMPORTO,NUMRIFSALD,DATAREG,"
                                    "SIMULAZ_SN,SOLOANA_SN,TEMPORA_SN,SOSPESO_SN,STAMPAT_SN,ARROTOND) VALUES ('0000009',"
                                    "'00001','2000','FT','D',0,'0000009','20240105','N','N','N','N','N','N')"));
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE PIACON SET PARTAP_SN='S',BLOCCO_SN='N'"));
    auto print = [&](int filter, int kind) {
        QVObjMOVCO cards(Db(), "2024", "20240131", "ROSSI", true, false);
        cards.openItemFilter = filter;
        cards.SetAgentFilter(true, "A01");
        EXPECT_TRUE(cards.BrowseRange("1000", "2000", 51));
        std::vector<std::string> lines;
        char buffer[400];
        for (int calls = 0; calls < 60; ++calls) {
            bool last = cards.FormatPrintLine(buffer, kind);
            lines.push_back(buffer);
            if (last) break;
        }
        EXPECT_TRUE(cards.IsEOF());
        return lines;
    };
    char open[200], totals[200];
    std::snprintf(open, sizeof open, GetMessageText(43789), " ", R("40", 15).c_str());
    std::snprintf(totals, sizeof totals, GetMessageText(25226), " ", R("40", 15).c_str());
    std::vector<std::string> lines = print(1, 11);
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "1000       Clienti Rossi" + std::string(37, ' '));
    EXPECT_EQ(lines[3].substr(0, 11), "  05/01/24 ");
    EXPECT_EQ(lines[3].substr(lines[3].size() - 9), " 12/01/24") << "the open item's row";
    EXPECT_EQ(lines[5], open);
    EXPECT_EQ(lines[8], std::string(totals) + R("0", 15) + R("40", 15)) << "the discarded item leaves the totals";
    EXPECT_EQ(lines[9], "");
    EXPECT_EQ(lines[10], "") << "the settled account 2000 prints nothing";

    lines = print(2, 11);
    std::vector<std::string> headings;
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind("1000 ", 0) == 0 || lines[i].rfind("2000 ", 0) == 0)
            headings.push_back((i > 0 ? lines[i - 1] : std::string("<start>")) + "|" + lines[i].substr(0, 4));
    EXPECT_EQ(headings, (std::vector<std::string>{"|1000", "\f|2000"}));

    lines = print(0, 12);
    int movements = 0;
    for (const std::string& line : lines) movements += line.rfind("  05/01/24 ", 0) == 0;
    EXPECT_EQ(movements, 1) << "only the item with a row of the agent";
    EXPECT_TRUE(Errors().empty());

    // Without a place for the item file the print stops at once with the error.
    const char* previous = std::getenv("TMPDIR");
    std::string saved = previous ? previous : "";
    std::string blocker = WorkFolder() + "/not-a-folder";
    std::fclose(std::fopen(blocker.c_str(), "w"));
    setenv("TMPDIR", blocker.c_str(), 1);
    lines = print(1, 11);
    if (previous) setenv("TMPDIR", saved.c_str(), 1);
    else unsetenv("TMPDIR");
    EXPECT_EQ(lines, std::vector<std::string>{""});
    EXPECT_EQ(Errors().size(), 1u);
    Errors().clear();
}

// The schedule grouped by customer: each account's due dates, separator and total, then the
// double separator and the grand total; with the collection layout each group is headed by its
// account and its amounts stand in the collected, not collected and to-fall-due columns, with the
// group's own unpaid items and the whole selection's in the grand total.
TEST_P(DueDateScheduleTest, GroupedByCustomer) {
    QVObjPIACON accounts(Db(), false, 10, "", false);
    std::strcpy(accounts.SOTTOCONTO, "2000");
    std::strcpy(accounts.DESCRIZION, "Clienti Bianchi");
    ASSERT_TRUE(accounts.Append(false));
    AddDueDates({{"00001", "20240110", "A", 100}, {"00002", "20240201", "A", 50}, {"00003", "20240115", "A", 30}});
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE MOVCO SET SOTTOCONTO='2000' WHERE RIGA='00003'"));
    auto print = [&](bool collection) {
        QVObjMOVCO schedule(Db(), "2024", "20240131", "ROSSI", true, false);
        schedule.SOSPESO_SN[0] = '\0';
        schedule.SetReferenceDate("20240131");
        schedule.showCollectionStatus = collection;
        schedule.includeUnpaid = collection;
        schedule.unpaidItemsSum = [](const std::string&, bool, const std::string& account) {
            return account.empty() ? 20.0 : account.rfind("1000", 0) == 0 ? 7.0 : 3.0;
        };
        std::vector<std::string> lines;
        if (!schedule.BrowseRange("20240101", "20241231", 6)) return lines;
        if (collection) schedule.printState = 102;
        char buffer[400];
        for (int calls = 0; calls < 40; ++calls) {
            bool last = schedule.FormatPrintLine(buffer, 4);
            lines.push_back(buffer);
            if (last) break;
        }
        return lines;
    };
    const std::string effect = "R.B. ";
    auto head = [](const std::string& due, const std::string& instalment) {
        return due + " " + L("F12", 20) + " 09/01/2024 0000012 " + instalment + " ";
    };
    const std::string blank15(15, ' ');
    const std::vector<std::string> plain = {
        Head("10/01/2024", "  1") + L("Clienti Rossi", 39) + " " + effect + R("100", 15),
        Head("01/02/2024", "  2") + L("Clienti Rossi", 39) + " " + effect + blank15 + " " + R("50", 15),
        Separator(),
        std::string(81, ' ') + "TOTALI: " + R("150", 17) + "     " + R("100", 15) + " " + R("50", 15),
        "",
        head("15/01/2024", "  3") + L("2000", 10) + " " + L("Clienti Bianchi", 39) + " " + effect + R("30", 15),
        Separator(),
        std::string(81, ' ') + "TOTALI: " + R("30", 17) + "     " + R("30", 15) + " " + R("0", 15),
        "",
        std::string(111, ' ') + "=============== ===============",
        std::string(72, ' ') + "TOTALE GENERALE: " + R("180", 17) + "     " + R("130", 15) + " " + R("50", 15)};
    EXPECT_EQ(print(false), plain);

    const std::string separator = std::string(60, ' ') + "--------------- --------------- ---------------";
    auto group = [&](double unpaid, double collected, double toFallDue) {
        char amount[40];
        std::string line = " " + std::string(17, ' ') + "Insoluti ";
        FormatAmount(unpaid, 15, 0, amount);
        line += std::string(amount) + "          TOTALI: " + R(std::to_string(static_cast<int>(collected)), 15) + " " +
                R("0", 15) + " " + R(std::to_string(static_cast<int>(toFallDue)), 15) + " " +
                R(std::to_string(static_cast<int>(unpaid + collected + toFallDue)), 17) + "     ";
        return line;
    };
    const std::vector<std::string> collection = {
        L("1000", 10) + " " + L("Clienti Rossi", 50) + " ",
        head("10/01/2024", "  1") + effect + R("100", 15),
        head("01/02/2024", "  2") + effect + blank15 + " " + blank15 + " " + R("50", 15),
        separator,
        group(7, 100, 50),
        "",
        L("2000", 10) + " " + L("Clienti Bianchi", 50) + " ",
        head("15/01/2024", "  3") + effect + R("30", 15),
        separator,
        group(3, 30, 0),
        "",
        std::string(60, ' ') + "=============== =============== ===============",
        std::string(11, ' ') + "Totale Insoluti " + R("20", 15) + " TOTALE GENERALE: " + R("130", 15) + " " +
            R("0", 15) + " " + R("50", 15) + " " + R("200", 17) + "     "};
    EXPECT_EQ(print(true), collection);
    EXPECT_TRUE(Errors().empty());
}

// The schedule in currency: national rows (lire) first, then each currency with its own heading,
// amounts in the row's currency with 2 decimals, the sign rule, the blocked mark and group totals.
TEST_P(DueDateScheduleTest, CurrencyGroups) {
    AddDueDates({{"00001", "20240131", "A", 100},
                 {"00002", "20240201", "D", 50},
                 {"00003", "20240110", "A", 9000, "", 0, "", "", "USD", 12.5},
                 {"00004", "20240301", "A", 5000, "b", 0, "", "", "USD", 7.25}});
    const std::string description = L("Clienti Rossi", 39) + " R.B. ";
    const std::string blank15(15, ' ');
    auto total = [](const std::string& code, const std::string& sum, const std::string& expired,
                    const std::string& toFallDue) {
        return std::string(75, ' ') + "TOTALI (" + code + "): " + R(sum, 17) + "     " + R(expired, 15) + " " +
               R(toFallDue, 15);
    };
    std::vector<std::string> national = {
        "Scadenze in lire",
        "",
        Head("31/01/2024", "  1") + description + R("100", 15),
        Head("01/02/2024", "  2") + description + blank15 + " " + R("-50", 15),
        Separator(),
        total("Lit", "50", "100", "-50")};
    std::vector<std::string> dollars = {
        "Scadenze in valuta USD",
        "",
        Head("10/01/2024", "  3") + description + R("12,50", 15),
        Head("01/03/2024", "B 4") + description + blank15 + " " + R("7,25", 15),
        Separator(),
        total("USD", "19,75", "12,50", "7,25")};
    // The rows without currency come in the database's order of an empty code: first on SQLite,
    // last on PostgreSQL.
    std::vector<std::string> expected = IsPostgres() ? dollars : national;
    expected.push_back("");
    for (const std::string& line : IsPostgres() ? national : dollars) expected.push_back(line);
    QVObjMOVCO schedule(Db(), "2024", "20240131", "ROSSI", true, false);
    schedule.SOSPESO_SN[0] = '\0';
    std::strcpy(schedule.MOV_VAL_SN, "S");
    schedule.SetReferenceDate("20240131");
    EXPECT_EQ(Print(schedule, 44, 555), expected);
    EXPECT_FALSE(schedule.currencyPrintFlag);
    // Called again after its last line the print answers the end and leaves the buffer alone.
    char buffer[400] = "kept";
    EXPECT_TRUE(schedule.FormatPrintLine(buffer, 44));
    EXPECT_STREQ(buffer, "kept");
    EXPECT_TRUE(Errors().empty());
}

// The due-date break with the collection layout: each due date of a currency closes with one status
// line and its total, each currency with its collected, not-collected and total lines.
TEST_P(DueDateScheduleTest, CurrencyGroupsByDueDateWithCollection) {
    AddDueDates({{"00001", "20240115", "A", 900, "", 0, "", "", "CHF", 100},
                 {"00002", "20240110", "A", 9000, "", 0, "", "", "USD", 12.5},
                 {"00003", "20240110", "A", 2000, "s", 0, "", "", "USD", 2.5},
                 {"00004", "20240301", "A", 5000, "", 0, "", "", "USD", 7.25}});
    const std::string description = L("Clienti Rossi", 39) + " R.B. ";
    const std::string blank15(15, ' ');
    auto status = [](const std::string& label, int pad, const std::string& amount) {
        return std::string(pad, ' ') + L(label, 111 - pad) + R(amount, 15);
    };
    auto total = [](const std::string& label, const std::string& sum, const std::string& expired,
                    const std::string& toFallDue) {
        return label + R(sum, 17) + "     " + R(expired, 15) + " " + R(toFallDue, 15);
    };
    const std::string chf = std::string(75, ' ') + "TOTALI (CHF): ";
    const std::string usd = std::string(75, ' ') + "TOTALI (USD): ";
    const std::string gen = std::string(76, ' ') + "TOTALI GEN.: ";
    const std::vector<std::string> expected = {
        "Scadenze in valuta CHF",
        "",
        Head("15/01/2024", "  1") + description + R("100,00", 15) + "E",
        Separator(),
        status("TOTALI ESITATO", 75, "100,00"),
        total(chf, "100,00", "100,00", "0,00"),
        "",
        status("TOTALI GEN. ESITATO", 76, "100,00"),
        status("TOTALI GEN. NON ESITATO", 76, "0,00"),
        total(gen, "100,00", "100,00", "0,00"),
        "Scadenze in valuta USD",
        "",
        Head("10/01/2024", "  2") + description + R("12,50", 15) + "E",
        Head("10/01/2024", "  3") + description + R("2,50", 15) + "N",
        Separator(),
        status("TOTALI NON ESITATO", 75, "2,50"),
        total(usd, "15,00", "15,00", "0,00"),
        "",
        Head("01/03/2024", "  4") + description + blank15 + " " + R("7,25", 15),
        Separator(),
        status("TOTALI ESIT./NON ESIT.", 75, "0,00"),
        total(usd, "7,25", "0,00", "7,25"),
        "",
        status("TOTALI GEN. ESITATO", 76, "12,50"),
        status("TOTALI GEN. NON ESITATO", 76, "2,50"),
        total(gen, "22,25", "15,00", "7,25")};
    QVObjMOVCO schedule(Db(), "2024", "20240131", "ROSSI", true, false);
    schedule.SOSPESO_SN[0] = '\0';
    std::strcpy(schedule.MOV_VAL_SN, "S");
    schedule.SetReferenceDate("20240131");
    schedule.showCollectionStatus = true;
    schedule.dueDateBreak = true;
    EXPECT_EQ(Print(schedule, 44, 555), expected);
    EXPECT_TRUE(Errors().empty());
}

// With the unpaid items each group total states the group's own, asked for its currency and, with
// the due-date break, its due date; a currency's total asks for the whole currency. The unpaid
// amount of a currency group prints with the currency's decimals.
TEST_P(DueDateScheduleTest, CurrencyGroupsWithUnpaidItems) {
    AddDueDates({{"00001", "20240131", "A", 900, "", 0, "", "", "CHF", 50},
                 {"00002", "20240110", "A", 9000, "", 0, "", "", "USD", 12.5},
                 {"00003", "20240301", "A", 5000, "", 0, "", "", "USD", 7.25}});
    auto unpaidOf = [](const std::string& currency, const std::string& dueDate) {
        if (currency == "CHF") return 30.0;
        return dueDate.empty() ? 1.5 : dueDate == "20240110" ? 1.0 : 0.5;
    };
    auto schedule = [&](bool dueDateBreak, std::vector<std::string>& asked) {
        QVObjMOVCO print(Db(), "2024", "20240131", "ROSSI", true, false);
        print.SOSPESO_SN[0] = '\0';
        std::strcpy(print.MOV_VAL_SN, "S");
        print.SetReferenceDate("20240131");
        print.includeUnpaid = true;
        print.dueDateBreak = dueDateBreak;
        print.unpaidItemsSum = [&](const std::string&, bool, const std::string&) {
            EXPECT_TRUE(print.currencyPrintFlag);
            // The due date limits the sum with the due-date break only.
            std::string dueDate = dueDateBreak ? print.groupDueDate : "";
            asked.push_back(std::string(print.groupCurrency) + "/" + dueDate);
            return unpaidOf(print.groupCurrency, dueDate);
        };
        return Print(print, 44, 555);
    };
    auto cols = [](const std::string& expired, const std::string& toFallDue) { return R(expired, 15) + " " + R(toFallDue, 15); };
    std::vector<std::string> asked;
    std::vector<std::string> lines = schedule(false, asked);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[4], std::string(46, ' ') + "TOTALI (CHF): " + R("80,00", 17) + " (Di cui Insoluti " + R("30,00", 15) +
                            ")" + cols("50,00", "0,00"));
    EXPECT_EQ(lines[11], std::string(46, ' ') + "TOTALI (USD): " + R("21,25", 17) + " (Di cui Insoluti " +
                             R("1,50", 15) + ")" + cols("12,50", "7,25"));
    EXPECT_EQ(asked, (std::vector<std::string>{"CHF/", "USD/"}));

    asked.clear();
    lines = schedule(true, asked);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), std::string(41, ' ') + "TOTALI GEN. (USD): " + R("21,25", 17) + " (Di cui Insoluti " +
                                R("1,50", 15) + ")" + cols("12,50", "7,25"));
    EXPECT_EQ(asked, (std::vector<std::string>{"CHF/20240131", "CHF/", "USD/20240110", "USD/20240301", "USD/"}));
}
