// The payment terms with their instalment rows and the stamp-duty scales on both databases: tables
// and indexes, the pattern's selections, the record texts, the instalment computation on tables of
// cases (due dates, amounts, rounding, more than 100 rows, bad base dates and days) and the list
// print with its report dataset.
#include "db/QVDbase.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "db/TableParameters.h"
#include "support/RecordTest.h"
#include "support/ReportDatasetFile.h"
#include "tables/QVObjBOLLI.h"
#include "tables/QVObjCPG.h"
#include "tables/QVObjRPG.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {
std::string Padded(const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); }
std::string Right(const std::string& text, size_t width) { return std::string(width - text.size(), ' ') + text; }

using Dates = std::vector<std::string>;
using Amounts = std::vector<double>;

struct Term {
    const char* code = "T1";
    const char* start = "F";        // INIZIOCAL
    const char* calendar = "N";     // GGCALENDAR
    const char* monthEnd = "N";     // AFINEMESE
    const char* commercial = "N";   // MESECOMM
    const char* equal = "N";        // RATECOSTAN
    const char* firstKind = "0";    // TPRATA
};
}  // namespace

class PaymentTermsTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        QVObjBOLLI stampDuty(Db());
        ASSERT_TRUE(stampDuty.CreateTable(0));
        terms_ = std::make_unique<QVObjCPG>(Db());
        ASSERT_TRUE(terms_->CreateTable(0));
        ASSERT_TRUE(terms_->Rows()->CreateTable(0));
    }
    void TearDown() override {
        terms_.reset();
        InclusiveCalendarDays = false;
        CurrencyAmountDecimals = 2;
        AmountDecimals = 0;
        UniqueCodeIndexes = false;
        RecordTest::TearDown();
    }

    bool AddTerm(const Term& t, const char* description = "Termine") {
        QVObjCPG& cpg = *terms_;
        cpg.ClearRecord();
        std::snprintf(cpg.CODICE, sizeof cpg.CODICE, "%s", t.code);
        std::snprintf(cpg.DESCRIZION, sizeof cpg.DESCRIZION, "%s", description);
        std::snprintf(cpg.INIZIOCAL, sizeof cpg.INIZIOCAL, "%s", t.start);
        std::snprintf(cpg.GGCALENDAR, sizeof cpg.GGCALENDAR, "%s", t.calendar);
        std::snprintf(cpg.AFINEMESE, sizeof cpg.AFINEMESE, "%s", t.monthEnd);
        std::snprintf(cpg.MESECOMM, sizeof cpg.MESECOMM, "%s", t.commercial);
        std::snprintf(cpg.RATECOSTAN, sizeof cpg.RATECOSTAN, "%s", t.equal);
        std::snprintf(cpg.TPRATA, sizeof cpg.TPRATA, "%s", t.firstKind);
        return cpg.Append(false);
    }
    bool AddRow(const char* code, int row, double days, double percent = 0, const char* type = "0",
                double euroCharges = 0, double charges = 0, const char* statement = "N") {
        QVObjRPG rows(Db());
        rows.ClearRecord();
        std::snprintf(rows.CODICE, sizeof rows.CODICE, "%s", code);
        std::snprintf(rows.MRIGA3, sizeof rows.MRIGA3, "%03d", row);
        rows.NGIORNI = days;
        rows.PERC = percent;
        std::snprintf(rows.TIPOPAG, sizeof rows.TIPOPAG, "%s", type);
        rows.ESPESE = euroCharges;
        rows.SPESE = charges;
        std::snprintf(rows.ESTRACONTO, sizeof rows.ESTRACONTO, "%s", statement);
        return rows.Append(false);
    }
    // The term with one row per day count (rows numbered from 0), positioned.
    void TermWithRows(const Term& t, const std::vector<double>& days, const std::vector<double>& percents = {}) {
        ASSERT_TRUE(AddTerm(t));
        for (size_t i = 0; i < days.size(); ++i)
            ASSERT_TRUE(AddRow(t.code, static_cast<int>(i), days[i], i < percents.size() ? percents[i] : 0));
        ASSERT_TRUE(terms_->FindByCode(t.code));
    }
    long Compute(const char* base, const char* fixed = "", const char* skip1 = "", const char* skip2 = "",
                 const char* skipDay = "", const char* secondDate = "") {
        return terms_->ComputeInstalments(false, 100, base, secondDate, fixed, skip1, skip2, skipDay, 2, -1, 0, "");
    }
    Dates DueDates() const {
        Dates dates;
        for (long i = 0; i < terms_->GetInstalmentCount(); ++i) dates.push_back(terms_->GetInstalment(i).dueDate);
        return dates;
    }
    Amounts InstalmentAmounts() const {
        Amounts amounts;
        for (long i = 0; i < terms_->GetInstalmentCount(); ++i) amounts.push_back(terms_->GetInstalment(i).amount);
        return amounts;
    }
    std::string IndexCount(const std::string& table) {
        std::string lower = table;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        return QueryText(IsPostgres() ? "SELECT COUNT(*) FROM pg_indexes WHERE tablename='" + lower +
                                            "' AND schemaname=current_schema()"
                                      : "SELECT COUNT(*) FROM sqlite_master WHERE type='index' AND tbl_name='" + table + "'");
    }

    std::unique_ptr<QVObjCPG> terms_;
};

TEST_P(PaymentTermsTest, TablesAndIndexesFollowTheCommonUniqueSwitch) {
    for (bool unique : {false, true}) {
        SCOPED_TRACE(unique);
        UniqueCodeIndexes = unique;
        ASSERT_TRUE(Db()->ExecuteDirect("DELETE FROM CPG"));
        ASSERT_TRUE(Db()->ExecuteDirect("DELETE FROM RPG"));
        EXPECT_TRUE(terms_->RebuildIndexes());
        EXPECT_TRUE(terms_->Rows()->RebuildIndexes());
        EXPECT_EQ(IndexCount("CPG"), "2");
        EXPECT_EQ(IndexCount("RPG"), "1");
        ASSERT_TRUE(AddTerm(Term{}));
        EXPECT_EQ(AddTerm(Term{}), !unique) << "a second term of the same code";
        ASSERT_TRUE(AddRow("T1", 0, 30));
        EXPECT_EQ(AddRow("T1", 0, 60), !unique) << "a second row of the same number";
        EXPECT_TRUE(AddRow("T1", 1, 60));
        Errors().clear();
    }
}

TEST_P(PaymentTermsTest, FindBrowseRangeUpdateAndDelete) {
    Db()->EnableOrderBy(true);
    using List = std::vector<std::string>;
    ASSERT_TRUE(AddTerm(Term{.code = "C3"}, "Alfa"));
    ASSERT_TRUE(AddTerm(Term{.code = "A1"}, "Gamma"));
    ASSERT_TRUE(AddTerm(Term{.code = "B2"}, "O'Neil"));
    QVObjCPG& cpg = *terms_;
    EXPECT_EQ(Keys(cpg, 1, cpg.BrowseFrom("B", 1)), (List{"B2  ", "C3  "}));
    EXPECT_EQ(Keys(cpg, 0, cpg.BrowseFrom("", 0)), (List{"C3  ", "A1  ", "B2  "}));
    EXPECT_EQ(Keys(cpg, 0, cpg.BrowseFrom("O'Neil", 0)), (List{"B2  "}));
    EXPECT_EQ(Keys(cpg, 1, cpg.BrowseRange("A1", "B2", 1)), (List{"A1  ", "B2  "}));
    EXPECT_EQ(Keys(cpg, 0, cpg.BrowseRange("Alfa", "Gamma", 0)), (List{"C3  ", "A1  "}));
    EXPECT_FALSE(cpg.FindByCode("A1' OR '1'='1"));
    ASSERT_TRUE(cpg.FindByCode("B2"));
    EXPECT_EQ(BrowseLine(cpg, 0), std::make_pair("B2   " + Right(Padded("O'Neil", 50), 50), std::string("B2  ")));
    std::snprintf(cpg.DESCRIZION, sizeof cpg.DESCRIZION, "Beta");
    ASSERT_TRUE(cpg.Update(false));
    EXPECT_EQ(QueryText("SELECT DESCRIZION FROM CPG WHERE CODICE='B2'").substr(0, 4), "Beta");
    ASSERT_TRUE(cpg.FindByCode("A1"));
    ASSERT_TRUE(cpg.Delete(false));
    EXPECT_FALSE(Exists("CPG", "CODICE='A1'"));
    EXPECT_TRUE(Exists("CPG", "CODICE='C3'"));
    EXPECT_EQ(cpg.GetKeyCount(), 2);
    EXPECT_STREQ(cpg.GetBrowseTitle(), "Tabella Tipi Pagamento");
    EXPECT_EQ(std::string(cpg.GetKeyMask(0)), std::string(50, 'X'));
    EXPECT_STREQ(cpg.GetKeyMask(1), "XXXX");
    EXPECT_TRUE(Errors().empty());
}

TEST_P(PaymentTermsTest, ClearedRecordsAndRecordTexts) {
    QVObjCPG& cpg = *terms_;
    ASSERT_TRUE(AddTerm(Term{.code = "30GG"}, "Trenta giorni"));
    ASSERT_TRUE(cpg.FindByCode("30GG"));
    cpg.SCONTOVALU = 12.345;
    std::string text = RecordText(cpg);
    EXPECT_EQ(text, "10063\n30GG\n" + Padded("Trenta giorni", 50) + "\nF\n0\nN\n12.345000\n\nS\n\n\n");
    cpg.ClearRecord();
    EXPECT_STREQ(cpg.CODICE, "");
    EXPECT_STREQ(cpg.STATO, "S");
    EXPECT_STREQ(cpg.EXPORTED, "N");
    EXPECT_STREQ(cpg.GGCALENDAR, "N");
    EXPECT_STREQ(cpg.AFINEMESE, "N");
    EXPECT_STREQ(cpg.CONDPAGPA, "01");
    EXPECT_EQ(cpg.SCONTOVALU, 0);
    ASSERT_TRUE(ReadText(cpg, text));
    EXPECT_STREQ(cpg.CODICE, "30GG");
    EXPECT_EQ(cpg.SCONTOVALU, 12.345);

    QVObjRPG& rows = *cpg.Rows();
    ASSERT_TRUE(AddRow("30GG", 2, 30, 50, "B", 1.5, 3000, "S"));
    ASSERT_TRUE(rows.FindByCode("30GG002"));
    EXPECT_EQ(RecordText(rows), "10076\n30GG\n002\n30.000000\n50.000000\nB\n3000.000000\nS\n\n\n");
    rows.ClearRecord();
    EXPECT_STREQ(rows.MRIGA3, "002") << "the row number stays";
    EXPECT_STREQ(rows.CODICE, "");
    EXPECT_STREQ(rows.ESTRACONTO, "N");
    EXPECT_STREQ(rows.MODPAGPA, "01");
    EXPECT_EQ(rows.ESPESE, 0);
    EXPECT_TRUE(Errors().empty());
}

TEST_P(PaymentTermsTest, RowsOfATermComeInRowOrder) {
    using List = std::vector<std::string>;
    for (int row : {2, 0, 1}) ASSERT_TRUE(AddRow("30GG", row, 30 * (row + 1)));
    ASSERT_TRUE(AddRow("60GG", 0, 60));
    QVObjRPG rows(Db());
    auto numbers = [&rows](bool selected) {
        List list;
        for (bool more = selected; more; more = rows.Fetch()) list.push_back(std::string(rows.CODICE) + rows.MRIGA3);
        return list;
    };
    for (bool orderBy : {false, true}) {
        Db()->EnableOrderBy(orderBy);
        EXPECT_EQ(numbers(rows.BrowseRange("30GG", "", 0)), (List{"30GG000", "30GG001", "30GG002"}));
    }
    // Each column between its bounds (the row bounds apply to every term).
    EXPECT_EQ(numbers(rows.BrowseRange("30GG001", "60GG009", 1)), (List{"30GG001", "30GG002"}));
    EXPECT_EQ(numbers(rows.BrowseRange("30GG000", "60GG000", 1)), (List{"30GG000", "60GG000"}));
    EXPECT_FALSE(rows.BrowseRange("", "", 2));
    EXPECT_TRUE(rows.FindByCode("30GG001"));
    EXPECT_EQ(rows.NGIORNI, 60);
    EXPECT_FALSE(rows.FindByCode("30GG' OR '1'='1"));
    ASSERT_TRUE(rows.DeleteRows("30GG"));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM RPG"), "1");
    EXPECT_TRUE(Errors().empty());
}

// The stamp-duty table holds one row: created with it, read whatever the code, never doubled.
TEST_P(PaymentTermsTest, StampDutyTableHoldsOneRow) {
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM BOLLI"), "1");
    QVObjBOLLI stampDuty(Db());
    stampDuty.BOLLORB[3] = 99;
    for (const char* code : {"", "X", "1' OR '1'='1"}) {
        ASSERT_TRUE(stampDuty.FindByCode(code)) << code;
        EXPECT_EQ(stampDuty.BOLLORB[3], 0);
    }
    stampDuty.IMPRTORB[0] = 77.47;
    stampDuty.EBOLLORB[0] = 2;
    std::snprintf(stampDuty.DATAVALID, sizeof stampDuty.DATAVALID, "20240101");
    ASSERT_TRUE(stampDuty.Update(false));
    EXPECT_FALSE(stampDuty.CreateTable(0)) << "the table exists: nothing created";
    Errors().clear();
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM BOLLI"), "1") << "no second, all-zero row";
    ASSERT_TRUE(stampDuty.FindByCode(""));
    EXPECT_EQ(stampDuty.IMPRTORB[0], 77.47);
    EXPECT_STREQ(stampDuty.DATAVALID, "20240101");
    EXPECT_EQ(terms_->StampDuty()->GetKeyCount(), 0);

    std::string text = RecordText(stampDuty);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 25);
    EXPECT_EQ(text.substr(0, 25), "10077\n77.470000\n0.000000\n");
    stampDuty.ClearRecord();
    stampDuty.EBOLLORB[0] = 5;
    ASSERT_TRUE(ReadText(stampDuty, text));
    EXPECT_EQ(stampDuty.IMPRTORB[0], 77.47);
    EXPECT_EQ(stampDuty.EBOLLORB[0], 5) << "the euro columns are not in the text";

    ASSERT_TRUE(Db()->ExecuteDirect("DELETE FROM BOLLI"));
    EXPECT_FALSE(stampDuty.FindByCode(""));
    QVObjCPG cpg(Db());
    EXPECT_EQ(cpg.StampDuty()->IMPRTORB[0], 0) << "cleared when the table has no row";
    EXPECT_TRUE(Errors().empty());
}

struct DateCase {
    const char* name;
    Term term;
    std::vector<double> days;
    const char* base;
    const char* fixed;
    const char* skip1;
    const char* skip2;
    const char* skipDay;
    bool inclusive;
    Dates expected;
};

TEST_P(PaymentTermsTest, DueDates) {
    const Term months{};
    const Term calendar{.calendar = "S"};
    const DateCase cases[] = {
        {"WholeMonthsCutToMonthEnd", months, {30, 60, 90}, "20240131", "", "", "", "", false,
         {"20240229", "20240331", "20240430"}},
        {"CalendarDays", calendar, {30}, "20240131", "", "", "", "", false, {"20240301"}},
        {"InclusiveCalendarDays", calendar, {30}, "20240131", "", "", "", "", true, {"20240229"}},
        {"InclusiveOnlyForCalendarDays", months, {30}, "20240131", "", "", "", "", true, {"20240229"}},
        {"MonthEndRule", Term{.start = "M"}, {30}, "20240115", "", "", "", "", false, {"20240229"}},
        {"MonthEndRuleCommercial", Term{.start = "M", .commercial = "S"}, {30}, "20240115", "", "", "", "", false,
         {"20240228"}},
        {"MonthEndRuleFixedDayNextMonth", Term{.start = "M"}, {60}, "20240115", "10", "", "", "", false,
         {"20240410"}},
        {"FixedDayStaysInMonth", months, {60}, "20240125", "10", "", "", "", false, {"20240310"}},
        {"SkippedMonthsInOrder", months, {30}, "20240731", "", "08", "09", "15", false, {"20241015"}},
        {"SkippedMonthsOutOfOrder", months, {30}, "20240731", "", "09", "08", "15", false, {"20240915"}},
        {"SkipWithoutSkipDayKeepsDay", months, {30}, "20240731", "", "08", "", "", false, {"20240930"}},
        {"YearChange", months, {60}, "20241215", "", "", "", "", false, {"20250215"}},
        {"LeapFebruaryOfTargetYear", months, {60}, "20231231", "", "", "", "", false, {"20240229"}},
        {"CalendarDaysOverYears", calendar, {400}, "20240101", "", "", "", "", false, {"20250204"}},
        {"MonthEndOfBaseFirst", Term{.monthEnd = "S"}, {30}, "20240110", "", "", "", "", false, {"20240229"}},
        {"MonthEndOfBaseCommercial", Term{.monthEnd = "S", .commercial = "S"}, {0, 30}, "20240310", "", "", "", "",
         false, {"20240330", "20240430"}},
        {"SecondDateRule", Term{.start = "I"}, {30}, "20240101", "", "", "", "", false, {"20240305"}},
        {"FixedDayZeroIsNotSet", months, {30}, "20240115", "00", "", "", "", false, {"20240215"}},
        {"SkipDayZeroIsNotSet", months, {30}, "20240715", "", "08", "", "00", false, {"20240915"}},
        {"NegativeDaysCountAsZero", calendar, {-5, -30}, "20240115", "", "", "", "", false,
         {"20240115", "20240115"}},
        {"FixedDayCutToMonth", months, {30}, "20240115", "31", "", "", "", false, {"20240229"}},
        {"FractionalDaysCutTowardsZero", calendar, {10.9}, "20240101", "", "", "", "", false, {"20240111"}},
    };
    int n = 0;
    for (const DateCase& c : cases) {
        SCOPED_TRACE(c.name);
        Term term = c.term;
        std::string code = "D" + std::to_string(n++);
        term.code = code.c_str();
        InclusiveCalendarDays = c.inclusive;
        TermWithRows(term, c.days);
        EXPECT_EQ(Compute(c.base, c.fixed, c.skip1, c.skip2, c.skipDay, "20240205"),
                  static_cast<long>(c.expected.size()));
        EXPECT_EQ(DueDates(), c.expected);
    }
    EXPECT_TRUE(Errors().empty());
}

// Every due date written is a calendar date; a base date that is none computes nothing.
TEST_P(PaymentTermsTest, BadBaseDatesGiveNoInstalments) {
    TermWithRows(Term{.code = "B"}, {30, 60});
    ASSERT_EQ(Compute("20240115"), 2);
    for (const char* base : {"", "        ", "2024011", "20241301", "20240001", "20240230", "20240100", "abcdefgh",
                             "2024-1-1", "202401155"}) {
        SCOPED_TRACE(base);
        ASSERT_TRUE(terms_->FindByCode("B"));
        EXPECT_EQ(Compute(base), 0);
        EXPECT_EQ(terms_->GetInstalmentCount(), 0);
    }
    // The second date counts only for its rules.
    EXPECT_EQ(Compute("20240115", "", "", "", "", "garbage"), 2);
}

struct AmountCase {
    const char* name;
    Term term;
    std::vector<double> percents;
    double total;
    long decimals;
    const char* kind;
    long firstSwitch;
    double first;
    bool currency;
    Amounts expected;
};

TEST_P(PaymentTermsTest, InstalmentAmounts) {
    CurrencyAmountDecimals = 3;
    AmountDecimals = 1;
    const Term equal{.equal = "S"};
    const AmountCase cases[] = {
        {"SharesLastTakesTheRest", Term{}, {33.33, 33.33, 33.34}, 100, 2, "", -1, 0, false, {33.33, 33.33, 33.34}},
        {"EqualInstalments", equal, {0, 0, 0}, 100, 2, "", -1, 0, false, {33.33, 33.33, 33.34}},
        {"SharesNeedNotAddUp", Term{}, {10, 10}, 100, 2, "", -1, 0, false, {10, 90}},
        {"RowWithoutShareGivesNothing", Term{}, {0, 50, 50}, 100, 2, "", -1, 0, false, {0, 50, 50}},
        {"FirstInstalmentKind1", Term{}, {50, 50}, 122, 2, "1", 1, 22, false, {72, 50}},
        {"FirstInstalmentSwitchOff", Term{}, {50, 50}, 122, 2, "1", -1, 22, false, {61, 61}},
        {"FirstInstalmentKind7", Term{}, {50, 50}, 122, 2, "7", 0, 22, false, {72, 50}},
        {"FirstInstalmentAsLargeAsTotal", Term{}, {50, 50}, 122, 2, "1", 1, 122, false, {61, 61}},
        {"OtherKindAddsToLast", Term{}, {50, 50}, 122, 2, "2", 1, 22, false, {61, 83}},
        {"RoundedHalfAwayFromZero", equal, {0, 0, 0}, 10, 2, "", -1, 0, false, {3.33, 3.33, 3.34}},
        {"DecimalsOfOwnAmounts", equal, {0, 0, 0}, 10, -1, "", -1, 0, false, {3.3, 3.3, 3.4}},
        {"DecimalsOfCurrencyAmounts", equal, {0, 0, 0}, 10, -1, "", -1, 0, true, {3.333, 3.333, 3.334}},
        {"NegativeTotalMirrors", Term{}, {33.335, 33.335, 33.33}, -100, 2, "", -1, 0, false, {-33.34, -33.34, -33.32}},
        {"NegativeTotalWithFirstInstalment", Term{}, {50, 50}, -122, 2, "1", 1, -22, false, {-72, -50}},
    };
    int n = 0;
    for (const AmountCase& c : cases) {
        SCOPED_TRACE(c.name);
        Term term = c.term;
        std::string code = "A" + std::to_string(n++);
        term.code = code.c_str();
        TermWithRows(term, std::vector<double>(c.percents.size(), 30), c.percents);
        ASSERT_EQ(terms_->ComputeInstalments(c.currency, c.total, "20240115", "", "", "", "", "", c.decimals,
                                             c.firstSwitch, c.first, c.kind),
                  static_cast<long>(c.expected.size()));
        Amounts amounts = InstalmentAmounts();
        ASSERT_EQ(amounts.size(), c.expected.size());
        double sum = 0;
        for (size_t i = 0; i < amounts.size(); ++i) {
            EXPECT_NEAR(amounts[i], c.expected[i], 1e-9) << i;
            sum += amounts[i];
        }
        if (std::string(c.kind) != "2") EXPECT_NEAR(sum, c.total, 1e-9);
    }
}

TEST_P(PaymentTermsTest, OneInstalmentTakesTheWholeTotal) {
    TermWithRows(Term{.firstKind = "1"}, {30}, {40});
    ASSERT_EQ(terms_->ComputeInstalments(false, 123.456, "20240115", "", "", "", "", "", 2, 1, 22, "1"), 1);
    EXPECT_EQ(terms_->GetInstalment(0).amount, 123.456);
}

TEST_P(PaymentTermsTest, RoundAmount) {
    struct Case {
        double value;
        long decimals;
        double expected;
    } cases[] = {{2.346, 2, 2.35}, {2.345, 2, 2.35}, {2.344, 2, 2.34}, {2.5, 0, 3},
                 {-1.234, 2, -1.23}, {-1.235, 2, -1.24}, {1.005, 2, 1.01}, {0, 2, 0}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(QVObjCPG::RoundAmount(c.value, c.decimals), c.expected) << c.value;
}

// A term of 101 rows: 100 instalments, the last taking the rest, so that they add up.
TEST_P(PaymentTermsTest, AtMostOneHundredInstalments) {
    Term term{.code = "MANY", .calendar = "S"};
    ASSERT_TRUE(AddTerm(term));
    for (int row = 0; row < 101; ++row) ASSERT_TRUE(AddRow("MANY", row, row, 1, "1", 0.5));
    ASSERT_TRUE(terms_->FindByCode("MANY"));
    ASSERT_EQ(terms_->ComputeInstalments(false, 1000, "20240101", "", "", "", "", "", 2, -1, 0, ""), 100);
    double sum = 0;
    for (int i = 0; i < 100; ++i) sum += terms_->GetInstalment(i).amount;
    EXPECT_NEAR(sum, 1000, 1e-9);
    EXPECT_NEAR(terms_->GetInstalment(98).amount, 10, 1e-9);
    EXPECT_NEAR(terms_->GetInstalment(99).amount, 10, 1e-9) << "its own share, the hundred-and-first row is not read";
    EXPECT_STREQ(terms_->GetInstalment(99).dueDate, "20240409");
    EXPECT_NEAR(terms_->GetChargesTotal(), 50, 1e-9);
}

TEST_P(PaymentTermsTest, InstalmentsCarryTypeFlagAndCharges) {
    ASSERT_TRUE(AddTerm(Term{.code = "RB"}));
    ASSERT_TRUE(AddRow("RB", 0, 30, 50, "2", 1.5, 3000, "S"));
    ASSERT_TRUE(AddRow("RB", 1, 60, 50, "B", 2.25, 4000, "N"));
    ASSERT_TRUE(terms_->FindByCode("RB"));
    ASSERT_EQ(Compute("20240115"), 2);
    EXPECT_STREQ(terms_->GetInstalment(0).paymentType, "2");
    EXPECT_STREQ(terms_->GetInstalment(0).statementFlag, "S");
    EXPECT_STREQ(terms_->GetInstalment(1).paymentType, "B");
    EXPECT_DOUBLE_EQ(terms_->GetInstalment(1).share, 0.5);
    EXPECT_DOUBLE_EQ(terms_->GetChargesTotal(), 3.75);
    std::snprintf(terms_->CODICE, sizeof terms_->CODICE, "NONE");
    EXPECT_EQ(Compute("20240115"), 0) << "a term without rows";

    // Rows that cannot be read give no instalments; the table keeps the previous ones.
    ASSERT_TRUE(terms_->FindByCode("RB"));
    ASSERT_EQ(Compute("20240115"), 2);
    ASSERT_TRUE(Db()->ExecuteDirect("DROP TABLE RPG"));
    EXPECT_EQ(Compute("20240115"), 0);
    EXPECT_EQ(terms_->GetInstalmentCount(), 0);
    EXPECT_STREQ(terms_->GetInstalment(1).dueDate, "20240315");
    EXPECT_FALSE(Errors().empty()) << "the failed selection was shown";
    Errors().clear();
}

TEST_P(PaymentTermsTest, DecodeTexts) {
    const QVObjCPG& cpg = *terms_;
    EXPECT_STREQ(cpg.BaseDateRuleText("F"), "Data fattura");
    EXPECT_STREQ(cpg.BaseDateRuleText("L"), "Fine mese alternat.");
    EXPECT_STREQ(cpg.BaseDateRuleText("X"), "");
    EXPECT_STREQ(cpg.FirstInstalmentText("1"), "IVA sulla prima rata");
    EXPECT_STREQ(cpg.FirstInstalmentText("8"), "");
    EXPECT_STREQ(cpg.PaymentTypeText("F"), "Finanziamento");
    EXPECT_STREQ(cpg.PaymentTypeText("A"), "Altro");
    EXPECT_STREQ(cpg.PaymentTypeText("Z"), "");
    EXPECT_STREQ(cpg.PaymentModeText("05"), "Bonifico");
    EXPECT_STREQ(cpg.PaymentModeText("23"), "PagoPA");
    EXPECT_STREQ(cpg.PaymentModeText("24"), "");
    EXPECT_STREQ(cpg.AmountFormat(), "%14.0f");
    EXPECT_EQ(cpg.GetRoundingAdder(), 0);
    NationalDecimals = 2;
    EuroPrint = EuroCompany = true;
    QVObjCPG euro(Db());
    EXPECT_STREQ(euro.AmountFormat(), "%14.2f");
    EXPECT_DOUBLE_EQ(euro.GetRoundingAdder(), 0.49);
}

// The list print: the term line, a blank line, a line per row, a closing blank line; a term
// without rows closes at once; the dataset has a row per term and a detail row per instalment row.
TEST_P(PaymentTermsTest, ListPrintLinesAndDataset) {
    GraphicalReports = true;
    ASSERT_TRUE(AddTerm(Term{.code = "30GG"}, "Trenta giorni"));
    ASSERT_TRUE(AddRow("30GG", 0, 30, 50, "2", 1.5, 3000, "S"));
    ASSERT_TRUE(AddRow("30GG", 1, 60, 50, "Q", 0, 0, "N"));
    ASSERT_TRUE(AddTerm(Term{.code = "VUOT", .start = "M", .equal = "S", .firstKind = "9"}, "Vuoto"));
    Db()->EnableOrderBy(true);
    QVObjCPG cpg(Db());
    ASSERT_TRUE(cpg.BrowseRange("", "ZZZZ", 1));
    cpg.SCONTOVALU = 0;
    std::vector<std::pair<std::string, bool>> lines;
    char buffer[300];
    do {
        bool last = false;
        while (!last) {
            buffer[0] = '\0';
            last = cpg.FormatPrintLine(buffer, 0);
            lines.emplace_back(buffer, last);
        }
    } while (cpg.Fetch());
    const std::string termLine = "S 30GG " + Right(Padded("Trenta giorni", 50), 50) + " " + Right("Data fattura", 15) +
                                 " " + Padded("Nessuna", 44) + "  N  N  N  0.00";
    const std::string emptyLine = "S VUOT " + Right(Padded("Vuoto", 50), 50) + " " + "Fine mese fattu" +
                                  " " + std::string(44, ' ') + "  N  N  N  0.00";
    const std::vector<std::pair<std::string, bool>> expected = {
        {termLine, false},
        {" ", false},
        {"           " + std::string("  1") + "     30        50.00      " + Right("3000", 14) + "  " +
             Padded("Ricevuta bancaria", 26) + "   S",
         false},
        {"           " + std::string("  2") + "     60        50.00      " + Right("0", 14), false},
        {" ", true},
        {emptyLine, false},
        {" ", false},
        {" ", true},
    };
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(cpg.FormatPrintLine(strcpy(buffer, "kept"), 2));
    EXPECT_STREQ(buffer, "kept");

    ReportDatasetFile dataset = ReportDatasetFile::Assemble(*cpg.GetReportDataset());
    ASSERT_EQ(dataset.Error(), "");
    EXPECT_EQ(dataset.ReportId(), 755);
    EXPECT_EQ(dataset.Title(), "Stampa Tipi Pagamento");
    ASSERT_EQ(dataset.Rows().size(), 2u);
    EXPECT_EQ(dataset.Value(0, "CPG.CODICE"), "30GG");
    EXPECT_EQ(dataset.Value(0, "CALCOLATO.InizioCalcoloDecodificato"), "Data fattura");
    EXPECT_EQ(dataset.Value(0, "CALCOLATO.TipoPrimaRataDecodificato"), "Nessuna");
    EXPECT_EQ(dataset.Value(1, "CALCOLATO.TipoPrimaRataDecodificato"), "");
    ASSERT_EQ(dataset.Rows(0, "Dettaglio0").size(), 2u);
    EXPECT_EQ(dataset.Value(0, "RPG.MRIGA3", 0, "Dettaglio0"), "000");
    EXPECT_EQ(dataset.Value(0, "CALCOLATO.TipoPagamentoDecodificato", 0, "Dettaglio0"), "Ricevuta bancaria");
    EXPECT_EQ(dataset.Value(0, "CALCOLATO.NumeroRigaDecodificato", 0, "Dettaglio0"), "  1");
    EXPECT_EQ(dataset.Value(1, "CALCOLATO.TipoPagamentoDecodificato", 0, "Dettaglio0"), "DETTAGLIO MOVIMENTI:")
        << "a type outside the list keeps the heading text";
    EXPECT_TRUE(Errors().empty());
}

TELVO_DB_TEST_SUITE(PaymentTermsTest);
