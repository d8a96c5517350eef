#include "QVObjPROVAGEN.h"

#include "admin/NumberCodes.h"
#include "admin/QVObjQVCONFIG.h"
#include "coretables/QVObjESC.h"
#include "appstate/ApplicationState.h"
#include "db/TextAndAmount.h"
#include "db/SqlCondition.h"

#include <cstdio>
#include <cstring>

namespace {
// The commission rows take the protocol (registration) date's year.
constexpr long RegistrationDateOption = 10362;

}  // namespace

QVObjPROVAGEN::QVObjPROVAGEN(QVDbase* connection, bool customerJoin, bool euro)
    : QVTableRecord(connection, ObjectId), euro_(euro), counter_(std::make_unique<QVObjQVCONFIG>(connection)) {
    SetTableName("PROVAGEN", true);
    Column(0, "NUMERO", NUMERO);
    Column(0, "AGENTE", AGENTE);
    Column(0, "PROVAGENTE", PROVAGENTE);
    Column(0, "CAPOZONA", CAPOZONA);
    Column(0, "PROVCAPOZO", PROVCAPOZO);
    Column(0, "ESERCIZIO", ESERCIZIO);
    Column(0, "TIPOPROTOC", TIPOPROTOC);
    Column(0, "NUMEROFATT", NUMEROFATT);
    Column(0, "DATAFATT", DATAFATT);
    Column(0, "C_F", C_F);
    Column(0, "CLI_FOR", CLI_FOR);
    Column(0, "PAGAMENTO", PAGAMENTO);
    Column(0, "MRIGA3", MRIGA3);
    double* national[] = {&TOTALEFATT, &TOTIMPONIN, &TOTIMPONIL, &IMPONPROVN, &IMPPROAGEN, &IMPPROCAPN,
                          &IMPPROAGEL, &IMPPROCAPL, &IMPONPROVL, &PAGATOAG,   &PAGATOCZ};
    const char* nationalNames[] = {"TOTALEFATT", "TOTIMPONIN", "TOTIMPONIL", "IMPONPROVN", "IMPPROAGEN", "IMPPROCAPN",
                                   "IMPPROAGEL", "IMPPROCAPL", "IMPONPROVL", "PAGATOAG",   "PAGATOCZ"};
    for (int i = 0; i < 11; ++i) Column(0, nationalNames[i], *national[i]);
    Column(0, "SCADENZAAG", SCADENZAAG);
    Column(0, "SCADENZACZ", SCADENZACZ);
    Column(0, "VALUTA", VALUTA);
    if (!euro_) {
        double* currency[] = {&TOTFATTVAL, &TOTIMPNVAL, &TOTIMPLVAL, &IMPPRONVAL, &PROAGENVAL, &PROCAPNVAL,
                              &IMPPROLVAL, &PROAGELVAL, &PROCAPLVAL, &PAGATOVALA, &PAGATOVALC};
        const char* names[] = {"TOTFATTVAL", "TOTIMPNVAL", "TOTIMPLVAL", "IMPPRONVAL", "PROAGENVAL", "PROCAPNVAL",
                               "IMPPROLVAL", "PROAGELVAL", "PROCAPLVAL", "PAGATOVALA", "PAGATOVALC"};
        for (int i = 0; i < 11; ++i) Column(0, names[i], *currency[i]);
    }
    Column(0, "CAMBIO", CAMBIO);
    Column(0, "DATAVALUTA", DATAVALUTA);
    Column(0, "TIPOEFFETT", TIPOEFFETT);
    Column(0, "PAGATO_SNA", PAGATO_SNA, "N");
    Column(0, "PAGATO_SNC", PAGATO_SNC, "N");
    Column(0, "FLAG1", FLAG1);
    Column(0, "FLAG2", FLAG2);
    Column(0, "FLAG3", FLAG3);
    Column(0, "FLAG4", FLAG4);
    Column(0, "FLAG5", FLAG5);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    double* euroTwins[] = {&ETOTALEFAT, &ETOTIMPON,  &ETOTIMPOL,  &EIMPONPROV, &EIMPPROAGE, &EIMPPROCAP,
                           &EIMPPROAGL, &EIMPPROCAL, &EIMPONPROL, &EPAGATOAG,  &EPAGATOCZ};
    const char* euroNames[] = {"ETOTALEFAT", "ETOTIMPON",  "ETOTIMPOL",  "EIMPONPROV", "EIMPPROAGE", "EIMPPROCAP",
                               "EIMPPROAGL", "EIMPPROCAL", "EIMPONPROL", "EPAGATOAG",  "EPAGATOCZ"};
    // With the euro flag each euro twin is bound to the buffer of its national column.
    for (int i = 0; i < 11; ++i) Column(0, euroNames[i], euro_ ? *national[i] : *euroTwins[i]);
    Column(0, "ECAMBIO", ECAMBIO);
    Column(0, "NPARTITA", NPARTITA);
    Column(0, "ACCONTOAG", ACCONTOAG);
    Column(0, "ACCONTOCZ", ACCONTOCZ);
    Column(0, "ACCONTOVAG", ACCONTOVAG);
    Column(0, "ACCONTOVCZ", ACCONTOVCZ);
    if (customerJoin) {
        SetTableName("CFVEN", false);
        Column(1, "CODCF", CODCF);
        Column(1, "CLASSIFIC1", CLASSIFIC1);
        Column(1, "CLASSIFIC2", CLASSIFIC2);
        Column(1, "CLASSIFIC3", CLASSIFIC3);
        Column(1, "CLASSIFIC4", CLASSIFIC4);
        Column(1, "ZONA", ZONA);
    }
    RecordText({"NUMERO",     "AGENTE",     "PROVAGENTE", "CAPOZONA",   "PROVCAPOZO", "ESERCIZIO",  "TIPOPROTOC",
                "NUMEROFATT", "DATAFATT",   "C_F",        "CLI_FOR",    "PAGAMENTO",  "MRIGA3",     "TOTALEFATT",
                "TOTIMPONIN", "TOTIMPONIL", "IMPONPROVN", "IMPPROAGEN", "IMPPROCAPN", "IMPONPROVL", "IMPPROAGEL",
                "IMPPROCAPL", "PAGATOAG",   "PAGATOCZ",   "SCADENZAAG", "SCADENZACZ", "VALUTA",     "CAMBIO",
                "DATAVALUTA", "TIPOEFFETT", "PAGATO_SNA", "PAGATO_SNC", "FLAG1",      "FLAG2",      "FLAG3",
                "FLAG4",      "FLAG5",      "STATO",      "UTENTE",     "ULT_AGG"});
    Indexes({{"NPROVAGE", "CREATE INDEX NPROVAGE ON PROVAGEN (NUMERO)"},
             {"TFPROVAG", "CREATE INDEX TFPROVAG ON PROVAGEN (TIPOPROTOC,NUMEROFATT,DATAFATT)"}});
    ClearRecord();
}

QVObjPROVAGEN::~QVObjPROVAGEN() = default;

void QVObjPROVAGEN::ClearRecord() { ClearColumns(); }

bool QVObjPROVAGEN::FindByCode(const char* code) {
    return SelectWhere(SqlCondition("PROVAGEN.NUMERO='%s'", code ? code : ""), true);
}

bool QVObjPROVAGEN::AssignNextNumber() {
    long n = counter_->GetNumber(NumberCounter);
    if (n < 0 || !EncodeNumber7(NUMERO, n)) {
        NUMERO[0] = '\0';
        return false;
    }
    return true;
}

bool QVObjPROVAGEN::DeleteByInvoice(const char* protocolType, const char* invoiceNumber, const char* invoiceDate,
                                    const char* protocolDate) {
    bool byProtocol = ApplicationState::Current().CompanyOptions().Flag(RegistrationDateOption) && !IsBlank(protocolDate);
    const char* date = byProtocol ? protocolDate : invoiceDate ? invoiceDate : "";
    SqlCondition statement("DELETE FROM PROVAGEN WHERE TIPOPROTOC='%s' AND NUMEROFATT='%s'", protocolType ? protocolType : "",
                           invoiceNumber ? invoiceNumber : "");
    QVObjESC::AddInvoiceYear(GetConnection(), statement, date, invoiceDate);
    return ExecuteBuilt(statement);
}
