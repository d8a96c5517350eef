// The report templates shipped with the program: each one reads, and its columns are columns of
// the dataset that its list print really writes.
#include "ReportDatasetSummary.h"
#include "ReportTemplate.h"

#include "db/QVReportDataset.h"
#include "support/RecordTest.h"
#include "tables/QVObjTABCLABI.h"
#include "warehouse/QVObjTABIVA.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {
const std::string Folder = "VantexKORMA/Reports";
}

TEST(ShippedTemplatesTest, EveryTemplateReadsAndTheVersionFileIsThere) {
    int templates = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Folder)) {
        if (entry.path().extension() != ".repx") continue;
        ReportTemplate read;
        EXPECT_TRUE(read.Read(entry.path().string())) << read.Error();
        EXPECT_FALSE(read.body.empty()) << entry.path();
        ++templates;
    }
    EXPECT_GE(templates, 3);
    EXPECT_TRUE(std::filesystem::exists(Folder + "/repx.ini"));
}

class ShippedTemplateColumnsTest : public RecordTest {
protected:
    // Every body column of the template of that id is a body column of the dataset.
    static void ExpectColumnsOf(int id, QVObject& record) {
        ASSERT_TRUE(record.GetReportDataset()->WriteFile());
        const std::string path = record.GetReportDataset()->GetFileName();
        ReportDatasetSummary summary = ReportDatasetSummary::Read(path);
        ASSERT_EQ(summary.Error(), "");
        ASSERT_EQ(summary.Reports()[0].id, id);
        ReportTemplate layout;
        ASSERT_TRUE(layout.ReadFor(Folder, id)) << layout.Error();
        const DatasetTable* body = summary.Reports()[0].Table("Corpo");
        ASSERT_NE(body, nullptr);
        for (const TemplateColumn& column : layout.body) EXPECT_GE(body->Find(column.name), 0) << id << " " << column.name;
        std::filesystem::remove(path);
    }
};

TEST_P(ShippedTemplateColumnsTest, TemplatesNameTheColumnsTheirPrintsWrite) {
    GraphicalReports = true;
    char buffer[600];
    QVObjTABCLABI items(Db());
    std::snprintf(items.CODICE, sizeof items.CODICE, "CEE01");
    ASSERT_TRUE(items.FormatPrintLine(buffer, 0));
    ExpectColumnsOf(725, items);
    QVObjTABIVA codes(Db());
    std::snprintf(codes.CODICE, sizeof codes.CODICE, "22");
    while (!codes.FormatPrintLine(buffer, 0)) {}
    ExpectColumnsOf(60, codes);
}

TELVO_DB_TEST_SUITE(ShippedTemplateColumnsTest);
