// The financial years of the journal entry on the shared test company (2024 consolidated to its
// last day, 2025 open): the year lines, the placing of dates, the registration-date rule, the VAT
// competence of purchases and the periods of accrued and deferred rows.
#include "FinancialYearList.h"

#include "accounting/FinancialYear.h"
#include "coretables/QVObjESC.h"
#include "db/QVDbase.h"
#include "support/DbTest.h"
#include "support/JournalTestCompany.h"

#include <string>

namespace {

class FinancialYearListTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(JournalTestCompany::Create(Db())) << JournalTestCompany::LastFailure();
    }
    void Load()
    {
        QVObjESC years(Db());
        ASSERT_TRUE(list.Load(years, false));
    }
    FinancialYearList list;
};

TEST_P(FinancialYearListTest, YearLinesAndTheirRange)
{
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE ESC SET QVF5='S' WHERE CODICE='2025'"));
    Load();
    ASSERT_EQ(list.Lines().size(), 2u);
    EXPECT_EQ(list.Lines()[0], "2024202401012024123120241231S N");
    EXPECT_EQ(list.Lines()[1], "20252025010120251231        S S");
    EXPECT_EQ(list.FirstYearStart(), "20240101");
    EXPECT_EQ(list.LastYearEnd(), "20251231");
    EXPECT_EQ(list.RangeLine(), "     01/01/2024 e 31/12/2025");
    for (const char* inside : {"20240101", "20251231", "20250615"})
        EXPECT_FALSE(list.IsOutside(inside)) << inside;
    for (const char* outside : {"20231231", "20260101"})
        EXPECT_TRUE(list.IsOutside(outside)) << outside;

    // Without a year the list is empty and the range keeps its text.
    ASSERT_TRUE(Db()->ExecuteDirect("DELETE FROM ESC"));
    Load();
    EXPECT_TRUE(list.Lines().empty());
    EXPECT_EQ(list.FirstYearStart(), "20240101");
    EXPECT_TRUE(Errors().empty());
}

TEST_P(FinancialYearListTest, DatesArePlacedInTheirYear)
{
    Load();
    FinancialYear entryYear;
    EXPECT_TRUE(list.Find("20240315", 'C', entryYear));
    EXPECT_STREQ(entryYear.code, "2024");
    EXPECT_STREQ(entryYear.lastConsolidation, "20241231");
    EXPECT_TRUE(entryYear.open);
    EXPECT_FALSE(list.Find("20241231", 'C', entryYear));
    EXPECT_TRUE(list.Find("20250101", 'C', entryYear));
    EXPECT_STREQ(entryYear.code, "2025");
    EXPECT_EQ(entryYear.index, 1);
    EXPECT_FALSE(list.Find("        ", 'C', entryYear));
    EXPECT_FALSE(list.Find("20240101", 'R', entryYear));
    EXPECT_STREQ(entryYear.code, "2025");
    // A cleared record is placed again as a first check.
    entryYear.Clear();
    EXPECT_TRUE(list.Find("20250101", 'C', entryYear));

    // The accounting accrual date before the first year takes the first.
    FinancialYear secondYear;
    EXPECT_TRUE(list.Find("20230601", 'E', secondYear));
    EXPECT_STREQ(secondYear.code, "2024");
}

TEST_P(FinancialYearListTest, TheRegistrationDateAgainstItsYear)
{
    Load();
    FinancialYear year;
    EXPECT_EQ(FinancialYearList::CheckRegistrationDate("20241231", year).message, 0);  // no year placed
    list.Find("20240601", 'C', year);
    EXPECT_EQ(FinancialYearList::CheckRegistrationDate("20241231", year).message, 0);
    FinancialYearList::DateRefusal refusal = FinancialYearList::CheckRegistrationDate("20241230", year);
    EXPECT_EQ(refusal.message, 24943);
    EXPECT_EQ(refusal.secondMessage, 24944);
    EXPECT_EQ(refusal.formatMessage, 24942);
    EXPECT_EQ(refusal.date, "20241231");
    refusal = FinancialYearList::CheckRegistrationDate("20231231", year);
    EXPECT_EQ(refusal.message, 25062);
    EXPECT_EQ(refusal.formatMessage, 25061);
    EXPECT_EQ(refusal.date, "20240101");
}

TEST(PurchaseVatCompetence, FromTheDocumentDateUntilThePaymentDeadline)
{
    struct Case {
        const char* name;
        bool required;
        int mode;
        const char* registration;
        const char* document;
        bool quarterly;
        int month;
        int year;
        char note;
    } cases[] = {
        {"March registered 15 May, quarterly", true, 0, "20250515", "20250310", true, 3, 2025, 'D'},
        {"March registered 16 May, quarterly", true, 0, "20250516", "20250310", true, 5, 2025, ' '},
        {"October, quarterly", true, 0, "20251105", "20251010", true, 11, 2025, ' '},
        {"March registered 10 April, monthly", true, 0, "20250410", "20250320", false, 3, 2025, 'D'},
        {"December document", true, 0, "20250110", "20241215", false, 1, 2025, ' '},
        {"document of the year before", true, 0, "20250105", "20241120", false, 1, 2025, ' '},
        {"no document date", true, 0, "20250410", "        ", false, 0, 0, ' '},
        {"document date not required", false, 0, "20250410", "20250320", false, 4, 2025, ' '},
        {"payment entry", true, 2, "20250410", "20250320", false, 4, 2025, ' '},
    };
    for (const Case& c : cases) {
        FinancialYearList::Competence competence =
            FinancialYearList::PurchaseVatCompetence(c.required, c.mode, c.registration, c.document, c.quarterly);
        EXPECT_EQ(competence.month, c.month) << c.name;
        EXPECT_EQ(competence.year, c.year) << c.name;
        EXPECT_EQ(competence.note, c.note) << c.name;
    }
}

TEST_P(FinancialYearListTest, PeriodsOfAccruedAndDeferredRows)
{
    Load();
    struct Case {
        const char* name;
        const char* date;
        bool from;
        bool accrued;
        const char* year;
        bool fits;
    } withoutNextYear[] = {
        {"accrued from in the year before", "20241101", true, true, "2025", true},
        {"accrued from in the entry's year", "20250101", true, true, "2025", false},
        {"accrued to in the entry's year", "20250131", false, true, "2025", true},
        {"accrued to after the entry's year", "20260131", false, true, "2025", false},
        {"deferred from in the entry's year", "20251201", true, false, "2025", true},
        {"deferred to on the last day listed", "20251231", false, false, "2025", true},
        {"deferred to before the last day listed", "20251130", false, false, "2025", false},
        {"accrued from without a year before", "20231201", true, true, "2024", true},
        {"accrued from without a line of the entry's year", "20250101", true, true, "2027", false},
        {"deferred from without a line of the entry's year", "20270101", true, false, "2027", false},
    };
    for (const Case& c : withoutNextYear)
        EXPECT_EQ(list.CheckPeriodDate(c.date, c.from, c.accrued, c.year), c.fits) << c.name;

    ASSERT_TRUE(Db()->ExecuteDirect(
        "INSERT INTO ESC (CODICE, INIZIOESER, FINEESER, DTULTCONSO) VALUES ('2026', '20260101', '20261231', '        ')"));
    Load();
    Case withNextYear[] = {
        {"deferred to in the next year", "20260331", false, false, "2025", true},
        {"deferred to in the entry's year", "20251231", false, false, "2025", false},
        {"accrued from in the year before", "20251101", true, true, "2026", true},
    };
    for (const Case& c : withNextYear)
        EXPECT_EQ(list.CheckPeriodDate(c.date, c.from, c.accrued, c.year), c.fits) << c.name;
}

} // namespace

TELVO_DB_TEST_SUITE(FinancialYearListTest);
