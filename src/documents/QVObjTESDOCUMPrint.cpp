#include "QVObjTESDOCUMPrint.h"

#include "appstate/ApplicationState.h"
#include "coretables/QVObjTIPODOCU.h"
#include "db/SqlCondition.h"

#include <cstdio>
#include <cstring>

namespace {
// The suspended-VAT switch of the company: the customer's own FATIVASOSP is joined.
constexpr long SuspendedVatOption = 10253;

void Copy(char* target, size_t size, const char* value) { std::snprintf(target, size, "%s", value ? value : ""); }
}  // namespace

QVObjTESDOCUMPrint::QVObjTESDOCUMPrint(QVDbase* main, QVDbase* second, const char* year, bool joinOnCustomer)
    : QVObjTESDOCUM(main, second, year),
      joinOnCustomer_(joinOnCustomer),
      suspendedVat_(ApplicationState::Current().CompanyOptions().Flag(SuspendedVatOption)) {
    SetTableName("CLIFO", false);
    int clifo = GetTableCount() - 1;
    Column(clifo, "RAGIONESOC", RAGIONESOC);
    Column(clifo, "RDASOTTOCO", CLIFO_RDASOTTOCO);
    Column(clifo, "STATOINTRA", STATOINTRA);
    Column(clifo, "COD_NAZION", COD_NAZION);
    Column(clifo, "XMLCBI2_SN", XMLCBI2_SN);
    SetTableName("CFVEN", false);
    int cfven = GetTableCount() - 1;
    Column(cfven, "CONTCORR", CONTCORR);
    Column(cfven, "CODABIPR", CODABIPR);
    Column(cfven, "CODCABPR", CODCABPR);
    Column(cfven, "SOTDISTINT", SOTDISTINT);
    Column(cfven, "CCOSTO", CCOSTO);
    Column(cfven, "CIN", CIN);
    Column(cfven, "CODIBAN", CODIBAN);
    if (suspendedVat_) Column(cfven, "FATIVASOSP", CFVEN_FATIVASOSP);
    Column(cfven, "CODDESTPA", CODDESTPA);
    Column(cfven, "FATTPA_SN", FATTPA_SN, "N");
    Column(cfven, "DT_AT_FTPA", DT_AT_FTPA);
    CFVEN_FATIVASOSP[0] = '\0';
    ClearRecord();
}

QVObjTESDOCUMPrint::~QVObjTESDOCUMPrint() = default;

void QVObjTESDOCUMPrint::ClearWorkingValues() {
    ProtocolNumber[0] = ProtocolDate[0] = ProtocolType[0] = ProtocolYear[0] = '\0';
    AccountingCausal[0] = DocumentKind[0] = RegistrationDate[0] = '\0';
    NumberingFailed = false;
}

void QVObjTESDOCUMPrint::ClearRecord() {
    QVObjTESDOCUM::ClearRecord();
    if (!suspendedVat_) CFVEN_FATIVASOSP[0] = '\0';
    ClearWorkingValues();
}

void QVObjTESDOCUMPrint::ResetPrintState() { ClearRecord(); }

bool QVObjTESDOCUMPrint::IsInvoiceDocumentKind(char kind) {
    return kind == 'A' || kind == 'F' || kind == 'N' || kind == 'R';
}

bool QVObjTESDOCUMPrint::IsGoodsTransportKind() const {
    if (SummaryRun) return false;
    char kind = DocumentKind[0];
    return kind == 'G' || kind == 'B' || kind == 'A';
}

bool QVObjTESDOCUMPrint::FindByCode(const char* code) {
    const char* party = joinOnCustomer_ ? "CLI_FOR" : "DESTINATAR";
    SqlCondition condition("TESDOCUM.NUMERO='%s'", code ? code : "");
    condition.Add(" AND CLIFO.CODICE=TESDOCUM.%s", party);
    condition.Add(" AND CLIFO.TIPO=TESDOCUM.C_F AND CFVEN.TIPO=TESDOCUM.C_F ");
    condition.Add(" AND CFVEN.CODCF=TESDOCUM.%s", party);
    if (!SelectWhere(condition, true) || IsEOF()) {
        ClearRecord();
        return false;
    }
    ClearWorkingValues();
    QVObjTIPODOCU* types = DocumentTypes();
    if (types && types->FindByCode(TIPOPROTOC)) Copy(DocumentKind, sizeof DocumentKind, types->TIPOEFFETT);
    else Copy(DocumentKind, sizeof DocumentKind, TIPODOCUM);
    ForeignCurrency = VALUTA[0] != '\0' && VALUTA[0] != ' ';
    if (IsInvoiceDocumentKind(DocumentKind[0]) || !SummaryRun) {
        Copy(ProtocolNumber, sizeof ProtocolNumber, NUMEPROTOC);
        Copy(ProtocolDate, sizeof ProtocolDate, DATAPROTOC);
        Copy(ProtocolYear, sizeof ProtocolYear, ESERPROTOC);
        Copy(ProtocolType, sizeof ProtocolType, TIPOPROTOC);
        Copy(AccountingCausal, sizeof AccountingCausal, CAUSCONTAB);
    }
    return true;
}
