// Recording counts of a physical inventory: the prices by currency mode, the rows a blank location
// or warehouse reaches, the transaction joined or owned by the count and the renumbering, a failed
// uncounted check, and the header search that keeps its inventory filter under the search modes.
#include "admin/QVCurrency.h"
#include "db/CompanyModeSettings.h"
#include "db/QVDbase.h"
#include "db/RecordSettings.h"
#include "support/RecordTest.h"
#include "tables/QVObjRIGINV.h"
#include "tables/QVObjTESINV.h"

#include <cstdio>
#include <tuple>
#include <string>
#include <vector>

class InventoryCountTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjTESINV headers(Db(), true);
        ASSERT_TRUE(headers.CreateTable(0));
        QVObjRIGINV rows(Db(), "", 6, "A", true);
        ASSERT_TRUE(rows.CreateTable(0));
        QVCurrency::Application().SetBaseCurrency("EUR", 1936.27);
    }
    void TearDown() override {
        DualCurrencyMode = EuroYear = false;
        QVCurrency::Application().SetBaseCurrency("", 0);
        RecordTest::TearDown();
    }

    bool AddRow(const char* article, const char* warehouse, const char* location) {
        QVObjRIGINV row(Db(), "I1", 6, "A", true);
        std::snprintf(row.CODICE, sizeof row.CODICE, "I1");
        std::snprintf(row.ARTICOLO, sizeof row.ARTICOLO, "%s", article);
        std::snprintf(row.VAVEVOZED, sizeof row.VAVEVOZED, "%s", warehouse);
        std::snprintf(row.UBICAZIONE, sizeof row.UBICAZIONE, "%s", location);
        return row.Append(false);
    }
    void AddRows() {
        ASSERT_TRUE(AddRow("VITE", "MA1", "A1"));
        ASSERT_TRUE(AddRow("VITE", "MA1", "A2"));
        ASSERT_TRUE(AddRow("VITE", "MA2", "B1"));
        ASSERT_TRUE(AddRow("DADO", "MA1", "A1"));
    }
    // "warehouse/location counted price euro-price" of every row of the article, in order.
    std::vector<std::string> Counted(QVDbase* db, const char* article) {
        std::vector<std::string> rows;
        for (const char* where : {"VAVEVOZED='MA1' AND UBICAZIONE='A1'", "VAVEVOZED='MA1' AND UBICAZIONE='A2'",
                                  "VAVEVOZED='MA2' AND UBICAZIONE='B1'"}) {
            std::string condition = std::string(" FROM RIGINV WHERE ARTICOLO='") + article + "' AND " + where;
            char text[120];
            std::snprintf(text, sizeof text, "%s %g %g %g", QueryText(db, "SELECT REVIS_SN" + condition).c_str(),
                          QueryNumber(db, "SELECT RILEVATO" + condition), QueryNumber(db, "SELECT PREZZO" + condition),
                          QueryNumber(db, "SELECT EPREZZO" + condition));
            rows.push_back(text);
        }
        return rows;
    }
};

using Lines = std::vector<std::string>;

TEST_P(InventoryCountTest, PricesFollowTheCurrencyModeAndBlankPartsReachEveryRow) {
    struct Case {
        bool dual, euroYear;
        const char* warehouse;
        const char* location;
        double price;
        Lines rows;
    } cases[] = {
        {false, false, "MA1", "A2", 1.5, {"N 0 0 0", "S 7 1.5 0", "N 0 0 0"}},
        {false, true, "MA1", "", 2, {"S 7 2 0", "S 7 2 0", "N 0 0 0"}},
        {false, false, "", "", 3, {"S 7 3 0", "S 7 3 0", "S 7 3 0"}},
        {true, true, "MA2", "B1", 10, {"N 0 0 0", "N 0 0 0", "S 7 19363 10"}},
        {true, false, "MA1", "A1", 19363, {"S 7 19363 10", "N 0 0 0", "N 0 0 0"}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Db()->ExecuteDirect("DELETE FROM RIGINV"));
        AddRows();
        DualCurrencyMode = c.dual;
        EuroYear = c.euroYear;
        QVObjRIGINV rows(Db(), "I1", 6, "A", true);
        ASSERT_TRUE(rows.RecordCount("VITE", c.warehouse, 7, c.price, c.location));
        EXPECT_EQ(Counted(Db(), "VITE"), c.rows) << c.dual << c.euroYear << c.warehouse << c.location;
        EXPECT_EQ(QueryText("SELECT REVIS_SN FROM RIGINV WHERE ARTICOLO='DADO'"), "N") << "another article";
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_P(InventoryCountTest, CountAndRenumberingJoinTheCallersTransactionOrCommitTheirOwn) {
    AddRows();
    auto other = OpenConnection();
    Db()->EnableTransactions(true);
    ASSERT_TRUE(Db()->BeginTransaction());
    {
        QVObjRIGINV rows(Db(), "I1", 6, "A", true);
        ASSERT_TRUE(rows.RecordCount("VITE", "", 4, 1, ""));
        ASSERT_TRUE(rows.RenumberRows());
        EXPECT_TRUE(Db()->InTransaction()) << "the caller's transaction stays open";
    }
    ASSERT_TRUE(Db()->RollbackTransaction());
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM RIGINV WHERE REVIS_SN='S' OR NUMERO>0"), "0") << "nothing left after the rollback";

    Db()->EnableTransactions(false);
    QVObjRIGINV rows(Db(), "I1", 6, "A", true);
    ASSERT_TRUE(rows.RecordCount("VITE", "", 4, 1, ""));
    ASSERT_TRUE(rows.RenumberRows());
    EXPECT_FALSE(Db()->InTransaction());
    EXPECT_EQ(QueryText(other.get(), "SELECT COUNT(*) FROM RIGINV WHERE REVIS_SN='S'"), "3") << "committed";
    EXPECT_EQ(QueryText(other.get(), "SELECT COUNT(*) FROM RIGINV WHERE NUMERO>0"), "4") << "committed";
    EXPECT_TRUE(Errors().empty());
}

TEST_P(InventoryCountTest, AFailedSelectionLeavesTheInventoryUncounted) {
    AddRows();
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE RIGINV SET REVIS_SN='S'"));
    QVObjRIGINV rows(Db(), "I1", 6, "A", true);
    EXPECT_FALSE(rows.HasUncountedRows("I1"));
    ASSERT_TRUE(Db()->ExecuteDirect("DROP TABLE RIGINV"));
    EXPECT_TRUE(rows.HasUncountedRows("I1"));
    EXPECT_FALSE(Errors().empty()) << "the failure is reported";
}

TEST_P(InventoryCountTest, HeaderSearchModesKeepTheInventoryFilter) {
    for (auto [code, description, byLocation] : {std::tuple{"I1", "Fine anno", "N"}, std::tuple{"I2", "Fine ubicazioni", "S"},
                                                 std::tuple{"I3", "Altro", "N"}}) {
        QVObjTESINV header(Db(), true);
        std::snprintf(header.CODICE, sizeof header.CODICE, "%s", code);
        std::snprintf(header.DESCRIZION, sizeof header.DESCRIZION, "%s", description);
        std::snprintf(header.UBICAZ_SN, sizeof header.UBICAZ_SN, "%s", byLocation);
        ASSERT_TRUE(header.Append(false));
    }
    QVObjTESINV headers(Db(), true);
    for (int mode : {2, 3}) {
        Db()->SetSearchMode(mode);
        const char* typed = mode == 3 ? "anno" : "Fine";
        EXPECT_EQ(Keys(headers, 1, headers.BrowseFrom(typed, 0)), (Lines{"I1   "})) << mode;
        headers.SetLocationInventories(true);
        Db()->SetSearchMode(mode);
        EXPECT_EQ(Keys(headers, 1, headers.BrowseFrom(mode == 3 ? "ubicaz" : "Fine", 0)), (Lines{"I2   "})) << mode;
        headers.SetLocationInventories(false);
    }
    EXPECT_TRUE(Errors().empty());
}

TELVO_DB_TEST_SUITE(InventoryCountTest);
