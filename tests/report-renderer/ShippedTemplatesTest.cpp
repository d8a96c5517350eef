// The report templates shipped with the program: each one reads, and its columns are columns of
// the dataset that its list print really writes.
#include "ReportDatasetSummary.h"
#include "ReportTemplate.h"

#include "db/QVReportDataset.h"
#include "support/RecordTest.h"
#include "coretables/QVObjCAUSCONT.h"
#include "coretables/QVObjPIACON.h"
#include "coretables/QVObjREGIVA.h"
#include "tables/QVObjCATBENI.h"
#include "tables/QVObjCAUTRASP.h"
#include "tables/QVObjGENAZION.h"
#include "tables/QVObjMODSPEDI.h"
#include "tables/QVObjMOTESITI.h"
#include "tables/QVObjSTATIEST.h"
#include "tables/QVObjTABCLABI.h"
#include "tables/QVObjTACLIA.h"
#include "tables/QVObjTAGLIE.h"
#include "tables/QVObjUNIMISUR.h"
#include "vat/QVObjTABVALUT.h"
#include "warehouse/QVObjTABIVA.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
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

// Each shipped list print: its layout id and the record that writes its dataset, set up with one
// row's key and asked for print lines until the row is complete.
struct ShippedPrint {
    int id;
    std::function<std::unique_ptr<QVObject>(QVDbase*)> record;
};

template <class Record>
std::function<std::unique_ptr<QVObject>(QVDbase*)> WithCode(const char* code) {
    return [code](QVDbase* db) {
        auto record = std::make_unique<Record>(db);
        std::snprintf(record->CODICE, sizeof record->CODICE, "%s", code);
        return record;
    };
}

TEST_P(ShippedTemplateColumnsTest, TemplatesNameTheColumnsTheirPrintsWrite) {
    GraphicalReports = true;
    const ShippedPrint prints[] = {
        {725, WithCode<QVObjTABCLABI>("CEE01")},
        {60, WithCode<QVObjTABIVA>("22")},
        {51, WithCode<QVObjUNIMISUR>("KG")},
        {65,
         [](QVDbase* db) {
             auto record = std::make_unique<QVObjTAGLIE>(db);
             std::snprintf(record->CODTAGLIA, sizeof record->CODTAGLIA, "T1");
             return record;
         }},
        {50, WithCode<QVObjCATBENI>("01")},
        {717, WithCode<QVObjCAUTRASP>("VEN")},
        {737, WithCode<QVObjMODSPEDI>("COR")},
        {1210, WithCode<QVObjMOTESITI>("RIF")},
        {1220, WithCode<QVObjGENAZION>("FIE")},
        {757,
         [](QVDbase* db) {
             QVObjTABVALUT currencies(db);
             EXPECT_TRUE(currencies.CreateTable(0));
             return WithCode<QVObjSTATIEST>("086")(db);
         }},
        {713,
         [](QVDbase* db) {
             auto record = std::make_unique<QVObjCAUSCONT>(db, db);
             std::snprintf(record->CODICE, sizeof record->CODICE, "FV");
             return record;
         }},
        {730,
         [](QVDbase* db) {
             auto record = std::make_unique<QVObjTACLIA>(db, "");
             std::snprintf(record->CODICE, sizeof record->CODICE, "LOG");
             return record;
         }},
        {745,
         [](QVDbase* db) {
             QVObjPIACON accounts(db, true, 6, "", false);
             EXPECT_TRUE(accounts.CreateTable(0));
             auto record = std::make_unique<QVObjREGIVA>(db, true, 6);
             std::snprintf(record->CODICE, sizeof record->CODICE, "V1");
             return record;
         }},
        {761,
         [](QVDbase* db) {
             auto record = std::make_unique<QVObjPIACON>(db, true, 6, "", false);
             std::snprintf(record->GRUPPO, sizeof record->GRUPPO, "05");
             std::snprintf(record->DESCRIZION, sizeof record->DESCRIZION, "Clienti");
             return record;
         }},
    };
    int templates = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Folder)) templates += entry.path().extension() == ".repx";
    EXPECT_EQ(templates, static_cast<int>(std::size(prints))) << "every shipped template has its print here";
    char buffer[600];
    for (const ShippedPrint& print : prints) {
        SCOPED_TRACE(print.id);
        std::unique_ptr<QVObject> record = print.record(Db());
        for (int line = 0; line < 10 && !record->FormatPrintLine(buffer, 0); ++line) {}
        ExpectColumnsOf(print.id, *record);
    }
}

TELVO_DB_TEST_SUITE(ShippedTemplateColumnsTest);
