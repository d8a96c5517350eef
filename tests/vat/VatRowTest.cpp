// The VAT rows on both databases: defaults and keys, the row counter and the completed columns of
// an insert, the currency derivation, the selections by key and mode, the transfer export and the
// one-statement state updates and lookups.
#include "admin/QVCurrency.h"
#include "db/QVDbase.h"
#include "db/RecordSettings.h"
#include "support/RecordTest.h"
#include "vat/QVObjMOVIVA.h"
#include "CopyText.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

using List = std::vector<std::string>;


class VatRowTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjMOVIVA rows(Db());
        ASSERT_TRUE(rows.CreateTable(0));
        Db()->EnableOrderBy(true);
        QVCurrency::Application().SetBaseCurrency("EUR", 1936.27);
    }
    void TearDown() override {
        QVCurrency::Application().SetBaseCurrency("", 0);
        unsetenv("XDG_DOCUMENTS_DIR");
        RecordTest::TearDown();
    }

    struct Row {
        const char* number;
        const char* date;
        const char* protocol;
        const char* account = "0001000001";
        const char* registerCode = "V1";
        double total = 1200;
    };
    // The rows of one registration, inserted one after the other after a clear.
    void Register(std::initializer_list<Row> rows) {
        QVObjMOVIVA record(Db());
        for (const Row& row : rows) {
            Set(record.NUMERO, row.number);
            Set(record.DATAREG, row.date);
            Set(record.NUMPROTOC, row.protocol);
            Set(record.SOTTOCONTO, row.account);
            Set(record.REGISTRO, row.registerCode);
            Set(record.DATADOC, row.date);
            Set(record.NUMERODOC, "FT/1");
            Set(record.CODIVA, "22");
            record.TOTFATTURA = row.total;
            ASSERT_TRUE(record.Insert(false));
        }
    }
    std::string Column(const char* column, const char* number, const char* row) {
        return QueryText(std::string("SELECT ") + column + " FROM MOVIVA WHERE NUMERO='" + number + "' AND RIGA='" +
                         row + "'");
    }
    static List Rows(QVObjMOVIVA& rows, bool selected) {
        List keys;
        if (!selected) return keys;
        do keys.push_back(std::string(rows.NUMERO) + "/" + rows.RIGA);
        while (rows.Fetch());
        return keys;
    }
};

TEST_P(VatRowTest, ClearedRecordAndKeys) {
    QVObjMOVIVA rows(Db());
    EXPECT_STREQ(rows.STATO, "S");
    EXPECT_STREQ(rows.MODPAGAM, "A");
    EXPECT_STREQ(rows.SPESXML_SN, "S");
    EXPECT_STREQ(rows.PROTOC_ST, "0");
    EXPECT_STREQ(rows.STATOXML, "0");
    EXPECT_STREQ(rows.COMUNIC_SN, "");
    EXPECT_STREQ(rows.FORZATO_SN, "N");
    EXPECT_EQ(rows.TOTFATTURA, 0);
    EXPECT_EQ(rows.RowCounter(), 0);
    EXPECT_EQ(rows.GetKeyCount(), 1);
    EXPECT_STREQ(rows.GetKeyMask(0), "##########");
    EXPECT_EQ(rows.GetKeyMask(1), nullptr);
    EXPECT_STREQ(rows.GetKeyCaption(0), "Numero protocollo");
    EXPECT_EQ(rows.GetKeyCaption(1), nullptr);
    EXPECT_STREQ(rows.GetBrowseTitle(), "Movimenti IVA");
}

TEST_P(VatRowTest, InsertNumbersTheRowsAndCompletesFromTheRegistrationDate) {
    QVObjMOVIVA record(Db());
    Set(record.NUMERO, "0000010");
    Set(record.DATAREG, "20240315");
    ASSERT_TRUE(record.Insert(false));
    Set(record.ANNOIVA, "2023");
    Set(record.MESECOMPET, "12");
    Set(record.ANNOCOMPET, "2023");
    Set(record.SOSPESO_SN, "S");
    ASSERT_TRUE(record.Insert(false));
    ASSERT_TRUE(record.Insert(false));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM MOVIVA"), "3");
    EXPECT_EQ(Column("ANNOIVA", "0000010", "000") + Column("MESECOMPET", "0000010", "000") +
                  Column("ANNOCOMPET", "0000010", "000") + Column("SOSPESO_SN", "0000010", "000"),
              "2024032024N");
    EXPECT_EQ(Column("ANNOIVA", "0000010", "001") + Column("MESECOMPET", "0000010", "001") +
                  Column("ANNOCOMPET", "0000010", "001") + Column("SOSPESO_SN", "0000010", "001"),
              "2023122023S")
        << "values present remain";
    EXPECT_EQ(Column("RIGA", "0000010", "002"), "002");
    record.ClearRecord();
    EXPECT_EQ(record.RowCounter(), 0);
}

TEST_P(VatRowTest, TheThousandAndFirstRowOfACounterRunIsRefused) {
    Db()->EnableTransactions(true);
    QVObjMOVIVA record(Db());
    Set(record.NUMERO, "0000011");
    Set(record.DATAREG, "20240315");
    for (int i = 0; i < QVObjMOVIVA::MaxRows; ++i) ASSERT_TRUE(record.Insert(false)) << i;
    EXPECT_FALSE(record.Insert(false)) << "RIGA holds three digits";
    ASSERT_TRUE(Db()->CommitTransaction());
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM MOVIVA"), "1000");
    EXPECT_EQ(QueryText("SELECT MAX(RIGA) FROM MOVIVA"), "999");
}

TEST_P(VatRowTest, CurrencyDerivation) {
    struct Case {
        const char* name;
        bool dual, euroEntry, convert;
        double given[6];     // TOTFATTURA, IMPONIBILE, IMPOSTA, ETOTFATTUR, EIMPONIBIL, EIMPOSTA
        double expected[6];
    } cases[] = {
        {"national", true, false, true, {1200000, 1000000, 200000, 0, 0, 0}, {1200000, 1000000, 200000, 619.75, 516.46, 103.29}},
        {"euro", true, true, true, {0, 0, 0, 1220, 1000, 220}, {2362249, 1936270, 425979, 1220, 1000, 220}},
        {"switch off", true, false, false, {100, 80, 20, 7, 5, 2}, {100, 80, 20, 7, 5, 2}},
        {"one currency", false, false, true, {122.5, 100.25, 22.25, 7, 5, 2}, {122.5, 100.25, 22.25, 0, 0, 0}},
    };
    int number = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EuroPrint = c.dual;
        EuroCompany = c.euroEntry;
        NationalDecimals = c.dual ? 0 : 2;
        QVObjMOVIVA record(Db());
        EXPECT_EQ(record.EuroEntry(), c.dual && c.euroEntry);
        std::snprintf(record.NUMERO, sizeof record.NUMERO, "%07d", ++number);
        Set(record.DATAREG, "20011015");
        double* amounts[] = {&record.TOTFATTURA, &record.IMPONIBILE, &record.IMPOSTA,
                             &record.ETOTFATTUR, &record.EIMPONIBIL, &record.EIMPOSTA};
        for (int i = 0; i < 6; ++i) *amounts[i] = c.given[i];
        record.convert = c.convert;
        ASSERT_TRUE(record.Insert(false));
        EXPECT_TRUE(record.convert) << "the switch is on again after the write";
        const char* columns[] = {"TOTFATTURA", "IMPONIBILE", "IMPOSTA", "ETOTFATTUR", "EIMPONIBIL", "EIMPOSTA"};
        for (int i = 0; i < 6; ++i)
            EXPECT_DOUBLE_EQ(QueryNumber(std::string("SELECT ") + columns[i] + " FROM MOVIVA WHERE NUMERO='" +
                                         record.NUMERO + "'"),
                             c.expected[i])
                << columns[i];
    }
}

TEST_P(VatRowTest, UpdateDerivesTheAmountsOfTheRowFound) {
    Register({{"0000030", "20011015", "0000001"}});
    EuroPrint = true;
    QVObjMOVIVA record(Db());
    ASSERT_TRUE(record.FindByCode("0000030000"));
    record.IMPONIBILE = 1000000;
    ASSERT_TRUE(record.Update(false));
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT EIMPONIBIL FROM MOVIVA WHERE NUMERO='0000030'"), 516.46);
    EuroPrint = false;
    ASSERT_TRUE(record.FindByCode("0000030000"));
    ASSERT_TRUE(record.Update(false));
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT EIMPONIBIL FROM MOVIVA WHERE NUMERO='0000030'"), 0);
    ASSERT_TRUE(record.FindByCode("0000030000"));
    ASSERT_TRUE(record.Delete(false));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM MOVIVA"), "0");
}

TEST_P(VatRowTest, FindBrowseAndRangeModes) {
    Register({{"0000001", "20240110", "0000001"}, {"0000001", "20240110", "0000001"}});
    Register({{"0000002", "20240120", "0000002", "0001000002"}});
    Register({{"0000003", "20240205", "0000003"}});
    Register({{"0000004", "20240210", "0000004", "0001000001", "A1"}});
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE MOVIVA SET CODRIFERI='0000001' WHERE NUMERO IN ('0000001','0000003')"));
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE MOVIVA SET VALIDAT_SN='S' WHERE NUMERO='0000003'"));
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE MOVIVA SET PAGATA_SN='S' WHERE NUMERO='0000003'"));

    QVObjMOVIVA rows(Db());
    ASSERT_TRUE(rows.FindByCode("0000001001"));
    EXPECT_STREQ(rows.RIGA, "001");
    EXPECT_FALSE(rows.FindByCode("0000001002"));
    EXPECT_FALSE(rows.FindByCode("0000001'00")) << "a quote stays a value";

    rows.SetRegisterFilter("V1");
    rows.SetAccountFilter("0001000001");
    EXPECT_EQ(Rows(rows, rows.BrowseFrom("0000001", 0)), (List{"0000001/000"})) << "unpaid first rows only";
    EXPECT_FALSE(rows.BrowseFrom("0000001", 1));

    struct Case {
        const char* from;
        const char* to;
        int key;
        List expected;
    } cases[] = {
        {"0000001", "", 2, {"0000001/000", "0000001/001"}},
        {"20240120V10000002", "", 3, {"0000002/000"}},
        {"0000001", "", 22, {"0000001/000", "0000001/001", "0000003/000"}},
        {"0000001", "2023", 22, {}},
        {"0000001", "", 23, {"0000003/000"}},
        {"0000001", "", 222, {"0000003/000"}},
        {"0000001", "2024", 222, {"0000003/000"}},
        {"0000001", "", 999, {"0000001/000", "0000001/001"}},
        {"0000001' OR ''='", "", 999, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.key) + " " + c.from);
        EXPECT_EQ(Rows(rows, rows.BrowseRange(c.from, c.to, c.key)), c.expected);
    }
    EXPECT_FALSE(rows.BrowseRange("0000001", "", 5)) << "no query for another key";
    EXPECT_TRUE(Errors().empty());
}

TEST_P(VatRowTest, BrowseLineInEachCurrencyMode) {
    Register({{"0000005", "20240110", "0000042", "0001000001", "V1", 1220.25}});
    struct Case {
        bool dual, euroEntry;
        int nationalDecimals;
        const char* line;
    } cases[] = {
        {false, false, 0, "     42 FT/1       10/01/2024          1220 2024"},
        {false, false, 2, "     42 FT/1       10/01/2024       1220.25 2024"},
        {true, false, 0, "     42 INV-42               10/01/2024          1220 2024"},
        {true, true, 0, "     42 INV-42               10/01/2024          0.00 2024"},
    };
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE MOVIVA SET NUMERODOCE='INV-42'"));
    for (const Case& c : cases) {
        EuroPrint = c.dual;
        EuroCompany = c.euroEntry;
        NationalDecimals = c.nationalDecimals;
        QVObjMOVIVA rows(Db());
        ASSERT_TRUE(rows.FindByCode("0000005000"));
        auto [line, value] = BrowseLine(rows, 0);
        EXPECT_EQ(line, c.line);
        EXPECT_EQ(value, "     42");
    }
    QVObjMOVIVA rows(Db());
    char buffer[200] = {};
    EXPECT_FALSE(rows.FormatBrowseLine(buffer, 1));
}

TEST_P(VatRowTest, RegisterModesJoinTheAccounts) {
    ASSERT_TRUE(Db()->ExecuteDirect("CREATE TABLE PIACON (SOTTOCONTO CHAR(10), DESCRIZION CHAR(50))"));
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO PIACON VALUES ('0001000001','Rossi Mario')"));
    Register({{"0000001", "20231220", "0000001"}});
    Register({{"0000002", "20240110", "0000002"}});
    Register({{"0000003", "20240131", "0000003"}});
    Register({{"0000004", "20240201", "0000004"}});
    Register({{"0000005", "20240115", "0000005", "0001000001", "A1"}});
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE MOVIVA SET STAMPAT_SN='S' WHERE NUMERO='0000003'"));
    QVObjMOVIVA rows(Db(), "MOVIVA", true);
    Set(rows.printRegister, "V1");
    ASSERT_TRUE(rows.BrowseRange("20240101", "20240131", 0));
    EXPECT_STREQ(rows.AccountDescription, "Rossi Mario                                       ");
    EXPECT_STREQ(rows.PeriodYear(), "2024");
    EXPECT_STREQ(rows.PeriodMonth(), "01");
    EXPECT_EQ(Rows(rows, rows.BrowseRange("20240101", "20240131", 0)), (List{"0000002/000"}));
    EXPECT_EQ(Rows(rows, rows.BrowseRange("20240101", "20240131", 100)), (List{"0000003/000"}));
    EXPECT_EQ(Rows(rows, rows.BrowseRange("20240101", "", 1)), (List{"0000001/000"}));
    EXPECT_TRUE(Errors().empty());
}

TEST_P(VatRowTest, ExportAppendsTheRegistrationWithTheWriteNumber) {
    setenv("XDG_DOCUMENTS_DIR", WorkFolder().c_str(), 1);
    Register({{"0000007", "20240110", "0000012", "0001000001", "V1", 1220},
              {"0000007", "20240110", "0000012", "0001000001", "V1", 305},
              {"0000007", "20240110", "0000012", "0001000001", "V1", 0}});
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE MOVIVA SET ID_SDI='SDI123' WHERE RIGA='002'"));
    QVObjMOVIVA rows(Db());
    ASSERT_TRUE(rows.FindByCode("0000007001"));
    Set(rows.NUMERODOC, "A\r\nB");
    ASSERT_TRUE(rows.Update(false));
    ASSERT_TRUE(rows.SetWriteNumber(42));
    ASSERT_TRUE(rows.BrowseRange("0000007", "", 999));
    EXPECT_TRUE(rows.WriteRecord(nullptr));
    std::ifstream file(WorkFolder() + "/XMOVIV.TXT");
    std::string line;
    List lines;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 3u);
    for (size_t i = 0; i < lines.size(); ++i) {
        ASSERT_EQ(lines[i].size(), 502u);
        EXPECT_EQ(lines[i].substr(0, 7), "0000042");
        EXPECT_EQ(lines[i].substr(7, 3), "00" + std::to_string(i));
        EXPECT_EQ(lines[i].substr(10, 4), "2024");
        EXPECT_EQ(lines[i].substr(14, 8), "20240110");
        EXPECT_EQ(lines[i].substr(47, 10), "0001000001");
        EXPECT_EQ(lines[i].substr(151, 4), "22  ");
        EXPECT_EQ(lines[i].substr(222, 1), "N") << "PAGATA_SN at 223";
        EXPECT_EQ(lines[i].substr(223, 1), "S") << "STATO at 224";
        EXPECT_EQ(lines[i].substr(392, 1), "N") << "SPLITPA_SN at 393";
    }
    EXPECT_EQ(lines[0].substr(113, 19), "         1220.00000");
    EXPECT_EQ(lines[1].substr(113, 19), "          305.00000");
    EXPECT_EQ(lines[2].substr(466, 36), "SDI123                              ");
    EXPECT_EQ(lines[1].substr(37, 10), "A  B      ") << "a line break in a value stays inside its field";
}

TEST_P(VatRowTest, ExportToAnUnwritableFolderFails) {
    std::string blocked = WorkFolder() + "/not-a-folder";
    std::ofstream(blocked) << "x";
    setenv("XDG_DOCUMENTS_DIR", blocked.c_str(), 1);
    Register({{"0000008", "20240110", "0000013"}});
    QVObjMOVIVA rows(Db());
    ASSERT_TRUE(rows.BrowseRange("0000008", "", 999));
    EXPECT_FALSE(rows.WriteRecord(nullptr));
    Errors().clear();
}

TELVO_DB_TEST_SUITE(VatRowTest);
