// The record streams of the code tables and of the classes they own on both databases: two records
// with every column filled, written one after the other into one stream, come back field by field
// into one reader (a reader that expects a line the writer never writes reads the second record a
// line off, and its text then differs).
#include "accounting/QVObjRIGCLCOS.h"
#include "coretables/QVObjCAUSCONT.h"
#include "coretables/QVObjCENTRCOS.h"
#include "coretables/QVObjREGIVA.h"
#include "coretables/QVObjRIPARTCC.h"
#include "coretables/QVObjSPMASTRI.h"
#include "coretables/QVObjTACONTI.h"
#include "coretables/QVObjTESCLCOS.h"
#include "db/DbCType.h"
#include "db/QVDbase.h"
#include "support/RecordFactory.h"
#include "support/RecordTest.h"
#include "tables/QVObjAGENTI.h"
#include "tables/QVObjCARTELLE.h"
#include "tables/QVObjCATBENI.h"
#include "tables/QVObjCAUTRASP.h"
#include "tables/QVObjCOMUNI.h"
#include "tables/QVObjGENAZION.h"
#include "tables/QVObjLIBRISOC.h"
#include "tables/QVObjMODSPEDI.h"
#include "tables/QVObjMOTESITI.h"
#include "tables/QVObjNUCESP.h"
#include "tables/QVObjQVREPORT.h"
#include "tables/QVObjRPG.h"
#include "tables/QVObjSTATIEST.h"
#include "tables/QVObjSTPCLCOS.h"
#include "tables/QVObjTABCAMBI.h"
#include "tables/QVObjTABCONT.h"
#include "tables/QVObjTABNOTE.h"
#include "tables/QVObjTABPORTI.h"
#include "tables/QVObjTACLCCOS.h"
#include "tables/QVObjTACLCLFO.h"
#include "tables/QVObjTACLIA.h"
#include "tables/QVObjTCLASSIF.h"
#include "tables/QVObjUFFCONC.h"
#include "tables/QVObjUFFCSERV.h"
#include "tables/QVObjUFFIMDIR.h"
#include "tables/QVObjUFFIVA.h"
#include "tables/QVObjUFFREG.h"
#include "tables/QVObjVETTORICLIFO.h"
#include "vat/QVObjCFVEN.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace {
const char* const NoCaptions[QVObjCENTRCOS::MaxLevels] = {};

struct StreamCase {
    const char* name;
    RecordFactory make;
};

// Units of measure, asset posting accounts and bank branches write no columns to their streams.
const StreamCase Cases[] = {
    {"TCLASSIF", MakeRecord<QVObjTCLASSIF>()},
    {"CARTELLE", MakeRecord<QVObjCARTELLE>()},
    {"TABCONT", MakeRecord<QVObjTABCONT>()},
    {"CAUTRASP", MakeRecord<QVObjCAUTRASP>()},
    {"MODSPEDI", MakeRecord<QVObjMODSPEDI>()},
    {"TABPORTI", MakeRecord<QVObjTABPORTI>()},
    {"GENAZION", MakeRecord<QVObjGENAZION>()},
    {"MOTESITI", MakeRecord<QVObjMOTESITI>()},
    {"STATIEST", MakeRecord<QVObjSTATIEST>()},
    {"TABNOTE", MakeRecord<QVObjTABNOTE>()},
    {"QVREPORT", MakeRecord<QVObjQVREPORT>()},
    {"CAUSCONT", [](QVDbase* db) { return std::make_unique<QVObjCAUSCONT>(db, db); }},
    {"REGIVA", [](QVDbase* db) { return std::make_unique<QVObjREGIVA>(db, true, 6); }},
    {"SPMASTRI", MakeRecord<QVObjSPMASTRI>()},
    {"TACONTI", MakeRecord<QVObjTACONTI>()},
    {"CENTRCOS", [](QVDbase* db) { return std::make_unique<QVObjCENTRCOS>(db, true, 6, 0, NoCaptions); }},
    {"RIPARTCC", [](QVDbase* db) { return std::make_unique<QVObjRIPARTCC>(db, true, 6); }},
    {"TACLCLFO", [](QVDbase* db) { return std::make_unique<QVObjTACLCLFO>(db, ""); }},
    {"TACLCCOS", [](QVDbase* db) { return std::make_unique<QVObjTACLCCOS>(db, ""); }},
    {"TACLIA", [](QVDbase* db) { return std::make_unique<QVObjTACLIA>(db, ""); }},
    {"TABCAMBI", MakeRecord<QVObjTABCAMBI>()},
    {"CATBENI", MakeRecord<QVObjCATBENI>()},
    {"NUCESP", [](QVDbase* db) { return std::make_unique<QVObjNUCESP>(db, db); }},
    {"TESCLCOS", [](QVDbase* db) { return std::make_unique<QVObjTESCLCOS>(db, db); }},
    {"STPCLCOS", MakeRecord<QVObjSTPCLCOS>()},
    {"RIGCLCOS", MakeRecord<QVObjRIGCLCOS>()},
    {"RPG", MakeRecord<QVObjRPG>()},
    {"AGENTI", [](QVDbase* db) { return std::make_unique<QVObjAGENTI>(db, false, 10); }},
    {"VETTORICLIFO", [](QVDbase* db) { return std::make_unique<QVObjVETTORICLIFO>(db, false, 10); }},
    {"UFFIMDIR", MakeRecord<QVObjUFFIMDIR>()},
    {"UFFREG", MakeRecord<QVObjUFFREG>()},
    {"UFFIVA", MakeRecord<QVObjUFFIVA>()},
    {"UFFCSERV", MakeRecord<QVObjUFFCSERV>()},
    {"UFFCONC", MakeRecord<QVObjUFFCONC>()},
    {"LIBRISOC", MakeRecord<QVObjLIBRISOC>()},
    {"COMUNI", MakeRecord<QVObjCOMUNI>()},
    {"CFVEN", MakeRecord<QVObjCFVEN>()},
};

// Every column of the record a value of its own: texts the seed letter and the column number, cut
// to the column; numbers the column number plus a fraction that "%f" keeps.
void Fill(QVObject& record, char seed) {
    QVObject::ColumnView column{};
    for (int i = 0; record.GetColumn(i, column); ++i) {
        if (column.cType == DbCType::Char && column.bufferLength > 1)
            std::snprintf(static_cast<char*>(column.buffer), static_cast<size_t>(column.bufferLength), "%c%d", seed, i);
        else if (column.cType == DbCType::Double)
            *static_cast<double*>(column.buffer) = i + (seed == 'A' ? 0.25 : 0.5);
        else if (column.cType == DbCType::Long)
            *static_cast<int32_t*>(column.buffer) = i + seed;
    }
}
}  // namespace

class RecordStreamTest : public RecordTest {};

TEST_P(RecordStreamTest, TwoRecordsInOneStreamReadBackFieldByField) {
    for (const StreamCase& c : Cases) {
        SCOPED_TRACE(c.name);
        auto first = c.make(Db());
        auto second = c.make(Db());
        Fill(*first, 'A');
        Fill(*second, 'B');
        const std::string firstText = RecordText(*first);
        const std::string secondText = RecordText(*second);
        EXPECT_NE(firstText.find('\n'), std::string::npos);

        FILE* stream = std::tmpfile();
        ASSERT_NE(stream, nullptr);
        std::fputs((firstText + secondText).c_str(), stream);
        std::rewind(stream);
        auto reader = c.make(Db());
        reader->ClearRecord();
        EXPECT_TRUE(reader->ReadRecord(stream));
        EXPECT_EQ(RecordText(*reader), firstText);
        EXPECT_TRUE(reader->ReadRecord(stream));
        EXPECT_EQ(RecordText(*reader), secondText);
        std::fclose(stream);
    }
    for (const std::string& e : Errors()) ADD_FAILURE() << e;
}

TELVO_DB_TEST_SUITE(RecordStreamTest);
