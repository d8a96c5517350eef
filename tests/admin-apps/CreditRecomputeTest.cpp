// The customers' ordered and shipped totals rebuilt from the document rows: the value of a row
// (open quantity, gifts, VAT), the signs of orders, deliveries and returns, the number range that
// writes nothing, a customer and a supplier of one code, and the log of missing VAT codes.
#include "CreditFixture.h"
#include "admin-apps/QVObjMOVCOCreditLimit.h"
#include "admin/QVFile.h"
#include "db/RecordSettings.h"
#include "warehouse/QVObjTABIVA.h"

#include <filesystem>
#include <string>
#include <vector>

class CreditRecomputeTest : public CreditFixture {
protected:
    void SetUp() override {
        CreditFixture::SetUp();
        if (HasFatalFailure()) return;
        QVObjTABIVA vat(Db());
        ASSERT_TRUE(vat.CreateTable(0));
        Exec("INSERT INTO TABIVA (CODICE,PERCENTIVA) VALUES ('22',22)");
        Exec("CREATE TABLE MOVIMAG (TIPO VARCHAR(2), NUMERO VARCHAR(7), RIGA VARCHAR(4), CLI_FOR VARCHAR(10), "
             "TIPOEFFET VARCHAR(1), C_F VARCHAR(1), CODIVA VARCHAR(4), OMAGGIO_SN VARCHAR(1), QUANTITA FLOAT, "
             "EVASO FLOAT, EPRNETTO FLOAT, PRNETTO FLOAT, ORDCLI VARCHAR(1), ORDFORN VARCHAR(1), "
             "IVAOMAGGI VARCHAR(1), EVASION_SN VARCHAR(1), NUMERORIF VARCHAR(7))");
        Exec("CREATE TABLE TESDOCUM (NUMERO VARCHAR(7), DESTINATAR VARCHAR(10), FATTURATA VARCHAR(1), "
             "NUMEPROTOC VARCHAR(7), TIPOPROTOC VARCHAR(2), DATAPROTOC VARCHAR(8), NUMEDOCUME VARCHAR(7), "
             "DATADOCUME VARCHAR(8), DAFATTU_SN VARCHAR(1))");
        Exec("CREATE TABLE TIPODOCU (CODICE VARCHAR(2), CICLOPASSN VARCHAR(1))");
        Exec("INSERT INTO TIPODOCU (CODICE,CICLOPASSN) VALUES ('BC','N')");
        Exec("INSERT INTO TIPODOCU (CODICE,CICLOPASSN) VALUES ('BF','S')");
        DualCurrencyMode = true;
    }
    // A document of one row. kind: the row's C_F; effect: TIPOEFFET.
    struct Row {
        const char* number;
        const char* kind;
        const char* effect;
        const char* gift;
        double quantity, fulfilled, price;
        const char* ordcli;
        const char* ordforn;
        const char* vat = "22";
        const char* protocol = "BC";
    };
    void AddRow(const Row& r) {
        Exec(std::string("INSERT INTO MOVIMAG (TIPO,NUMERO,RIGA,CLI_FOR,TIPOEFFET,C_F,CODIVA,OMAGGIO_SN,QUANTITA,"
                         "EVASO,EPRNETTO,PRNETTO,ORDCLI,ORDFORN,IVAOMAGGI,EVASION_SN,NUMERORIF) VALUES ('DC','") +
             r.number + "','0001','" + key_ + "','" + r.effect + "','" + r.kind + "','" + r.vat + "','" + r.gift +
             "'," + std::to_string(r.quantity) + "," + std::to_string(r.fulfilled) + "," + std::to_string(r.price) +
             "," + std::to_string(r.price) + ",'" + r.ordcli + "','" + r.ordforn + "','S','N',NULL)");
        Exec(std::string("INSERT INTO TESDOCUM (NUMERO,DESTINATAR,FATTURATA,TIPOPROTOC,DAFATTU_SN) VALUES ('") +
             r.number + "','" + key_ + "','N','" + r.protocol + "','S')");
    }
    double StoredOf(const char* kind, const char* column) {
        return QueryNumber(std::string("SELECT ") + column + " FROM CFVEN WHERE TIPO='" + kind + "' AND CODCF='" +
                           key_ + "'");
    }
};

TEST_P(CreditRecomputeTest, OrderRowIsWorthItsOpenQuantityUnderTheOpenOrderMethod) {
    AddCustomer(0, 5, 5, 5, 5);
    AddRow({"0000001", "C", "O", "N", 10, 4, 100, "+", " "});
    struct Case {
        bool openOrderMethod;
        double ordered;
    } cases[] = {{true, 732.00}, {false, 1220.00}};
    for (const Case& c : cases) {
        QVObjMOVCOCreditLimit credit(Db(), 1, c.openOrderMethod);
        EXPECT_TRUE(credit.RebuildCustomerTotals("", ""));
        EXPECT_DOUBLE_EQ(Stored("EIMPMORD"), c.ordered);
        EXPECT_DOUBLE_EQ(Stored("IMPMORD"), c.ordered);
        EXPECT_DOUBLE_EQ(Stored("EIMPMSPED"), 0);
    }
}

TEST_P(CreditRecomputeTest, GiftsAddTheirVatAndReturnsLowerTheShippedTotal) {
    AddCustomer(0, 0, 0);
    AddRow({"0000001", "C", "G", "N", 1, 0, 100, " ", " "});   // delivery: 122
    AddRow({"0000002", "C", "G", "O", 1, 0, 100, " ", " "});   // gift with VAT: 22
    AddRow({"0000003", "C", "B", "N", 1, 0, 50, " ", " "});    // customer return: -61
    QVObjMOVCOCreditLimit credit(Db(), 1, false);
    EXPECT_TRUE(credit.RebuildCustomerTotals("", ""));
    EXPECT_DOUBLE_EQ(Stored("EIMPMSPED"), 83);
    EXPECT_DOUBLE_EQ(Stored("IMPMSPED"), 83);
}

TEST_P(CreditRecomputeTest, CustomerAndSupplierOfOneCodeKeepTheirOwnTotals) {
    AddCustomer(0, 0, 0, 0, 0, "C");
    AddCustomer(0, 0, 0, 0, 0, "F");
    AddRow({"0000001", "C", "O", "N", 1, 0, 100, "+", " "});
    AddRow({"0000002", "F", "O", "N", 2, 0, 100, " ", "+"});
    QVObjMOVCOCreditLimit credit(Db(), 1, false);
    EXPECT_TRUE(credit.RecomputeCustomerTotals("", "", "", ""));
    EXPECT_DOUBLE_EQ(StoredOf("C", "EIMPMORD"), 122);
    EXPECT_DOUBLE_EQ(StoredOf("F", "EIMPMORD"), 244);
}

TEST_P(CreditRecomputeTest, EqualNumberBoundsKeepTheTotalsInTheObject) {
    AddCustomer(0, 7, 7, 7, 7);
    AddRow({"0000001", "C", "O", "N", 1, 0, 100, "+", " "});
    AddRow({"0000002", "C", "O", "N", 3, 0, 100, "+", " "});
    QVObjMOVCOCreditLimit credit(Db(), 1, false);
    EXPECT_TRUE(credit.RecomputeCustomerTotals("0000002", "0000002", "", ""));
    EXPECT_DOUBLE_EQ(credit.RangeOrderedEuro(), 366);
    EXPECT_DOUBLE_EQ(Stored("EIMPMORD"), 7);
    EXPECT_DOUBLE_EQ(Stored("IMPMORD"), 7);
}

TEST_P(CreditRecomputeTest, MissingVatCodeIsLoggedAndPrinted) {
    AddCustomer(0, 0, 0);
    AddRow({"0000001", "C", "O", "N", 1, 0, 100, "+", " ", "99"});
    QVObjMOVCOCreditLimit credit(Db(), 1, false);
    EXPECT_FALSE(credit.RecomputeCustomerTotals("", "", "", ""));
    EXPECT_DOUBLE_EQ(Stored("EIMPMORD"), 100);  // valued at rate 0

    QVObjMOVCOCreditLimit log(Db(), 2, false);
    log.SetPrintState(0);
    std::vector<std::string> lines;
    char line[133];
    while (!log.FormatPrintLine(line, 3)) lines.push_back(line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "Codice Iva 99   Inesistente" + std::string(132 - 27, ' '));
    EXPECT_TRUE(log.IsEOF());
}

TEST_P(CreditRecomputeTest, RowSelectionsOfOneCustomerAndBoundsOfTheRebuild) {
    AddCustomer(0, 9, 9, 9, 9);
    AddRow({"0000001", "C", "O", "N", 1, 0, 100, "+", " "});
    AddRow({"0000002", "C", "G", "N", 2, 0, 100, " ", " "});
    struct Case {
        bool shipped;
        const char* code;
        int rows;
    } cases[] = {{false, Customer, 1}, {true, Customer, 1}, {false, "OTHER", 0}, {true, "", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        QVObjMOVCOCreditLimit credit(Db(), 1, false);
        const std::string code = c.code == Customer ? key_ : c.code;
        credit.SetRecipientOption(c.shipped);
        bool selected = c.shipped ? credit.SelectShippedRows(code.c_str()) : credit.SelectOpenOrderRows(code.c_str());
        int rows = 0;
        for (; selected && !credit.IsEOF() && rows < 10; credit.Fetch()) {
            EXPECT_STREQ(credit.TIPOEFFET, c.shipped ? "G" : "O");
            ++rows;
        }
        EXPECT_EQ(rows, c.rows);
    }
    // A blank lower bound with an upper bound given still rebuilds the range.
    QVObjMOVCOCreditLimit credit(Db(), 1, false);
    EXPECT_TRUE(credit.RebuildCustomerTotals("", key_.c_str()));
    EXPECT_DOUBLE_EQ(Stored("EIMPMORD"), 122);
    EXPECT_DOUBLE_EQ(Stored("EIMPMSPED"), 244);
}

TELVO_DB_TEST_SUITE(CreditRecomputeTest);
