// The turnover record over the VAT rows and the partners, on both databases: the selections of each
// type, the sums to the cent, the partners outside the lists, the EU sums and their error file.
#include "coretables/QVObjREGIVA.h"
#include "framework/SpreadsheetSink.h"
#include "platform/Folders.h"
#include "support/GuiTestApplication.h"
#include "support/PrintCapture.h"
#include "TurnoverLookupsTest.h"
#include "tables/QVObjSTATIEST.h"
#include "tables/QVObjTIDOIVA.h"
#include "vat-lists/QVObjMOVIVATurnover.h"
#include "vat-lists/TurnoverPrintLines.h"
#include "warehouse/QVObjTABIVA.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

class TurnoverRecordTest : public TurnoverLookupsTest {
protected:
    void SetUp() override
    {
        TurnoverLookupsTest::SetUp();
        if (HasFatalFailure())
            return;
        QVObjREGIVA registers(Db(), false, 10);
        ASSERT_TRUE(registers.CreateTable(0));
        for (const char* statement : {
                 "CREATE TABLE MOVIVA (NUMERO CHAR(7), RIGA CHAR(3), SOTTOCONTO CHAR(10), C_F CHAR(1), REGISTRO CHAR(2), "
                 "DATAREG CHAR(8), DATADOC CHAR(8), CODIVA CHAR(4), TIPODOCIVA CHAR(2), REGCOLLEG CHAR(2), "
                 "IMPONIBILE FLOAT, IMPOSTA FLOAT, EIMPONIBIL FLOAT, EIMPOSTA FLOAT, ANNOCOMPET CHAR(4), "
                 "MESECOMPET CHAR(2), STAMPAT_SN CHAR(1))",
                 "CREATE TABLE CLIFO (CODICE CHAR(10), RAGIONESOC CHAR(50), INDIR1 CHAR(40), INDIR2 CHAR(40), "
                 "LOCALITA CHAR(20), PROVINCIA CHAR(5), PAIV CHAR(12), STATOINTRA CHAR(1), NAZIONE CHAR(50), "
                 "COD_NAZION CHAR(3), ALLEGAT_SN CHAR(1))",
                 "INSERT INTO REGIVA (CODICE, TIPO) VALUES ('V1', 'V')",
                 "INSERT INTO REGIVA (CODICE, TIPO) VALUES ('S1', 'S')",
                 "INSERT INTO REGIVA (CODICE, TIPO) VALUES ('A1', 'A')",
                 "INSERT INTO REGIVA (CODICE, TIPO) VALUES ('Q1', 'Q')",
                 "INSERT INTO TABIVA (CODICE, DESCRIZION, IMPCLIENTI, IMPFORNITO, TIPOINTRA, ALLEGAT_SN, INTRA_SN) "
                 "VALUES ('22  ', 'Aliquota 22', '1', '1', 'N', 'N', 'S')",
                 "INSERT INTO TABIVA (CODICE, DESCRIZION, IMPCLIENTI, IMPFORNITO, TIPOINTRA, ALLEGAT_SN, INTRA_SN) "
                 "VALUES ('8   ', 'Non imponibile', '2', '2', 'N', 'N', 'S')",
                 "INSERT INTO TABIVA (CODICE, DESCRIZION, IMPCLIENTI, IMPFORNITO, TIPOINTRA, ALLEGAT_SN, INTRA_SN) "
                 "VALUES ('ES  ', 'Esente', '3', '3', 'N', 'N', 'N')",
                 "INSERT INTO TIDOIVA (CODICE, DESCRIZ, ALLEG_IVA, BOL_DOG) VALUES ('FA', 'Fattura', 'S', 'N')",
                 "INSERT INTO TIDOIVA (CODICE, DESCRIZ, ALLEG_IVA, BOL_DOG) VALUES ('BD', 'Bolla doganale', 'S', 'S')",
                 "INSERT INTO TIDOIVA (CODICE, DESCRIZ, ALLEG_IVA, BOL_DOG) VALUES ('NO', 'Non allegato', 'N', 'N')",
                 "INSERT INTO STATIEST (CODICE, DENOMINAZI, STATOINTRA) VALUES ('004', 'Germania', 'DE')",
                 "INSERT INTO STATIEST (CODICE, DENOMINAZI, STATOINTRA) VALUES ('037', 'San Marino', 'SM')",
             })
            ASSERT_TRUE(Db()->ExecuteDirect(statement)) << statement;
        // code, name, intra, country code, listed
        Partner("C001", "Alfa S.r.l.", "N", "086", "S");
        Partner("C002", "Beta & Figli", "N", "086", "N");
        Partner("C'03", "D'Amico", "N", "086", "S");
        Partner("C100", "Gamma GmbH", "S", "004", "S");
        Partner("C101", "Delta Sarl", "S", "", "S");
        Partner("C102", "O'Brien Ltd", "S", "999", "S");
        Partner("C103", "Titano Srl", "S", "037", "S");
        Partner("F001", "Fornitore Uno", "N", "086", "S");
        Partner("F002", "Fornitore Escluso", "N", "086", "N");
        // number, account, c/f, register, date, code, type, taxable, tax, competence year and month
        Row("0000001", "C001", "C", "V1", "20240110", "22", "FA", 100.10, 22.02, "2024", "01");
        Row("0000002", "C001", "C", "V1", "20240220", "22", "FA", 200.21, 44.05, "2024", "02");
        Row("0000003", "C001", "C", "V1", "20240220", "8", "FA", 50.05, 0, "2024", "02");
        Row("0000004", "C002", "C", "V1", "20240301", "22", "FA", 999.99, 220.00, "2024", "03");
        Row("0000005", "C'03", "C", "S1", "20240301", "22", "FA", 10.01, 2.20, "2024", "03");
        Row("0000006", "C001", "C", "V1", "20250105", "22", "FA", 70.00, 15.40, "2025", "01");
        Row("0000007", "C100", "C", "V1", "20240315", "22", "FA", 1000.00, 220.00, "2024", "03");
        Row("0000008", "C100", "C", "V1", "20240415", "22", "FA", 50.50, 11.11, "2024", "04");
        Row("0000009", "C101", "C", "V1", "20240316", "22", "FA", 300.00, 66.00, "2024", "03");
        Row("0000010", "C102", "C", "V1", "20240317", "22", "FA", 400.00, 88.00, "2024", "03");
        Row("0000011", "C103", "C", "V1", "20240318", "22", "FA", 500.00, 110.00, "2024", "03");
        Row("0000012", "C100", "C", "V1", "20240319", "ES", "FA", 600.00, 0, "2024", "03");
        Row("0000020", "F001", "F", "A1", "20240105", "22", "FA", 1234.56, 271.60, "2024", "01");
        Row("0000021", "F002", "F", "A1", "20240106", "22", "FA", 1000.10, 220.02, "2024", "01");
        Row("0000022", "F002", "F", "A1", "20240107", "22", "BD", 500.25, 110.06, "2024", "01");
        Row("0000023", "F002", "F", "A1", "20240108", "8", "BD", 300.33, 0, "2024", "01");
        Row("0000024", "F002", "F", "A1", "20240109", "ES", "BD", 45.67, 0, "2024", "01");
        Row("0000025", "F002", "F", "A1", "20240110", "99", "BD", 12.34, 0, "2024", "01");
        Row("0000026", "F002", "F", "A1", "20240111", "22", "XX", 77.77, 0, "2024", "01");
        Row("0000027", "F002", "F", "A1", "20240112", "22", "NO", 66.66, 0, "2024", "01");
    }
    void Partner(const char* code, const char* name, const char* intra, const char* country, const char* listed)
    {
        // Codes padded to their width, as the database layer writes them.
        std::string sql = "INSERT INTO CLIFO VALUES (" + Quote(Padded(code, 10)) + "," + Quote(name) +
                          ",'Via Roma 1','','Milano','MI','01234567890','" + intra + "','Nazione'," +
                          (*country ? Quote(country) : std::string("NULL")) + ",'" + listed + "')";
        ASSERT_TRUE(Db()->ExecuteDirect(sql.c_str())) << sql;
    }
    void Row(const char* number, const char* account, const char* side, const char* reg, const char* date,
             const char* code, const char* type, double taxable, double tax, const char* year, const char* month)
    {
        char sql[600];
        std::snprintf(sql, sizeof sql,
                      "INSERT INTO MOVIVA VALUES ('%s','000',%s,'%s','%s','%s','%s','%-4.4s','%s','',%.2f,%.2f,0,0,"
                      "'%s','%s','N')",
                      number, Quote(Padded(account, 10)).c_str(), side, reg, date, date, code, type, taxable, tax, year, month);
        ASSERT_TRUE(Db()->ExecuteDirect(sql)) << sql;
    }
    static std::string Padded(const char* text, size_t width)
    {
        std::string padded(text);
        padded.resize(width, ' ');
        return padded;
    }
    static std::string Quote(const std::string& text)
    {
        std::string padded = "'";
        for (char c : text) {
            padded += c;
            if (c == '\'')
                padded += '\'';
        }
        return padded + "'";
    }
    // account, code, type, taxable, tax of each row of the selection just made (grouped layout).
    static std::vector<std::string> Rows(QVObjMOVIVATurnover& turnover, bool selected)
    {
        std::vector<std::string> rows;
        if (!selected)
            return rows;
        for (bool more = !turnover.IsEOF(); more; more = turnover.Fetch()) {
            char row[120];
            std::snprintf(row, sizeof row, "%.4s %.4s %.2s %.2f %.2f", turnover.SOTTOCONTO, turnover.CODIVA,
                          turnover.TIPODOCIVA, turnover.IMPONIBILE, turnover.IMPOSTA);
            rows.push_back(row);
        }
        return rows;
    }
};

TEST_P(TurnoverRecordTest, YearlyListSelectionSumsByAccountCodeAndType)
{
    QVObjMOVIVATurnover turnover(Db(), "TURN", true, false, false);
    turnover.SetLookups(rates_.get(), types_.get(), states_.get());
    turnover.SetPartnerType("C");
    using Rows_ = std::vector<std::string>;
    struct Case {
        const char* registerCode;
        std::string from, to;
        Rows_ expected;
    } cases[] = {
        {"", "20240101", "20241231",
         {"C001 22   FA 300.31 66.07", "C001 8    FA 50.05 0.00", "C100 22   FA 1050.50 231.11",
          "C100 ES   FA 600.00 0.00", "C101 22   FA 300.00 66.00", "C102 22   FA 400.00 88.00",
          "C103 22   FA 500.00 110.00"}},
        {"", "20240101C001      ", "20241231C001      ", {"C001 22   FA 300.31 66.07", "C001 8    FA 50.05 0.00"}},
        // the sales register of type S joins the list only when it is chosen
        {"S1", "20240101", "20241231", {"C'03 22   FA 10.01 2.20"}},
        {"", "20240101C'03      ", "20241231C'03      ", {}},
        {"S1", "20240101C'03      ", "20241231C'03      ", {"C'03 22   FA 10.01 2.20"}}, // a quote in the bound
        {"", "20240101", "20241231' OR ''='", {}}, // compared as one text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from + " " + c.registerCode);
        turnover.SetRegister(c.registerCode, "Registro");
        Rows_ rows = Rows(turnover, turnover.BrowseRange(c.from.c_str(), c.to.c_str(), 0));
        std::sort(rows.begin(), rows.end());
        EXPECT_EQ(rows, c.expected);
    }
    EXPECT_FALSE(turnover.BrowseRange("", "", 1));
    EXPECT_FALSE(turnover.BrowseRange("", "", 6));
    EXPECT_TRUE(Errors().empty());
}

TEST_P(TurnoverRecordTest, PartnersOutsideTheListsToTheCent)
{
    QVObjMOVIVATurnover turnover(Db(), "TURN", true, false, false);
    turnover.SetLookups(rates_.get(), types_.get(), states_.get());
    turnover.SetPartnerType("F");
    double taxable = -1, tax = -1, nonTaxable = -1, exempt = -1;
    long rows = -1;
    EXPECT_FALSE(turnover.TotalOutsideLists(taxable, tax, nonTaxable, exempt, rows)); // no type 0 selection yet
    EXPECT_EQ(taxable, -1);

    ASSERT_TRUE(turnover.BrowseRange("20240101", "20241231", 0));
    EXPECT_EQ(Rows(turnover, true), std::vector<std::string>{"F001 22   FA 1234.56 271.60"});
    ASSERT_TRUE(turnover.TotalOutsideLists(taxable, tax, nonTaxable, exempt, rows));
    // Only customs bills count for a partner outside the EU lists; the unknown code counts as a row.
    EXPECT_DOUBLE_EQ(taxable, 500.25);
    EXPECT_DOUBLE_EQ(tax, 110.06);
    EXPECT_DOUBLE_EQ(nonTaxable, 300.33);
    EXPECT_DOUBLE_EQ(exempt, 45.67);
    EXPECT_EQ(rows, 4);
    EXPECT_EQ(turnover.UnknownCodes(0), "XX ");
    EXPECT_EQ(turnover.UnknownCodes(1), "99   ");
    EXPECT_TRUE(turnover.HasUnknownCodes(2));

    turnover.AddCodeFilter("22", 0);
    ASSERT_TRUE(turnover.BrowseRange("20240101", "20241231", 0));
    ASSERT_TRUE(turnover.TotalOutsideLists(taxable, tax, nonTaxable, exempt, rows));
    EXPECT_DOUBLE_EQ(taxable, 500.25);
    EXPECT_DOUBLE_EQ(nonTaxable, 0);
    EXPECT_EQ(rows, 0);
}

TEST_P(TurnoverRecordTest, TurnoverAndDocumentDateAndCompetenceSelections)
{
    QVObjMOVIVATurnover grouped(Db(), "TURN", false, false, true);
    grouped.SetPartnerType("C");
    std::vector<std::string> byAccount = Rows(grouped, grouped.BrowseRange("C001      20240101", "C001      20241231", 2));
    std::sort(byAccount.begin(), byAccount.end());
    EXPECT_EQ(byAccount, (std::vector<std::string>{"C001 22   FA 300.31 66.07", "C001 8    FA 50.05 0.00"}));
    std::vector<std::string> byName = Rows(grouped, grouped.BrowseRange("", "", 3));
    ASSERT_FALSE(byName.empty());
    EXPECT_EQ(byName.front().substr(0, 4), "C001"); // Alfa first, Titano last
    EXPECT_EQ(byName.back().substr(0, 4), "C103");

    // type 5: one equality clause for one month, a range for two
    EXPECT_EQ(Rows(grouped, grouped.BrowseRange("202403", "202403", 5)).size(), 5u);
    EXPECT_EQ(Rows(grouped, grouped.BrowseRange("202403", "202404", 5)).size(), 5u + 0u);

    QVObjMOVIVATurnover detail(Db(), "TURN", false, true, false);
    detail.SetPartnerType("C");
    ASSERT_TRUE(detail.BrowseRange("C001      20240201", "C001      20241231", 4));
    std::vector<std::string> dates;
    for (bool more = !detail.IsEOF(); more; more = detail.Fetch())
        dates.push_back(std::string(detail.DATADOC) + " " + std::to_string(detail.IMPONIBILE).substr(0, 6));
    std::sort(dates.begin(), dates.end());
    EXPECT_EQ(dates, (std::vector<std::string>{"20240220 200.21", "20240220 50.050"}));
    EXPECT_TRUE(Errors().empty());
}

TEST_P(TurnoverRecordTest, EuSumsLeaveOutPartnersWithoutCountryAndLogThem)
{
    QVObjMOVIVATurnover turnover(Db(), "TURN", false, false, true);
    turnover.SetLookups(rates_.get(), types_.get(), states_.get());
    ASSERT_TRUE(turnover.SumIntraCustomers("202403", "202403"));
    // Gamma only: its exempt row is not an EU code, San Marino is left out.
    EXPECT_DOUBLE_EQ(turnover.GrandTaxable(), 1000.00);
    EXPECT_DOUBLE_EQ(turnover.GrandTax(), 220.00);
    ASSERT_TRUE(turnover.IsErrorFileOpen());
    EXPECT_FALSE(turnover.IsEOF()); // the error list can be printed from the object
    std::string path = turnover.ErrorFilePath();
    EXPECT_EQ(path.rfind(Folders::Private() + "/TMPKM", 0), 0u) << path;

    // the error list prints the file and deletes it
    std::vector<std::string> printed;
    char buffer[600];
    for (int guard = 0; guard < 20; ++guard) {
        bool last = turnover.FormatPrintLine(buffer, 6);
        printed.push_back(std::string(buffer).substr(0, 16));
        if (last)
            break;
    }
    ASSERT_EQ(printed.size(), 9u);
    EXPECT_EQ(printed[6], "C101       Delta");
    EXPECT_EQ(printed[8], "");
    EXPECT_EQ(std::string(buffer), "");
    EXPECT_TRUE(turnover.IsEOF());
    EXPECT_FALSE(turnover.IsErrorFileOpen());
    struct stat gone;
    EXPECT_NE(::stat(path.c_str(), &gone), 0);

    ASSERT_TRUE(turnover.SumIntraCustomers("202403", "202403"));
    path = turnover.ErrorFilePath();
    turnover.CloseErrorFile(true);
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line.substr(0, line.find('\r')));
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], GetMessageText(16445));
    EXPECT_EQ(lines[2], GetMessageText(16446));
    EXPECT_EQ(lines[6].substr(0, 16), "C101       Delta");
    EXPECT_EQ(lines[7].substr(0, 16), "C102       O'Bri");
    EXPECT_EQ(lines[7].substr(62, 3), "999");
    turnover.CloseErrorFile(false);
    struct stat st;
    EXPECT_NE(::stat(path.c_str(), &st), 0);
    EXPECT_FALSE(turnover.IsErrorFileOpen());
    turnover.CloseErrorFile(false); // nothing logged: nothing to do

    ASSERT_TRUE(turnover.SumIntraCustomers("202403", "202404"));
    EXPECT_DOUBLE_EQ(turnover.GrandTaxable(), 1050.50);
    // no EU supplier rows: no selection, nothing summed
    EXPECT_FALSE(turnover.SumIntraSuppliers("202401", "202412"));
    EXPECT_DOUBLE_EQ(turnover.GrandTaxable(), 0);
    EXPECT_FALSE(turnover.IsErrorFileOpen());
    EXPECT_TRUE(Errors().empty());
}

TEST_P(TurnoverRecordTest, ScaledAmountsFilterSlotsUnknownCodesAndMonthNames)
{
    QVObjMOVIVATurnover turnover(Db(), "TURN", true, false, false);
    struct Case {
        bool dual, euro;
        double amount, expected;
    } cases[] = {
        {false, false, 1500, 1},    {false, false, 1501, 2},     {false, false, -1501, -2}, {false, false, 499, 0},
        {false, false, -1500, -1},  {false, false, 1500.5, 2},   {false, false, 0, 0},      {true, true, 1234.50, 1235},
        {true, true, -1234.50, -1235}, {true, true, 1234.49, 1234}, {true, false, 1936270, 1936},
    };
    for (const Case& c : cases) {
        EuroPrint = c.dual;
        turnover.euroAmounts = c.euro;
        EXPECT_DOUBLE_EQ(turnover.ScaleAmount(c.amount), c.expected) << c.amount << " " << c.dual << c.euro;
    }
    EuroPrint = false;

    turnover.AddCodeFilter("22", 12);
    turnover.AddCodeFilter("   ", 0);
    EXPECT_EQ(turnover.CodeFilterCount(), 0);
    turnover.AddCodeFilter("22", 0);
    turnover.AddCodeFilter("10", 0);
    EXPECT_EQ(turnover.CodeFilterCount(), 2);
    EXPECT_TRUE(turnover.IsCodeInFilter("10  "));
    EXPECT_FALSE(turnover.IsCodeInFilter("22  ")); // overwritten; slot 1 is empty
    turnover.ClearCodeFilter();
    EXPECT_EQ(turnover.CodeFilterCount(), 0);

    turnover.NoteUnknownCode("ZZ", 0);
    turnover.NoteUnknownCode("ZZ", 0);
    turnover.NoteUnknownCode("Q", 3);
    EXPECT_EQ(turnover.UnknownCodes(0), "ZZ ");
    EXPECT_FALSE(turnover.HasUnknownCodes(1));
    for (int i = 0; i < 40; ++i)
        turnover.NoteUnknownCode(std::to_string(1000 + i).c_str(), 1);
    EXPECT_LE(turnover.UnknownCodes(1).size(), QVObjMOVIVATurnover::UnknownListWidth);
    turnover.ClearUnknownCodes();
    EXPECT_FALSE(turnover.HasUnknownCodes(2));

    char name[10];
    turnover.GetMonthName(name, 3);
    EXPECT_STREQ(name, "Marzo");
    turnover.GetMonthName(name, 9);
    EXPECT_STREQ(name, "Settembre");
    turnover.GetMonthName(name, 13);
    EXPECT_STREQ(name, "         ");
}


TEST_P(TurnoverRecordTest, TurnoverByAccountLeavesOutLinkedReceiptRegisters)
{
    NationalDecimals = 2; // a company in euro without the dual currency
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE MOVIVA SET REGCOLLEG='S1' WHERE NUMERO='0000002'"));
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE MOVIVA SET REGCOLLEG='ZZ' WHERE NUMERO='0000003'"));
    QVObjMOVIVATurnover turnover(Db(), "TURN", false, false, true);
    turnover.SetPartnerType("C");
    ASSERT_TRUE(turnover.BrowseRange("C001      20240101", "C100      20241231", 2));
    std::vector<std::string> lines = TurnoverLines(turnover, 4);
    // Alfa: 100.10 and 50.05 (linked register not found: counted); 200.21 of a receipts register left
    // out. Then Beta and Gamma (C'03 sorts before C001).
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].substr(0, 20), "C001       Alfa S.r.");
    EXPECT_EQ(lines[0].substr(61), "            150.15");
    EXPECT_EQ(lines[1].substr(61), "            999.99");
    EXPECT_EQ(lines[2].substr(61), "          1,650.50");
    EXPECT_EQ(lines[3], std::string(62, ' ') + "=================");
    EXPECT_EQ(lines[4], std::string(62, ' ') + "         2,800.64");
}

TEST_P(TurnoverRecordTest, GraphicalTurnoverAndErrorListFillTheirDatasets)
{
    QVObjMOVIVATurnover turnover(Db(), "TURN", false, false, true);
    turnover.SetPartnerType("C");
    ASSERT_TRUE(turnover.BrowseRange("C001      20240101", "C002      20241231", 2));
    auto datasetOf = [](QVObject& record, int kind) {
        PrintCapture capture;
        std::string path = capture.DatasetFile(record, kind);
        std::ifstream in(path);
        std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::remove(path.c_str());
        return xml;
    };
    std::string xml = datasetOf(turnover, 4);
    EXPECT_NE(xml.find("ID='515' TITLE='Stampa Valorizzazione Fatturato'"), std::string::npos);
    EXPECT_NE(xml.find("<COLUMN NAME='CALCOLATO.Fatturato'>350.360000</COLUMN>"), std::string::npos);
    EXPECT_NE(xml.find("<COLUMN NAME='CALCOLATO.Fatturato'>999.990000</COLUMN>"), std::string::npos);
    EXPECT_NE(xml.find("<COLUMN NAME='CALCOLATO.IntestazioneColonnaCliFor'>Cliente</COLUMN>"), std::string::npos);

    QVObjMOVIVATurnover monthly(Db(), "TURN", false, true, true);
    monthly.SetPartnerType("C");
    ASSERT_TRUE(monthly.BrowseRange("C001      20240101", "C001      20241231", 2));
    xml = datasetOf(monthly, 5);
    EXPECT_NE(xml.find("ID='516' TITLE='Stampa Valorizzazione Fatturato Dettaglio Mensile'"), std::string::npos);
    EXPECT_NE(xml.find("<COLUMN NAME='CALCOLATO.Fatturato'>350.360000</COLUMN>"), std::string::npos);
    EXPECT_NE(xml.find("<COLUMN NAME='CALCOLATO.TotaleMese'>250.260000</COLUMN>"), std::string::npos);
    EXPECT_NE(xml.find("<COLUMN NAME='CALCOLATO.ProgressivoMese'>350.360000</COLUMN>"), std::string::npos);

    QVObjMOVIVATurnover sums(Db(), "TURN", false, false, true);
    sums.SetLookups(rates_.get(), types_.get(), states_.get());
    ASSERT_TRUE(sums.SumIntraCustomers("202403", "202403"));
    std::string path = sums.ErrorFilePath();
    xml = datasetOf(sums, 6);
    EXPECT_NE(xml.find("ID='1952' TITLE='Stampa Errori'"), std::string::npos);
    EXPECT_NE(xml.find("<COLUMN NAME='CALCOLATO.RigaStampa'>C101       Delta Sarl"), std::string::npos);
    EXPECT_FALSE(sums.IsErrorFileOpen());
    struct stat gone;
    EXPECT_NE(::stat(path.c_str(), &gone), 0);
}

namespace {

// Records the cells written as "column,row=value".
class RecordingSpreadsheet : public SpreadsheetSink {
public:
    RecordingSpreadsheet() { Install(this); }
    ~RecordingSpreadsheet() override { Install(nullptr); }
    bool WriteText(int column, int row, const std::string& text) override
    {
        cells.push_back(std::to_string(column) + "," + std::to_string(row) + "=" + text);
        return true;
    }
    bool WriteNumber(int column, int row, double value) override
    {
        char text[40];
        std::snprintf(text, sizeof text, "%.2f", value);
        cells.push_back(std::to_string(column) + "," + std::to_string(row) + "=" + text);
        return true;
    }
    std::vector<std::string> cells;
};

} // namespace

TEST_P(TurnoverRecordTest, SpreadsheetCellsOfTheTurnoverPrints)
{
    Row("0000040", "C103", "C", "V1", "20240105", "22", "FA", 10.00, 2.20, "2024", "01");
    Row("0000041", "C103", "C", "V1", "20240120", "22", "FA", 20.00, 4.40, "2024", "01");
    RecordingSpreadsheet sheet;
    QVObjMOVIVATurnover monthly(Db(), "TURN", false, true, true);
    monthly.SetPartnerType("C");
    monthly.spreadsheet = true;
    monthly.monthCount = 12;
    ASSERT_TRUE(monthly.BrowseRange("C103      20240101", "C103      20241231", 2));
    TurnoverLines(monthly, 5);
    // months 1, 1, 3: the two month cells in columns 3 and 5, the account total in column 15
    EXPECT_EQ(sheet.cells, (std::vector<std::string>{"1,2='C103", "2,2=Titano Srl", "3,2=30.00", "5,2=500.00",
                                                      "15,2=530.00"}));
    EXPECT_EQ(monthly.spreadsheetRow, 3);

    sheet.cells.clear();
    QVObjMOVIVATurnover byAccount(Db(), "TURN", false, false, true);
    byAccount.SetPartnerType("C");
    byAccount.spreadsheet = true;
    ASSERT_TRUE(byAccount.BrowseRange("C100      20240101", "C101      20241231", 2));
    TurnoverLines(byAccount, 4);
    EXPECT_EQ(sheet.cells, (std::vector<std::string>{"1,2='C100", "2,2=Gamma GmbH", "3,2=1650.50", "1,3='C101",
                                                      "2,3=Delta Sarl", "3,3=300.00"}));
    EXPECT_EQ(WriteSpreadsheetNumber(79, 2, 1), 0);
}

TEST_P(TurnoverRecordTest, MonthlyTurnoverGivesOneLinePerMonthAndRefusesMoreThanTwelve)
{
    NationalDecimals = 2;
    QVObjMOVIVATurnover turnover(Db(), "TURN", false, true, true);
    turnover.SetPartnerType("C");
    ASSERT_TRUE(turnover.BrowseRange("C001      20240101", "C001      20241231", 2));
    std::vector<std::string> lines = TurnoverLines(turnover, 5);
    std::vector<std::string> expected = {
        "C001       Alfa S.r.l.                                                   350.36",
        "           Gennaio                  100.10                100.10",
        "           Febbraio                 250.26                350.36",
        "",
        std::string(62, ' ') + "==================",
        std::string(62, ' ') + "           350.36",
    };
    EXPECT_EQ(lines, expected);

    // thirteen months of one account: the print stops with its message
    for (int month = 1; month <= 12; ++month) {
        char number[8], date[9];
        std::snprintf(number, sizeof number, "99%05d", month);
        std::snprintf(date, sizeof date, "2023%02d15", month);
        Row(number, "C001", "C", "V1", date, "22", "FA", 1, 0, "2023", "01");
    }
    ASSERT_TRUE(turnover.BrowseRange("C001      20230101", "C001      20241231", 2));
    lines = TurnoverLines(turnover, 5);
    EXPECT_EQ(lines, std::vector<std::string>{GetMessageText(QVObjMOVIVATurnover::PeriodTooLongMessage)});
    EXPECT_TRUE(turnover.IsEOF());
}

TELVO_DB_TEST_SUITE(TurnoverRecordTest);
