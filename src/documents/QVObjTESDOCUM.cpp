#include "QVObjTESDOCUM.h"

#include "admin-apps/QVObjDwSalesExport.h"
#include "appstate/ApplicationState.h"
#include "coretables/QVObjTIPODOCU.h"
#include "db/CodeFormat.h"
#include "db/ErrorSink.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbase.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"
#include "db/TransactionScope.h"
#include "platform/PrintfFormat.h"
#include "vat/QVObjCLIFO.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace {
// Company options the headers read.
constexpr long ImmediateCommitOption = 10009;
constexpr long XmlDocumentsOption = 10244;
constexpr long DataWarehouseOption = 10299;
constexpr long SummaryDateOption = 10362;
constexpr long TwoCurrenciesOption = 50000;
constexpr long EInvoiceOption = 90520;
constexpr unsigned short NoProtocolNumberMessage = 28401;
constexpr unsigned short ValueTooLongMessage = 28402;

bool CompanyFlag(long code) { return ApplicationState::Current().CompanyOptions().Flag(code); }

const char* Text(const char* text) { return text ? text : ""; }

// A text read as a decimal number (C locale); 0 when it holds none or no finite one.
double NumberOf(const char* text) {
    double value = CodeFormat::ValueOf(text);
    return std::isfinite(value) ? value : 0;
}

bool IsInvoiceKind(const char* kind) {
    return std::strcmp(kind, "F") == 0 || std::strcmp(kind, "N") == 0 || std::strcmp(kind, "A") == 0;
}
}  // namespace

// The staged values of the editable header, by column, cut to their column's width.
struct QVObjTESDOCUM::Pending {
    std::string number;
    std::map<std::string, std::string> texts;
    std::map<std::string, double> numbers;
    bool deliveryNote = false;
};

QVObjTESDOCUM::QVObjTESDOCUM(QVDbase* main, QVDbase* second, const char* year)
    : QVTableRecord(main, ObjectId),
      connection_(main),
      second_(second ? second : main),
      pending_(std::make_unique<Pending>()) {
    yearInEuro_ = EuroCompany;
    immediateCommit_ = CompanyFlag(ImmediateCommitOption);
    std::snprintf(year_, sizeof year_, "%s", Text(year));
    types_ = std::make_unique<QVObjTIPODOCU>(main, second_, year_);
    SetTableName("TESDOCUM", true);
    Column(0, "NUMERO", NUMERO);
    Column(0, "ESERPROTOC", ESERPROTOC);
    Column(0, "NUMEPROTOC", NUMEPROTOC);
    Column(0, "TIPOPROTOC", TIPOPROTOC);
    Column(0, "DATAPROTOC", DATAPROTOC);
    Column(0, "ESERRIFERI", ESERRIFERI);
    Column(0, "NUMERIFERI", NUMERIFERI);
    Column(0, "TIPORIFERI", TIPORIFERI);
    Column(0, "DATARIFERI", DATARIFERI);
    Column(0, "ESERCOLLEG", ESERCOLLEG);
    Column(0, "NUMECOLLEG", NUMECOLLEG);
    Column(0, "TIPOCOLLEG", TIPOCOLLEG);
    Column(0, "DATACOLLEG", DATACOLLEG);
    Column(0, "ESERDEFINI", ESERDEFINI);
    Column(0, "NUMEDEFINI", NUMEDEFINI);
    Column(0, "TIPODEFINI", TIPODEFINI);
    Column(0, "DATADEFINI", DATADEFINI);
    Column(0, "NUMEDOCUME", NUMEDOCUME);
    Column(0, "DATADOCUME", DATADOCUME);
    Column(0, "DATAPREEVA", DATAPREEVA);
    Column(0, "C_F", C_F);
    Column(0, "CLI_FOR", CLI_FOR);
    Column(0, "DESTINATAR", DESTINATAR);
    Column(0, "LUOGO_DEST", LUOGO_DEST);
    Column(0, "DOCUM_DEST", DOCUM_DEST);
    Column(0, "VAVEVOZED", VAVEVOZED);
    Column(0, "MAGACOLLEG", MAGACOLLEG);
    Column(0, "PAGAMENTO", PAGAMENTO);
    Column(0, "DATADECPAG", DATADECPAG);
    Column(0, "SCONTOPAGA", SCONTOPAGA);
    Column(0, "SCONTOVALU", SCONTOVALU);
    Column(0, "ABI", ABI);
    Column(0, "CAB", CAB);
    Column(0, "ASPESTBENI", ASPESTBENI);
    Column(0, "NUMCOLLI", NUMCOLLI);
    Column(0, "ADDESPE_SN", ADDESPE_SN);
    Column(0, "SPETRASPOR", SPETRASPOR);
    Column(0, "IVATRASPOR", IVATRASPOR);
    Column(0, "SPESEVARIE", SPESEVARIE);
    Column(0, "IVASPEVARI", IVASPEVARI);
    Column(0, "ADDEBOL_SN", ADDEBOL_SN);
    Column(0, "IVABOLLI", IVABOLLI);
    Column(0, "DATACONSE", DATACONSE);
    Column(0, "ORACONSE", ORACONSE);
    Column(0, "DATAPARTEN", DATAPARTEN);
    Column(0, "ORAPARTEN", ORAPARTEN);
    Column(0, "AGENTE", AGENTE);
    Column(0, "PROVVIAGEN", PROVVIAGEN);
    Column(0, "CAPOZONA", CAPOZONA);
    Column(0, "PROVVICAZO", PROVVICAZO);
    Column(0, "TRASPACURA", TRASPACURA);
    Column(0, "PESOKG", PESOKG);
    Column(0, "VETTORE_1", VETTORE_1);
    Column(0, "VETTORE_2", VETTORE_2);
    Column(0, "VETTORE_3", VETTORE_3);
    Column(0, "SPEDIZIO_1", SPEDIZIO_1);
    Column(0, "SPEDIZIO_2", SPEDIZIO_2);
    Column(0, "PORTO", PORTO);
    Column(0, "MODALSPEDI", MODALSPEDI);
    Column(0, "ANNOTAZION", ANNOTAZION);
    Column(0, "LISTINO", LISTINO);
    Column(0, "SCONTO1", SCONTO1);
    Column(0, "SCONTO2", SCONTO2);
    Column(0, "SCONTO3", SCONTO3);
    Column(0, "SCONTO4", SCONTO4);
    Column(0, "SCONTO5", SCONTO5);
    Column(0, "MAGGIORAZ1", MAGGIORAZ1);
    Column(0, "MAGGIORAZ2", MAGGIORAZ2);
    Column(0, "EVASO_SN", EVASO_SN, "N");
    Column(0, "STAMPAT_SN", STAMPAT_SN, "N");
    Column(0, "DEFINIT_SN", DEFINIT_SN, "N");
    Column(0, "DAFATTU_SN", DAFATTU_SN, "N");
    Column(0, "ASSOGCLIEN", ASSOGCLIEN);
    Column(0, "IVAMASSIMA", IVAMASSIMA);
    Column(0, "TIPODOCUM", TIPODOCUM);
    Column(0, "VALUTA", VALUTA);
    Column(0, "CAMBIO", CAMBIO);
    Column(0, "DATACAMBIO", DATACAMBIO);
    Column(0, "NAZIONE", NAZIONE);
    Column(0, "TOTIMPORTO", TOTIMPORTO);
    Column(0, "TOTIMPVALU", TOTIMPVALU);
    Column(0, "CAUSTRASPO", CAUSTRASPO);
    Column(0, "CAUSZODARE", CAUSZODARE);
    Column(0, "CAUSCONTAB", CAUSCONTAB);
    Column(0, "FATTURATA", FATTURATA, "N");
    Column(0, "LINGUA", LINGUA);
    Column(0, "CENTRCOSTO", CENTRCOSTO);
    Column(0, "FLAG1", FLAG1);
    Column(0, "FLAG2", FLAG2);
    Column(0, "FLAG3", FLAG3);
    Column(0, "FLAG4", FLAG4);
    Column(0, "FLAG5", FLAG5, "N");
    Column(0, "FILE1", FILE1);
    Column(0, "FILE2", FILE2);
    Column(0, "FILE3", FILE3);
    Column(0, "FILE4", FILE4);
    Column(0, "FILE5", FILE5);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "FATIVASOSP", FATIVASOSP, "N");
    Column(0, "DESASPBENI", DESASPBENI);
    Column(0, "RGSOC_DEST", RGSOC_DEST);
    Column(0, "INDIR_DEST", INDIR_DEST);
    Column(0, "LOCAL_DEST", LOCAL_DEST);
    Column(0, "CAP_DEST", CAP_DEST);
    Column(0, "STAES_DEST", STAES_DEST);
    Column(0, "COM_DEST", COM_DEST);
    Column(0, "DCOM_DEST", DCOM_DEST);
    Column(0, "PTEL_DEST", PTEL_DEST);
    Column(0, "TEL_DEST", TEL_DEST);
    Column(0, "PFAX_DEST", PFAX_DEST);
    Column(0, "FAX_DEST", FAX_DEST);
    Column(0, "PRBOLLA_SN", PRBOLLA_SN, "S");
    Column(0, "SPETRAVAL", SPETRAVAL);
    Column(0, "SPEVARVAL", SPEVARVAL);
    Column(0, "NUMEDOCRIF", NUMEDOCRIF);
    Column(0, "DATADOCRIF", DATADOCRIF);
    Column(0, "TIPODOCIVA", TIPODOCIVA);
    Column(0, "REVISIO_SN", REVISIO_SN, "S");
    Column(0, "ACCONTO", ACCONTO);
    Column(0, "VACCONTO", VACCONTO);
    Column(0, "PESONETTO", PESONETTO);
    Column(0, "VOLUME", VOLUME);
    Column(0, "TARA", TARA);
    Column(0, "ESPETRASPO", ESPETRASPO);
    Column(0, "ESPESEVARI", ESPESEVARI);
    Column(0, "ECAMBIO", ECAMBIO);
    Column(0, "ETOTIMPORT", ETOTIMPORT);
    Column(0, "EACCONTO", EACCONTO);
    Column(0, "VALCONT", VALCONT, "L");
    Column(0, "ADDSPPA_SN", ADDSPPA_SN, "S");
    Column(0, "CODSPEDIZI", CODSPEDIZI);
    Column(0, "IDVETTORE", IDVETTORE);
    Column(0, "PROV_DEST", PROV_DEST);
    Column(0, "CASSA", CASSA);
    Column(0, "RDA_SN", RDA_SN, "N");
    Column(0, "RDAPERCENT", RDAPERCENT);
    Column(0, "IVAINCASSO", IVAINCASSO);
    Column(0, "KGCO2MEDIA", KGCO2MEDIA);
    Column(0, "KMSPEDITI", KMSPEDITI);
    Column(0, "CALCOLACO2", CALCOLACO2, "N");
    Column(0, "TRUCKKMCO2", TRUCKKMCO2);
    Column(0, "TRAINKMCO2", TRAINKMCO2);
    Column(0, "SHIPKMCO2", SHIPKMCO2);
    Column(0, "PLANEKMCO2", PLANEKMCO2);
    Column(0, "CIG", CIG);
    Column(0, "CUP", CUP);
    Column(0, "XML_EXIST", XML_EXIST, "N");
    Column(0, "XML_SN", XML_SN, "N");
    Column(0, "DTINIVALCT", DTINIVALCT);
    Column(0, "DTFINVALCT", DTFINVALCT);
    Column(0, "SOSPESO_SN", SOSPESO_SN, "N");
    Column(0, "DATAPFATT", DATAPFATT);
    Column(0, "PERIODOFAT", PERIODOFAT, "A");
    Column(0, "PAXML_SN", PAXML_SN, "N");
    Column(0, "FILEXMLPA", FILEXMLPA);
    Column(0, "INVIATA_SN", INVIATA_SN, "N");
    Column(0, "RAGGR_SN", RAGGR_SN, "N");
    Column(0, "BOLLOEL_SN", BOLLOEL_SN, "N");
    Column(0, "SPLITPA_SN", SPLITPA_SN, "N");
    Column(0, "NUMDOCUMEX", NUMDOCUMEX);
    Column(0, "ORDLAV_SN", ORDLAV_SN, "N");
    Column(0, "STATOORLAV", STATOORLAV);
    Column(0, "NUMERORLAV", NUMERORLAV);
    Column(0, "CLIORLAV", CLIORLAV);
    Column(0, "NUMEDOCREX", NUMEDOCREX);
    Column(0, "DATFATRIEP", DATFATRIEP);
    Column(0, "IPANSO", IPANSO);
    RecordText({"NUMERO", "ESERPROTOC", "NUMEPROTOC", "TIPOPROTOC", "DATAPROTOC", "ESERRIFERI", "NUMERIFERI", "TIPORIFERI", "DATARIFERI", "ESERCOLLEG", "NUMECOLLEG", "TIPOCOLLEG", "DATACOLLEG", "ESERDEFINI", "NUMEDEFINI", "TIPODEFINI", "DATADEFINI", "NUMEDOCUME", "DATADOCUME", "DATAPREEVA", "C_F", "CLI_FOR", "DESTINATAR", "LUOGO_DEST", "DOCUM_DEST", "VAVEVOZED", "MAGACOLLEG", "PAGAMENTO", "DATADECPAG", "SCONTOPAGA", "SCONTOVALU", "ABI", "CAB", "ASPESTBENI", "NUMCOLLI", "ADDESPE_SN", "SPETRASPOR", "IVATRASPOR", "SPESEVARIE", "IVASPEVARI", "ADDEBOL_SN", "IVABOLLI", "DATACONSE", "ORACONSE", "DATAPARTEN", "ORAPARTEN", "AGENTE", "PROVVIAGEN", "CAPOZONA", "PROVVICAZO", "TRASPACURA", "PESOKG", "VETTORE_1", "VETTORE_2", "VETTORE_3", "SPEDIZIO_1", "SPEDIZIO_2", "PORTO", "MODALSPEDI", "ANNOTAZION", "LISTINO", "SCONTO1", "SCONTO2", "SCONTO3", "SCONTO4", "SCONTO5", "MAGGIORAZ1", "MAGGIORAZ2", "EVASO_SN", "STAMPAT_SN", "DEFINIT_SN", "DAFATTU_SN", "ASSOGCLIEN", "IVAMASSIMA", "TIPODOCUM", "VALUTA", "CAMBIO", "DATACAMBIO", "NAZIONE", "TOTIMPORTO", "TOTIMPVALU", "CAUSTRASPO", "CAUSZODARE", "CAUSCONTAB", "FATTURATA", "LINGUA", "CENTRCOSTO", "FLAG1", "FLAG2", "FLAG3", "FLAG4", "FLAG5", "FILE1", "FILE2", "FILE3", "FILE4", "FILE5", "STATO", "UTENTE", "ULT_AGG", "FATIVASOSP", "DESASPBENI", "RGSOC_DEST", "INDIR_DEST", "LOCAL_DEST", "CAP_DEST", "STAES_DEST", "COM_DEST", "DCOM_DEST", "PTEL_DEST", "TEL_DEST", "PFAX_DEST", "FAX_DEST", "PRBOLLA_SN", "SPETRAVAL", "SPEVARVAL", "NUMEDOCRIF", "DATADOCRIF", "TIPODOCIVA", "REVISIO_SN", "ACCONTO", "VACCONTO", "PESONETTO", "VOLUME", "TARA"});
    BrowseKeys(BrowseTitleMessage, {{nullptr}, {nullptr}});
    Indexes({{"NTESDOCU", "CREATE INDEX NTESDOCU ON TESDOCUM (NUMERO)"},
             {"PETCEMTE", "CREATE INDEX PETCEMTE ON TESDOCUM (NUMEPROTOC,ESERPROTOC,TIPODOCUM,CLI_FOR,EVASO_SN,VAVEVOZED)"},
             {"NCCTESDO", "CREATE INDEX NCCTESDO ON TESDOCUM (NUMERO,CLI_FOR,C_F)"},
             {"EPTCEMTE", "CREATE INDEX EPTCEMTE ON TESDOCUM (ESERPROTOC,NUMEPROTOC,TIPODOCUM,CLI_FOR,EVASO_SN,VAVEVOZED)"},
             {"NSTESDOC", "CREATE INDEX NSTESDOC ON TESDOCUM (NUMERO,STAMPAT_SN)"}});
    ClearRecord();
    PreSendCheck = false;
}

QVObjTESDOCUM::~QVObjTESDOCUM() = default;

// ---------------------------------------------------------------- record operations

void QVObjTESDOCUM::ClearRecord() {
    ClearColumns();
    SendResult = 3;
    CustomerFolder[0] = '\0';
    RecordFinished = true;
}

bool QVObjTESDOCUM::BrowseFrom(const char*, int) { return false; }
bool QVObjTESDOCUM::FormatBrowseLine(char*, int) { return false; }
const char* QVObjTESDOCUM::GetKeyCaption(int) { return nullptr; }
const char* QVObjTESDOCUM::GetKeyMask(int) { return nullptr; }

bool QVObjTESDOCUM::FindByCode(const char* code) {
    return SelectWhere(SqlCondition("NUMERO='%s'", Text(code)), true);
}

bool QVObjTESDOCUM::BrowseRange(const char* from, const char*, int key) {
    SqlCondition condition;
    switch (key) {
    case 0:
        condition.Add("NUMEPROTOC<>'-999999' AND NUMEPROTOC>='%7.7s' AND ESERPROTOC>='    ' AND TIPODOCUM='%s' AND "
                      "CLI_FOR='%s' AND EVASO_SN='N'",
                      GetConnection()->LowValue(7), TIPODOCUM, CLI_FOR);
        if (VAVEVOZED[0] != '\0') condition.Add(" AND (VAVEVOZED='%s' OR VAVEVOZED IS NULL)", VAVEVOZED);
        if (OrderByOn()) condition.AddText(" ORDER BY NUMEPROTOC");
        break;
    case 1: {
        // The key text is read in its three parts whatever its length.
        const char* key13 = Text(from);
        size_t length = std::strlen(key13);
        std::string number(key13, std::min<size_t>(length, 7));
        std::string year = length > 7 ? std::string(key13 + 7, std::min<size_t>(length - 7, 4)) : "";
        std::string type = length > 11 ? std::string(key13 + 11, std::min<size_t>(length - 11, 2)) : "";
        condition.Add("NUMEPROTOC='%-7.7s' AND ESERPROTOC='%-4.4s' AND TIPOPROTOC='%-2.2s'", number.c_str(),
                      year.c_str(), type.c_str());
        break;
    }
    case 2:
        condition.AddText("EVASO_SN='S' AND (TIPODOCUM='O' OR TIPODOCUM='T')");
        break;
    case 3:
        condition.Add("NUMEPROTOC<>'-999999' AND CLI_FOR='%s' AND C_F='P'", Text(from));
        break;
    default:
        return false;
    }
    return SelectWhere(condition, false);
}

// ---------------------------------------------------------------- writes

bool QVObjTESDOCUM::RunWrite(const SqlCondition& statement, bool oneDocument) {
    if (statement.Overflowed()) return false;
    TransactionScope scope(connection_);
    if (!connection_->ExecuteDirect(statement.Text()) || (oneDocument && connection_->GetDirectRowCount() == 0)) {
        scope.Rollback();
        return false;
    }
    return scope.Commit();
}

bool QVObjTESDOCUM::AssignProtocolNumber(const char* typeCode) {
    long number = types_ ? types_->GetDocumentNumber(Text(typeCode)) : -1;
    // A number past seven digits would be stored cut, as another document's number.
    if (number < 0 || number > 9999999) {
        ErrorSink::Post(PrintfFormat::Format(GetMessageText(NoProtocolNumberMessage), Text(typeCode)));
        return false;
    }
    std::snprintf(NUMEPROTOC, sizeof NUMEPROTOC, "%07ld", number % 10000000);
    return true;
}

bool QVObjTESDOCUM::SetProtocolNumber(const char* number, const char* protocolNumber) {
    if (!Fit({{"NUMEPROTOC", protocolNumber}})) return false;
    return RunWrite(SqlCondition("UPDATE TESDOCUM SET NUMEPROTOC='%s' WHERE NUMERO='%s'", Text(protocolNumber),
                                 Text(number)),
                    true);
}

bool QVObjTESDOCUM::SetFulfilledFlag(const char*, const char*, const char*, const char*, const char* number, int mode) {
    const char* flag = mode == 0 || mode == 2 ? "S" : mode == 3 ? "N" : nullptr;
    if (!flag) return false;
    return RunWrite(SqlCondition("UPDATE TESDOCUM SET EVASO_SN='%s' WHERE NUMERO='%s'", flag, Text(number)), true);
}

bool QVObjTESDOCUM::ExportSales(const char* number) {
    QVObjDwSalesExport exporter(connection_, second_, 3, number, "", "", "", "");
    return true;
}

bool QVObjTESDOCUM::MarkPrinted(const char* definitiveNumber, const char* definitiveDate, const char* definitiveYear,
                                const char* definitiveType, const char* number, const char* summaryDate) {
    if (!Fit({{"NUMEDEFINI", definitiveNumber}, {"DATADEFINI", definitiveDate}, {"ESERDEFINI", definitiveYear},
              {"TIPODEFINI", definitiveType}, {"DATFATRIEP", summaryDate}}))
        return false;
    SqlCondition statement("UPDATE TESDOCUM SET STAMPAT_SN='S'");
    bool exportDue = false;
    if (NumberOf(definitiveNumber) != 0) {
        statement.Add(",FATTURATA='S' ,NUMEDEFINI='%s' ,DATADEFINI='%s' ,ESERDEFINI='%s' ,TIPODEFINI='%s' ,DATFATRIEP='%s'",
                      Text(definitiveNumber), Text(definitiveDate), Text(definitiveYear), Text(definitiveType),
                      Text(summaryDate));
        exportDue = std::strcmp(TIPODOCUM, "B") != 0;
    } else {
        bool invoiceKind = IsInvoiceKind(TIPODOCUM);
        if (CompanyFlag(XmlDocumentsOption) && invoiceKind) statement.AddText(" ,XML_EXIST='S'");
        if (CompanyFlag(EInvoiceOption) && !IsBlank(FILEXMLPA) && invoiceKind)
            statement.Add(" ,FILEXMLPA='%s' ,PAXML_SN='S' ,BOLLOEL_SN='%s'", FILEXMLPA,
                          std::strcmp(BOLLOEL_SN, "S") == 0 ? "S" : "N");
        exportDue = true;
    }
    statement.Add(" WHERE NUMERO='%s'", Text(number));
    if (!RunWrite(statement, true)) return false;
    if (exportDue && CompanyFlag(DataWarehouseOption)) ExportSales(Text(number));
    return true;
}

bool QVObjTESDOCUM::ClearInvoicedState(const char* number) {
    SqlCondition statement("UPDATE TESDOCUM SET FATTURATA='N',NUMEDEFINI='       ',DATADEFINI='        '"
                           ",TIPODEFINI='  ',ESERDEFINI='    '");
    if (CompanyFlag(SummaryDateOption)) statement.AddText(",DATFATRIEP='        '");
    statement.Add(" WHERE TESDOCUM.NUMERO='%s'", Text(number));
    if (!RunWrite(statement, true)) return false;
    if (CompanyFlag(DataWarehouseOption)) ExportSales(Text(number));
    return true;
}

bool QVObjTESDOCUM::SetDownPayment(const char* number, double euroAmount, double currencyAmount, double amount) {
    return RunWrite(SqlCondition("UPDATE TESDOCUM SET FLAG5='S', ACCONTO=%f, EACCONTO=%f, VACCONTO=%f WHERE NUMERO='%s'",
                                 amount, euroAmount, currencyAmount, Text(number)),
                    true);
}

bool QVObjTESDOCUM::SetPackagesAndWeight(const char* number, double packages, double weight) {
    return RunWrite(SqlCondition("UPDATE TESDOCUM SET NUMCOLLI=%f, PESOKG=%f WHERE NUMERO='%s'", packages, weight,
                                 Text(number)),
                    true);
}

bool QVObjTESDOCUM::SetLinkedDocument(const char* linkedNumber, const char* linkedType, const char* linkedDate,
                                      const char* linkedWarehouse, const char* year, const char* number) {
    if (!Fit({{"NUMECOLLEG", linkedNumber}, {"TIPOCOLLEG", linkedType}, {"DATACOLLEG", linkedDate},
              {"MAGACOLLEG", linkedWarehouse}, {"ESERCOLLEG", year}}))
        return false;
    return RunWrite(SqlCondition("UPDATE TESDOCUM SET NUMECOLLEG='%s', TIPOCOLLEG='%s', DATACOLLEG='%s', "
                                 "ESERCOLLEG='%s', MAGACOLLEG='%s' WHERE ESERPROTOC='%s' AND NUMERO='%s'",
                                 Text(linkedNumber), Text(linkedType), Text(linkedDate), Text(year),
                                 Text(linkedWarehouse), Text(year), Text(number)),
                    true);
}

bool QVObjTESDOCUM::SetDestination(const char* number, const char* recipient, const char* destination) {
    if (!Fit({{"DESTINATAR", recipient}, {"LUOGO_DEST", destination}})) return false;
    return RunWrite(SqlCondition("UPDATE TESDOCUM SET DESTINATAR='%s',LUOGO_DEST='%s' WHERE NUMERO='%s'",
                                 Text(recipient), Text(destination), Text(number)),
                    true);
}

bool QVObjTESDOCUM::DeleteByNumber(const char* number) {
    return RunWrite(SqlCondition("DELETE FROM TESDOCUM WHERE NUMERO='%s'", Text(number)), true);
}

bool QVObjTESDOCUM::DeleteByNumberDirect(const char* number) {
    return RunWrite(SqlCondition("DELETE FROM TESDOCUM WHERE TESDOCUM.NUMERO='%s'", Text(number)), true);
}

// ---------------------------------------------------------------- staged update

void QVObjTESDOCUM::SetPendingHeaderValues(const HeaderValues& v) {
    Pending& p = *pending_;
    p.number = Text(v.number);
    auto text = [this](const char* column, const char* value) { Stage(column, value); };
    text("NUMEPROTOC", v.protocolNumber);
    text("DOCUM_DEST", v.destinationDocument);
    text("PAGAMENTO", v.payment);
    text("DATADECPAG", v.paymentDate);
    p.numbers["SCONTOVALU"] = v.currencyDiscount;
    p.numbers["SCONTOPAGA"] = v.paymentDiscount;
    text("LISTINO", v.priceList);
    text("DATAPREEVA", v.expectedDate);
    text("VAVEVOZED", v.warehouse);
    text("DESTINATAR", v.recipient);
    text("LUOGO_DEST", v.destination);
    text("AGENTE", v.agent);
    p.numbers["PROVVIAGEN"] = v.agentCommission;
    text("CAPOZONA", v.areaManager);
    p.numbers["PROVVICAZO"] = v.areaCommission;
    text("CENTRCOSTO", v.costCentre);
    text("ABI", v.abi);
    text("CAB", v.cab);
    text("ASSOGCLIEN", v.vatSubjection);
    text("ADDEBOL_SN", v.stampDuty);
    text("IVABOLLI", v.stampVat);
    static const char* const Discounts[] = {"SCONTO1", "SCONTO2", "SCONTO3", "SCONTO4", "SCONTO5"};
    for (int n = 0; n < 5; ++n) p.numbers[Discounts[n]] = v.discounts[n];
    p.numbers["MAGGIORAZ1"] = v.surcharges[0];
    p.numbers["MAGGIORAZ2"] = v.surcharges[1];
    text("DATACAMBIO", v.rateDate);
    p.numbers["CAMBIO"] = v.rate;
    text("EVASO_SN", v.fulfilled);
    text("FATTURATA", v.invoiced);
    text("DEFINIT_SN", v.definitive);
    text("STAMPAT_SN", v.printed);
    text("DAFATTU_SN", v.toInvoice);
    text("FATIVASOSP", v.suspendedVat);
    text("ASPESTBENI", v.goodsAppearance);
    p.numbers["NUMCOLLI"] = v.packages;
    text("RDA_SN", v.withholding);
}

size_t QVObjTESDOCUM::ColumnWidth(const char* column) const {
    ColumnView view{};
    for (int n = 0; n < GetColumnCount(); ++n)
        if (GetColumn(n, view) && view.cType == DbCType::Char && std::strcmp(view.name, column) == 0)
            return static_cast<size_t>(view.bufferLength - 1);
    return 0;
}

bool QVObjTESDOCUM::Fit(std::initializer_list<std::pair<const char*, const char*>> values) const {
    for (const auto& [column, value] : values) {
        if (std::strlen(Text(value)) <= ColumnWidth(column)) continue;
        ErrorSink::Post(PrintfFormat::Format(GetMessageText(ValueTooLongMessage), column));
        return false;
    }
    return true;
}

void QVObjTESDOCUM::Stage(const char* column, const char* value) {
    pending_->texts[column] = std::string(Text(value)).substr(0, ColumnWidth(column));
}

void QVObjTESDOCUM::SetPendingShippingValues(const ShippingValues& v) {
    Pending& p = *pending_;
    Stage("TRASPACURA", v.transportBy);
    Stage("ADDESPE_SN", v.collectionExpenses);
    p.numbers["SPETRASPOR"] = v.transportCharges;
    Stage("IVATRASPOR", v.transportVat);
    p.numbers["SPESEVARIE"] = v.sundryCharges;
    Stage("IVASPEVARI", v.sundryVat);
    Stage("ANNOTAZION", v.notes);
    Stage("PORTO", v.carriage);
    Stage("MODALSPEDI", v.shippingMethod);
    p.numbers["PESOKG"] = v.weight;
    Stage("DATAPARTEN", v.departureDate);
    Stage("ORAPARTEN", v.departureTime);
    Stage("DATACONSE", v.deliveryDate);
    Stage("ORACONSE", v.deliveryTime);
    Stage("VETTORE_1", v.carriers[0]);
    Stage("VETTORE_2", v.carriers[1]);
    Stage("VETTORE_3", v.carriers[2]);
    Stage("SPEDIZIO_1", v.forwarders[0]);
    Stage("SPEDIZIO_2", v.forwarders[1]);
    Stage("LINGUA", v.language);
    p.deliveryNote = v.deliveryNote;
    Stage("RGSOC_DEST", v.name);
    Stage("INDIR_DEST", v.address);
    Stage("LOCAL_DEST", v.town);
    Stage("CAP_DEST", v.postalCode);
    Stage("DESASPBENI", v.goodsDescription);
}

bool QVObjTESDOCUM::UpdateFromPendingValues() {
    Pending& p = *pending_;
    SqlCondition statement("UPDATE TESDOCUM SET ");
    // A blank text is written as NULL; the separator follows the value.
    auto text = [&](const char* column, const char* separator = ",") {
        const std::string& value = p.texts[column];
        if (IsBlank(value.c_str()))
            statement.Add("%s=NULL%s", column, separator);
        else
            statement.Add("%s='%s'%s", column, value.c_str(), separator);
    };
    auto number = [&](const char* column) { statement.Add("%s=%f,", column, p.numbers[column]); };
    for (const char* column : {"NUMEPROTOC", "DOCUM_DEST", "PAGAMENTO", "DATADECPAG"}) text(column);
    number("SCONTOVALU");
    number("SCONTOPAGA");
    for (const char* column : {"LISTINO", "DATAPREEVA", "VAVEVOZED", "DESTINATAR", "LUOGO_DEST", "AGENTE"}) text(column);
    number("PROVVIAGEN");
    text("CAPOZONA");
    number("PROVVICAZO");
    text("CENTRCOSTO");
    if (IsBlank(p.texts["ABI"].c_str())) {
        statement.AddText("ABI=NULL,CAB=NULL,");
    } else {
        text("ABI");
        text("CAB");
    }
    for (const char* column : {"ASSOGCLIEN", "ADDEBOL_SN", "IVABOLLI"}) text(column);
    for (const char* column : {"SCONTO1", "SCONTO2", "SCONTO3", "SCONTO4", "SCONTO5", "MAGGIORAZ1", "MAGGIORAZ2"})
        number(column);
    text("DATACAMBIO");
    number("CAMBIO");
    for (const char* column : {"LINGUA", "EVASO_SN", "FATTURATA", "DEFINIT_SN", "RDA_SN", "STAMPAT_SN", "DAFATTU_SN",
                               "FATIVASOSP", "ASPESTBENI"})
        text(column);
    number("NUMCOLLI");
    text("TRASPACURA");
    text("ADDESPE_SN");
    // Charges in a foreign currency are kept in both: the currency's amount and its counter-value.
    double rate = p.numbers["CAMBIO"];
    auto charges = [&](const char* column, const char* currencyColumn, double amount) {
        if (rate == 0)
            statement.Add("%s=%f,%s=0,", column, amount, currencyColumn);
        else
            statement.Add("%s=%f,%s=%f,", column, rate * amount, currencyColumn, amount);
    };
    charges("SPETRASPOR", "SPETRAVAL", p.numbers["SPETRASPOR"]);
    text("IVATRASPOR");
    charges("SPESEVARIE", "SPEVARVAL", p.numbers["SPESEVARIE"]);
    for (const char* column : {"IVASPEVARI", "ANNOTAZION", "PORTO", "MODALSPEDI"}) text(column);
    number("PESOKG");
    for (const char* column : {"DATAPARTEN", "ORAPARTEN", "DATACONSE", "ORACONSE", "VETTORE_1", "VETTORE_2",
                               "VETTORE_3", "SPEDIZIO_1", "SPEDIZIO_2"})
        text(column);
    statement.AddText(p.deliveryNote ? "PRBOLLA_SN='S'," : "PRBOLLA_SN='N',");
    for (const char* column : {"RGSOC_DEST", "INDIR_DEST", "LOCAL_DEST", "CAP_DEST"}) text(column);
    text("DESASPBENI", " ");
    statement.Add("WHERE NUMERO='%s'", p.number.c_str());
    return RunWrite(statement, true);
}

// ---------------------------------------------------------------- selections

void QVObjTESDOCUM::AppendBounds(SqlCondition& condition, const char* column, const char* from, const char* to) {
    if (!IsBlank(Text(from))) condition.Add(" AND TESDOCUM.%s>='%s'", column, Text(from));
    if (!IsBlank(Text(to))) condition.Add(" AND TESDOCUM.%s<='%s'", column, Text(to));
}

void QVObjTESDOCUM::AppendNumberBounds(SqlCondition& condition, const char* from, const char* to) {
    double low = NumberOf(from);
    double high = NumberOf(to);
    if (low != 0) condition.Add(" AND TESDOCUM.NUMEPROTOC>='%07.0f'", low);
    if (high != 0) condition.Add(" AND TESDOCUM.NUMEPROTOC<='%07.0f'", high);
}

void QVObjTESDOCUM::AppendRecipientBounds(SqlCondition& condition, QVObjCLIFO* customers, const char* from,
                                          const char* to) {
    if (!customers) {
        AppendBounds(condition, "DESTINATAR", from, to);
        return;
    }
    if (!customers->IsCodeEmpty(Text(from)))
        condition.Add(" AND TESDOCUM.DESTINATAR>='%s'", customers->FormatCodeKey(Text(from)));
    if (!customers->IsCodeEmpty(Text(to)))
        condition.Add(" AND TESDOCUM.DESTINATAR<='%s'", customers->FormatCodeKey(Text(to)));
}

bool QVObjTESDOCUM::AddCustomerTable() {
    for (int n = 0; n < GetTableCount(); ++n)
        if (std::strcmp(GetTableName(n), "CLIFO") == 0) return true;
    return SetTableName("CLIFO", true);
}

bool QVObjTESDOCUM::SelectForBatch(const BatchBounds& b) {
    SqlCondition condition("TESDOCUM.NUMEPROTOC<>'-999999'");
    if (b.byDocumentKind)
        condition.Add(" AND TESDOCUM.TIPODOCUM='%s'", Text(b.type));
    else
        condition.Add(" AND TESDOCUM.TIPOPROTOC='%s'", Text(b.type));
    AppendBounds(condition, "DATAPROTOC", b.dateFrom, b.dateTo);
    AppendNumberBounds(condition, b.numberFrom, b.numberTo);
    AppendBounds(condition, "DATADOCUME", b.documentDateFrom, b.documentDateTo);
    AppendBounds(condition, "NUMDOCUMEX", b.extendedFrom, b.extendedTo);
    AppendBounds(condition, "AGENTE", b.agentFrom, b.agentTo);
    AppendRecipientBounds(condition, b.customers, b.recipientFrom, b.recipientTo);
    if (b.onlyUnprinted) condition.AddText(" AND TESDOCUM.STAMPAT_SN='N'");
    condition.Add(" AND TESDOCUM.C_F='%s'", Text(b.kind));
    condition.Add(" AND TESDOCUM.ESERPROTOC='%s'", year_);
    if (CompanyFlag(TwoCurrenciesOption) && !IsBlank(Text(b.currencyLetter)))
        condition.Add(" AND TESDOCUM.VALCONT='%s'", Text(b.currencyLetter));
    const char* mail = b.customers ? b.customers->FTMAIL_SN : "";
    const char* fax = b.customers ? b.customers->FTFAX_SN : "";
    if (!IsBlank(Text(b.invoicingPeriod)) || !IsBlank(mail) || !IsBlank(fax)) {
        if (!AddCustomerTable()) return false;
        condition.AddText(" AND CLIFO.CODICE=TESDOCUM.DESTINATAR AND CLIFO.TIPO=TESDOCUM.C_F");
        if (std::strcmp(mail, "S") == 0) condition.AddText(" AND CLIFO.FTMAIL_SN='S'");
        if (std::strcmp(fax, "S") == 0) condition.AddText(" AND CLIFO.FTFAX_SN='S'");
        if (std::strcmp(mail, "N") == 0 && std::strcmp(fax, "N") == 0)
            condition.AddText(" AND CLIFO.FTMAIL_SN<>'S'AND CLIFO.FTFAX_SN<>'S'");
        if (!IsBlank(Text(b.invoicingPeriod))) condition.Add(" AND CLIFO.PER_FATTUR='%s'", Text(b.invoicingPeriod));
    }
    return SelectWhere(condition, false);
}

bool QVObjTESDOCUM::SelectKindRRange(const char* dateFrom, const char* dateTo, const char* numberFrom,
                                     const char* numberTo, const char* recipientFrom, const char* recipientTo,
                                     const char* protocolType, QVObjCLIFO* customers, const char* agentFrom,
                                     const char* agentTo, const char* definitiveYear) {
    SqlCondition condition("TESDOCUM.TIPODOCUM='R'");
    condition.Add(" AND TESDOCUM.TIPOPROTOC='%s'", Text(protocolType));
    AppendBounds(condition, "DATAPROTOC", dateFrom, dateTo);
    AppendNumberBounds(condition, numberFrom, numberTo);
    condition.Add(" AND TESDOCUM.ESERDEFINI='%s'", Text(definitiveYear));
    AppendBounds(condition, "AGENTE", agentFrom, agentTo);
    AppendRecipientBounds(condition, customers, recipientFrom, recipientTo);
    condition.AddText(" AND TESDOCUM.C_F='C' ORDER BY TESDOCUM.TIPOPROTOC,TESDOCUM.DATAPROTOC,TESDOCUM.NUMEPROTOC");
    return SelectWhere(condition, false);
}

bool QVObjTESDOCUM::SelectByDefinitiveDocument(const char* type, const char* number, const char* date,
                                               const char* year, const char* recipient) {
    return SelectWhere(SqlCondition("TESDOCUM.TIPODEFINI='%s' AND TESDOCUM.DATADEFINI='%s' AND TESDOCUM.NUMEDEFINI='%s'"
                                    " AND TESDOCUM.ESERDEFINI='%s' AND TESDOCUM.DESTINATAR='%s'  AND TESDOCUM.C_F='C'",
                                    Text(type), Text(date), Text(number), Text(year), Text(recipient)),
                       false);
}

bool QVObjTESDOCUM::SelectKindFRange(const char* dateFrom, const char* dateTo, const char* numberFrom,
                                     const char* numberTo, const char* recipientFrom, const char* recipientTo,
                                     const char* flag3, QVObjCLIFO* customers, const char* agentFrom,
                                     const char* agentTo, const char* protocolYear, const char* areaFrom,
                                     const char* areaTo) {
    SqlCondition condition("TESDOCUM.FLAG3='%s'", Text(flag3));
    condition.AddText(" AND TESDOCUM.TIPODOCUM='F'");
    AppendBounds(condition, "DATAPROTOC", dateFrom, dateTo);
    AppendNumberBounds(condition, numberFrom, numberTo);
    condition.Add(" AND TESDOCUM.ESERPROTOC='%s'", Text(protocolYear));
    AppendBounds(condition, "AGENTE", agentFrom, agentTo);
    AppendBounds(condition, "CAPOZONA", areaFrom, areaTo);
    AppendRecipientBounds(condition, customers, recipientFrom, recipientTo);
    condition.AddText(" AND TESDOCUM.C_F='C' ORDER BY TESDOCUM.DATAPROTOC,TESDOCUM.NUMEPROTOC");
    return SelectWhere(condition, false);
}

void QVObjTESDOCUM::AppendEInvoiceCondition(const EInvoiceBounds& b, SqlCondition& condition, bool sent) {
    condition.AddText("TESDOCUM.NUMEPROTOC<>'-999999' AND TESDOCUM.PAXML_SN='S' AND ");
    condition.AddText(sent ? "TESDOCUM.INVIATA_SN='S'" : "TESDOCUM.INVIATA_SN='N'");
    condition.AddText(" AND TESDOCUM.C_F='C'");
    if (!IsBlank(Text(b.protocolType))) condition.Add(" AND TESDOCUM.TIPOPROTOC='%s'", Text(b.protocolType));
    if (!IsBlank(Text(b.documentKind))) condition.Add(" AND TESDOCUM.TIPODOCUM='%s'", Text(b.documentKind));
    AppendBounds(condition, "DATAPROTOC", b.dateFrom, b.dateTo);
    AppendNumberBounds(condition, b.numberFrom, b.numberTo);
    AppendRecipientBounds(condition, b.customers, b.recipientFrom, b.recipientTo);
}

void QVObjTESDOCUM::AppendCustomerGroup(SqlCondition& condition, bool subSelect) {
    const char* group = sendMode_ ? "CFVEN.B2B_SDI_SN='S'" : "CFVEN.B2B_SDI_SN='N'";
    if (subSelect)
        condition.Add("EXISTS (SELECT 1 FROM CFVEN WHERE CFVEN.CODCF=TESDOCUM.DESTINATAR AND TESDOCUM.C_F=CFVEN.TIPO"
                      " AND %s) AND ",
                      group);
    else
        condition.Add("CFVEN.CODCF=TESDOCUM.DESTINATAR AND TESDOCUM.C_F=CFVEN.TIPO AND %s AND ", group);
}

bool QVObjTESDOCUM::SelectEInvoices(const EInvoiceBounds& bounds, bool sent) {
    SqlCondition condition;
    if (folderJoined_) AppendCustomerGroup(condition, false);
    AppendEInvoiceCondition(bounds, condition, sent);
    condition.AddText(" ORDER BY ESERPROTOC,TIPOPROTOC,DATAPROTOC,NUMEPROTOC");
    return SelectWhere(condition, false);
}

bool QVObjTESDOCUM::SetEInvoicesSent(const EInvoiceBounds& bounds, bool sent) {
    SqlCondition statement(sent ? "UPDATE TESDOCUM SET INVIATA_SN='N' WHERE " : "UPDATE TESDOCUM SET INVIATA_SN='S' WHERE ");
    if (folderJoined_) AppendCustomerGroup(statement, true);
    AppendEInvoiceCondition(bounds, statement, sent);
    return RunWrite(statement, false);
}

bool QVObjTESDOCUM::JoinCustomerFolder(bool sendMode) {
    sendMode_ = sendMode;
    if (folderJoined_) return true;
    if (!SetTableName("CFVEN", true) || !SetField(GetTableCount() - 1, "CARTWEB", DbCType::Char, CustomerFolder,
                                                   static_cast<int>(sizeof CustomerFolder)))
        return false;
    folderJoined_ = true;
    return true;
}
