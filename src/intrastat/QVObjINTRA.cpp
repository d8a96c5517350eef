#include "QVObjINTRA.h"

#include "admin/QVObjQVCONFIG.h"
#include "appstate/ApplicationState.h"
#include "coretables/QVObjESC.h"
#include "db/TextAndAmount.h"
#include "db/SqlCondition.h"

#include <cstdio>
#include <cstring>

namespace {
// The rows are dated by the registration date.
constexpr long RegistrationDateOption = 10362;

}  // namespace

QVObjINTRA::QVObjINTRA(QVDbase* connection, bool join) : QVTableRecord(connection, ObjectId) {
    SetTableName("INTRA", true);
    Column(0, "CLI_FOR", CLI_FOR);
    Column(0, "NATMERCI", NATMERCI);
    Column(0, "CODDOGAN", CODDOGAN);
    Column(0, "TRASPORTO", TRASPORTO);
    Column(0, "PROVPART", PROVPART);
    Column(0, "CODVALUTA", CODVALUTA);
    Column(0, "STATORIGIN", STATORIGIN);
    Column(0, "STATDESTIN", STATDESTIN);
    Column(0, "NUMERO", NUMERO);
    Column(0, "ESERCIZIO", ESERCIZIO);
    Column(0, "ACQ_VEN", ACQ_VEN);
    Column(0, "DATAREG", DATAREG);
    Column(0, "DATAFATT", DATAFATT);
    Column(0, "PERIODORIF", PERIODORIF);
    Column(0, "PERIODORET", PERIODORET);
    Column(0, "TIPOPERIOD", TIPOPERIOD);
    Column(0, "TIPOPROTOC", TIPOPROTOC);
    Column(0, "SEGNO", SEGNO);
    Column(0, "NUMFATTU", NUMFATTU);
    Column(0, "DATACAMBIO", DATACAMBIO);
    Column(0, "VALCAMBIO", VALCAMBIO);
    Column(0, "IMPLIRE", IMPLIRE);
    Column(0, "IMPVAL", IMPVAL);
    Column(0, "MASSA", MASSA);
    Column(0, "UNISUPPL", UNISUPPL);
    Column(0, "VALSTATIST", VALSTATIST);
    Column(0, "STAMPAT_SN", STAMPAT_SN, "N");
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "CONSEGNA", CONSEGNA);
    Column(0, "CONSINTRA", CONSINTRA);
    Column(0, "EVALSTATIS", EVALSTATIS);
    Column(0, "EIMPLIRE", EIMPLIRE);
    Column(0, "ECAMBIO", ECAMBIO);
    Column(0, "COD_SERVIZ", COD_SERVIZ);
    Column(0, "MOD_EROG", MOD_EROG);
    Column(0, "MOD_INCAS", MOD_INCAS);
    Column(0, "PAESE_PAG", PAESE_PAG);
    Column(0, "SERVIZI_SN", SERVIZI_SN, "N");
    Column(0, "SEZDOGAN", SEZDOGAN);
    Column(0, "PROTINVIO", PROTINVIO);
    Column(0, "PROGSEZIO", PROGSEZIO);
    Column(0, "RETSERV_SN", RETSERV_SN, "N");
    Column(0, "CANSERV_SN", CANSERV_SN, "N");
    Column(0, "DATA_RET", DATA_RET);
    Column(0, "NUMERO_RET", NUMERO_RET);
    Column(0, "QUAMARCA", QUAMARCA);
    Column(0, "QUAMAREX", QUAMAREX);
    Column(0, "CALLSTO_SN", CALLSTO_SN, "N");
    Column(0, "DESTINATAR", DESTINATAR);
    Column(0, "PIVADESTI1", PIVADESTI1);
    Column(0, "CODSTATOD1", CODSTATOD1);
    Column(0, "PIVADESTI2", PIVADESTI2);
    Column(0, "CODSTATOD2", CODSTATOD2);
    Column(0, "NATTRANB", NATTRANB);
    Column(0, "DECTRANB", DECTRANB);
    if (join) {
        SetTableName("CLIFO", false);
        Column(1, "PAIV", PAIV);
        Column(1, "COD_NAZION", COD_NAZION);
    }
    Indexes({{"NINTRA", "CREATE INDEX NINTRA ON INTRA (NUMERO)"},
             {"CPNINTRA", "CREATE INDEX CPNINTRA ON INTRA (CLI_FOR,PERIODORIF,NUMERO)"},
             {"CINTRA", "CREATE INDEX CINTRA ON INTRA (CLI_FOR,DATAREG,TIPOPROTOC,NUMFATTU,CODDOGAN)"}});
    ClearRecord();
}

bool QVObjINTRA::FindByCode(const char* code) {
    return SelectWhere(SqlCondition("NUMERO='%s'", code ? code : ""), true);
}

bool QVObjINTRA::AssignNumber() {
    long n = counters_ ? counters_->GetNumber(NumberCounter) : 0;
    if (n < 0 || n > 9999999) {
        NUMERO[0] = '\0';
        return false;
    }
    std::snprintf(NUMERO, sizeof NUMERO, "%07ld", n);
    return true;
}

bool QVObjINTRA::DeleteForInvoice(const char* protocolType, const char* invoiceNumber, const char* invoiceDate,
                                  const char* registrationDate) {
    bool byRegistration =
        ApplicationState::Current().CompanyOptions().Flag(RegistrationDateOption) && !IsBlank(registrationDate);
    const char* date = byRegistration ? registrationDate : invoiceDate ? invoiceDate : "";
    SqlCondition statement("DELETE FROM INTRA WHERE TIPOPROTOC='%s' AND NUMFATTU='%s'", protocolType ? protocolType : "",
                           invoiceNumber ? invoiceNumber : "");
    QVObjESC::AddInvoiceYear(GetConnection(), statement, date, invoiceDate);
    return ExecuteBuilt(statement);
}
