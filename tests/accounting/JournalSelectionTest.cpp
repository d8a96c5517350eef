// The selection kinds of the journal rows on both databases: registrations by VAT protocol and by
// reference, the customer invoices by protocol, the journal, the ledger and account cards, the
// open items kept by the chart of accounts and the cost centres. Each case checks the rows a kind
// returns on a small fixture, in the order the kind asks for.
#include "JournalRowFixture.h"
#include "db/RecordSettings.h"

#include <algorithm>
#include <string>

namespace {
// A packed argument: each field cut or padded to its width.
std::string Pack(std::initializer_list<std::pair<const char*, int>> fields) {
    std::string text;
    for (const auto& [value, width] : fields) {
        std::string field(value);
        field.resize(static_cast<size_t>(width), ' ');
        text += field;
    }
    return text;
}

List Sorted(List list) {
    std::sort(list.begin(), list.end());
    return list;
}
}

class JournalSelectionTest : public JournalRowFixture {
protected:
    void TearDown() override {
        EuroPrint = false;
        JournalCausalsOption = false;
        JournalRowFixture::TearDown();
    }

    void AddProtocolRows() {
        AddWith("0000001", "00000", "DATAREG='20240110',REGIVA='V1',NUMPROTOC='0000010',TIPODOCIVA='FT',C_F='C',"
                                    "SOTTOCONTO='300',DATAPROTOC='20240110',CASO='0'");
        AddWith("0000001", "99999", "DATAREG='20240110',REGIVA='V1',NUMPROTOC='0000010',TIPODOCIVA='FT',ARROTOND='E'");
        AddWith("0000001", "00001", "DATAREG='20240110',REGIVA='V1',NUMPROTOC='0000010',TIPODOCIVA='FT',ARROTOND='L'");
        AddWith("0000002", "00000", "DATAREG='20240110',REGIVA='V1',NUMPROTOC='0000011',TIPODOCIVA='NC',C_F='C',"
                                    "RIFENUMERO='0000001',SOTTOCONTO='300',DATAPROTOC='20240112',CASO='4'");
        AddWith("0000003", "00000", "DATAREG='20240115',REGIVA='V2',NUMPROTOC='0000012',TIPODOCIVA='FT',C_F='C',"
                                    "RIFENUMERO='0000001',SOTTOCONTO='310',DATAPROTOC='20240115',CASO='0'");
        AddWith("0000004", "00000", "DATAREG='20240116',REGIVA='V1',NUMPROTOC='0000013',TIPODOCIVA='FT',C_F='F',"
                                    "SOTTOCONTO='300',DATAPROTOC='20240116',CASO='0'");
        AddWith("0000005", "00000", "REGIVA='V1',NUMPROTOC='0000014',C_F='C',SOTTOCONTO='300',DATAPROTOC='20240120',"
                                    "CASO='1'");
        AddWith("0000005", "00001", "REGIVA='V1',NUMPROTOC='0000014',C_F='C',SOTTOCONTO='300',DATAPROTOC='20240120',"
                                    "CASO='1',SCADENZ_SN='S'");
        AddWith("0000006", "00000", "REGIVA='V1',NUMPROTOC='0000015',C_F='C',SOTTOCONTO='O''K',DATAPROTOC='20240121',"
                                    "CASO='0'");
        AddWith("0000007", "00000", "REGIVA='V1',NUMPROTOC='0000016',C_F='C',SOTTOCONTO='300',DATAPROTOC='20240122',"
                                    "CASO='0',TEMPORA_SN='S'");
    }

    // Five rows of three accounts over two years, with their chart of accounts and causals.
    void AddCardRows() {
        AddWith("0000020", "00000", "SOTTOCONTO='300',DATAREG='20240110',DATACOMPET='20240210',NUMDOCUM='2',"
                                    "CAUSALE='FT',AGENTE='AG1',CCOSTO='CC1',DTCOMPCONT='20240201'");
        AddWith("0000021", "00000", "SOTTOCONTO='300',DATAREG='20240120',DATACOMPET='20240105',NUMDOCUM='1',"
                                    "CAUSALE='IN',CCOSTO='CC2',DTCOMPCONT='20240101'");
        AddWith("0000022", "00000", "SOTTOCONTO='300',DATAREG='20230610',DATACOMPET='20230610',ESECOMPET='2023',"
                                    "ESEREGISTR='2023',CAUSALE='FT',CCOSTO='CC1'");
        AddWith("0000023", "00000", "SOTTOCONTO='400',DATAREG='20240115',DATACOMPET='20240115',CAUSALE='FT',"
                                    "SIMULAZ_SN='S',CCOSTO='CC1'");
        AddWith("0000024", "00000", "SOTTOCONTO='500',DATAREG='20240301',DATACOMPET='20240301',CAUSALE='FT',"
                                    "CCOSTO='CC1',SOLOANA_SN='C'");
        ASSERT_TRUE(Db()->ExecuteDirect("CREATE TABLE PIACON (SOTTOCONTO VARCHAR(10), DESCRIZION VARCHAR(50), "
                                        "TIPO VARCHAR(1), BLOCCO_SN VARCHAR(1), PARTAP_SN VARCHAR(1), "
                                        "TIPOCONTO VARCHAR(1), GCONTO VARCHAR(7), GRUPPO VARCHAR(3))"));
        ASSERT_TRUE(Db()->ExecuteDirect("CREATE TABLE CAUSCONT (CODICE VARCHAR(3), DESCRIZION VARCHAR(15), "
                                        "INCLGIO_SN VARCHAR(1))"));
        for (const char* row : {"('300','Clienti','A','N','S','C','0300000','030')",
                                "('400','Fornitori','P','N','S','F','0400000','040')",
                                "('500','Banca','E','N','N','A','0500000','050')"})
            ASSERT_TRUE(Db()->ExecuteDirect((std::string("INSERT INTO PIACON VALUES ") + row).c_str()));
        ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO CAUSCONT VALUES ('FT','Fattura','S')"));
        ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO CAUSCONT VALUES ('IN','Incasso','N')"));
    }

    // Due dates of three accounts: receivables of 300 and 310, a payable in dollars of 400, one
    // row in bank list 0000050, an unpaid row, a suspended and a temporary one.
    void AddDueDates() {
        const char* base = "SCADENZ_SN='S',CAUSALE='FT',";
        AddWith("0000030", "00001", std::string(base) + "ATT_PASSIV='A',DATASCAD='20240131',SOTTOCONTO='300',"
                "TIPOEFFETT='R',CODBANCA='01234.05678',AGENTE='AG1',DATAREG='20240105',CODPAGAM='RB1'");
        AddWith("0000030", "00002", std::string(base) + "ATT_PASSIV='A',DATASCAD='20240229',SOTTOCONTO='300',"
                "TIPOEFFETT='F',CODBANCA='01234.09999',AGENTE='AG2',NUMDISTINT='0000050',SOTDISTINT='600'");
        AddWith("0000031", "00001", std::string(base) + "ATT_PASSIV='P',DATASCAD='20240215',SOTTOCONTO='400',"
                "TIPOEFFETT='B',CODVALUTA='USD',MOV_VAL_SN='S',DATAREG='20240102'");
        AddWith("0000032", "00001", "CAUSALE='FT',INSOLUT_SN='S',ATT_PASSIV='A',DATASCAD='20240210',SOTTOCONTO='300'");
        AddWith("0000033", "00001", std::string(base) + "ATT_PASSIV='A',DATASCAD='20240120',SOTTOCONTO='310',"
                "SOSPESO_SN='S'");
        AddWith("0000034", "00001", std::string(base) + "ATT_PASSIV='A',DATASCAD='20240125',SOTTOCONTO='310',"
                "TEMPORA_SN='S'");
        AddWith("0000035", "00001", std::string(base) + "ATT_PASSIV='A',DATASCAD='20240205',SOTTOCONTO='310',"
                "SOTDISTINT='600',TIPOEFFETT='R',CODBANCA='07777.00001',DATAMATURA='29991231',DATAREG='20240101'");
        AddWith("0000036", "00001", std::string(base) + "ATT_PASSIV='A',DATASCAD='29990101',SOTTOCONTO='300',"
                "TIPOEFFETT='R'");
        ASSERT_TRUE(Db()->ExecuteDirect("CREATE TABLE PIACON (SOTTOCONTO VARCHAR(10), DESCRIZION VARCHAR(50), "
                                        "TIPO VARCHAR(1), BLOCCO_SN VARCHAR(1), TIPOCONTO VARCHAR(1))"));
        ASSERT_TRUE(Db()->ExecuteDirect("CREATE TABLE CAUSCONT (CODICE VARCHAR(3), DESCRIZION VARCHAR(15))"));
        ASSERT_TRUE(Db()->ExecuteDirect("CREATE TABLE CFVEN (CODCF VARCHAR(10), CLASSIFIC1 VARCHAR(5), "
                                        "CLASSIFIC2 VARCHAR(5), CLASSIFIC3 VARCHAR(5), CLASSIFIC4 VARCHAR(5), "
                                        "ZONA VARCHAR(4))"));
        for (const char* statement : {"INSERT INTO PIACON VALUES ('300','Beta','A','N','C')",
                                      "INSERT INTO PIACON VALUES ('310','Alfa','A','N','C')",
                                      "INSERT INTO PIACON VALUES ('400','Gamma','P','N','F')",
                                      "INSERT INTO CAUSCONT VALUES ('FT','Fattura')",
                                      "INSERT INTO CFVEN VALUES ('300','C1','','','','NORD')",
                                      "INSERT INTO CFVEN VALUES ('310','C2','','','','SUD')",
                                      "INSERT INTO CFVEN VALUES ('400','C1','','','','NORD')"})
            ASSERT_TRUE(Db()->ExecuteDirect(statement)) << statement;
    }
};

TEST_P(JournalSelectionTest, RegistrationsByProtocolAndReference) {
    AddProtocolRows();
    QVObjMOVCO rows(Db(), "2024", "", "", false, false);
    struct Case {
        std::string from;
        std::string to;
        int kind;
        bool dualCurrency;
        bool euro;
        List rows;
    } cases[] = {
        {"20240110V10000010", "", 40, false, false, {"0000001/00000", "0000001/00001", "0000001/99999"}},
        {"20240110V10000011NC", "", 42, false, false, {"0000002/00000"}},
        {"20240110V10000010NC", "", 42, false, false, {}},
        {"20240110V10000010FT", "", 43, false, false, {"0000001/99999"}},
        {"2024FT0000012V2", "", 52, false, false, {"0000003/00000"}},
        {"2024FT0000012V1", "", 52, false, false, {}},
        {"0000001", "", 41, false, false, {"0000002/00000", "0000003/00000"}},
        {"0000001", "", 3333, false, false,
         {"0000001/00000", "0000001/00001", "0000001/99999", "0000002/00000", "0000003/00000"}},
        {"0000001'", "", 3333, false, false, {}},
        // Kind 53 leaves out the rounding rows of the other currency whatever the currency mode.
        {"0000001", "0000001", 53, false, false, {"0000001/00000", "0000001/00001"}},
        {"0000001", "0000001", 53, false, true, {"0000001/00000", "0000001/99999"}},
        {"", "0000002", 53, false, false, {"0000002/00000"}},
        // Kind 3100 takes only the rounding rows, and only in dual currency.
        {"0000001", "", 3100, false, false, {"0000001/00000", "0000001/00001", "0000001/99999"}},
        {"0000001", "", 3100, true, false, {"0000001/99999"}},
        {"0000001", "", 3100, true, true, {"0000001/00001"}},
        {"", "", 3100, false, false, {}},
        {"", "", 53, false, false, {}},
    };
    for (const Case& c : cases) {
        EuroPrint = c.dualCurrency;
        rows.euroMode = c.euro;
        EXPECT_EQ(Sorted(Rows(rows, rows.BrowseRange(c.from.c_str(), c.to.c_str(), c.kind))), Sorted(c.rows))
            << c.kind << " " << c.from << "-" << c.to;
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_P(JournalSelectionTest, CustomerInvoicesByProtocol) {
    AddProtocolRows();
    QVObjMOVCO rows(Db(), "2024", "", "", false, false);
    struct Case {
        std::string from;
        std::string to;
        List rows;
    } cases[] = {
        // The first rows of customer invoices, neither temporary nor of case 4, by protocol date.
        {"", "", {"0000001/00000", "0000003/00000", "0000005/00000", "0000006/00000"}},
        {Pack({{"300", 10}, {"20240101", 8}, {"", 7}}), Pack({{"V1", 2}, {"20240131", 8}, {"", 7}}),
         {"0000001/00000", "0000005/00000"}},
        {Pack({{"", 10}, {"20240111", 8}}), Pack({{"", 2}, {"20240120", 8}}), {"0000003/00000", "0000005/00000"}},
        {Pack({{"", 10}, {"", 8}, {"0000014", 7}}), Pack({{"", 2}, {"", 8}, {"0000015", 7}}),
         {"0000005/00000", "0000006/00000"}},
        {"O'K", "", {"0000006/00000"}},
        {"", "V2", {"0000003/00000"}},
        {"", "V3", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rows(rows, rows.BrowseRange(c.from.c_str(), c.to.c_str(), 55)), c.rows) << c.from << "-" << c.to;
    EXPECT_TRUE(Errors().empty());
}

TEST_P(JournalSelectionTest, JournalKinds) {
    AddWith("0000010", "00000", "DATAREG='20240105'");
    AddWith("0000011", "00000", "DATAREG='20240110',STAMPAT_SN='S'");
    AddWith("0000012", "00000", "DATAREG='20240115',SIMULAZ_SN='S'");
    AddWith("0000013", "00000", "DATAREG='20240120',UTENTE='VERDI',ULT_AGG='20240301'");
    AddWith("0000014", "00000", "DATAREG='20231231',ESECOMPET='2023'");
    AddWith("0000015", "00000", "DATAREG='20240125',SOSPESO_SN='S'");
    AddWith("0000016", "00000", "DATAREG='20240126',TEMPORA_SN='S'");
    AddWith("0000017", "00000", "DATAREG='20240127',ARROTOND='E'");
    AddWith("0000018", "00000", "DATAREG='20240128',SOLOANA_SN='S'");
    QVObjMOVCO rows(Db(), "2024", "", "", false, false);
    struct Case {
        int kind;
        const char* from;
        const char* to;
        bool yearOnly;
        const char* user;
        bool dualCurrency;
        List rows;
    } cases[] = {
        {1, "20230101", "20241231", false, "", false,
         {"0000014/00000", "0000010/00000", "0000013/00000", "0000017/00000"}},
        {1, "20230101", "20241231", true, "", false, {"0000010/00000", "0000013/00000", "0000017/00000"}},
        {1, "20240101", "20241231", false, "VERDI", false, {"0000013/00000"}},
        {1, "20240101", "20241231", false, "O'NEIL", false, {}},
        {300, "20240101", "20241231", false, "", false, {"0000011/00000"}},
        {150, "20240101", "20241231", false, "", false,
         {"0000010/00000", "0000011/00000", "0000013/00000", "0000017/00000"}},
        {150, "20240101", "20241231", false, "", true, {"0000010/00000", "0000011/00000", "0000013/00000"}},
        {3, "20240201", "20240331", false, "", false, {"0000013/00000"}},
        {3, "20240101", "20240131", true, "", false, {"0000010/00000", "0000017/00000"}},
        {4, "20240110", "", false, "", false, {"0000014/00000", "0000010/00000"}},
        {4, "20240110", "", true, "", false, {"0000010/00000"}},
        {4, "20240110", "", false, "VERDI", false, {"0000014/00000", "0000010/00000"}},
    };
    for (const Case& c : cases) {
        rows.theJournalYearOnly = c.yearOnly;
        EuroPrint = c.dualCurrency;
        std::snprintf(rows.UTENTE, sizeof rows.UTENTE, "%s", c.user);
        EXPECT_EQ(Rows(rows, rows.BrowseRange(c.from, c.to, c.kind)), c.rows)
            << c.kind << " " << c.from << "-" << c.to << " " << c.user << " " << c.yearOnly;
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_P(JournalSelectionTest, JournalKeepsTheJournalCausalsOnDemand) {
    AddCardRows();
    QVObjMOVCO rows(Db(), "2024", "", "", true, false);
    struct Case {
        int kind;
        bool option;
        bool causalsOnly;
        List rows;
    } cases[] = {
        {1, false, true, {"0000020/00000", "0000021/00000", "0000024/00000"}},
        {1, true, false, {"0000020/00000", "0000021/00000", "0000024/00000"}},
        {1, true, true, {"0000020/00000", "0000024/00000"}},
        {150, true, true, {"0000020/00000", "0000021/00000", "0000024/00000"}},
    };
    for (const Case& c : cases) {
        JournalCausalsOption = c.option;
        rows.theJournalCausalsOnly = c.causalsOnly;
        EXPECT_EQ(Rows(rows, rows.BrowseRange("20240101", "20241231", c.kind)), c.rows)
            << c.kind << " " << c.option << c.causalsOnly;
    }
    rows.ClearRecord();
    EXPECT_FALSE(rows.theJournalCausalsOnly);
    EXPECT_TRUE(Errors().empty());
}

TEST_P(JournalSelectionTest, LedgerCards) {
    AddCardRows();
    QVObjMOVCO rows(Db(), "2024", "", "", false, false);
    std::string account300 = Pack({{"300", 10}, {"", 8}});
    struct Case {
        int kind;
        std::string from;
        std::string to;
        const char* causal;
        List rows;
    } cases[] = {
        {2, "", "", "", {"0000020/00000", "0000021/00000", "0000024/00000"}},
        {2, account300, Pack({{"300", 10}, {"20240115", 8}}), "", {"0000020/00000"}},
        {1002, account300, Pack({{"300", 10}, {"20240110", 8}}), "", {"0000021/00000"}},
        {1002, account300, account300, "", {"0000021/00000", "0000020/00000"}},
        {102, account300, account300, "", {"0000021/00000", "0000020/00000"}},
        {2, account300, account300, "IN", {"0000021/00000"}},
        {2, Pack({{"301", 10}, {"", 8}}), "", "", {"0000024/00000"}},
        {402, "", Pack({{"300", 10}}), "", {"0000020/00000", "0000021/00000"}},
    };
    for (const Case& c : cases) {
        std::snprintf(rows.theCausalFilter, sizeof rows.theCausalFilter, "%s", c.causal);
        List found = Rows(rows, rows.BrowseRange(c.from.c_str(), c.to.c_str(), c.kind));
        EXPECT_EQ(c.kind == 402 ? Sorted(found) : found, c.rows) << c.kind << " [" << c.from << "]-[" << c.to << "]";
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_P(JournalSelectionTest, AccountCards) {
    AddCardRows();
    QVObjMOVCO rows(Db(), "2024", "", "", true, false);
    struct Case {
        int kind;
        const char* from;
        const char* to;
        const char* referenceDate;
        const char* toDate;
        bool simulated;
        const char* agent;
        const char* accountKind;
        const char* groupFrom;
        const char* groupTo;
        int order;
        List rows;
    } cases[] = {
        {10, "300", "300", "", "", false, "", "", "", "", 0, {"0000022/00000", "0000020/00000", "0000021/00000"}},
        {10, "300", "300", "20240101", "", false, "", "", "", "", 0, {"0000020/00000", "0000021/00000"}},
        {1310, "300", "300", "", "", false, "", "", "", "", 0, {"0000021/00000", "0000020/00000"}},
        {10, "300", "300", "", "20240115", false, "", "", "", "", 0, {"0000022/00000", "0000020/00000"}},
        {1010, "300", "300", "", "20240115", false, "", "", "", "", 0, {"0000022/00000", "0000021/00000"}},
        {10, "", "", "20240101", "", true, "", "", "", "", 0,
         {"0000020/00000", "0000021/00000", "0000023/00000", "0000024/00000"}},
        {10, "", "", "20240101", "", true, "", "F", "", "", 0, {"0000023/00000"}},
        {10, "", "", "20240101", "", true, "", "", "040", "", 0, {"0000023/00000", "0000024/00000"}},
        {10, "", "", "20240101", "", true, "", "", "", "040", 0,
         {"0000020/00000", "0000021/00000", "0000023/00000"}},
        {10, "", "", "20240101", "", true, "AG1", "", "", "", 0, {"0000020/00000"}},
        {1012, "300", "300", "", "", false, "", "", "", "", 1, {"0000022/00000", "0000021/00000", "0000020/00000"}},
        {1011, "300", "300", "", "", false, "", "", "", "", 0, {"0000022/00000", "0000021/00000", "0000020/00000"}},
        {1012, "300", "300", "", "", false, "", "", "", "", 7, {"0000020/00000", "0000021/00000", "0000022/00000"}},
        {10, "300'", "", "20240101", "", false, "", "", "", "", 0, {"0000024/00000"}},
    };
    for (const Case& c : cases) {
        rows.SetCardDates(c.referenceDate, c.toDate, "2023");
        rows.theIncludeSimulated = c.simulated;
        std::snprintf(rows.theAgentFrom, sizeof rows.theAgentFrom, "%s", c.agent);
        std::snprintf(rows.theAccountKind, sizeof rows.theAccountKind, "%s", c.accountKind);
        std::snprintf(rows.theGroupFrom, sizeof rows.theGroupFrom, "%s", c.groupFrom);
        std::snprintf(rows.theGroupTo, sizeof rows.theGroupTo, "%s", c.groupTo);
        rows.theCardOrder = c.order;
        List found = Rows(rows, rows.BrowseRange(c.from, c.to, c.kind));
        EXPECT_EQ(c.order == 7 ? Sorted(found) : found, c.rows) << c.kind << " " << c.from << "-" << c.to;
    }
    rows.ClearRecord();
    EXPECT_STREQ(rows.thePreviousYear, "");
    EXPECT_EQ(rows.theCardOrder, 0);
    EXPECT_FALSE(rows.theIncludeSimulated);
    EXPECT_TRUE(Errors().empty());
}

TEST_P(JournalSelectionTest, OpenItemsOfTheChart) {
    AddCardRows();
    QVObjMOVCO rows(Db(), "2024", "", "", true, false);
    struct Case {
        const char* from;
        const char* to;
        const char* date;
        const char* dateKind;
        const char* accountKind;
        const char* currency;
        const char* groupAccountTo;
        List rows;
    } cases[] = {
        {"300", "500", "", "", "", "", "", {"0000022/00000", "0000020/00000", "0000021/00000"}},
        {"300", "500", "20240115", "R", "", "", "", {"0000022/00000", "0000020/00000"}},
        {"300", "500", "20240115", "C", "", "", "", {"0000022/00000", "0000021/00000"}},
        {"300", "500", "", "", "F", "", "", {}},
        {"300", "500", "", "", "", "USD", "", {}},
        {"300", "500", "", "", "", "", "0299999", {}},
        {"301", "500", "", "", "", "", "", {}},
    };
    for (const Case& c : cases) {
        std::snprintf(rows.theOpenItemDate, sizeof rows.theOpenItemDate, "%s", c.date);
        std::snprintf(rows.theOpenItemDateKind, sizeof rows.theOpenItemDateKind, "%s", c.dateKind);
        std::snprintf(rows.theAccountKind, sizeof rows.theAccountKind, "%s", c.accountKind);
        std::snprintf(rows.theOpenItemCurrency, sizeof rows.theOpenItemCurrency, "%s", c.currency);
        std::snprintf(rows.theGroupAccountTo, sizeof rows.theGroupAccountTo, "%s", c.groupAccountTo);
        EXPECT_EQ(Rows(rows, rows.BrowseRange(c.from, c.to, 51)), c.rows) << c.from << "-" << c.to << " " << c.date;
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_P(JournalSelectionTest, CostCentres) {
    AddCardRows();
    QVObjMOVCO rows(Db(), "2024", "", "", false, false);
    struct Case {
        int kind;
        std::string from;
        std::string to;
        bool simulated;
        bool yearOnly;
        List rows;
    } cases[] = {
        {11, "CC1", "CC1", false, false, {"0000022/00000", "0000020/00000"}},
        {11, "CC1", "CC1", false, true, {"0000020/00000"}},
        {11, "CC1", "CC1", true, false, {"0000022/00000", "0000020/00000", "0000023/00000"}},
        {11, Pack({{"CC1", 6}, {"20240101", 8}}), Pack({{"CC2", 6}, {"20240131", 8}}), false, false,
         {"0000020/00000", "0000021/00000"}},
        {12, Pack({{"", 6}, {"20240115", 8}}), Pack({{"", 6}, {"20241231", 8}}), false, false, {"0000020/00000"}},
        {12, "", Pack({{"", 6}, {"20240131", 8}}), false, false, {"0000021/00000"}},
        {11, "CC1'", "", false, false, {"0000021/00000"}},
    };
    for (const Case& c : cases) {
        rows.theCostSimulated = c.simulated;
        rows.theCostYearOnly = c.yearOnly;
        EXPECT_EQ(Rows(rows, rows.BrowseRange(c.from.c_str(), c.to.c_str(), c.kind)), c.rows)
            << c.kind << " [" << c.from << "]-[" << c.to << "]";
    }
    EXPECT_TRUE(Errors().empty());
}

namespace {
const char* const D1 = "0000030/00001";
const char* const D2 = "0000030/00002";
const char* const D3 = "0000031/00001";
const char* const D4 = "0000032/00001";
const char* const D5 = "0000033/00001";
const char* const D7 = "0000035/00001";
const char* const D8 = "0000036/00001";
}

TEST_P(JournalSelectionTest, ScheduleKinds) {
    AddDueDates();
    QVObjMOVCO rows(Db(), "2024", "", "", false, false);
    struct Case {
        int kind = 5;
        bool unpaid = false;
        const char* side = "";
        const char* billKind = "";
        const char* suspended = "N";
        const char* account = "";
        long abi = 0;
        long cab = 0;
        const char* agentFrom = "";
        const char* agentTo = "";
        const char* inCurrency = "N";
        const char* currency = "";
        const char* openAt = "";
        const char* payment = "";
        const char* regFrom = "";
        List rows;
        bool foreign = false;
    } cases[] = {
        {.rows = {D1, D7, D2}},
        {.unpaid = true, .rows = {D1, D7, D4, D2}},
        {.unpaid = true, .side = "P", .rows = {D4}},
        {.side = "A", .rows = {D1, D7, D2}},
        {.billKind = "R", .rows = {D1, D7}},
        {.suspended = "", .rows = {D5, D1, D7, D2}},
        {.account = "310", .rows = {D7}},
        {.account = "3'0", .rows = {}},
        {.abi = 1234, .rows = {D1, D2}},
        {.abi = 1234, .cab = 5678, .rows = {D1}},
        {.agentTo = "AG1", .rows = {D1}},
        {.agentFrom = "AG1", .rows = {D1, D2}},
        {.inCurrency = "S", .currency = "USD", .rows = {D3}, .foreign = true},
        {.kind = 555, .currency = "USD", .rows = {D1, D7, D2}},
        {.openAt = "20240205", .rows = {D2}},
        {.payment = "RB1", .rows = {D1}},
        {.regFrom = "20240104", .rows = {D1}},
        {.kind = 6, .rows = {D1, D2, D7}},
    };
    for (const Case& c : cases) {
        rows.ClearRecord();
        rows.includeUnpaid = c.unpaid;
        std::snprintf(rows.theItemsSide, sizeof rows.theItemsSide, "%s", c.side);
        std::snprintf(rows.TIPOEFFETT, sizeof rows.TIPOEFFETT, "%s", c.billKind);
        std::snprintf(rows.SOSPESO_SN, sizeof rows.SOSPESO_SN, "%s", c.suspended);
        std::snprintf(rows.SOTTOCONTO, sizeof rows.SOTTOCONTO, "%s", c.account);
        rows.theBankAbi = c.abi;
        rows.theBankCab = c.cab;
        std::snprintf(rows.theAgentFrom, sizeof rows.theAgentFrom, "%s", c.agentFrom);
        std::snprintf(rows.theAgentTo, sizeof rows.theAgentTo, "%s", c.agentTo);
        std::snprintf(rows.MOV_VAL_SN, sizeof rows.MOV_VAL_SN, "%s", c.inCurrency);
        std::snprintf(rows.CODVALUTA, sizeof rows.CODVALUTA, "%s", c.currency);
        if (c.openAt[0]) rows.SetOpenAtDate(c.openAt);
        std::snprintf(rows.thePaymentCode, sizeof rows.thePaymentCode, "%s", c.payment);
        std::snprintf(rows.theRegDateFrom, sizeof rows.theRegDateFrom, "%s", c.regFrom);
        rows.foreignCurrency = !c.foreign;
        EXPECT_EQ(Rows(rows, rows.BrowseRange("20240101", "20241231", c.kind)), c.rows)
            << c.kind << " side " << c.side << " account " << c.account << " agent " << c.agentFrom << c.agentTo;
        EXPECT_EQ(rows.foreignCurrency, c.foreign) << c.kind << " " << c.currency;
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_P(JournalSelectionTest, ScheduleKeepsTheConditionOfItsSums) {
    AddDueDates();
    QVObjMOVCO rows(Db(), "2024", "", "", false, false);
    ASSERT_TRUE(rows.BrowseRange("20240101", "20241231", 5));
    const std::string range = "MOVCO.DATASCAD>='20240101' AND MOVCO.DATASCAD<='20241231'";
    ASSERT_EQ(rows.dueDateConditionLength, static_cast<int>(range.size()));
    EXPECT_EQ(rows.dueDateCondition.substr(0, range.size()), range);
    // The kept part has no item, side or suspension condition: every row in the dates, neither
    // temporary nor in a currency.
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM MOVCO WHERE " + rows.dueDateCondition), "5");
    EXPECT_TRUE(rows.BrowseRange("0000030", "", 21));
    EXPECT_EQ(rows.dueDateCondition, "") << "every selection empties it";
    rows.ClearRecord();
    EXPECT_EQ(rows.dueDateConditionLength, 0);
}

TEST_P(JournalSelectionTest, ScheduleByNameAndCustomerData) {
    AddDueDates();
    QVObjMOVCO rows(Db(), "2024", "", "", true, true);
    EXPECT_EQ(Rows(rows, rows.BrowseRange("20240101", "20241231", 777)), (List{D7, D1, D2}));
    EXPECT_TRUE(rows.orderedByName);
    EXPECT_EQ(rows.GetTableCount(), 3) << "no customer filter, no CFVEN";
    struct Case {
        const char* classCode;
        const char* zone;
        List rows;
    } cases[] = {{"C1", "", {D1, D2}}, {"", "SUD", {D7}}, {"C2", "NORD", {}}, {"C'1", "", {}}};
    for (const Case& c : cases) {
        rows.ClearRecord();
        std::snprintf(rows.classFilter1, sizeof rows.classFilter1, "%s", c.classCode);
        std::snprintf(rows.zoneFilter, sizeof rows.zoneFilter, "%s", c.zone);
        EXPECT_EQ(Rows(rows, rows.BrowseRange("20240101", "20241231", 5)), c.rows) << c.classCode << " " << c.zone;
        EXPECT_EQ(rows.GetTableCount(), 4) << "CFVEN joined once";
    }
    std::strcpy(rows.classFilter1, "C1");
    ASSERT_TRUE(rows.BrowseRange("20240101", "20241231", 5));
    EXPECT_EQ(std::string(rows.CLASSIFIC1).substr(0, 2), "C1") << "the customer data of the row";
    rows.ClearRecord();
    EXPECT_EQ(Rows(rows, rows.BrowseRange("20240101", "20241231", 5)), (List{D1, D7, D2}))
        << "once joined, CFVEN stays paired with each row: every row once";
    EXPECT_TRUE(Errors().empty());
}

TEST_P(JournalSelectionTest, BankListKinds) {
    AddDueDates();
    QVObjMOVCO rows(Db(), "2024", "", "", false, false);
    struct Case {
        int kind;
        const char* listAccount = "";
        const char* bank = "";
        const char* side = "";
        const char* billKind = "";
        const char* currency = "";
        const char* list = "";
        const char* numbering = "";
        List rows;
    } cases[] = {
        {.kind = 500, .rows = {D1, D7, D3}},
        {.kind = 500, .listAccount = "600", .rows = {D1, D7, D3}},
        {.kind = 500, .listAccount = "700", .rows = {D1, D3}},
        {.kind = 500, .bank = "01234", .rows = {D1}},
        {.kind = 500, .bank = "07777.00001", .rows = {D7}},
        {.kind = 500, .bank = "'--", .rows = {}},
        {.kind = 500, .bank = "0'OR", .rows = {}},
        {.kind = 500, .side = "P", .rows = {D3}},
        {.kind = 500, .billKind = "F", .rows = {}},
        {.kind = 500, .currency = "USD", .rows = {D3}},
        {.kind = 600, .rows = {D1, D7, D3}},
        {.kind = 504, .rows = {D7, D3, D1}},
        {.kind = 7, .listAccount = "600", .rows = {D7}},
        {.kind = 7, .listAccount = "600", .numbering = "1", .rows = {}},
        {.kind = 8, .list = "0000050", .rows = {D2}},
        {.kind = 8, .list = "000'050", .rows = {}},
        {.kind = 9, .rows = {D1, D7, D3}},
        {.kind = 9, .listAccount = "600", .rows = {D7}},
    };
    for (const Case& c : cases) {
        rows.ClearRecord();
        std::snprintf(rows.SOTDISTINT, sizeof rows.SOTDISTINT, "%s", c.listAccount);
        std::snprintf(rows.CODBANCA, sizeof rows.CODBANCA, "%s", c.bank);
        std::snprintf(rows.ATT_PASSIV, sizeof rows.ATT_PASSIV, "%s", c.side);
        std::snprintf(rows.TIPOEFFETT, sizeof rows.TIPOEFFETT, "%s", c.billKind);
        std::snprintf(rows.CODVALUTA, sizeof rows.CODVALUTA, "%s", c.currency);
        std::snprintf(rows.NUMDISTINT, sizeof rows.NUMDISTINT, "%s", c.list);
        std::snprintf(rows.TIPONUMERA, sizeof rows.TIPONUMERA, "%s", c.numbering);
        EXPECT_EQ(Rows(rows, rows.BrowseRange("20240101", "20241231", c.kind)), c.rows)
            << c.kind << " " << c.listAccount << " " << c.bank;
        EXPECT_EQ(rows.foreignCurrency, c.kind >= 500 && c.currency[0]);
    }
    rows.ClearRecord();
    EXPECT_EQ(Sorted(Rows(rows, rows.BrowseRange("20240101", "20241231", 505))), Sorted({D1, D7, D3}))
        << "one currency: no order";
    EXPECT_TRUE(Errors().empty());
}

TEST_P(JournalSelectionTest, DueDatesByDateRegistrationAndAccountKind) {
    AddDueDates();
    QVObjMOVCO rows(Db(), "2024", "", "", false, false);
    EXPECT_EQ(Rows(rows, rows.BrowseRange("20240101", "20241231", 20)), (List{D1, D7, D3, D2}));
    std::strcpy(rows.CODVALUTA, "USD");
    EXPECT_EQ(Rows(rows, rows.BrowseRange("20240101", "20241231", 20)), (List{D3}));
    EXPECT_TRUE(rows.foreignCurrency);
    rows.ClearRecord();
    std::strcpy(rows.SOTTOCONTO, "300");
    EXPECT_EQ(Rows(rows, rows.BrowseRange("20240101", "20241231", 20)), (List{D1, D2}));
    rows.ClearRecord();
    EXPECT_EQ(Rows(rows, rows.BrowseRange("0000030", "", 21)), (List{D1, D2}));
    // Open receivables today: a due date to come, and one due whose maturity is to come.
    EXPECT_EQ(Rows(rows, rows.BrowseRange("", "", 131)), (List{D8, D7}));
    EXPECT_EQ(Rows(rows, rows.BrowseRange("301", "", 131)), (List{D7}));
    EXPECT_EQ(Sorted(Rows(rows, rows.BrowseRange("", "", 2000))), Sorted({D1, D3, D7, D8}));
    QVObjMOVCO joined(Db(), "2024", "", "", true, false);
    std::strcpy(joined.AccountType, "C");
    EXPECT_EQ(Rows(joined, joined.BrowseRange("", "", 888)), (List{D1, D2, D8, D5, D7}));
    std::strcpy(joined.AccountType, "F");
    EXPECT_EQ(Rows(joined, joined.BrowseRange("", "", 888)), (List{D3}));
    std::strcpy(joined.AccountType, "C");
    EXPECT_EQ(Rows(joined, joined.BrowseRange("301", "", 888)), (List{D5, D7}));
    EXPECT_TRUE(Errors().empty());
}

TELVO_DB_TEST_SUITE(JournalSelectionTest);
