// The report templates shipped with the program: each one reads, and its columns are columns of
// the dataset that its list print really writes.
#include "ReportDatasetSummary.h"
#include "ReportTemplate.h"

#include "db/QVReportDataset.h"
#include "db/TableParameters.h"
#include "accounting/QVObjTABCEE.h"
#include "articles/QVObjANAMAGAPriceList.h"
#include "articles/QVObjBARCODE.h"
#include "support/RecordTest.h"
#include "coretables/QVObjCAUSCONT.h"
#include "coretables/QVObjCENTRCOS.h"
#include "coretables/QVObjCESPPDC.h"
#include "coretables/QVObjPIACON.h"
#include "coretables/QVObjREGIVA.h"
#include "coretables/QVObjSCMINMAG.h"
#include "coretables/QVObjRIPARTCC.h"
#include "tables/QVObjAGENTI.h"
#include "tables/QVObjCATBENI.h"
#include "tables/QVObjCAUTRASP.h"
#include "tables/QVObjCPG.h"
#include "tables/QVObjGENAZION.h"
#include "tables/QVObjMODSPEDI.h"
#include "tables/QVObjMOTESITI.h"
#include "tables/QVObjNUCESP.h"
#include "tables/QVObjRPG.h"
#include "tables/QVObjSTATIEST.h"
#include "tables/QVObjTABCLABI.h"
#include "tables/QVObjTACLIA.h"
#include "tables/QVObjTAGLIE.h"
#include "tables/QVObjUNIMISUR.h"
#include "coretables/QVObjGRUPMERC.h"
#include "coretables/QVObjGRUPMERCFamily.h"
#include "coretables/QVObjGRUPMERCSubfamily.h"
#include "coretables/QVObjTESCLCOS.h"
#include "coretables/QVObjSPMASTRI.h"
#include "tables/QVObjTABCAMBI.h"
#include "tables/QVObjTACLCCOS.h"
#include "tables/QVObjTACLCLFO.h"
#include "coretables/QVObjTACONTI.h"
#include "tables/QVObjUFFCONC.h"
#include "tables/QVObjUFFCSERV.h"
#include "tables/QVObjUFFIMDIR.h"
#include "tables/QVObjUFFIVA.h"
#include "tables/QVObjUFFREG.h"
#include "vat/QVObjTABVALUT.h"
#include "warehouse/QVObjTABIVA.h"
#include "warehouse/QVObjTABUBICA.h"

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
    // Every column of the template of that id is a column of the dataset's table it is laid out in:
    // the body's of the body, each detail table's of that detail table.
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
        for (const ReportTemplate::Detail& detail : layout.details) {
            const DatasetTable* table = summary.Reports()[0].Table(detail.table);
            ASSERT_NE(table, nullptr) << id << " " << detail.table;
            EXPECT_FALSE(detail.columns.empty()) << id << " " << detail.table;
            for (const TemplateColumn& column : detail.columns)
                EXPECT_GE(table->Find(column.name), 0) << id << " " << detail.table << " " << column.name;
        }
        std::filesystem::remove(path);
    }
};

// Each shipped list print: its layout id and the record that writes its dataset, set up with one
// row's key and asked for print lines of its print kind until the row is complete.
struct ShippedPrint {
    int id;
    std::function<std::unique_ptr<QVObject>(QVDbase*)> record;
    int kind = 0;
};

// The depreciation accounts of asset categories, in the layout of all the kinds of depreciation or
// of the ordinary one only.
using MakeRecord = std::function<std::unique_ptr<QVObject>(QVDbase*)>;

// An article print of the articles' plain or extended descriptions.
MakeRecord Described(bool extended, MakeRecord make) {
    return [extended, make](QVDbase* db) {
        ExtendedDescriptions = extended;
        std::unique_ptr<QVObject> record = make(db);
        ExtendedDescriptions = false;
        return record;
    };
}

std::unique_ptr<QVObject> Articles(QVDbase* db, int lineCounter) {
    auto record = std::make_unique<QVObjANAMAGAPriceList>(db, db, 6, "N", true, 6);
    std::snprintf(record->CODICE, sizeof record->CODICE, "1");
    record->SetLineCounter(lineCounter);
    return record;
}

// The chart of accounts, printed as a list of subaccounts or as a tree.
std::unique_ptr<QVObject> Subaccounts(QVDbase* db) {
    auto record = std::make_unique<QVObjPIACON>(db, true, 6, "", false);
    std::snprintf(record->GRUPPO, sizeof record->GRUPPO, "05");
    std::snprintf(record->DESCRIZION, sizeof record->DESCRIZION, "Clienti");
    std::snprintf(record->TIPO, sizeof record->TIPO, "C");
    return record;
}

std::unique_ptr<QVObject> Barcodes(QVDbase* db) {
    auto record = std::make_unique<QVObjBARCODE>(db, db, 6, "N", 13);
    std::snprintf(record->CODICE, sizeof record->CODICE, "1");
    std::snprintf(record->BARCODE, sizeof record->BARCODE, "8001234567890");
    return record;
}

std::unique_ptr<QVObject> SafetyStocks(QVDbase* db) {
    auto record = std::make_unique<QVObjSCMINMAG>(db, true, 6, true, 3);
    std::snprintf(record->VAVEVOZED, sizeof record->VAVEVOZED, "001");
    std::snprintf(record->ARTICOLO, sizeof record->ARTICOLO, "1");
    return record;
}

// A record made from the connection and the other arguments, with its code.
template <class Record, class... Args>
MakeRecord Coded(const char* code, Args... args) {
    return [code, args...](QVDbase* db) {
        auto record = std::make_unique<Record>(db, args...);
        std::snprintf(record->CODICE, sizeof record->CODICE, "%s", code);
        return record;
    };
}

std::function<std::unique_ptr<QVObject>(QVDbase*)> DepreciationAccounts(bool ordinaryOnly) {
    return [ordinaryOnly](QVDbase* db) {
        OrdinaryDepreciationOnly = ordinaryOnly;
        auto record = std::make_unique<QVObjCESPPDC>(db, db, true, true, 6);
        OrdinaryDepreciationOnly = false;
        std::snprintf(record->CATEGORIA, sizeof record->CATEGORIA, "01");
        return record;
    };
}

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
        {755,
         [](QVDbase* db) {
             QVObjRPG instalments(db);
             EXPECT_TRUE(instalments.CreateTable(0));
             instalments.ClearRecord();
             std::snprintf(instalments.CODICE, sizeof instalments.CODICE, "30");
             std::snprintf(instalments.MRIGA3, sizeof instalments.MRIGA3, "000");
             std::snprintf(instalments.TIPOPAG, sizeof instalments.TIPOPAG, "1");
             instalments.NGIORNI = 30;
             instalments.PERC = 100;
             EXPECT_TRUE(instalments.Append(false));
             return WithCode<QVObjCPG>("30")(db);
         }},
        {719,
         [](QVDbase* db) {
             const char* const captions[QVObjCENTRCOS::MaxLevels] = {"Reparto", "Sede"};
             auto record = std::make_unique<QVObjCENTRCOS>(db, true, 6, 2, captions);
             std::snprintf(record->CODICE, sizeof record->CODICE, "AMM");
             return record;
         }},
        {747,
         [](QVDbase* db) {
             const char* const captions[QVObjCENTRCOS::MaxLevels] = {};
             QVObjCENTRCOS centres(db, true, 6, 0, captions);
             EXPECT_TRUE(centres.CreateTable(0));
             // The chart of accounts that the subaccount's description is read from: made above
             // for the VAT registers.
             auto record = std::make_unique<QVObjRIPARTCC>(db, true, 6);
             std::snprintf(record->COD_CC, sizeof record->COD_CC, "AMM");
             std::snprintf(record->COD_CCTARG, sizeof record->COD_CCTARG, "PRO");
             return record;
         }},
        {121,
         [](QVDbase* db) {
             auto record = std::make_unique<QVObjAGENTI>(db, true, 6);
             std::snprintf(record->CODICE, sizeof record->CODICE, "A1");
             return record;
         }},
        {120,
         [](QVDbase* db) {
             CommissionMaturation = true;
             auto record = std::make_unique<QVObjAGENTI>(db, true, 6);
             CommissionMaturation = false;
             std::snprintf(record->CODICE, sizeof record->CODICE, "A2");
             std::snprintf(record->MATURAT_SN, sizeof record->MATURAT_SN, "S");
             return record;
         }},
        {724,
         [](QVDbase* db) {
             auto record = std::make_unique<QVObjTABUBICA>(db, false, false);
             std::snprintf(record->CODUBICA, sizeof record->CODUBICA, "A01");
             return record;
         }},
        {723,
         [](QVDbase* db) {
             LocationsManaged = true;
             auto record = std::make_unique<QVObjTABUBICA>(db, true, false);
             LocationsManaged = false;
             std::snprintf(record->CODUBICA, sizeof record->CODUBICA, "A02");
             std::snprintf(record->VAVEVOZED, sizeof record->VAVEVOZED, "001");
             return record;
         }},
        {761, Subaccounts},
        {760, Subaccounts, 100},
        {4060,
         [](QVDbase* db) {
             auto record = std::make_unique<QVObjTABCEE>(db, db, false, "9999", false);
             std::snprintf(record->TIPORIGA, sizeof record->TIPORIGA, "N");
             std::snprintf(record->DESCRIZIO1, sizeof record->DESCRIZIO1, "Crediti verso soci");
             return record;
         }},
        {739,
         [](QVDbase* db) {
             auto record = std::make_unique<QVObjNUCESP>(db, db);
             std::snprintf(record->CATEGORIA, sizeof record->CATEGORIA, "01");
             return record;
         }},
        {758, DepreciationAccounts(false)},
        {759, DepreciationAccounts(true)},
        {1451, Described(false, [](QVDbase* db) { return Articles(db, 0); })},
        {1456, Described(true, [](QVDbase* db) { return Articles(db, 0); })},
        {1450, Described(false, [](QVDbase* db) { return Articles(db, 0); }), 10},
        {1455, Described(true, [](QVDbase* db) { return Articles(db, 0); }), 10},
        {1620, Described(false, [](QVDbase* db) { return Articles(db, 1); }), 12},
        {1621, Described(true, [](QVDbase* db) { return Articles(db, 1); }), 12},
        {1452, Described(false, Barcodes)},
        {1457, Described(true, Barcodes)},
        {1453, Described(false, SafetyStocks)},
        {1458, Described(true, SafetyStocks)},
        {710,
         [](QVDbase* db) {
             auto record = std::make_unique<QVObjTABCAMBI>(db);
             std::snprintf(record->VALUTA, sizeof record->VALUTA, "USD");
             std::snprintf(record->DATACAMBIO, sizeof record->DATACAMBIO, "20240102");
             return record;
         }},
        {741, Coded<QVObjTACONTI>("05.01")},
        {743, Coded<QVObjSPMASTRI>("05")},
        {721, [](QVDbase* db) { return Coded<QVObjTESCLCOS>("MAT", db)(db); }, QVObjTESCLCOS::JoinedPrint},
        {727, Coded<QVObjTACLCCOS>("A1", "1")},
        {729, Coded<QVObjTACLCLFO>("B1", "1")},
        {750, Coded<QVObjUFFREG>("R01")},
        {751, Coded<QVObjUFFIVA>("I01")},
        {752, Coded<QVObjUFFCSERV>("S01")},
        {753, Coded<QVObjUFFIMDIR>("D01")},
        {754, Coded<QVObjUFFCONC>("C01")},
        {733,
         [](QVDbase* db) -> std::unique_ptr<QVObject> {
             return std::make_unique<QVObjGRUPMERC>(db, true, 6, "N");
         }},
        {732,
         [](QVDbase* db) -> std::unique_ptr<QVObject> {
             return std::make_unique<QVObjGRUPMERCFamily>(db, true, 6, "N");
         }},
        {749,
         [](QVDbase* db) -> std::unique_ptr<QVObject> {
             return std::make_unique<QVObjGRUPMERCSubfamily>(db, true, 6, "N");
         }},
    };
    int templates = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Folder)) templates += entry.path().extension() == ".repx";
    EXPECT_EQ(templates, static_cast<int>(std::size(prints))) << "every shipped template has its print here";
    char buffer[600];
    for (const ShippedPrint& print : prints) {
        SCOPED_TRACE(print.id);
        std::unique_ptr<QVObject> record = print.record(Db());
        for (int line = 0; line < 20 && !record->FormatPrintLine(buffer, print.kind); ++line) {}
        ExpectColumnsOf(print.id, *record);
    }
}

TELVO_DB_TEST_SUITE(ShippedTemplateColumnsTest);
