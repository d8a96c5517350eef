#include "IntrastatRow.h"

#include "QVObjDocumentEngine.h"
#include "QVObjTESDOCUMPrint.h"
#include "accounting/QVObjMOVCO.h"
#include "admin/QVCurrency.h"
#include "admin/QVObjDITTE.h"
#include "appstate/ApplicationState.h"
#include "coretables/QVObjESC.h"
#include "db/TextAndAmount.h"
#include "db/ErrorSink.h"
#include "db/MessageCatalogue.h"
#include "db/TransactionScope.h"
#include "framework/CustomisationHooks.h"
#include "intrastat/QVObjINTRA.h"
#include "platform/PrintfFormat.h"
#include "tables/QVObjCAUTRASP.h"
#include "tables/QVObjCPG.h"
#include "tables/QVObjINDSPED.h"
#include "tables/QVObjMODSPEDI.h"
#include "tables/QVObjSTATIEST.h"
#include "tables/QVObjTABPORTI.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
constexpr long RegistrationDateOption = 10362;
constexpr long DualCurrencyOption = 50000;
constexpr int IntrastatHook = 536;
constexpr unsigned short IntrastatNotWritten = 64774;

template <size_t N>
void Set(char (&target)[N], const char* value) {
    std::snprintf(target, N, "%s", value ? value : "");
}


bool Is(const char* flag, const char* value) { return std::strcmp(flag, value) == 0; }

bool Option(long code) { return ApplicationState::Current().CompanyOptions().Flag(code); }

// Looks the record up by the key unless it holds it already; cleared when the key is blank or
// not found.
template <typename Record>
void LookUp(Record& record, const char* held, const char* key) {
    if (std::strcmp(held, key ? key : "") == 0 && !IsBlank(key)) return;
    if (IsBlank(key) || !record.FindByCode(key) || record.IsEOF()) record.ClearRecord();
}
}  // namespace

IntrastatRow::IntrastatRow(QVObjDocumentEngine& engine) : engine_(engine) {
    QVDbase* company = engine.GetSettings().company;
    QVDbase* common = engine.GetSettings().common ? engine.GetSettings().common : company;
    transportCausals_ = std::make_unique<QVObjCAUTRASP>(common);
    shippingModes_ = std::make_unique<QVObjMODSPEDI>(company);
    deliveryTerms_ = std::make_unique<QVObjTABPORTI>(company);
    addresses_ = std::make_unique<QVObjINDSPED>(company, common, engine.GetSettings().numericCustomerCodes,
                                                engine.GetSettings().customerCodeWidth);
    paymentTerms_ = std::make_unique<QVObjCPG>(company);
}

IntrastatRow::~IntrastatRow() = default;

void IntrastatRow::Period(const char* date, const char* type, char* period, size_t size) {
    int month = std::strlen(date) >= 6 ? (date[4] - '0') * 10 + (date[5] - '0') : 0;
    if (Is(type, "M")) std::snprintf(period, size, "%2.2s", std::strlen(date) >= 6 ? date + 4 : "");
    else if (Is(type, "T")) std::snprintf(period, size, "%1i", month / 3 + (month % 3 != 0 ? 1 : 0));
    else std::snprintf(period, size, "%4.4s", date);
}

bool IntrastatRow::Write() {
    QVObjDocumentEngine& e = engine_;
    const QVObjTESDOCUMPrint& d = *e.Document();
    QVObjINTRA& r = *e.IntrastatRows();
    r.ClearRecord();
    Set(r.ESERCIZIO, e.GetSettings().year);
    Set(r.CLI_FOR, d.DESTINATAR);
    Set(r.DATAREG, d.ProtocolDate);
    Set(r.DATAFATT, Option(RegistrationDateOption) ? d.RegistrationDate : d.ProtocolDate);
    char reference[9], current[9];
    Set(reference, r.DATAFATT);
    Set(current, r.DATAFATT);
    bool creditNote = d.TIPODOCUM[0] == 'N' || (d.TIPODOCUM[0] == 'B' && d.NumberAtPosting);
    if (creditNote && !IsBlank(d.DATADOCUME)) Set(reference, d.DATADOCUME);
    Set(r.SERVIZI_SN, Is(e.ANAMAGA_SERVIZI_SN, "S") ? "S" : "N");
    bool service = Is(r.SERVIZI_SN, "S");
    bool rectification = Is(e.RETSERV_SN, "S") || Is(e.RETSERV_SN, "C");
    if (service) {
        if (rectification) {
            if (IsBlank(e.DATA_RET) || IsBlank(e.NUMERO_RET)) return true;
            Set(reference, e.DATA_RET);
        } else if (creditNote) {
            return true;
        }
    }
    std::snprintf(r.PERIODORET, sizeof r.PERIODORET, "%4.4s", reference);
    const QVObjESC& year = *e.Years();
    bool sale = Is(d.C_F, "C");
    Set(r.ACQ_VEN, sale ? "V" : "A");
    Set(r.TIPOPERIOD, service ? (sale ? year.PERSEVEN : year.PERSEACQ) : (sale ? year.PERIFINT_C : year.PERIFINTRA));
    Period(reference, r.TIPOPERIOD, r.PERIODORIF, sizeof r.PERIODORIF);
    char currentPeriod[5];
    Period(current, r.TIPOPERIOD, currentPeriod, sizeof currentPeriod);
    bool earlierPeriod = std::strcmp(reference, current) != 0 &&
                         (std::strncmp(reference, current, 4) != 0 || std::strcmp(r.PERIODORIF, currentPeriod) != 0);
    r.SEGNO[0] = '\0';
    Set(r.TIPOPROTOC, d.ProtocolType);
    Set(r.NUMFATTU, d.ProtocolNumber);
    bool foreignRow = e.RowAmountForeign != 0;
    FillAmounts(foreignRow);
    std::string unit = e.UNIMISURA;
    for (char& c : unit) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    r.UNISUPPL = unit.rfind("KG", 0) == 0 ? 0 : e.QUANTITA * e.ANAMAGA_COEFINTRA;
    if (creditNote && (!service || (rectification && !earlierPeriod))) {
        for (double* amount : {&r.IMPLIRE, &r.IMPVAL, &r.VALSTATIST, &r.MASSA, &r.EIMPLIRE, &r.EVALSTATIS, &r.UNISUPPL})
            *amount = -*amount;
    }
    if (creditNote && !service && earlierPeriod) Set(r.SEGNO, "-");
    FillCodes();
    if (service) {
        r.VALSTATIST = r.MASSA = r.EVALSTATIS = r.UNISUPPL = r.IMPLIRE = 0;
        Set(r.COD_SERVIZ, e.ANAMAGA_COD_SERVIZ);
        Set(r.MOD_EROG, e.ANAMAGA_EROGAZIONE);
        r.CODDOGAN[0] = '\0';
        QVObjCPG& terms = *paymentTerms_;
        LookUp(terms, terms.CODICE, d.PAGAMENTO);
        Set(r.MOD_INCAS, sale ? terms.VMOD_INCAS : terms.AMOD_INCAS);
        Set(r.PAESE_PAG, sale ? terms.VPAESE_PAG : terms.APAESE_PAG);
        if (rectification) {
            if (!FillServiceRectification(earlierPeriod)) return true;
        } else {
            Set(r.DATA_RET, r.DATAFATT);
            Set(r.NUMERO_RET, r.NUMFATTU);
        }
    }
    TransactionScope scope(r.GetConnection());
    r.SetCounterSource(e.Journal()->Counter());
    if (!r.AssignNumber() || !r.Append(false) || !scope.Commit()) {
        scope.Rollback();
        ErrorSink::Post(PrintfFormat::Format(GetMessageText(IntrastatNotWritten), d.ProtocolNumber));
        return false;
    }
    if (!d.SkipHooks) HookSaveObject(&r, IntrastatHook);
    return true;
}

void IntrastatRow::FillAmounts(bool foreignRow) {
    QVObjDocumentEngine& e = engine_;
    const QVObjTESDOCUMPrint& d = *e.Document();
    QVObjINTRA& r = *e.IntrastatRows();
    const QVCurrency& currency = QVCurrency::Application();
    r.MASSA = e.QUANTITA * e.ANAMAGA_PESOKG;
    r.IMPLIRE = r.VALSTATIST = e.RowAmount;
    r.IMPVAL = e.RowAmountForeign;
    bool dual = Option(DualCurrencyOption);
    if (!foreignRow && dual) {
        if (d.EuroDocument) {
            r.EIMPLIRE = r.EVALSTATIS = e.RowAmount;
            r.IMPLIRE = r.VALSTATIST = currency.FromBase(e.RowAmount, 0);
        } else {
            r.EIMPLIRE = r.EVALSTATIS = currency.ToBase(e.RowAmount, 2);
        }
    } else if (foreignRow && ApplicationState::Current().ApplicationOptions().Flag(DualCurrencyOption)) {
        r.IMPLIRE = r.VALSTATIST = currency.ConvertAmount(e.RowAmountForeign, d.ECAMBIO, d.DATACAMBIO, d.CAMBIO, false);
        if (dual) r.EIMPLIRE = r.EVALSTATIS = currency.ConvertAmount(e.RowAmountForeign, d.ECAMBIO, d.DATACAMBIO, 0, false);
    }
}

void IntrastatRow::FillCodes() {
    QVObjDocumentEngine& e = engine_;
    const QVObjTESDOCUMPrint& d = *e.Document();
    QVObjINTRA& r = *e.IntrastatRows();
    Set(r.DATACAMBIO, d.DATACAMBIO);
    Set(r.CODVALUTA, d.VALUTA);
    r.VALCAMBIO = d.CAMBIO;
    r.ECAMBIO = d.ECAMBIO;
    QVObjCAUTRASP& causal = *transportCausals_;
    LookUp(causal, causal.CODICE, d.CAUSTRASPO);
    Set(r.NATMERCI, std::atoi(r.PERIODORET) >= 2022 ? causal.NATTRA2022 : causal.NATURATRAN);
    Set(r.NATTRANB, causal.BNATURATRA);
    Set(r.DECTRANB, causal.DECTRANB);
    Set(r.CODDOGAN, e.ANAMAGA_CLASDOGANA);
    QVObjMODSPEDI& shipping = *shippingModes_;
    LookUp(shipping, shipping.CODICE, d.MODALSPEDI);
    Set(r.TRASPORTO, shipping.TRASPORTO);
    Set(r.PROVPART, e.Company()->PROVINCIA);
    // The destination state: the row's, else the delivery address's, else the customer's.
    const char* state = e.TESDOCUM_STAES_DEST;
    if (IsBlank(state) || std::atoi(state) == 0) {
        QVObjINDSPED& address = *addresses_;
        address.SetPartyType(d.C_F);
        address.SetPartyCode(d.DESTINATAR);
        if (IsBlank(d.LUOGO_DEST) || !address.FindByCode(d.LUOGO_DEST) || address.IsEOF()) address.ClearRecord();
        state = !IsBlank(address.STATOES) && std::atoi(address.STATOES) != 0 ? address.STATOES : d.COD_NAZION;
    }
    QVObjSTATIEST& countries = *e.Countries();
    LookUp(countries, countries.CODICE, state);
    Set(r.STATORIGIN, "IT");
    Set(r.STATDESTIN, countries.STATOINTRA);
    Set(r.STAMPAT_SN, "N");
    Set(r.UTENTE, e.GetSettings().user);
    Set(r.ULT_AGG, e.GetSettings().date);
    Set(r.STATO, "S");
    QVObjTABPORTI& terms = *deliveryTerms_;
    LookUp(terms, terms.CODICE, d.PORTO);
    Set(r.CONSEGNA, terms.CONSEGNA);
    Set(r.CONSINTRA, terms.CONSINTRA);
}

// A service rectification or cancellation: false when the row must not be written.
bool IntrastatRow::FillServiceRectification(bool earlierPeriod) {
    QVObjDocumentEngine& e = engine_;
    QVObjINTRA& r = *e.IntrastatRows();
    Set(r.DATA_RET, e.DATA_RET);
    Set(r.NUMERO_RET, e.NUMERO_RET);
    if (IsBlank(r.DATA_RET) || IsBlank(r.NUMERO_RET)) return false;
    if (!earlierPeriod) return true;
    if ((Is(e.RETSERV_SN, "S") && std::fabs(e.EIMPSRVRET) < 0.005) || IsBlank(e.SEZDOGAN) || IsBlank(e.PROTINVIO) ||
        IsBlank(e.PROGSEZIO))
        return false;
    Set(r.RETSERV_SN, "S");
    Set(r.CANSERV_SN, Is(e.RETSERV_SN, "C") ? "S" : "N");
    Set(r.SEZDOGAN, e.SEZDOGAN);
    Set(r.PROTINVIO, e.PROTINVIO);
    Set(r.PROGSEZIO, e.PROGSEZIO);
    const QVObjTESDOCUMPrint& d = *e.Document();
    if (e.RowAmountForeign != 0) {
        r.IMPVAL = e.EIMPSRVRET;
        r.IMPLIRE = QVCurrency::Application().ConvertAmount(e.EIMPSRVRET, d.ECAMBIO, d.DATACAMBIO, 0, false);
    } else {
        r.EIMPLIRE = e.EIMPSRVRET;
        r.IMPVAL = 0;
    }
    return true;
}
