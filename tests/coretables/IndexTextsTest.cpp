// The indexes of the code tables and of the classes they own on both databases: the exact CREATE
// texts of every index, the unique one UNIQUE under the switch of its table's database only (the
// other switch set the other way), and no other index.
#include "coretables/QVObjCAUSCONT.h"
#include "coretables/QVObjCENTRCOS.h"
#include "coretables/QVObjCESPPDC.h"
#include "coretables/QVObjREGIVA.h"
#include "coretables/QVObjRIPARTCC.h"
#include "coretables/QVObjSPMASTRI.h"
#include "coretables/QVObjTACONTI.h"
#include "coretables/QVObjTESCLCOS.h"
#include "db/QVDbase.h"
#include "db/RecordSettings.h"
#include "support/RecordFactory.h"
#include "support/RecordTest.h"
#include "tables/QVObjABICAB.h"
#include "tables/QVObjAGENTI.h"
#include "tables/QVObjBOLLI.h"
#include "tables/QVObjCARTELLE.h"
#include "tables/QVObjCATBENI.h"
#include "tables/QVObjCAUTRASP.h"
#include "tables/QVObjCOMUNI.h"
#include "tables/QVObjCPG.h"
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
#include "tables/QVObjUNIMISUR.h"
#include "tables/QVObjVETTORICLIFO.h"
#include "vat/QVObjCFVEN.h"
#include "vat/QVObjTABVALUT.h"

#include <memory>
#include <string>
#include <vector>

namespace {
const char* const NoCaptions[QVObjCENTRCOS::MaxLevels] = {};

struct IndexCase {
    const char* table;
    RecordFactory make;
    // Every index as written with the switch off.
    std::vector<std::string> texts;
    // The index that the switch makes UNIQUE (none: never unique) and the switch.
    const char* uniqueIndex;
    bool* uniqueSwitch;
};

const IndexCase Cases[] = {
    {"UNIMISUR", MakeRecord<QVObjUNIMISUR>(), {"CREATE INDEX CUNIMIS ON UNIMISUR (CODICE)"}, "CUNIMIS", &UniqueCodeIndexes},
    {"TCLASSIF", MakeRecord<QVObjTCLASSIF>(),
     {"CREATE INDEX CTCLASSI ON TCLASSIF (CODICE)", "CREATE INDEX DTCLASSI ON TCLASSIF (DESCRIZION)"}, "CTCLASSI",
     &UniqueCodeIndexes},
    {"CARTELLE", MakeRecord<QVObjCARTELLE>(),
     {"CREATE INDEX CCARTELL ON CARTELLE (CODICE)", "CREATE INDEX DCARTELL ON CARTELLE (DESCRIZION)"}, "CCARTELL",
     &UniqueIndexes},
    {"TABCONT", MakeRecord<QVObjTABCONT>(), {"CREATE INDEX ITABCONT ON TABCONT (TIPOCONTP,GRUPPMERC)"}, nullptr, nullptr},
    {"CAUTRASP", MakeRecord<QVObjCAUTRASP>(),
     {"CREATE INDEX CCAUTRAS ON CAUTRASP (CODICE)", "CREATE INDEX DCAUTRAS ON CAUTRASP (DESCRIZION)"}, "CCAUTRAS",
     &UniqueCodeIndexes},
    {"MODSPEDI", MakeRecord<QVObjMODSPEDI>(),
     {"CREATE INDEX CMODSPED ON MODSPEDI (CODICE)", "CREATE INDEX DMODSPED ON MODSPEDI (DESCRIZION)"}, "CMODSPED",
     &UniqueCodeIndexes},
    {"TABPORTI", MakeRecord<QVObjTABPORTI>(),
     {"CREATE INDEX CTABPORT ON TABPORTI (CODICE)", "CREATE INDEX DTABPORT ON TABPORTI (DESCRIZION)"}, "CTABPORT",
     &UniqueCodeIndexes},
    {"GENAZION", MakeRecord<QVObjGENAZION>(),
     {"CREATE INDEX CGENAZIO ON GENAZION (CODICE)", "CREATE INDEX DGENAZIO ON GENAZION (DESCRIZION)"}, "CGENAZIO",
     &UniqueCodeIndexes},
    {"MOTESITI", MakeRecord<QVObjMOTESITI>(),
     {"CREATE INDEX CMOTESI ON MOTESITI (CODICE)", "CREATE INDEX DMOTESI ON MOTESITI (DESCRIZION)"}, "CMOTESI",
     &UniqueCodeIndexes},
    {"STATIEST", MakeRecord<QVObjSTATIEST>(),
     {"CREATE INDEX CSTATIES ON STATIEST (CODICE)", "CREATE INDEX DSTATIES ON STATIEST (DENOMINAZI)"}, "CSTATIES",
     &UniqueCodeIndexes},
    {"TABVALUT", MakeRecord<QVObjTABVALUT>(),
     {"CREATE INDEX CTABVALU ON TABVALUT (CODICE)", "CREATE INDEX DTABVALU ON TABVALUT (DESCRIZION)"}, "CTABVALU",
     &UniqueCodeIndexes},
    {"TABNOTE", MakeRecord<QVObjTABNOTE>(), {"CREATE INDEX CPTABNOT ON TABNOTE (CODICE,PROGRESSIV)"}, nullptr, nullptr},
    {"QVREPORT", MakeRecord<QVObjQVREPORT>(),
     {"CREATE INDEX CQVREPOR ON QVREPORT (CODICE)", "CREATE INDEX FQVREPOR ON QVREPORT (FILE1)",
      "CREATE INDEX DQVREPOR ON QVREPORT (DESCRIZION)"},
     "CQVREPOR", &UniqueIndexes},
    {"CAUSCONT", [](QVDbase* db) { return std::make_unique<QVObjCAUSCONT>(db, db); },
     {"CREATE INDEX CCAUSCON ON CAUSCONT (CODICE)", "CREATE INDEX DCAUSCON ON CAUSCONT (DESCRIZION)"}, "CCAUSCON",
     &UniqueIndexes},
    {"REGIVA", [](QVDbase* db) { return std::make_unique<QVObjREGIVA>(db, true, 6); },
     {"CREATE INDEX CREGIVA ON REGIVA (CODICE)", "CREATE INDEX DREGIVA ON REGIVA (DESCRIZ)"}, "CREGIVA", &UniqueIndexes},
    {"SPMASTRI", MakeRecord<QVObjSPMASTRI>(),
     {"CREATE INDEX CSPMASTR ON SPMASTRI (CODICE)", "CREATE INDEX DSPMASTR ON SPMASTRI (DESCRIZION)"}, "CSPMASTR",
     &UniqueIndexes},
    {"TACONTI", MakeRecord<QVObjTACONTI>(),
     {"CREATE INDEX CTACONTI ON TACONTI (CODICE)", "CREATE INDEX DTACONTI ON TACONTI (DESCRIZION)"}, "CTACONTI",
     &UniqueIndexes},
    {"CENTRCOS", [](QVDbase* db) { return std::make_unique<QVObjCENTRCOS>(db, true, 6, 0, NoCaptions); },
     {"CREATE INDEX CCENTRCO ON CENTRCOS(CODICE)", "CREATE INDEX DCENTRCO ON CENTRCOS(DESCRIZION)"}, "CCENTRCO",
     &UniqueIndexes},
    {"RIPARTCC", [](QVDbase* db) { return std::make_unique<QVObjRIPARTCC>(db, true, 6); },
     {"CREATE INDEX CRIPARTC ON RIPARTCC (COD_CC,SOTTOCONTO)"}, nullptr, nullptr},
    {"TACLCLFO", [](QVDbase* db) { return std::make_unique<QVObjTACLCLFO>(db, ""); },
     {"CREATE INDEX CTTACLCL ON TACLCLFO (CODICE,TIPOTAB)", "CREATE INDEX DTACLCLF ON TACLCLFO (DESCRIZION)"},
     "CTTACLCL", &UniqueIndexes},
    {"TACLCCOS", [](QVDbase* db) { return std::make_unique<QVObjTACLCCOS>(db, ""); },
     {"CREATE INDEX CTACLCCO ON TACLCCOS (CODICE,TIPOTAB)", "CREATE INDEX DTACLCCO ON TACLCCOS (DESCRIZION)"},
     "CTACLCCO", &UniqueIndexes},
    {"TACLIA", [](QVDbase* db) { return std::make_unique<QVObjTACLIA>(db, ""); },
     {"CREATE INDEX CTACLIA ON TACLIA (CODICE,TIPOTAB)", "CREATE INDEX DTACLIA ON TACLIA (DESCRIZION)"}, "CTACLIA",
     &UniqueIndexes},
    {"TABCAMBI", MakeRecord<QVObjTABCAMBI>(), {"CREATE INDEX VDTABCAM ON TABCAMBI (VALUTA,DATACAMBIO)"}, "VDTABCAM",
     &UniqueCodeIndexes},
    {"CATBENI", MakeRecord<QVObjCATBENI>(),
     {"CREATE INDEX CCATBENI ON CATBENI (CODICE)", "CREATE INDEX DCATBENI ON CATBENI (DESCRIZION)"}, "CCATBENI",
     &UniqueCodeIndexes},
    {"NUCESP", [](QVDbase* db) { return std::make_unique<QVObjNUCESP>(db, db); },
     {"CREATE INDEX CNUCESP ON NUCESP (CATEGORIA)"}, "CNUCESP", &UniqueIndexes},
    {"CESPPDC", [](QVDbase* db) { return std::make_unique<QVObjCESPPDC>(db, db, false); },
     {"CREATE INDEX CCESPPDC ON CESPPDC (CATEGORIA)"}, "CCESPPDC", &UniqueIndexes},
    {"TESCLCOS", [](QVDbase* db) { return std::make_unique<QVObjTESCLCOS>(db, db); },
     {"CREATE INDEX CTESCLCO ON TESCLCOS (CODICE)", "CREATE INDEX DTESCLCO ON TESCLCOS (DESCRIZION)"}, "CTESCLCO",
     &UniqueIndexes},
    {"STPCLCOS", MakeRecord<QVObjSTPCLCOS>(),
     {"CREATE INDEX CSTPCLCO ON STPCLCOS (CODICE)", "CREATE INDEX DSTPCLCO ON STPCLCOS (DESCRIZION)"}, "CSTPCLCO",
     &UniqueCodeIndexes},
    {"BOLLI", MakeRecord<QVObjBOLLI>(), {}, nullptr, nullptr},
    {"CPG", MakeRecord<QVObjCPG>(), {"CREATE INDEX CCPG ON CPG (CODICE)", "CREATE INDEX DCPG ON CPG (DESCRIZION)"}, "CCPG",
     &UniqueCodeIndexes},
    {"RPG", MakeRecord<QVObjRPG>(), {"CREATE INDEX CMRPG ON RPG (CODICE,MRIGA3)"}, "CMRPG", &UniqueCodeIndexes},
    {"AGENTI", [](QVDbase* db) { return std::make_unique<QVObjAGENTI>(db, false, 10); },
     {"CREATE INDEX CFAGENTI ON AGENTI (CODICE,CODFORNITO)", "CREATE INDEX FAGENT ON AGENTI (CODFORNITO)"}, "CFAGENTI",
     &UniqueIndexes},
    {"VETTORI", [](QVDbase* db) { return std::make_unique<QVObjVETTORICLIFO>(db, false, 10); },
     {"CREATE INDEX CVETTORI ON VETTORI (CODVETTORE)"}, nullptr, nullptr},
    {"UFFIMDIR", MakeRecord<QVObjUFFIMDIR>(),
     {"CREATE INDEX CUFFIMDI ON UFFIMDIR (CODICE)", "CREATE INDEX DUFFIMDI ON UFFIMDIR (DESCRIZION)"}, "CUFFIMDI",
     &UniqueCodeIndexes},
    {"UFFREG", MakeRecord<QVObjUFFREG>(),
     {"CREATE INDEX CUFFREG ON UFFREG (CODICE)", "CREATE INDEX UUFFREG ON UFFREG (UFFICIO)"}, "CUFFREG",
     &UniqueCodeIndexes},
    {"UFFIVA", MakeRecord<QVObjUFFIVA>(), {"CREATE INDEX CUFFIVA ON UFFIVA (CODICE)", "CREATE INDEX DUFFIVA ON UFFIVA (DIZIONE)"},
     "CUFFIVA", &UniqueCodeIndexes},
    {"UFFCSERV", MakeRecord<QVObjUFFCSERV>(),
     {"CREATE INDEX CUFFCSER ON UFFCSERV (CODICE)", "CREATE INDEX DUFFCSER ON UFFCSERV (DESCRIZION)"}, "CUFFCSER",
     &UniqueCodeIndexes},
    {"UFFCONC", MakeRecord<QVObjUFFCONC>(),
     {"CREATE INDEX CUFFCONC ON UFFCONC (CODICE)", "CREATE INDEX DUFFCONC ON UFFCONC (DESCRIZION)"}, "CUFFCONC",
     &UniqueCodeIndexes},
    {"LIBRISOC", MakeRecord<QVObjLIBRISOC>(),
     {"CREATE INDEX CLIBRISO ON LIBRISOC (CODICE)", "CREATE INDEX DLIBRISO ON LIBRISOC (DESCRIZION)"}, "CLIBRISO",
     &UniqueCodeIndexes},
    {"COMUNI", MakeRecord<QVObjCOMUNI>(),
     {"CREATE INDEX CSCOMUNI ON COMUNI (STATO,COM)", "CREATE INDEX DCOMUNI ON COMUNI (DENCOM)",
      "CREATE INDEX DSCOMUNI ON COMUNI (STATO,DENCOM)"},
     "CSCOMUNI", &UniqueCodeIndexes},
    {"ABICAB", MakeRecord<QVObjABICAB>(),
     {"CREATE INDEX EABICAB ON ABICAB (DESCRIZION)", "CREATE INDEX ACABICAB ON ABICAB (ABI,CAB)",
      "CREATE INDEX KABICAB ON ABICAB (CODICE)", "CREATE INDEX DABICAB ON ABICAB (DESCRBANCA)",
      "CREATE INDEX CABICAB ON ABICAB (DESCOMUNE)", "CREATE INDEX LABICAB ON ABICAB (LOCALITA)"},
     "ACABICAB", &UniqueCodeIndexes},
    {"CFVEN", MakeRecord<QVObjCFVEN>(),
     {"CREATE INDEX SCFVEN ON CFVEN (SEDEINPS)", "CREATE INDEX CCFVEN ON CFVEN (CODCF)",
      "CREATE INDEX TCCFVEN ON CFVEN (TIPO,CODCF)"},
     "CCFVEN", &UniqueIndexes},
};

// The texts with the switch on: the unique index written "CREATE UNIQUE INDEX".
std::vector<std::string> WithUnique(std::vector<std::string> texts, const char* uniqueIndex) {
    const std::string plain = std::string("CREATE INDEX ") + uniqueIndex + " ";
    for (std::string& text : texts)
        if (text.rfind(plain, 0) == 0) text = std::string("CREATE UNIQUE INDEX ") + uniqueIndex + " " + text.substr(plain.size());
    return texts;
}
}  // namespace

class IndexTextsTest : public RecordTest {
protected:
    void TearDown() override {
        UniqueCodeIndexes = false;
        RecordTest::TearDown();
    }
};

TEST_P(IndexTextsTest, ExactTextsUniqueUnderTheSwitchOfTheTablesDatabase) {
    for (const IndexCase& c : Cases) {
        SCOPED_TRACE(c.table);
        UniqueIndexes = UniqueCodeIndexes = false;
        auto record = c.make(Db());
        ASSERT_TRUE(record->CreateTable(0));
        EXPECT_EQ(IndexTexts(c.table), PlainIndexTexts(c.texts)) << "as created";
        for (bool on : {true, false}) {
            if (c.uniqueSwitch) {
                UniqueIndexes = UniqueCodeIndexes = !on;
                *c.uniqueSwitch = on;
            } else {
                UniqueIndexes = UniqueCodeIndexes = on;
            }
            EXPECT_TRUE(record->RebuildIndexes());
            EXPECT_EQ(IndexTexts(c.table), PlainIndexTexts(on && c.uniqueIndex ? WithUnique(c.texts, c.uniqueIndex) : c.texts))
                << "switch " << on;
        }
    }
    for (const std::string& e : Errors()) ADD_FAILURE() << e;
}

TELVO_DB_TEST_SUITE(IndexTextsTest);
