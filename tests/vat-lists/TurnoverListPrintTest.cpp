// The yearly customer and supplier lists and the error list of the turnover record, line by line
// as the print job asks for them, on both databases.
#include "support/GuiTestApplication.h"
#include "support/PrintCapture.h"
#include "TurnoverLookupsTest.h"
#include "tables/QVObjSTATIEST.h"
#include "tables/QVObjTIDOIVA.h"
#include "vat-lists/QVObjMOVIVATurnover.h"
#include "vat-lists/TurnoverPrintLines.h"
#include "warehouse/QVObjTABIVA.h"

#include <string>
#include <vector>


class TurnoverListPrintTest : public TurnoverLookupsTest {
protected:
    void SetUp() override
    {
        TurnoverLookupsTest::SetUp();
        if (HasFatalFailure())
            return;
        for (const char* statement : {
                 "CREATE TABLE REGIVA (CODICE CHAR(2), TIPO CHAR(1))",
                 "CREATE TABLE MOVIVA (NUMERO CHAR(7), RIGA CHAR(3), SOTTOCONTO CHAR(10), C_F CHAR(1), REGISTRO CHAR(2), "
                 "DATAREG CHAR(8), CODIVA CHAR(4), TIPODOCIVA CHAR(2), IMPONIBILE FLOAT, IMPOSTA FLOAT, "
                 "EIMPONIBIL FLOAT, EIMPOSTA FLOAT)",
                 "CREATE TABLE CLIFO (CODICE CHAR(10), RAGIONESOC CHAR(50), INDIR1 CHAR(40), INDIR2 CHAR(40), "
                 "LOCALITA CHAR(20), PROVINCIA CHAR(5), PAIV CHAR(12), STATOINTRA CHAR(1), NAZIONE CHAR(50), "
                 "COD_NAZION CHAR(3), ALLEGAT_SN CHAR(1))",
                 "INSERT INTO REGIVA VALUES ('V1', 'V')",
                 "INSERT INTO REGIVA VALUES ('A1', 'A')",
                 "INSERT INTO TABIVA (CODICE, DESCRIZION, IMPCLIENTI, IMPFORNITO) VALUES ('22  ', 'Aliquota 22', '1', '1')",
                 "INSERT INTO TABIVA (CODICE, DESCRIZION, IMPCLIENTI, IMPFORNITO) VALUES ('8   ', 'Non imponibile', '2', '2')",
                 "INSERT INTO TABIVA (CODICE, DESCRIZION, IMPCLIENTI, IMPFORNITO) VALUES ('ES  ', 'Esente', '3', '3')",
                 "INSERT INTO TABIVA (CODICE, DESCRIZION, IMPCLIENTI, IMPFORNITO) VALUES ('FC  ', 'Fuori campo', '0', '0')",
                 "INSERT INTO TIDOIVA (CODICE, DESCRIZ, ALLEG_IVA, BOL_DOG) VALUES ('FA', 'Fattura', 'S', 'N')",
                 "INSERT INTO TIDOIVA (CODICE, DESCRIZ, ALLEG_IVA, BOL_DOG) VALUES ('BD', 'Bolla doganale', 'S', 'S')",
                 // code, name, street, street 2, town, province, VAT number, intra, country, country code, listed
                 "INSERT INTO CLIFO VALUES ('C001      ','Alfa','Via Roma 1','Scala B','Milano','MI','01234567890','N','Italia','086','S')",
                 "INSERT INTO CLIFO VALUES ('C002      ','Senza Importi','Via Po 2','','Torino','TO','11111111111','N','','000','S')",
                 "INSERT INTO CLIFO VALUES ('C003      ','Beta','Via Verdi 3','','Roma','RM','','N','','','S')",
                 "INSERT INTO CLIFO VALUES ('F001      ','Fornitore Uno','Via Dante 4','','Pisa','PI','22222222222','N','','','S')",
                 "INSERT INTO CLIFO VALUES ('F002      ','Fornitore Escluso','Via Po 5','','Asti','AT','33333333333','N','','','N')",
                 // number, row, account, c/f, register, date, code, type, taxable, tax
                 "INSERT INTO MOVIVA VALUES ('0000001','000','C001      ','C','V1','20240110','22  ','FA',1600.00,352.00,0,0)",
                 "INSERT INTO MOVIVA VALUES ('0000001','001','C001      ','C','V1','20240110','8   ','FA',2500.40,0,0,0)",
                 "INSERT INTO MOVIVA VALUES ('0000002','000','C001      ','C','V1','20240210','22  ','FA',400.00,88.00,0,0)",
                 "INSERT INTO MOVIVA VALUES ('0000003','000','C002      ','C','V1','20240301','FC  ','FA',900.00,0,0,0)",
                 "INSERT INTO MOVIVA VALUES ('0000004','000','C003      ','C','V1','20240401','22  ','ZZ',5000.00,1100.00,0,0)",
                 "INSERT INTO MOVIVA VALUES ('0000005','000','C003      ','C','V1','20240402','QQ  ','FA',7000.00,0,0,0)",
                 "INSERT INTO MOVIVA VALUES ('0000006','000','C003      ','C','V1','20240403','22  ','FA',3000.00,660.00,0,0)",
                 "INSERT INTO MOVIVA VALUES ('0000010','000','F001      ','F','A1','20240105','22  ','FA',12345.67,2716.05,0,0)",
                 "INSERT INTO MOVIVA VALUES ('0000011','000','F002      ','F','A1','20240106','22  ','BD',5600.00,1232.00,0,0)",
                 "INSERT INTO MOVIVA VALUES ('0000012','000','F002      ','F','A1','20240107','ES  ','BD',2400.00,0,0,0)",
             })
            ASSERT_TRUE(Db()->ExecuteDirect(statement)) << statement;
    }
};

TEST_P(TurnoverListPrintTest, CustomerListWithDocumentCountsUnknownCodesAndEndSequence)
{
    QVObjMOVIVATurnover turnover(Db(), "TURN", true, false, false);
    turnover.SetLookups(rates_.get(), types_.get(), states_.get());
    turnover.SetPartnerType("C");
    ASSERT_TRUE(turnover.BrowseRange("20240101", "20241231", 0));
    std::vector<std::string> lines = TurnoverLines(turnover, 0);
    std::vector<std::string> expected = {
        // Alfa: 2000 taxable -> 2, 440 tax -> 0, 2500.40 non-taxable -> 3 (thousands, above 500 rounds up)
        "00001 01234567890  Alfa                                               MI           2           0           3           5",
        "      Via Roma 1                               Milano",
        "      Scala B",
        "      Italia" + std::string(45, ' ') + "Numero documenti: 2",
        // Senza Importi: treatment 0 only, left out without a number
        "00002 ************ Beta                                               RM           3           1           0           4",
        "      Via Verdi 3                              Roma",
        std::string(52, ' ') + "Numero documenti: 3",
        "",
        "Tipi documento IVA non trovati: ZZ",
        "Codici IVA non trovati: QQ",
        "",
        "",
        std::string(73, ' ') + "----------- ----------- ----------- -----------",
        " TOTALI GENERALI CLIENTI           5           1           3           9",
        "",
        "",
        "RIEPILOGO ELENCO CLIENTI",
        "",
        "Periodo dal 01/01/2024 - 31/12/2024   Tutti i registri IVA vendite",
        "",
        "Codici IVA selezionati: tutti",
        "",
        "Totale imponibile               5",
        "Totale imposta                  1",
        "Totale non imponibile           3",
        std::string(25, ' ') + " -----------",
        "Totale generale                 9   Totale documenti: 5",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_FALSE(turnover.PrintFailed());
    EXPECT_TRUE(Errors().empty());
}

TEST_P(TurnoverListPrintTest, SupplierListWithPartnersOutsideTheLists)
{
    QVObjMOVIVATurnover turnover(Db(), "TURN", true, false, false);
    turnover.SetLookups(rates_.get(), types_.get(), states_.get());
    turnover.SetPartnerType("F");
    turnover.SetRegister("A1", "Acquisti");
    ASSERT_TRUE(turnover.BrowseRange("20240101", "20241231", 0));
    std::vector<std::string> lines = TurnoverLines(turnover, 1);
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[0], "00001 22222222222  Fornitore Uno                                      PI          12           3           0"
                        "           0          15");
    EXPECT_EQ(lines[2], std::string(52, ' ') + "Numero documenti: 1");
    EXPECT_EQ(lines[3], "FORNITORI NON COMPRESI NEGLI ELENCHI (BOLLE DOGANALI E INTRACOMUNITARI)            6           1"
                        "           0           2           9");
    EXPECT_EQ(lines[4], "      Righe: 2");
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[7], " TOTALI GENERALI FORNITORI          18           4           0           2          24");
    EXPECT_EQ(lines[12], "Periodo dal 01/01/2024 - 31/12/2024   Registro: A1 Acquisti");
    EXPECT_EQ(lines.back(), "Totale generale                       24   Totale documenti: 3");
    EXPECT_TRUE(Errors().empty());
}

TEST_P(TurnoverListPrintTest, FilteredListPrintsTheFilterAndEmptiesIt)
{
    QVObjMOVIVATurnover turnover(Db(), "TURN", true, false, false);
    turnover.SetLookups(rates_.get(), types_.get(), states_.get());
    turnover.SetPartnerType("C");
    turnover.AddCodeFilter("8", 0);
    turnover.AddCodeFilter("ES", 1);
    ASSERT_TRUE(turnover.BrowseRange("20240101", "20241231", 0));
    std::vector<std::string> lines = TurnoverLines(turnover, 2);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0].substr(0, 24), "00001 01234567890  Alfa ");
    EXPECT_EQ(lines[3], "      Italia");  // no count on kind 2
    std::vector<std::string> filter;
    for (const std::string& line : lines)
        if (line.rfind("      8   ", 0) == 0 || line.rfind("      ES  ", 0) == 0)
            filter.push_back(line);
    EXPECT_EQ(filter, (std::vector<std::string>{"      ES   Esente", "      8    Non imponibile"}));
    EXPECT_EQ(turnover.CodeFilterCount(), 0);

    // with an empty filter no account is printed and the end says so
    ASSERT_TRUE(turnover.BrowseRange("20240101", "20241231", 0));
    lines = TurnoverLines(turnover, 2);
    EXPECT_EQ(lines[0], "");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Codici IVA selezionati: tutti"), lines.end());
}

TEST_P(TurnoverListPrintTest, FailedDocumentCountEndsTheListWithoutACount)
{
    QVObjMOVIVATurnover turnover(Db(), "TURN", true, false, false);
    turnover.SetLookups(rates_.get(), types_.get(), states_.get());
    turnover.SetPartnerType("C");
    ASSERT_TRUE(turnover.BrowseRange("20240101", "20241231", 0));
    ASSERT_TRUE(Db()->ExecuteDirect("ALTER TABLE MOVIVA RENAME TO MOVIVA_OLD"));
    std::vector<std::string> lines = TurnoverLines(turnover, 0);
    EXPECT_TRUE(turnover.PrintFailed());
    EXPECT_EQ(lines, std::vector<std::string>{""});
    EXPECT_TRUE(turnover.IsEOF());
    EXPECT_FALSE(Errors().empty()); // the database layer showed why
}

TEST_P(TurnoverListPrintTest, SupplierListThroughThePrintJob)
{
    QVObjMOVIVATurnover turnover(Db(), "TURN", true, false, false);
    turnover.SetLookups(rates_.get(), types_.get(), states_.get());
    turnover.SetPartnerType("F");
    ASSERT_TRUE(turnover.BrowseRange("20240101", "20241231", 0));
    PrintCapture capture;
    std::vector<std::string> texts;
    for (const auto& page : capture.PrintPages(turnover, 1))
        for (const std::string& text : page)
            texts.push_back(text.substr(text.find('[') + 1));
    auto at = [&](const std::string& begin) {
        for (size_t i = 0; i < texts.size(); ++i)
            if (texts[i].rfind(begin, 0) == 0)
                return static_cast<int>(i);
        return -1;
    };
    int account = at("00001 22222222222  Fornitore Uno");
    int outside = at("FORNITORI NON COMPRESI NEGLI ELENCHI");
    int total = at("Totale generale                       24   Totale documenti: 3");
    EXPECT_GE(account, 0);
    EXPECT_GT(outside, account);
    EXPECT_GT(total, outside);
    EXPECT_TRUE(Errors().empty());
}

TEST_P(TurnoverListPrintTest, ErrorListWithoutFileEndsAtOnce)
{
    QVObjMOVIVATurnover turnover(Db(), "TURN", false, false, true);
    char buffer[600] = "x";
    EXPECT_TRUE(turnover.FormatPrintLine(buffer, 6));
    EXPECT_STREQ(buffer, "");
    EXPECT_TRUE(turnover.FormatPrintLine(buffer, 7)); // no such print
    EXPECT_TRUE(turnover.FormatPrintLine(buffer, 9));
}

TELVO_DB_TEST_SUITE(TurnoverListPrintTest);
