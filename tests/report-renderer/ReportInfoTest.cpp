// The company data, logos and template folders of the REPORTINFO header.
#include "ReportInfo.h"

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

TEST(ReportInfoTest, ReadsTheCompanyLogosAndFoldersWithSlashes) {
    ReportInfo info;
    ASSERT_TRUE(info.Read(std::string(std::getenv("TELVO_FIXTURES")) + "/report-renderer/reportinfo.xml")) << info.Error();
    EXPECT_EQ(info.code, "001");
    EXPECT_EQ(info.name, "Rossi & Figli S.r.l.");
    EXPECT_EQ(info.town, "Forl\xEC") << "Windows-1252 kept";
    EXPECT_EQ(info.address2, "");
    EXPECT_EQ(info.vatNumber, "01234567890");
    EXPECT_EQ(info.logo, "C:/Dati/Loghi/Rossi.PNG");
    EXPECT_EQ(info.reportPath, "C:/ProgramData/VantexKORMA/Reports/");
    EXPECT_EQ(info.documentPath, "C:/ProgramData/VantexKORMA/Docums/");
    EXPECT_TRUE(info.hideReportId);
    EXPECT_FALSE(info.enableArchive);
}

TEST(ReportInfoTest, AFileThatCannotBeReadLeavesNoData) {
    ScratchFolder scratch;
    ReportInfo info;
    info.name = "prima";
    EXPECT_FALSE(info.Read(scratch.File("missing.xml")));
    EXPECT_NE(info.Error(), "");
    EXPECT_EQ(info.name, "");
    const std::string bad = scratch.Write("bad.xml", "<REPORTINFO><DITTA><RAGIONESOCIALE>X</DITTA>");
    EXPECT_FALSE(info.Read(bad));
    EXPECT_EQ(info.name, "");
    EXPECT_NE(info.Error().find("bad.xml"), std::string::npos);
}
