// The lot and located-movement records on both databases: the lot movement list selection from its
// fixed-field filter, its print line, the lot-load rows in order, the lots whose stock went negative
// (in the movement's warehouse when stock is kept per warehouse), and the warehouse questions that
// skip movements of type ".." and locations that are blank or NULL.
#include "articles/QVObjANALOTTIMOVLOTTITMPCALOT.h"
#include "articles/QVObjMOVIMAGTABMAGAZ.h"
#include "db/QVDbase.h"
#include "db/RecordSettings.h"
#include "support/RecordTest.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using Lots = QVObjANALOTTIMOVLOTTITMPCALOT;

std::string Trim(std::string text) { return text.erase(text.find_last_not_of(' ') + 1); }

// The filter of the lot movement list, field by field at its positions.
std::string Filter(const std::string& supplier, const std::string& article, const std::string& warehouse,
                   const std::string& lot = "") {
    char text[160];
    std::snprintf(text, sizeof text, "%-10.10s%-30.30s%-8.8s%-8.8s%-20.20s%-8.8s%-8.8s%-3.3s%-10.10s",
                  supplier.c_str(), article.c_str(), "", "", lot.c_str(), "", "", warehouse.c_str(), "");
    return text;
}

class LotMovementRecords : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        savedMultiWarehouse_ = MultiWarehouse;
        for (const char* sql :
             {"CREATE TABLE ANALOTTI (CODICE VARCHAR(10), ARTICOLO VARCHAR(30), LOTTO VARCHAR(20), FORNITORE VARCHAR(10))",
              "CREATE TABLE MOVLOTTI (CODICE VARCHAR(10), VAVEVOZED VARCHAR(3), UBICAZIONE VARCHAR(10), "
              "NUMDOCCF VARCHAR(10), DTDOCCLIFO VARCHAR(8), OPGIACENZA VARCHAR(1), NUMMOVIMAG VARCHAR(7), "
              "RIGMOVIMAG VARCHAR(5), TIPOPROTOC VARCHAR(2), CLI_FOR VARCHAR(10), QUANTUMV FLOAT, "
              "DTREGISTRA VARCHAR(8), OPIMPEGNAT VARCHAR(1), NUMDOCCFEX VARCHAR(20))",
              "CREATE TABLE TMPCALOT (NUMERO VARCHAR(7), RIGA VARCHAR(5), LOTTO VARCHAR(20), ARTICOLO VARCHAR(30), "
              "UBICAZIONE VARCHAR(10), VAVEVOZED VARCHAR(3), FORNITORE VARCHAR(10), QUANTITA FLOAT, PROGRESSIV VARCHAR(3))",
              "CREATE TABLE GIALOTTI (CODICE VARCHAR(10), VAVEVOZED VARCHAR(3), UBICAZIONE VARCHAR(10), GIACENZA FLOAT)",
              "CREATE TABLE MOVIMAG (NUMERO VARCHAR(7), TIPO VARCHAR(2), ARTICOLO VARCHAR(30), VAVEVOZED VARCHAR(3), "
              "UBICAZIONE VARCHAR(10), MOLOTTI_SN VARCHAR(1))",
              "CREATE TABLE TABMAGAZ (CODMAGAZ VARCHAR(3), UBICAZ_SN VARCHAR(1))",
              "INSERT INTO ANALOTTI VALUES ('L2', 'VITE', 'LOTTO-B', 'F1'), ('L1', 'DADO', 'LOTTO-A', 'F2')",
              "INSERT INTO MOVLOTTI (CODICE, VAVEVOZED, UBICAZIONE, NUMDOCCF, DTDOCCLIFO, NUMMOVIMAG, RIGMOVIMAG, "
              "TIPOPROTOC, CLI_FOR, QUANTUMV, DTREGISTRA) VALUES "
              "('L2', '01', 'U1', 'D9', '20240301', '0000001', '00001', 'BC', 'F1', 5, '20240305'), "
              "('L1', '02', 'U2', 'D3', '20240201', '0000002', '00001', 'BC', 'F2', 2.5, ''), "
              "('L1', '01', 'U1', 'D1', '20240101', '0000002', '00002', 'BC', 'F2', 1, '20240102')",
              "INSERT INTO TMPCALOT VALUES ('0000007', '00002', 'LB', 'VITE', '', '01', 'F1', 1, '001'), "
              "('0000007', '00001', 'LA', 'DADO', '', '01', 'F2', 2, '002'), "
              "('0000007', '00001', 'LA', 'DADO', '', '01', 'F2', 3, '001'), "
              "('0000008', '00001', 'LC', 'DADO', '', '01', 'F2', 3, '001')",
              "INSERT INTO GIALOTTI VALUES ('L1', '02', 'U2', -3), ('L1', '01', 'U1', 4), ('L2', '01', 'U1', 1)",
              "INSERT INTO TABMAGAZ VALUES ('01', 'S'), ('02', 'S'), ('03', 'S'), ('04', 'S')",
              "INSERT INTO MOVIMAG VALUES ('0000001', 'CA', 'VITE', '01', 'U1', 'S'), "
              "('0000002', 'CA', 'VITE', '02', '          ', 'N'), ('0000003', 'CA', 'VITE', '02', NULL, 'N'), "
              "('0000004', '..', 'VITE', '03', 'U1', 'S')"}) {
            ASSERT_TRUE(Db()->ExecuteDirect(sql)) << sql;
        }
        Db()->CommitTransaction();
    }
    void TearDown() override {
        MultiWarehouse = savedMultiWarehouse_;
        RecordTest::TearDown();
    }
    // The lot codes of every row of the selection just made.
    static std::vector<std::string> Codes(Lots& lots, bool first) {
        std::vector<std::string> codes;
        for (bool more = first; more; more = lots.Fetch()) {
            std::string code = lots.CODICE;
            codes.push_back(code.erase(code.find_last_not_of(' ') + 1));
        }
        return codes;
    }
    bool savedMultiWarehouse_ = false;
};

TEST_P(LotMovementRecords, LotMovementListFollowsItsFilter) {
    Lots lots(Db(), 0, 2);
    struct Case {
        const char* name;
        std::string filter;
        std::vector<std::string> codes;
    };
    const Case cases[] = {
        {"all blank: every movement by lot and partner's document date", Filter("", "", ""), {"L1", "L1", "L2"}},
        {"warehouse only", Filter("", "", "01"), {"L1", "L2"}},
        {"supplier and article", Filter("F1", "VITE", ""), {"L2"}},
        {"lot", Filter("", "", "", "LOTTO-A"), {"L1", "L1"}},
        {"a quote is a value", Filter("F'1", "", ""), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Codes(lots, lots.SelectLotMovements(c.filter.c_str(), 0)), c.codes);
    }
    EXPECT_FALSE(lots.SelectLotMovements(Filter("", "", "").c_str(), 1)) << "only kind 0";
    ASSERT_TRUE(lots.SelectLotMovements(Filter("", "", "").c_str(), 0));
    EXPECT_STREQ(lots.DTDOCCLIFO, "20240101");
    char line[400];
    ASSERT_TRUE(lots.FormatPrintLine(line, 0));
    EXPECT_EQ(std::string(line).substr(0, 22), "02/01/2024 01/01/2024 ");
    EXPECT_NE(std::string(line).find("            1.00 F2         01  U1"), std::string::npos) << line;
    ASSERT_TRUE(lots.Fetch());
    ASSERT_TRUE(lots.FormatPrintLine(line, 0));
    EXPECT_EQ(std::string(line).substr(0, 22), std::string(11, ' ') + "01/02/2024 ") << "no registration date";
    ASSERT_TRUE(lots.FormatPrintLine(line, 1));
    EXPECT_STREQ(line, "");
}

TEST_P(LotMovementRecords, LoadRowsAndMovementLots) {
    Lots load(Db(), 1);
    ASSERT_TRUE(load.SelectLoadRows("0000007"));
    std::vector<std::string> rows;
    for (bool more = true; more; more = load.Fetch())
        rows.push_back(Trim(load.RIGA) + "/" + Trim(load.PROGRESSIV) + "/" + Trim(load.LOTTO));
    EXPECT_EQ(rows, (std::vector<std::string>{"00001/001/LA", "00001/002/LA", "00002/001/LB"}));
    Lots moved(Db(), 2);
    EXPECT_EQ(Codes(moved, moved.SelectMovementLots("0000002")), (std::vector<std::string>{"L1", "L1"}));
    EXPECT_FALSE(moved.SelectMovementLots("0000009"));
}

TEST_P(LotMovementRecords, NegativeLotStockPerWarehouseOrAnywhere) {
    // Movement 1 moved lot L2 in warehouse 01 (stock 1); movement 2 moved L1 in 02 and 01, negative in 02.
    struct Case {
        bool perWarehouse;
        const char* movement;
        size_t rows;
    };
    for (const Case& c : {Case{false, "0000002", 2}, Case{true, "0000002", 1}, Case{false, "0000001", 0}}) {
        SCOPED_TRACE(std::string(c.movement) + (c.perWarehouse ? " per warehouse" : " anywhere"));
        MultiWarehouse = c.perWarehouse;
        Lots stock(Db(), 4);
        EXPECT_EQ(stock.LotStockPerWarehouse(), c.perWarehouse);
        EXPECT_EQ(Codes(stock, stock.SelectNegativeLotStock(c.movement)).size(), c.rows);
    }
}

TEST_P(LotMovementRecords, WarehouseMovementsWithLotsOrLocations) {
    Lots lots(Db(), 3);
    QVObjMOVIMAGTABMAGAZ located(Db(), 0);
    struct Case {
        const char* warehouse;
        bool withLots;
        bool withLocation;
    };
    // 02 has a blank and a NULL location, 03 only a movement of type "..", 04 none.
    for (const Case& c : {Case{"01", true, true}, Case{"02", false, false}, Case{"03", false, false},
                          Case{"04", false, false}, Case{"0'1", false, false}}) {
        SCOPED_TRACE(c.warehouse);
        EXPECT_EQ(lots.SelectWarehouseLotMovements(c.warehouse), c.withLots);
        EXPECT_EQ(located.SelectLocationMovements(c.warehouse), c.withLocation);
    }
    EXPECT_EQ(QVObjMOVIMAGTABMAGAZ(Db(), 1).GetTableCount(), 0) << "only mode 0 declares its tables";
}

}  // namespace

TELVO_DB_TEST_SUITE(LotMovementRecords);
