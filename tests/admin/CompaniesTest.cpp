#include "admin/QVObjDITTE.h"
#include "db/QVReportDataset.h"
#include "support/ReportDatasetFile.h"
#include "support/RecordTest.h"

#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class CompaniesTest : public RecordTest {
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        if (HasFatalFailure())
            return;
        QVObjDITTE companies(Db());
        ASSERT_TRUE(companies.CreateTable(0));
    }

    // A natural person with an authorisation and a password in the connect string.
    static void FillPerson(QVObjDITTE& company)
    {
        std::strcpy(company.CODDITTA, "00001");
        std::strcpy(company.RAGSOC, "Rossi Mario");
        std::strcpy(company.DTABASE, "DRIVER={PostgreSQL ANSI};SERVER=db;PWD=segreto;");
        std::strcpy(company.INDIR1, "Via Roma 1");
        std::strcpy(company.INDIR2, "Scala B");
        std::strcpy(company.LOCALITA, "Milano");
        std::strcpy(company.COMUNE, "F205");
        std::strcpy(company.DES_COM, "Milano");
        std::strcpy(company.PROVINCIA, "MI");
        std::strcpy(company.CAP, "20121");
        std::strcpy(company.PERS_FIS, "S");
        std::strcpy(company.SESSO, "M");
        std::strcpy(company.NOMEPERS, "Mario");
        std::strcpy(company.COGNOMEP, "Rossi");
        std::strcpy(company.NASCITA, "19851210");
        std::strcpy(company.COMNASC, "A562");
        std::strcpy(company.DESCOMNASC, "San Giuliano Terme");
        std::strcpy(company.PROVCOMN, "PI");
        std::strcpy(company.PART_IVA, "01114601006");
        std::strcpy(company.CODFISCALE, "RSSMRA85T10A562S");
        std::strcpy(company.COD_CRED, "C1");
        std::strcpy(company.FIRMA, "Firma");
        std::strcpy(company.PROV_INTF, "MI");
        std::strcpy(company.NO_AUTOR, "123/AB");
        std::strcpy(company.DATA_AUTOR, "20200305");
        std::strcpy(company.CCIA, "CCIAA Milano");
        std::strcpy(company.TRIBUNALE, "Tribunale di Milano");
        const char* descriptions[] = {"Uno", "Due", "Tre", "Quattro"};
        for (int i = 0; i < 4; ++i)
            std::strcpy(company.DESCR[i], descriptions[i]);
        company.PLAFOND8 = 1000000;
        company.CRED_IVA = 25000;
        company.ECRED_IVA = 12.91;
        std::strcpy(company.CODCONC, "A1");
        std::strcpy(company.CODTES, "T1");
    }

    static std::vector<std::string> PrintCompany(QVObjDITTE& company, int kind = QVObjDITTE::CompanyList)
    {
        std::vector<std::string> lines;
        char line[QVObjDITTE::PrintLineSize];
        for (int call = 0; call < 20; ++call) {
            bool last = company.FormatPrintLine(line, kind);
            lines.emplace_back(line);
            if (last)
                break;
        }
        return lines;
    }

    void Insert(const char* code, const char* name)
    {
        QVObjDITTE company(Db());
        std::snprintf(company.CODDITTA, sizeof company.CODDITTA, "%s", code);
        std::snprintf(company.RAGSOC, sizeof company.RAGSOC, "%s", name);
        ASSERT_TRUE(company.Append(false));
    }
};

TEST_P(CompaniesTest, NewRecordHoldsTheDefaults)
{
    QVObjDITTE company(Db());
    EXPECT_STREQ(company.IDPAESE, "IT");
    EXPECT_STREQ(company.REGFIS, "RF01");
    EXPECT_STREQ(company.FORGIUR, "A");
    EXPECT_STREQ(company.TIPOSDD, "C");
    EXPECT_STREQ(company.TIPOCODRID, "4");
    EXPECT_STREQ(company.TIPOINCRID, " ");
    EXPECT_STREQ(company.STATO, "S");
    for (const char* flag : {company.RESIEST_SN, company.TRASM_SN, company.STB_SN, company.REA_SN, company.RAF_SN,
                             company.RAFFISI_SN, company.TZ_SN, company.TZFISI_SN, company.PRORATA_SN})
        EXPECT_STREQ(flag, "N");
    EXPECT_DOUBLE_EQ(company.PRORATA, 100);
    for (double percent : company.PRORATA_N)
        EXPECT_DOUBLE_EQ(percent, 100);
    EXPECT_STREQ(company.TZCODICEF, "");
    EXPECT_STREQ(company.RAGSOC, "");
    EXPECT_DOUBLE_EQ(company.CRED_IVA, 0);
    EXPECT_EQ(company.GetColumnCount(), 139);
    company.PRORATA_N[3] = 50;
    std::strcpy(company.PRORATA_SN, "S");
    company.ResetProrata();
    EXPECT_DOUBLE_EQ(company.PRORATA_N[3], 100);
    EXPECT_STREQ(company.PRORATA_SN, "N");
}

TEST_P(CompaniesTest, FindBrowseAndRanges)
{
    Insert("00002", "Bianchi Srl");
    Insert("00001", "Zeta Spa");
    Insert("00003", "L'Ancora Snc");
    QVObjDITTE companies(Db());
    EXPECT_EQ(companies.GetKeyCount(), 2);
    EXPECT_STREQ(companies.GetBrowseTitle(), "Ditte");
    EXPECT_STREQ(companies.GetKeyCaption(0), "Ragione sociale");
    EXPECT_STREQ(companies.GetKeyCaption(1), "Codice");
    EXPECT_EQ(std::string(companies.GetKeyMask(0)), std::string(50, 'X'));
    EXPECT_STREQ(companies.GetKeyMask(1), "XXXXX");
    EXPECT_EQ(Keys(companies, 0, companies.BrowseFrom("", 0)), (std::vector<std::string>{"00002", "00003", "00001"}));
    EXPECT_EQ(Keys(companies, 1, companies.BrowseFrom("00002", 1)), (std::vector<std::string>{"00002", "00003"}));
    EXPECT_EQ(Keys(companies, 0, companies.BrowseRange("00001", "00002", 0)),
              (std::vector<std::string>{"00001", "00002"}));
    EXPECT_FALSE(companies.BrowseFrom("", 2));
    EXPECT_FALSE(companies.BrowseRange("", "99999", 2));
    ASSERT_TRUE(companies.FindByCode("00003"));
    auto [line, key] = BrowseLine(companies, 1);
    EXPECT_EQ(line, "00003 L'Ancora Snc" + std::string(38, ' '));
    EXPECT_EQ(key, "00003");
    EXPECT_FALSE(companies.FindByCode("00003' OR '1'='1"));
    EXPECT_TRUE(Errors().empty());
}

TEST_P(CompaniesTest, CompanyListOfANaturalPerson)
{
    {
        QVObjDITTE company(Db());
        FillPerson(company);
        ASSERT_TRUE(company.Append(false));
    }
    QVObjDITTE company(Db());
    ASSERT_TRUE(company.FindByCode("00001"));
    std::vector<std::string> lines = PrintCompany(company);
    std::vector<std::string> expected = {
        "  S  00001  Rossi Mario                                        "
        "DRIVER={PostgreSQL ANSI};SERVER=db;PWD=*********; ",
        "  Via Roma 1                                   Scala B                                      Milano              ",
        "  F205  Milano                                               MI  20121",
        "  M Mario                     Rossi                        10/12/1985   A562  San Giuliano Terme            "
        "                     PI",
        "  01114601006  RSSMRA85T10A562S C1    Firma                MI              123/AB     05/03/2020 CCIAA "
        "Milano                  ",
        "  Tribunale di Milano            Uno                      Due                      Tre                      "
        "Quattro                 ",
        "             1,000,000                   25,000          A1                  T1          COD. CLI.    "
        "COMMERCIALE"};
    EXPECT_EQ(lines, expected);
    // the next company starts at its first line again
    EXPECT_EQ(PrintCompany(company).front(), expected.front());
}

TEST_P(CompaniesTest, CompanyListVariants)
{
    QVObjDITTE company(Db());
    FillPerson(company);
    std::strcpy(company.PERS_FIS, "N");
    company.DATA_AUTOR[0] = '\0';
    std::strcpy(company.TIPOCODRID, "7");
    std::strcpy(company.TIPOINCRID, "V");
    std::strcpy(company.DTABASE, "DRIVER=SQLite3;DATABASE=/dati/d1.db;");
    std::vector<std::string> lines = PrintCompany(company);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_NE(lines[0].find("DRIVER=SQLite3;DATABASE=/dati/d1.db;"), std::string::npos);
    EXPECT_EQ(lines[3], "");
    // fields filled by hand, shorter than their columns, stand right-aligned
    EXPECT_EQ(lines[4], "   01114601006 RSSMRA85T10A562S    C1                Firma              MI     123/AB     "
                        "                       CCIAA Milano");
    EXPECT_EQ(lines[6].substr(lines[6].size() - 34), "                       VELOCE     ");
    EuroPrint = true;
    EuroCompany = true;
    lines = PrintCompany(company);
    EXPECT_EQ(lines[6].substr(0, 47), "                  0.00                    12.91");
}

// A password in the connect string never shows in what the class writes out.
TEST_P(CompaniesTest, ConnectStringPasswordIsMasked)
{
    QVObjDITTE company(Db());
    FillPerson(company);
    std::strcpy(company.DTABASE, "DSN=ditta;Uid=telvo;Password=s3gr;eto");
    EXPECT_EQ(company.MaskedConnectString(), "DSN=ditta;Uid=telvo;Password=*********;eto");
    std::string text = RecordText(company);
    EXPECT_EQ(text.find("s3gr"), std::string::npos);
    std::vector<std::string> lines = PrintCompany(company);
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("s3gr"), std::string::npos) << line;
}

TEST_P(CompaniesTest, RecordTextRoundTrip)
{
    QVObjDITTE company(Db());
    FillPerson(company);
    std::strcpy(company.DTABASE, "DRIVER=SQLite3;DATABASE=/dati/d1.db;");
    company.CRED_IVA_N[9] = -12.5;
    company.PRORATA_N[0] = 37.5;
    std::strcpy(company.NNOTA[4], "ultima nota");
    std::strcpy(company.TIPOINCRID, "U");
    std::string text = RecordText(company);
    EXPECT_EQ(text.substr(0, 18), "10129\n00001\nRossi ");
    EXPECT_NE(text.find("\n1000000.000000\n  25000.000000\nA1\nT1\n"), std::string::npos);
    EXPECT_NE(text.find("\n    -12.500000\n"), std::string::npos);
    QVObjDITTE copy(Db());
    ASSERT_TRUE(ReadText(copy, text));
    EXPECT_STREQ(copy.DTABASE, company.DTABASE);
    EXPECT_STREQ(copy.TRIBUNALE, "Tribunale di Milano");
    EXPECT_DOUBLE_EQ(copy.PLAFOND8, 1000000);
    EXPECT_DOUBLE_EQ(copy.CRED_IVA_N[9], -12.5);
    EXPECT_DOUBLE_EQ(copy.PRORATA_N[0], 37.5);
    EXPECT_STREQ(copy.NNOTA[4], "ultima nota");
    EXPECT_STREQ(copy.TIPOINCRID, "U");
    EXPECT_STREQ(copy.COGNOMEP, "Rossi");
    // columns outside the record text are not part of it
    EXPECT_DOUBLE_EQ(copy.ECRED_IVA, 0);
    EXPECT_FALSE(ReadText(copy, text.substr(0, text.size() / 2)));
}

TEST_P(CompaniesTest, BoundRegisterHeadings)
{
    OpenMessageCatalogue();
    {
        QVObjDITTE stored(Db());
        FillPerson(stored);
        std::strcpy(stored.DTABASE, "");
        ASSERT_TRUE(stored.Append(false));
    }
    QVObjDITTE company(Db());
    FillPerson(company);
    // the print ends the record's selection when it has passed its last page
    ASSERT_TRUE(company.FindByCode("00001"));
    ASSERT_FALSE(company.IsEOF());
    FillPerson(company);
    company.SetRegisterPages(5, 4, "Libro giornale", "");
    char line[QVObjDITTE::PrintLineSize];
    EXPECT_TRUE(company.FormatPrintLine(line, QVObjDITTE::RegisterHeadings));
    EXPECT_STREQ(line, "");
    EXPECT_TRUE(company.IsEOF());

    ASSERT_TRUE(company.FindByCode("00001"));
    FillPerson(company);
    company.SetRegisterPages(1, 2, "Libro giornale", "2024");
    std::vector<std::string> lines;
    for (int call = 0; call < 20; ++call) {
        bool last = company.FormatPrintLine(line, QVObjDITTE::RegisterHeadings);
        lines.emplace_back(line);
        if (last)
            break;
    }
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_TRUE(company.IsEOF());
    auto padded = [](const std::string& text) { return text + std::string(132 - text.size(), ' '); };
    EXPECT_EQ(lines[0], padded("                                       Rossi Mario                           "
                               "Libro giornale                            2024/1"));
    EXPECT_EQ(lines[1], padded("                              Via Roma 1                                  Scala B"));
    EXPECT_EQ(lines[2], padded("20121 -               Milano MI"));
    EXPECT_EQ(lines[3], padded("Partita IVA: 01114601006   Codice fiscale: RSSMRA85T10A562S"));
    EXPECT_EQ(lines[4], "\f");
    EXPECT_EQ(lines[5].substr(0, 132).find("2024/2"), 119u);
    EXPECT_EQ(lines[9], "\f");
    EXPECT_EQ(lines[10], "");

    company.SetRegisterPages(7, 7, "Registro IVA", "   ");
    ASSERT_FALSE(company.FormatPrintLine(line, QVObjDITTE::RegisterHeadings));
    EXPECT_EQ(std::string(line).substr(0, 132),
              padded("                                       Rossi Mario                             Registro IVA "
                     "                                      7"));
    CloseMessageCatalogue();
}

TEST_P(CompaniesTest, RegisterHeadingsFillTheReportDataset)
{
    GraphicalReports = true;
    OpenMessageCatalogue();
    QVObjDITTE company(Db());
    FillPerson(company);
    company.SetRegisterPages(1, 2, "Libro giornale", "");
    char line[QVObjDITTE::PrintLineSize];
    while (!company.FormatPrintLine(line, QVObjDITTE::RegisterHeadings)) {
    }
    ASSERT_NE(company.GetReportDataset(), nullptr);
    EXPECT_FALSE(company.GetReportDataset()->IsAutomatic());
    ReportDatasetFile dataset = ReportDatasetFile::Assemble(*company.GetReportDataset());
    ASSERT_EQ(dataset.Error(), "");
    EXPECT_EQ(dataset.ReportId(), 2071);
    EXPECT_EQ(dataset.Title(), "Intestazione Bollati");
    EXPECT_EQ(dataset.Rows().size(), 2u);
    CloseMessageCatalogue();
}

TEST_P(CompaniesTest, OtherPrintKindsWriteNothing)
{
    QVObjDITTE company(Db());
    char line[QVObjDITTE::PrintLineSize] = "old";
    EXPECT_TRUE(company.FormatPrintLine(line, 9));
    EXPECT_STREQ(line, "");
}

TEST_P(CompaniesTest, TaxNumberChecks)
{
    EXPECT_TRUE(QVObjDITTE::CheckVatNumber("01114601006"));
    EXPECT_TRUE(QVObjDITTE::CheckVatNumber("           "));
    EXPECT_FALSE(QVObjDITTE::CheckVatNumber("01114601007"));
    EXPECT_FALSE(QVObjDITTE::CheckVatNumber("0111460"));
    EXPECT_TRUE(QVObjDITTE::CheckFiscalCode("RSSMRA85T10A562S"));
    EXPECT_FALSE(QVObjDITTE::CheckFiscalCode("rssmra85t10a562s"));
    EXPECT_TRUE(QVObjDITTE::CheckFiscalCode("00488410010     "));
}

TELVO_DB_TEST_SUITE(CompaniesTest);

} // namespace
