// The revaluation of price-list rows on both databases: the four modes around a reference date,
// the rounding to the group's step and to the price decimals, the band lists, the question of rows
// already at the new date (and its failure), and a run whose insertion fails that writes nothing.
#include "admin/QVCurrency.h"
#include "articles/QVObjTABRILIS.h"
#include "articles/QVObjTABRILISRevaluation.h"
#include "coretables/QVObjGRUPMERC.h"
#include "db/QVDbase.h"
#include "support/RecordTest.h"
#include "tables/QVObjTABTELIS.h"
#include "warehouse/QVObjANAMAGA.h"

#include <cstdio>
#include <string>
#include <vector>

class PriceRevaluationTest : public RecordTest {
protected:
    using R = QVObjTABRILISRevaluation;
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        savedCurrency_ = QVCurrency::Application();
        QVCurrency::Application().SetBaseCurrency("EUR", 1936.27);
        Db()->EnableTransactions(true);
        ASSERT_TRUE(QVObjANAMAGA(Db(), Db(), 30, "A", ' ', 0).CreateTable(0));
        ASSERT_TRUE(QVObjTABTELIS(Db(), "").CreateTable(0));
        ASSERT_TRUE(QVObjGRUPMERC(Db(), true, 6, "N").CreateTable(0));
        Exec("INSERT INTO ANAMAGA (CODICE, DESCRIZION, GRUPPOMERC, TIPO, STATO) VALUES ('A1', 'Vite', '001', 'P', 'S')");
        Exec("INSERT INTO ANAMAGA (CODICE, DESCRIZION, GRUPPOMERC, TIPO, STATO) VALUES ('B2', 'Dado', '002', 'P', 'S')");
        Exec("INSERT INTO GRUPMERC (CODGRU, COMPLETO, DESCRIZION, ARROTONDAM, EARROTONDA) VALUES "
             "('001', '001', 'Viteria', 5, 0)");
        Exec("INSERT INTO GRUPMERC (CODGRU, COMPLETO, DESCRIZION, ARROTONDAM, EARROTONDA) VALUES "
             "('002', '002', 'Dadi', 0, 0)");
        List("L1", "", "N");
        List("LE", "EUR", "N");
        List("LB", "", "S");
    }
    void TearDown() override {
        QVCurrency::Application() = savedCurrency_;
        RecordTest::TearDown();
    }
    void CreatePriceRows() { ASSERT_TRUE(QVObjTABRILIS(Db(), Db(), "A", 30).CreateTable(0)); }
    void Exec(const std::string& sql) {
        ASSERT_TRUE(Db()->ExecuteDirect(sql.c_str())) << sql;
        Db()->CommitTransaction();
    }
    void List(const char* code, const char* currency, const char* bands) {
        Exec(std::string("INSERT INTO TABTELIS (CODICE, TIPO, VALUTA, LIFASCE_SN, SCONTI_SN, STATO) VALUES ('") + code +
             "', 'V', '" + currency + "', '" + bands + "', 'N', 'S')");
    }
    void Row(const char* list, const char* article, const char* date, double price, double band1 = 0,
             double band2 = 0, double band3 = 0) {
        char sql[400];
        std::snprintf(sql, sizeof sql,
                      "INSERT INTO TABRILIS (CODICE, ARTICOLO, DATAINVALI, PREZZO, PREZZO1, PREZZO2, PREZZO3, STATO, "
                      "UTENTE) VALUES ('%s', '%s', '%s', %.3f, %.2f, %.2f, %.2f, 'S', 'OLD')",
                      list, article, date, price, band1, band2, band3);
        Exec(sql);
    }
    static R::Selection Run(const char* list, int mode, double percent) {
        R::Selection s;
        s.list = list;
        s.referenceDate = "20230601";
        s.newDate = "20250101";
        s.percent = percent;
        s.mode = mode;
        return s;
    }
    double Price(const char* article, const char* list) {
        return QueryNumber(std::string("SELECT PREZZO FROM TABRILIS WHERE ARTICOLO='") + article + "' AND CODICE='" +
                           list + "' AND DATAINVALI='20250101'");
    }
    long CountAt(const char* date) {
        return static_cast<long>(QueryNumber(std::string("SELECT COUNT(*) FROM TABRILIS WHERE DATAINVALI='") + date + "'"));
    }

    QVCurrency savedCurrency_;
};

TEST_P(PriceRevaluationTest, ModesAroundTheReferenceDate) {
    CreatePriceRows();
    Row("L1", "B2", "20210101", 100);
    Row("L1", "B2", "20230101", 200);
    Row("L1", "B2", "20240101", 300);
    struct Case {
        int mode;
        std::vector<double> prices;  // the new rows' prices, highest first
    };
    const Case cases[] = {{4, {330}}, {3, {220}}, {2, {330, 220}}, {1, {330}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Exec("DELETE FROM TABRILIS WHERE DATAINVALI='20250101'");
        R revaluation(Db(), Db(), 3);
        EXPECT_EQ(revaluation.Revalue(Run("L1", c.mode, 10)), 1);
        std::vector<double> prices;
        for (int i = 0; i < 2; ++i) {
            const std::string price =
                QueryText(std::string("SELECT PREZZO FROM TABRILIS WHERE DATAINVALI='20250101' ORDER BY PREZZO DESC ") +
                          (IsPostgres() ? "OFFSET " : "LIMIT 1 OFFSET ") + std::to_string(i) +
                          (IsPostgres() ? " LIMIT 1" : ""));
            if (price != "<no row>") prices.push_back(std::strtod(price.c_str(), nullptr));
        }
        ASSERT_EQ(prices.size(), c.prices.size());
        for (size_t i = 0; i < prices.size(); ++i) EXPECT_NEAR(prices[i], c.prices[i], 1e-6);
    }
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM TABRILIS WHERE DATAINVALI<'20250101'"), "3") << "the rows read stay";
    EXPECT_EQ(QueryText("SELECT UTENTE FROM TABRILIS WHERE DATAINVALI='20250101'"), "OLD     ");
}

TEST_P(PriceRevaluationTest, RoundingToTheStepAndToTheDecimals) {
    CreatePriceRows();
    Row("L1", "A1", "20240101", 100);
    Row("LE", "B2", "20240101", 10.001);
    struct Case {
        R::Rounding rounding;
        double grouped;   // A1 in L1: group step 5, +12%
        double decimals;  // B2 in LE: no step, base currency, 2 decimals, +0%
    };
    const Case cases[] = {
        {R::Rounding::Nearest, 110, 10.001}, {R::Rounding::Up, 115, 10.01}, {R::Rounding::Down, 110, 10.00}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rounding));
        Exec("DELETE FROM TABRILIS WHERE DATAINVALI='20250101'");
        R revaluation(Db(), Db(), 0);
        revaluation.RoundingMode = c.rounding;
        ASSERT_EQ(revaluation.Revalue(Run("L1", 4, 12)), 1);
        EXPECT_NEAR(Price("A1", "L1"), c.grouped, 1e-6);
        revaluation.RoundingMode = c.rounding;
        ASSERT_EQ(revaluation.Revalue(Run("LE", 4, 0)), 1);
        EXPECT_NEAR(Price("B2", "LE"), c.decimals, 1e-6);
    }
}

TEST_P(PriceRevaluationTest, BandListsRevalueTheirBandPrices) {
    CreatePriceRows();
    Row("LB", "A1", "20240101", 50, 12, 0, 8);
    R revaluation(Db(), Db(), 3);
    ASSERT_EQ(revaluation.Revalue(Run("LB", 4, 10)), 1);
    EXPECT_NEAR(Price("A1", "LB"), 50, 1e-6) << "the list price is copied";
    const std::string where = " FROM TABRILIS WHERE CODICE='LB' AND DATAINVALI='20250101'";
    EXPECT_NEAR(QueryNumber("SELECT PREZZO1" + where), 13.2, 1e-6);
    EXPECT_NEAR(QueryNumber("SELECT PREZZO2" + where), 0, 1e-6);
    EXPECT_NEAR(QueryNumber("SELECT PREZZO3" + where), 8.8, 1e-6);
}

TEST_P(PriceRevaluationTest, RowsAtTheNewDateAndNothingSelected) {
    R revaluation(Db(), Db(), 3);
    EXPECT_EQ(revaluation.ExistsAtDate(Run("L1", 4, 10)), -1) << "no price-row table: the question fails";
    CreatePriceRows();
    Row("L1", "A1", "20240101", 100);
    EXPECT_EQ(revaluation.ExistsAtDate(Run("L1", 4, 10)), 0);
    EXPECT_EQ(revaluation.Revalue(Run("L9", 4, 10)), 0) << "nothing selected";
    ASSERT_EQ(revaluation.Revalue(Run("L1", 4, 10)), 1);
    EXPECT_EQ(revaluation.ExistsAtDate(Run("L1", 4, 10)), 1);
    EXPECT_EQ(revaluation.ExistsAtDate(Run("LE", 4, 10)), 0);
}

TEST_P(PriceRevaluationTest, FailedInsertionWritesNothing) {
    // Price rows that refuse a price of 300 or more: the second new row fails.
    Exec(std::string("CREATE TABLE TABRILIS (CODICE CHAR(5), ARTICOLO CHAR(30), DATAINVALI CHAR(8), PREZZO ") +
         (IsPostgres() ? "DOUBLE PRECISION" : "DOUBLE") + " CHECK (PREZZO < 300), BASERICARI " +
         (IsPostgres() ? "DOUBLE PRECISION" : "DOUBLE") + ")");
    QVObjTABRILIS columns(Db(), Db(), "A", 30);
    Exec("DROP TABLE TABRILIS");
    ASSERT_TRUE(columns.CreateTable(0));
    Exec(IsPostgres() ? "ALTER TABLE TABRILIS ADD CONSTRAINT price_limit CHECK (PREZZO < 300)"
                      : "CREATE TRIGGER price_limit BEFORE INSERT ON TABRILIS WHEN NEW.PREZZO >= 300 "
                        "BEGIN SELECT RAISE(ABORT, 'too high'); END");
    Row("L1", "A1", "20240101", 100);
    Row("L1", "B2", "20240101", 290);
    R revaluation(Db(), Db(), 3);
    EXPECT_EQ(revaluation.Revalue(Run("L1", 4, 10)), -1);
    EXPECT_EQ(CountAt("20250101"), 0) << "no list is left half revalued";
}

TELVO_DB_TEST_SUITE(PriceRevaluationTest);
