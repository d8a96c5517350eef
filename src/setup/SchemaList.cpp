#include "SchemaList.h"

#include "accounting/QVObjCEECLABI.h"
#include "admin-apps/QVObjCODAJOB.h"
#include "accounting/QVObjMOVCO.h"
#include "accounting/QVObjRIGCLCOS.h"
#include "accounting/QVObjTABCEE.h"
#include "admin/QVObjDITTE.h"
#include "admin/QVObjEUROFIX.h"
#include "admin/QVObjLOGACCUT.h"
#include "admin/QVObjQVAPPCON.h"
#include "admin/QVObjQVCONFIG.h"
#include "admin/QVObjRSCHEDUL.h"
#include "admin/QVObjTSCHEDUL.h"
#include "admin/QVObjUTENTI.h"
#include "articles/QVObjAGGRART.h"
#include "articles/QVObjBARCODE.h"
#include "articles/QVObjTABRILIS.h"
#include "coretables/QVObjCAUSCONT.h"
#include "coretables/QVObjCENTRCOS.h"
#include "coretables/QVObjCESPPDC.h"
#include "coretables/QVObjDIRITTI.h"
#include "coretables/QVObjESC.h"
#include "coretables/QVObjGRUPMERC.h"
#include "coretables/QVObjPIACON.h"
#include "coretables/QVObjREGIVA.h"
#include "coretables/QVObjRIPARTCC.h"
#include "coretables/QVObjSCMINMAG.h"
#include "coretables/QVObjTESCLCOS.h"
#include "documents/QVObjCONTROPA.h"
#include "documents/QVObjTESDOCUM.h"
#include "intrastat/QVObjINTRA.h"
#include "print/QVObjDISDOCGR.h"
#include "sales/QVObjPROVAGEN.h"
#include "tables/QVObjABICAB.h"
#include "tables/QVObjAGENTI.h"
#include "tables/QVObjARTFATPA.h"
#include "tables/QVObjASPEBENI.h"
#include "tables/QVObjATTIVITA.h"
#include "tables/QVObjBOLLI.h"
#include "tables/QVObjCARTELLE.h"
#include "tables/QVObjCATBENI.h"
#include "tables/QVObjCAUTRASP.h"
#include "tables/QVObjCODDOGAN.h"
#include "tables/QVObjCOMUNI.h"
#include "tables/QVObjCPG.h"
#include "tables/QVObjGENAZION.h"
#include "tables/QVObjIMBALLI.h"
#include "tables/QVObjIMMAZIER.h"
#include "tables/QVObjMODSPEDI.h"
#include "tables/QVObjMOTESITI.h"
#include "tables/QVObjNUCESP.h"
#include "tables/QVObjOFFERTE.h"
#include "tables/QVObjPERIOFA.h"
#include "tables/QVObjQVREPORT.h"
#include "tables/QVObjRAGCAUMA.h"
#include "tables/QVObjRAGGRMAG.h"
#include "tables/QVObjRIGINV.h"
#include "tables/QVObjRPG.h"
#include "tables/QVObjSCONCLIE.h"
#include "tables/QVObjSEDIINPS.h"
#include "tables/QVObjSERVIZI.h"
#include "coretables/QVObjSPMASTRI.h"
#include "tables/QVObjSTATIEST.h"
#include "tables/QVObjSTPCLCOS.h"
#include "tables/QVObjTABCLABI.h"
#include "tables/QVObjTABCONT.h"
#include "tables/QVObjTASALSOT.h"
#include "tables/QVObjTABMANS.h"
#include "tables/QVObjTABNOTE.h"
#include "tables/QVObjTABPORTI.h"
#include "tables/QVObjTABSUDSC.h"
#include "tables/QVObjTABTELIS.h"
#include "tables/QVObjTACLCCOS.h"
#include "tables/QVObjTACLCLFO.h"
#include "tables/QVObjTACLIA.h"
#include "coretables/QVObjTACONTI.h"
#include "tables/QVObjTAGLIE.h"
#include "tables/QVObjTATRIB.h"
#include "tables/QVObjTAZOCO.h"
#include "tables/QVObjTCLASSIF.h"
#include "tables/QVObjTESINV.h"
#include "tables/QVObjTIDOIVA.h"
#include "tables/QVObjTIPCONTR.h"
#include "tables/QVObjTMARCHI.h"
#include "tables/QVObjTPAS770.h"
#include "tables/QVObjUFFCONC.h"
#include "tables/QVObjUFFCSERV.h"
#include "tables/QVObjUFFIMDIR.h"
#include "tables/QVObjUFFIVA.h"
#include "tables/QVObjUFFREG.h"
#include "tables/QVObjUNIMISUR.h"
#include "tables/QVObjVETTORICLIFO.h"
#include "vat/QVObjCFVEN.h"
#include "vat/QVObjCLIFO.h"
#include "vat/QVObjMOVIVA.h"
#include "vat/QVObjTABVALUT.h"
#include "warehouse/QVObjANAMAGA.h"
#include "warehouse/QVObjGIAC.h"
#include "warehouse/QVObjGIACESE.h"
#include "warehouse/QVObjGIACTAG.h"
#include "warehouse/QVObjGIAUBICA.h"
#include "warehouse/QVObjMOVIMAG.h"
#include "warehouse/QVObjPRULTACQ.h"
#include "warehouse/QVObjTABMAGAZ.h"
#include "warehouse/QVObjUMENU.h"
#include "warehouse/QVObjRAGRFISC.h"
#include "warehouse/QVObjTABIVA.h"
#include "warehouse/QVObjTABUBICA.h"
#include "warehouse/QVObjTIPOSPRC.h"
#include "coretables/QVObjBANCHE.h"
#include "coretables/QVObjDESTIDOC.h"
#include "coretables/QVObjIMMAZIEN.h"
#include "coretables/QVObjTIPODOCU.h"
#include "einvoice/QVObjCOMLQIVA.h"
#include "partners/QVObjTABRIAZ.h"
#include "tables/QVObjDESCPGLI.h"
#include "tables/QVObjDESMSPLI.h"
#include "tables/QVObjDESPORTI.h"
#include "tables/QVObjDESTRACU.h"
#include "tables/QVObjDESTRALI.h"
#include "tables/QVObjDIZIONAR.h"
#include "tables/QVObjINDSPED.h"
#include "tables/QVObjINVII.h"
#include "tables/QVObjLIBRISOC.h"
#include "tables/QVObjLINGUE.h"
#include "tables/QVObjMOVITAG.h"
#include "tables/QVObjNOTE.h"
#include "tables/QVObjNUMERAT.h"
#include "tables/QVObjTABCAMBI.h"
#include "vat/QVObjDATILIQ.h"
#include "vat/QVObjREGINT.h"
#include "warehouse/QVObjCAUSMAGA.h"
#include "warehouse/QVObjDESARTLI.h"
#include "warehouse/QVObjDESCOIVA.h"
#include "warehouse/QVObjIVAFE.h"
#include "withholding/QVObjCAUS770.h"

namespace {

template <class Record>
std::unique_ptr<QVObject> Plain(QVDbase* connection, QVDbase*) {
    return std::make_unique<Record>(connection);
}

// The demo's code shapes: numeric codes of six digits, customers' kind "C".
std::unique_ptr<QVObject> Agents(QVDbase* c, QVDbase*) { return std::make_unique<QVObjAGENTI>(c, true, 6); }
std::unique_ptr<QVObject> Carriers(QVDbase* c, QVDbase*) { return std::make_unique<QVObjVETTORICLIFO>(c, true, 6); }
std::unique_ptr<QVObject> Causals(QVDbase* c, QVDbase* common) { return std::make_unique<QVObjCAUSCONT>(c, common); }
std::unique_ptr<QVObject> Cores(QVDbase* c, QVDbase* common) { return std::make_unique<QVObjNUCESP>(c, common); }
std::unique_ptr<QVObject> CostPrints(QVDbase* c, QVDbase* common) { return std::make_unique<QVObjTESCLCOS>(c, common); }
std::unique_ptr<QVObject> Inventories(QVDbase* c, QVDbase*) { return std::make_unique<QVObjTESINV>(c, true); }
std::unique_ptr<QVObject> Locations(QVDbase* c, QVDbase*) { return std::make_unique<QVObjTABUBICA>(c, true, false); }
// The stock totals: the year and the stamp do not shape the table.
std::unique_ptr<QVObject> YearlyStock(QVDbase* c, QVDbase*) { return std::make_unique<QVObjGIACESE>(c, "", "", ""); }
std::unique_ptr<QVObject> OrderTotals(QVDbase* c, QVDbase*) { return std::make_unique<QVObjGIAC>(c, "", ""); }
std::unique_ptr<QVObject> SizeStock(QVDbase* c, QVDbase*) { return std::make_unique<QVObjGIACTAG>(c, "", "", ""); }
std::unique_ptr<QVObject> LocationStock(QVDbase* c, QVDbase*) { return std::make_unique<QVObjGIAUBICA>(c, true, 0); }
std::unique_ptr<QVObject> LastPrices(QVDbase* c, QVDbase*) { return std::make_unique<QVObjPRULTACQ>(c, false); }
std::unique_ptr<QVObject> Warehouses(QVDbase* c, QVDbase*) { return std::make_unique<QVObjTABMAGAZ>(c, false, false); }
std::unique_ptr<QVObject> StockMovements(QVDbase* c, QVDbase*) {
    return std::make_unique<QVObjMOVIMAG>(c, "", "", 2, 2, 2, 2, "", 0, false, false);
}
// The scheduler's sessions, their saved parameters and the journal of their runs.
std::unique_ptr<QVObject> Sessions(QVDbase* c, QVDbase*) { return std::make_unique<QVObjTSCHEDUL>(c, false); }
std::unique_ptr<QVObject> RunJournal(QVDbase* c, QVDbase*) { return std::make_unique<QVObjCODAJOB>(c, nullptr, 0, 0, false); }
std::unique_ptr<QVObject> Lists(QVDbase* c, QVDbase*) { return std::make_unique<QVObjTABTELIS>(c, ""); }
std::unique_ptr<QVObject> CostClasses(QVDbase* c, QVDbase*) { return std::make_unique<QVObjTACLCCOS>(c, ""); }
std::unique_ptr<QVObject> PartnerClasses(QVDbase* c, QVDbase*) { return std::make_unique<QVObjTACLCLFO>(c, ""); }
std::unique_ptr<QVObject> ArticleClasses(QVDbase* c, QVDbase*) { return std::make_unique<QVObjTACLIA>(c, ""); }
std::unique_ptr<QVObject> VatRegisters(QVDbase* c, QVDbase*) { return std::make_unique<QVObjREGIVA>(c, true, 6); }
std::unique_ptr<QVObject> Allocations(QVDbase* c, QVDbase*) { return std::make_unique<QVObjRIPARTCC>(c, true, 6); }
std::unique_ptr<QVObject> Accounts(QVDbase* c, QVDbase*) { return std::make_unique<QVObjPIACON>(c, true, 6, "N", false); }
std::unique_ptr<QVObject> GoodsGroups(QVDbase* c, QVDbase*) { return std::make_unique<QVObjGRUPMERC>(c, true, 6, "N"); }
std::unique_ptr<QVObject> Balances(QVDbase* c, QVDbase*) { return std::make_unique<QVObjTASALSOT>(c, ""); }
std::unique_ptr<QVObject> Partners(QVDbase* c, QVDbase*) { return std::make_unique<QVObjCLIFO>(c, "C", true, 6, false); }
// Articles keep text codes of 30 characters; nothing joined, so that each class makes only its table.
std::unique_ptr<QVObject> Articles(QVDbase* c, QVDbase* common) {
    return std::make_unique<QVObjANAMAGA>(c, common, 30, "A", ' ', 0);
}
std::unique_ptr<QVObject> Aggregations(QVDbase* c, QVDbase*) { return std::make_unique<QVObjAGGRART>(c, false); }
std::unique_ptr<QVObject> PriceRows(QVDbase* c, QVDbase* common) {
    return std::make_unique<QVObjTABRILIS>(c, common, "A", 30);
}
std::unique_ptr<QVObject> Barcodes(QVDbase* c, QVDbase* common) {
    return std::make_unique<QVObjBARCODE>(c, common, 30, "A", 30);
}
std::unique_ptr<QVObject> CostCentres(QVDbase* c, QVDbase*) {
    const char* const captions[QVObjCENTRCOS::MaxLevels] = {};
    return std::make_unique<QVObjCENTRCOS>(c, true, 6, 0, captions);
}
std::unique_ptr<QVObject> ReorderData(QVDbase* c, QVDbase*) { return std::make_unique<QVObjSCMINMAG>(c, false, 30, false, 0); }
std::unique_ptr<QVObject> Schemes(QVDbase* c, QVDbase*) { return std::make_unique<QVObjTABCEE>(c, c, false, "9999", false); }
std::unique_ptr<QVObject> SchemeLinks(QVDbase* c, QVDbase*) { return std::make_unique<QVObjCEECLABI>(c, c, false); }
std::unique_ptr<QVObject> AssetAccounts(QVDbase* c, QVDbase* common) {
    return std::make_unique<QVObjCESPPDC>(c, common, false, true, 6);
}
std::unique_ptr<QVObject> InventoryRows(QVDbase* c, QVDbase*) { return std::make_unique<QVObjRIGINV>(c, "", 30, "A", false); }
std::unique_ptr<QVObject> Movements(QVDbase* c, QVDbase*) {
    return std::make_unique<QVObjMOVCO>(c, "", "", "", false, false);
}
std::unique_ptr<QVObject> Banks(QVDbase* c, QVDbase* common) {
    return std::make_unique<QVObjBANCHE>(c, common, true, 6, false);
}
// The stock causal with its grouping and warehouse columns, so that the table has every column.
std::unique_ptr<QVObject> StockCausals(QVDbase* c, QVDbase*) { return std::make_unique<QVObjCAUSMAGA>(c, true, true); }
std::unique_ptr<QVObject> Settlements(QVDbase* c, QVDbase*) { return std::make_unique<QVObjDATILIQ>(c, false); }
std::unique_ptr<QVObject> ArticleTexts(QVDbase* c, QVDbase* common) {
    return std::make_unique<QVObjDESARTLI>(c, common, 30, false);
}
std::unique_ptr<QVObject> PaymentTexts(QVDbase* c, QVDbase*) { return std::make_unique<QVObjDESCPGLI>(c, true); }
std::unique_ptr<QVObject> DocumentTypeTexts(QVDbase* c, QVDbase* common) {
    return std::make_unique<QVObjDESTIDOC>(c, common, "");
}
std::unique_ptr<QVObject> Archive(QVDbase* c, QVDbase*) { return std::make_unique<QVObjIMMAZIEN>(c, "", false, false); }
std::unique_ptr<QVObject> Addresses(QVDbase* c, QVDbase* common) {
    return std::make_unique<QVObjINDSPED>(c, common, true, 6);
}
std::unique_ptr<QVObject> Recipients(QVDbase* c, QVDbase*) { return std::make_unique<QVObjINVII>(c, true, 6, false); }
std::unique_ptr<QVObject> SizeRows(QVDbase* c, QVDbase*) { return std::make_unique<QVObjMOVITAG>(c, "", "", "", true); }
std::unique_ptr<QVObject> Notes(QVDbase* c, QVDbase*) { return std::make_unique<QVObjNOTE>(c, ""); }
std::unique_ptr<QVObject> Numbering(QVDbase* c, QVDbase*) { return std::make_unique<QVObjNUMERAT>(c, ""); }
std::unique_ptr<QVObject> Contacts(QVDbase* c, QVDbase* common) {
    return std::make_unique<QVObjTABRIAZ>(c, common, true, 6);
}
// The document headers: the year shapes no column.
std::unique_ptr<QVObject> DocumentHeaders(QVDbase* c, QVDbase* common) {
    return std::make_unique<QVObjTESDOCUM>(c, common, "");
}
std::unique_ptr<QVObject> DocumentTypes(QVDbase* c, QVDbase* common) {
    return std::make_unique<QVObjTIPODOCU>(c, common, "");
}

using D = SchemaList::Database;

}  // namespace

const std::vector<SchemaList::Entry>& SchemaList::Entries() {
    static const std::vector<Entry> entries{
        {"QVAPPCON", D::Common, Plain<QVObjQVAPPCON>},
        {"EUROFIX", D::Common, Plain<QVObjEUROFIX>},
        {"DITTE", D::Common, Plain<QVObjDITTE>},
        {"UTENTI", D::Common, Plain<QVObjUTENTI>},
        {"LOGACCUT", D::Common, Plain<QVObjLOGACCUT>},
        {"TABIVA", D::Common, Plain<QVObjTABIVA>},
        {"IVAFE", D::Common, Plain<QVObjIVAFE>},
        {"TABVALUT", D::Common, Plain<QVObjTABVALUT>},
        {"ABICAB", D::Common, Plain<QVObjABICAB>},
        {"ASPEBENI", D::Common, Plain<QVObjASPEBENI>},
        {"ATTIVITA", D::Common, Plain<QVObjATTIVITA>},
        {"CAUTRASP", D::Common, Plain<QVObjCAUTRASP>},
        {"CODDOGAN", D::Common, Plain<QVObjCODDOGAN>},
        {"MODSPEDI", D::Common, Plain<QVObjMODSPEDI>},
        {"PERIOFA", D::Common, Plain<QVObjPERIOFA>},
        {"SEDIINPS", D::Common, Plain<QVObjSEDIINPS>},
        {"STATIEST", D::Common, Plain<QVObjSTATIEST>},
        {"STPCLCOS", D::Common, Plain<QVObjSTPCLCOS>},
        {"TABCLABI", D::Common, Plain<QVObjTABCLABI>},
        {"TABMANS", D::Common, Plain<QVObjTABMANS>},
        {"TAZOCO", D::Common, Plain<QVObjTAZOCO>},
        {"TIDOIVA", D::Common, Plain<QVObjTIDOIVA>},
        {"TIPOSPRC", D::Common, Plain<QVObjTIPOSPRC>},
        {"UFFCONC", D::Common, Plain<QVObjUFFCONC>},
        {"UFFCSERV", D::Common, Plain<QVObjUFFCSERV>},
        {"UFFIMDIR", D::Common, Plain<QVObjUFFIMDIR>},
        {"UFFIVA", D::Common, Plain<QVObjUFFIVA>},
        {"UFFREG", D::Common, Plain<QVObjUFFREG>},
        {"TABCEE", D::Common, Schemes},
        {"CEECLABI", D::Common, SchemeLinks},
        {"LINGUE", D::Common, Plain<QVObjLINGUE>},
        {"LIBRISOC", D::Common, Plain<QVObjLIBRISOC>},
        {"TABCAMBI", D::Common, Plain<QVObjTABCAMBI>},
        {"DESTRACU", D::Common, Plain<QVObjDESTRACU>},
        {"DESPORTI", D::Common, Plain<QVObjDESPORTI>},
        {"DESCOIVA", D::Common, Plain<QVObjDESCOIVA>},
        {"DESTRALI", D::Common, Plain<QVObjDESTRALI>},
        {"DESMSPLI", D::Common, Plain<QVObjDESMSPLI>},
        {"DESCPGLI", D::Common, PaymentTexts},
        {"QVCONFIG", D::Company, Plain<QVObjQVCONFIG>},
        {"DIRITTI", D::Company, Plain<QVObjDIRITTI>},
        {"ESC", D::Company, Plain<QVObjESC>},
        {"ARTFATPA", D::Company, Plain<QVObjARTFATPA>},
        {"BOLLI", D::Company, Plain<QVObjBOLLI>},
        {"CARTELLE", D::Company, Plain<QVObjCARTELLE>},
        {"CATBENI", D::Company, Plain<QVObjCATBENI>},
        {"CFVEN", D::Company, Plain<QVObjCFVEN>},
        {"COMUNI", D::Company, Plain<QVObjCOMUNI>},
        {"CONTROPA", D::Company, Plain<QVObjCONTROPA>},
        {"CPG", D::Company, Plain<QVObjCPG>},
        {"DISDOCGR", D::Company, Plain<QVObjDISDOCGR>},
        {"GENAZION", D::Company, Plain<QVObjGENAZION>},
        {"IMBALLI", D::Company, Plain<QVObjIMBALLI>},
        {"IMMAZIER", D::Company, Plain<QVObjIMMAZIER>},
        {"MOTESITI", D::Company, Plain<QVObjMOTESITI>},
        {"OFFERTE", D::Company, Plain<QVObjOFFERTE>},
        {"QVREPORT", D::Company, Plain<QVObjQVREPORT>},
        {"RAGCAUMA", D::Company, Plain<QVObjRAGCAUMA>},
        {"RAGGRMAG", D::Company, Plain<QVObjRAGGRMAG>},
        {"RAGRFISC", D::Company, Plain<QVObjRAGRFISC>},
        {"RIGCLCOS", D::Company, Plain<QVObjRIGCLCOS>},
        {"RPG", D::Company, Plain<QVObjRPG>},
        {"SCONCLIE", D::Company, Plain<QVObjSCONCLIE>},
        {"SERVIZI", D::Company, Plain<QVObjSERVIZI>},
        {"SPMASTRI", D::Company, Plain<QVObjSPMASTRI>},
        {"TABCONT", D::Company, Plain<QVObjTABCONT>},
        {"TABNOTE", D::Company, Plain<QVObjTABNOTE>},
        {"TABPORTI", D::Company, Plain<QVObjTABPORTI>},
        {"TABSUDSC", D::Company, Plain<QVObjTABSUDSC>},
        {"TACONTI", D::Company, Plain<QVObjTACONTI>},
        {"TAGLIE", D::Company, Plain<QVObjTAGLIE>},
        {"TATRIB", D::Company, Plain<QVObjTATRIB>},
        {"TCLASSIF", D::Company, Plain<QVObjTCLASSIF>},
        {"TIPCONTR", D::Company, Plain<QVObjTIPCONTR>},
        {"TMARCHI", D::Company, Plain<QVObjTMARCHI>},
        {"TPAS770", D::Company, Plain<QVObjTPAS770>},
        {"UNIMISUR", D::Company, Plain<QVObjUNIMISUR>},
        {"UMENU", D::Company, Plain<QVObjUMENU>},
        {"MOVIVA", D::Company, Plain<QVObjMOVIVA>},
        {"PROVAGEN", D::Company, Plain<QVObjPROVAGEN>},
        {"INTRA", D::Company, Plain<QVObjINTRA>},
        {"AGENTI", D::Company, Agents},
        {"VETTORI", D::Company, Carriers},
        {"CAUSCONT", D::Company, Causals},
        {"NUCESP", D::Company, Cores},
        {"TESCLCOS", D::Company, CostPrints},
        {"TESINV", D::Company, Inventories},
        {"TABUBICA", D::Company, Locations},
        {"GIACESE", D::Company, YearlyStock},
        {"GIAC", D::Company, OrderTotals},
        {"GIACTAG", D::Company, SizeStock},
        {"GIAUBICA", D::Company, LocationStock},
        {"MOVIMAG", D::Company, StockMovements},
        {"TABMAGAZ", D::Company, Warehouses},
        {"PRULTACQ", D::Company, LastPrices},
        {"TABTELIS", D::Company, Lists},
        {"TACLCCOS", D::Company, CostClasses},
        {"TACLCLFO", D::Company, PartnerClasses},
        {"TACLIA", D::Company, ArticleClasses},
        {"REGIVA", D::Company, VatRegisters},
        {"RIPARTCC", D::Company, Allocations},
        {"PIACON", D::Company, Accounts},
        {"GRUPMERC", D::Company, GoodsGroups},
        {"CLIFO", D::Company, Partners},
        {"ANAMAGA", D::Company, Articles},
        {"BARCODE", D::Company, Barcodes},
        {"AGGRART", D::Company, Aggregations},
        {"TABRILIS", D::Company, PriceRows},
        {"CENTRCOS", D::Company, CostCentres},
        {"SCMINMAG", D::Company, ReorderData},
        {"CESPPDC", D::Company, AssetAccounts},
        {"RIGINV", D::Company, InventoryRows},
        {"MOVCO", D::Company, Movements},
        {"TSCHEDUL", D::Company, Sessions},
        {"RSCHEDUL", D::Company, Plain<QVObjRSCHEDUL>},
        {"CODAJOB", D::Company, RunJournal},
        {"TASALSOT", D::Company, Balances},
        {"NUMERAT", D::Company, Numbering},
        {"TIPODOCU", D::Company, DocumentTypes},
        {"DESTIDOC", D::Company, DocumentTypeTexts},
        {"CAUSMAGA", D::Company, StockCausals},
        {"INDSPED", D::Company, Addresses},
        {"BANCHE", D::Company, Banks},
        {"INVII", D::Company, Recipients},
        {"TABRIAZ", D::Company, Contacts},
        {"DESARTLI", D::Company, ArticleTexts},
        {"MOVITAG", D::Company, SizeRows},
        {"NOTE", D::Company, Notes},
        {"DIZIONAR", D::Company, Plain<QVObjDIZIONAR>},
        {"IMMAZIEN", D::Company, Archive},
        {"DATILIQ", D::Company, Settlements},
        {"COMLQIVA", D::Company, Plain<QVObjCOMLQIVA>},
        {"REGINT", D::Company, Plain<QVObjREGINT>},
        {"CAUS770", D::Company, Plain<QVObjCAUS770>},
        {"TESDOCUM", D::Company, DocumentHeaders},
    };
    return entries;
}
