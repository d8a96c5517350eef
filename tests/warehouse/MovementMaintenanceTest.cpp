// Set-oriented maintenance of movement rows on both databases: order fulfilment and its
// corrections, the deletion of a movement with its stock taken back, the confirmation of working
// rows that stops at the first failure, job-order numbers, and the rebuild of every total from
// the rows of two years.
#include "SizeRowsStandIn.h"
#include "admin/QVCurrency.h"
#include "db/QVDbase.h"
#include "support/RecordTest.h"
#include "warehouse/QVObjANAMAGA.h"
#include "warehouse/QVObjCAUSMAGA.h"
#include "warehouse/QVObjGIAC.h"
#include "warehouse/QVObjGIACESE.h"
#include "warehouse/QVObjGIACTAG.h"
#include "warehouse/QVObjGIAUBICA.h"
#include "warehouse/QVObjMOVIMAG.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {
template <size_t N>
void Set(char (&field)[N], const char* text) {
    std::snprintf(field, N, "%s", text);
}
}  // namespace

class MovementMaintenanceTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Record().CreateTable(0));
        ASSERT_TRUE(Db()->ExecuteDirect("CREATE TABLE MOVITAG (TIPO char(2), NUMERO char(7), RIGA char(5))"));
    }
    // The records go before their connection.
    void TearDown() override {
        records_.clear();
        RecordTest::TearDown();
    }
    QVObjMOVIMAG& Record(const char* year = "2026") {
        records_.push_back(std::make_unique<QVObjMOVIMAG>(Db(), year, "20261218", 2, 3, 2, 2, "MARIO", 0, false, false));
        records_.back()->SetSizeRows(std::make_unique<SizeRowsStandIn>());
        return *records_.back();
    }
    void Order(const char* number, const char* row, double quantity, const char* forced = "N") {
        QVObjMOVIMAG& order = Record();
        Set(order.NUMERO, number);
        Set(order.RIGA, row);
        Set(order.TIPO, "DC");
        Set(order.FORZEVA_SN, forced);
        order.SetQuantity(quantity);
        ASSERT_TRUE(order.Insert());
    }
    std::string State(const char* number, const char* row) {
        return QueryText(std::string("SELECT EVASION_SN FROM MOVIMAG WHERE NUMERO='") + number + "' AND RIGA='" + row + "'") +
               " " + std::to_string(static_cast<int>(QueryNumber(std::string("SELECT EVASO FROM MOVIMAG WHERE NUMERO='") +
                                                                 number + "' AND RIGA='" + row + "'")));
    }
    std::vector<std::unique_ptr<QVObjMOVIMAG>> records_;
};

TEST_P(MovementMaintenanceTest, OrderRowsCloseAndReopenWithTheirFulfilment) {
    Order("0000001", "00001", 10);
    Order("0000002", "00001", -5);
    Order("0000003", "00001", 10, "S");
    const double none[QVObjMOVIMAG::Sizes] = {};
    QVObjMOVIMAG& rows = Record();
    struct Step {
        const char* what;
        std::function<bool()> run;
        const char* number;
        const char* state;
    };
    const Step steps[] = {
        {"fulfilled by 4", [&] { return rows.UpdateFulfilment("", 4, "0000001", "00001", none, 1); }, "0000001", "N 4"},
        {"by a further 6", [&] { return rows.UpdateFulfilment("", 6, "0000001", "00001", none, 1); }, "0000001", "S 10"},
        {"6 withdrawn", [&] { return rows.AdjustFulfilment("S", 6, 0, "0000001", "00001"); }, "0000001", "N 4"},
        {"replaced by 6", [&] { return rows.AdjustFulfilment("N", 0, 6, "0000001", "00001"); }, "0000001", "S 10"},
        {"negative order by -3", [&] { return rows.UpdateFulfilment("", -3, "0000002", "00001", none, 1); }, "0000002", "N -3"},
        {"negative order by -2", [&] { return rows.UpdateFulfilment("", -2, "0000002", "00001", none, 1); }, "0000002", "S -5"},
        {"closed by force, repost off", [&] {
             rows.SetRowQuantitySwitch(false);
             return rows.UpdateFulfilment("", 10, "0000003", "00001", none, 0) && rows.AdjustFulfilment("S", 4, 0, "0000003", "00001");
         }, "0000003", "S 6"},
        {"closed by force, repost on", [&] {
             rows.SetRowQuantitySwitch(true);
             return rows.AdjustFulfilment("S", 0, 0, "0000003", "00001");
         }, "0000003", "N 6"},
        {"blank order number", [&] { return rows.UpdateFulfilment("", 99, "", "00001", none, 1); }, "0000001", "S 10"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        EXPECT_TRUE(step.run());
        EXPECT_EQ(State(step.number, "00001"), step.state);
    }
    EXPECT_FALSE(rows.UpdateFulfilment("X", 1, "0000001", "00001", none, 12));
    Errors().clear();
}

TEST_P(MovementMaintenanceTest, ReferencesAndJobOrders) {
    Order("0000009", "00001", 1);
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE MOVIMAG SET NUMERORIF='0000001', RIGARIF='00004', ORDCLI='+'"));
    const double none[QVObjMOVIMAG::Sizes] = {};
    QVObjMOVIMAG& rows = Record();
    ASSERT_TRUE(rows.UpdateFulfilment("0000001", 0, "00004", "00007", none, 5));
    ASSERT_TRUE(rows.UpdateFulfilment("0000001", 0, "", "", none, 10));
    EXPECT_EQ(QueryText("SELECT RIGARIF FROM MOVIMAG"), "00007");
    ASSERT_TRUE(rows.UpdateFulfilment("0000001", 0, "", "", none, 6));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM MOVIMAG WHERE NUMERORIF IS NULL AND ORDCLI='N'"), "1");
    const std::pair<const char*, double> jobs[] = {{"A123456", 10123456}, {"0001234", 1234}};
    for (const auto& [code, value] : jobs) {
        ASSERT_TRUE(rows.SetJobOrderNumber("000000900001", code));
        EXPECT_DOUBLE_EQ(QueryNumber("SELECT NUMCOMMESS FROM MOVIMAG"), value) << code;
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_P(MovementMaintenanceTest, ConfirmingWorkingRowsStopsAtTheFirstFailure) {
    Order("WRK0001", "00001", 2);
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE MOVIMAG SET TIPO='..', PRLORDO=100, SCONTO1=10"));
    QVObjMOVIMAG& rows = Record();
    ASSERT_TRUE(rows.ConfirmWorkingRows("0000050", 0, "C000123    ", "WRK0001", "", "", "P01", "WRK0002", 0));
    EXPECT_EQ(QueryText("SELECT TIPO FROM MOVIMAG WHERE NUMERO='0000050'"), "DC");
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT PRNETTO FROM MOVIMAG"), 90);
    EXPECT_EQ(QueryText("SELECT C_F FROM MOVIMAG"), "C");

    Order("WRK0003", "00001", 2);
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE MOVIMAG SET TIPO='..' WHERE NUMERO='WRK0003'"));
    ASSERT_TRUE(Db()->ExecuteDirect("DROP TABLE MOVITAG"));
    EXPECT_FALSE(rows.ConfirmWorkingRows("0000051", 0, "C000123    ", "WRK0003", "", "", "P02", "WRK0003", 0));
    // The statements after the failed one did not run: the working copy was not deleted.
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM MOVIMAG WHERE NUMERO='0000051'"), "1");
    Errors().clear();
}

class MovementStockMaintenanceTest : public MovementMaintenanceTest {
protected:
    void SetUp() override {
        MovementMaintenanceTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjCAUSMAGA causals(Db(), false, false);
        ASSERT_TRUE(causals.CreateTable(0));
        Set(causals.CODCAUMAG, "ACQ");
        for (int b = 0; b < QVObjCAUSMAGA::BucketCount; ++b) std::snprintf(const_cast<char*>(causals.BucketSign(b)), 2, "N");
        std::snprintf(const_cast<char*>(causals.BucketSign(1)), 2, "+");
        Set(causals.MOVAQUANT, "S");
        Set(causals.MOVAVALOR, "S");
        Set(causals.AGG_TOTALI, "S");
        Set(causals.ULTPREACQ, "N");
        Set(causals.AGGPREVEN, "N");
        ASSERT_TRUE(causals.Append(false));
        ASSERT_TRUE(QVObjGIACESE(Db(), "2026", "", "").CreateTable(0));
        ASSERT_TRUE(QVObjGIAC(Db(), "", "").CreateTable(0));
        ASSERT_TRUE(QVObjGIACTAG(Db(), "2026", "", "").CreateTable(0));
        ASSERT_TRUE(QVObjGIAUBICA(Db(), true, 0).CreateTable(0));
    }
    void TearDown() override {
        QVObjMOVIMAG::EuroAmounts = false;
        QVCurrency::Application().SetBaseCurrency("", 0);
        MovementMaintenanceTest::TearDown();
    }
    void Purchase(const char* year, const char* number, double quantity, double price, const char* location = "") {
        QVObjMOVIMAG& movement = Record(year);
        QVObjCAUSMAGA causal(Db(), false, false);
        ASSERT_TRUE(causal.FindByCode("ACQ"));
        QVObjANAMAGA article(Db(), Db(), 6, "A", 1, 6);
        Set(article.CODICE, "ART1");
        Set(movement.NUMERO, number);
        Set(movement.TIPO, "MM");
        Set(movement.VAVEVOZED, "001");
        Set(movement.UBICAZIONE, location);
        movement.PRNETTO = price;
        movement.SetQuantity(quantity);
        movement.SetCausalRecord(&causal);
        movement.SetArticleRecord(&article);
        ASSERT_EQ(movement.PostStock(true, false, true, true), QVObjMOVIMAG::Posted);
    }
    std::string Totals() {
        return QueryText("SELECT COUNT(*) FROM GIACESE") + " " +
               std::to_string(QueryNumber("SELECT SUM(CARICOQ) FROM GIACESE WHERE ESERCIZIO='2025'")) + " " +
               std::to_string(QueryNumber("SELECT SUM(CARICOV) FROM GIACESE WHERE ESERCIZIO='2026'")) + " " +
               std::to_string(QueryNumber("SELECT SUM(ECARICOV) FROM GIACESE")) + " " +
               std::to_string(QueryNumber("SELECT SUM(GIACENZA) FROM GIAUBICA"));
    }
};

TEST_P(MovementStockMaintenanceTest, RebuildGivesTheTotalsOfThePostings) {
    QVObjMOVIMAG::EuroAmounts = true;
    QVCurrency::Application().SetBaseCurrency("EUR", 1936.27);
    Purchase("2025", "0000001", 4, 10, "L1");
    Purchase("2026", "0000002", 6, 20);
    Purchase("2026", "0000003", 1, 30, "L1");
    std::string posted = Totals();
    EXPECT_EQ(posted.substr(0, posted.find(' ', 13)), "4 " + std::to_string(8.0) + " " + std::to_string(300.0));
    EXPECT_GT(QueryNumber("SELECT SUM(ECARICOV) FROM GIACESE"), 0);
    ASSERT_TRUE(Record().RebuildStockFromMovements());
    EXPECT_EQ(Totals(), posted);
    ASSERT_TRUE(Record().RebuildStockFromMovements());
    EXPECT_EQ(Totals(), posted);
    EXPECT_TRUE(Errors().empty());
}

TEST_P(MovementStockMaintenanceTest, DeletingAMovementTakesItsStockBack) {
    Purchase("2026", "0000002", 6, 20, "L1");
    Purchase("2026", "0000003", 1, 30);
    QVObjMOVIMAG& rows = Record();
    ASSERT_TRUE(rows.DeleteMovementRows("0000002"));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM MOVIMAG"), "1");
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT CARICOQ FROM GIACESE WHERE VAVEVOZED IS NULL"), 1);
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT GIACENZA FROM GIAUBICA"), 0);
    ASSERT_TRUE(rows.DeleteMovementRows("0000099"));
    EXPECT_TRUE(Errors().empty());
}

TELVO_DB_TEST_SUITE(MovementMaintenanceTest);
TELVO_DB_TEST_SUITE(MovementStockMaintenanceTest);
