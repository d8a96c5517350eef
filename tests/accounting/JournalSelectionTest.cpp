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

TELVO_DB_TEST_SUITE(JournalSelectionTest);
