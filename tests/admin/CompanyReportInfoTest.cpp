#include "admin/QVObjDITTE.h"
#include "admin/ReportFolders.h"
#include "platform/Folders.h"
#include "support/DbTest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

class CompanyReportInfoTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (HasFatalFailure())
            return;
        keptCommon_ = Folders::CommonData();
        common_ = WorkFolder() + "/common";
        ASSERT_TRUE(Folders::Ensure(common_));
        Folders::SetCommonData(common_);
    }
    void TearDown() override
    {
        Folders::SetCommonData(keptCommon_);
        DbTest::TearDown();
    }

    static std::string Header(const QVObjDITTE& company)
    {
        FILE* stream = std::tmpfile();
        EXPECT_TRUE(company.WriteReportInfo(stream));
        std::rewind(stream);
        std::string text;
        for (int c; (c = std::fgetc(stream)) != EOF;)
            text += static_cast<char>(c);
        std::fclose(stream);
        return text;
    }
    void WriteVersion(const std::string& folder, const char* section, const char* version)
    {
        ASSERT_TRUE(Folders::Ensure(folder));
        std::ofstream(folder + "/repx.ini") << "[" << section << "]\nVERSION=" << version << "\n";
    }

    std::string keptCommon_;
    std::string common_;
};

TEST_P(CompanyReportInfoTest, WritesTheOneLineHeader)
{
    QVObjDITTE company(Db());
    company.ClearRecord();
    std::strcpy(company.CODDITTA, "00001");
    std::strcpy(company.RAGSOC, "Rossi & Figli <srl>");
    std::strcpy(company.INDIR1, "Via Roma 1   ");
    std::strcpy(company.CAP, "20121");
    std::strcpy(company.LOCALITA, "Milano");
    std::strcpy(company.PROVINCIA, "MI");
    std::strcpy(company.PART_IVA, "01234567890");
    std::strcpy(company.LOGOFNAME, "/srv/loghi/rossi.png");
    const std::string c = common_ + "/";
    EXPECT_EQ(Header(company),
              "<?xml version='1.0' encoding='windows-1252' standalone='yes' ?><REPORTINFO><DITTA>"
              "<TABLE_REF>Testata</TABLE_REF><CODICE>00001</CODICE>"
              "<RAGIONESOCIALE>Rossi &amp; Figli &lt;srl&gt;</RAGIONESOCIALE><INDIRIZZO1>Via Roma 1</INDIRIZZO1>"
              "<INDIRIZZO2/><COMUNE/><CAP>20121</CAP><LOCALITA>Milano</LOCALITA><PROVINCIA>MI</PROVINCIA>"
              "<CODICEFISCALE/><PARTITAIVA>01234567890</PARTITAIVA><LOGO>/srv/loghi/rossi.png</LOGO>"
              "<LOGODOC>" + c + "korma.png</LOGODOC><LOGOPIEDE>" + c + "</LOGOPIEDE></DITTA>"
              "<REPORTPATH>" + c + "VantexKORMA/Reports/</REPORTPATH><DOCUMPATH>" + c +
              "VantexKORMA/Docums/</DOCUMPATH><HIDEREPORTID>S</HIDEREPORTID><ENABLEARCHIVE>S</ENABLEARCHIVE>"
              "<USERRPTPATH>" + c + "VantexKORMA/UsrRpt/</USERRPTPATH></REPORTINFO>");
    // a blank code is still an element with content
    company.CODDITTA[0] = '\0';
    EXPECT_NE(Header(company).find("<CODICE></CODICE>"), std::string::npos);
    EXPECT_FALSE(company.WriteReportInfo(nullptr));
}

TEST_P(CompanyReportInfoTest, CompanyFoldersAndTheirDefaults)
{
    QVObjDITTE company(Db());
    company.ClearRecord();
    std::strcpy(company.RPTPATH, "D:\\Modelli  ");
    std::strcpy(company.DOCPATH, "/srv/documenti/");
    char folder[256];
    ASSERT_TRUE(company.GetReportsFolder(folder, sizeof folder));
    EXPECT_STREQ(folder, "D:\\Modelli/");
    ASSERT_TRUE(company.GetDocumsFolder(folder, sizeof folder));
    EXPECT_STREQ(folder, "/srv/documenti/");
    ASSERT_TRUE(company.GetUserReportsFolder(folder, sizeof folder));
    EXPECT_EQ(std::string(folder), common_ + "/VantexKORMA/UsrRpt/");
    // a buffer too small is emptied
    char small[8] = "xxxxxxx";
    EXPECT_FALSE(company.GetUserReportsFolder(small, sizeof small));
    EXPECT_STREQ(small, "");
    // a MySQL data source turns the backslashes
    Db()->OverrideDbmsName("MySQL");
    ASSERT_TRUE(company.GetReportsFolder(folder, sizeof folder));
    EXPECT_STREQ(folder, "D:/Modelli/");
}

TEST_P(CompanyReportInfoTest, TemplateVersionTests)
{
    const std::string installedReports = common_ + "/VantexKORMA/Reports";
    const std::string company = WorkFolder() + "/company";
    // no installed version: every folder is current
    EXPECT_TRUE(IsReportsVersionCurrent(company.c_str()));
    WriteVersion(installedReports, "REPORTS", "12");
    // the company folder has no version file
    EXPECT_FALSE(IsReportsVersionCurrent(company.c_str()));
    struct Case {
        const char* version;
        bool current;
    };
    for (const Case& c : {Case{"12", true}, Case{"11", false}, Case{"13", true}}) {
        WriteVersion(company, "REPORTS", c.version);
        EXPECT_EQ(IsReportsVersionCurrent((company + "   ").c_str()), c.current) << c.version;
    }
    // the document templates read their own section
    WriteVersion(common_ + "/VantexKORMA/Docums", "DOCUMS", "5");
    EXPECT_FALSE(IsDocumsVersionCurrent(company.c_str()));
    WriteVersion(company, "DOCUMS", "5");
    EXPECT_TRUE(IsDocumsVersionCurrent(company.c_str()));
    EXPECT_TRUE(IsReportsVersionCurrent(std::string(1100, 'x').c_str()));
}

TELVO_DB_TEST_SUITE(CompanyReportInfoTest);

} // namespace
