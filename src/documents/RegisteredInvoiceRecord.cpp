#include "RegisteredInvoiceRecord.h"

#include "QVObjDocumentEngine.h"
#include "QVObjTESDOCUM.h"
#include "QVObjTESDOCUMPrint.h"
#include "accounting/QVObjMOVCO.h"
#include "admin/NumberCodes.h"
#include "admin/QVObjQVCONFIG.h"
#include "appstate/ApplicationState.h"
#include "coretables/QVObjCAUSCONT.h"
#include "coretables/QVObjTIPODOCU.h"
#include "db/TextAndAmount.h"
#include "db/ErrorSink.h"
#include "db/MessageCatalogue.h"
#include "db/SqlCondition.h"
#include "db/TransactionScope.h"
#include "platform/PrintfFormat.h"
#include "tables/QVObjBOLLI.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

namespace {
constexpr long CreditLimitOption = 10079;
constexpr long CbiInvoiceOption = 10244;
constexpr long CashVatOption = 10253;
constexpr long File1Counter = 90000;
constexpr long EInvoiceFileCounter = 90520;

constexpr unsigned short NotRegistered = 64769;
constexpr unsigned short NoDocumentNumber = 64770;
constexpr unsigned short NoCounter = 64771;
constexpr unsigned short NotWritten = 64772;

// The header columns copied from the source document as they stand.
const char* const CopiedColumns[] = {
    "C_F", "CLI_FOR", "DESTINATAR", "LUOGO_DEST", "RGSOC_DEST", "INDIR_DEST", "LOCAL_DEST", "CAP_DEST", "STAES_DEST",
    "COM_DEST", "DCOM_DEST", "PTEL_DEST", "TEL_DEST", "PFAX_DEST", "FAX_DEST", "PROV_DEST", "VAVEVOZED", "PAGAMENTO",
    "DATADECPAG", "DOCUM_DEST", "SCONTOVALU", "SCONTOPAGA", "CENTRCOSTO", "PESOKG", "ASPESTBENI", "NUMCOLLI",
    "ADDESPE_SN", "SPETRASPOR", "SPETRAVAL", "IVATRASPOR", "SPESEVARIE", "SPEVARVAL", "IVASPEVARI", "ADDEBOL_SN",
    "IVABOLLI", "DATACONSE", "ORACONSE", "DATAPARTEN", "ORAPARTEN", "AGENTE", "PROVVIAGEN", "CAPOZONA", "PROVVICAZO",
    "TRASPACURA", "VETTORE_1", "VETTORE_2", "VETTORE_3", "SPEDIZIO_1", "SPEDIZIO_2", "PORTO", "MODALSPEDI",
    "ANNOTAZION", "LISTINO", "SCONTO1", "SCONTO2", "SCONTO3", "SCONTO4", "SCONTO5", "MAGGIORAZ1", "MAGGIORAZ2",
    "ASSOGCLIEN", "VALUTA", "CAMBIO", "DATACAMBIO", "LINGUA", "EVASO_SN", "FLAG1", "FATIVASOSP", "ESPETRASPO",
    "ESPESEVARI", "ECAMBIO", "EACCONTO", "VALCONT", "ADDSPPA_SN"};

bool Option(long code) { return ApplicationState::Current().CompanyOptions().Flag(code); }

template <size_t N>
void Set(char (&target)[N], const char* value) {
    std::snprintf(target, N, "%s", value ? value : "");
}


bool Is(const char* flag, const char* value) { return std::strcmp(flag, value) == 0; }

// The named columns of one record copied into another of the same class (same column order).
void CopyColumns(const QVObject& from, QVObject& to, const std::set<std::string>& names) {
    QVObject::ColumnView source{}, target{};
    for (int index = 0; from.GetColumn(index, source) && to.GetColumn(index, target); ++index) {
        if (std::strcmp(source.table, "TESDOCUM") != 0 || !names.count(source.name)) continue;
        if (source.bufferLength != target.bufferLength || source.cType != target.cType) continue;
        std::memcpy(target.buffer, source.buffer, static_cast<size_t>(source.bufferLength));
    }
}
}  // namespace

bool RegisteredInvoiceRecord::Refuse(unsigned short message, const char* detail) {
    const QVObjTESDOCUMPrint& document = *engine_.Document();
    ErrorSink::Post(PrintfFormat::Format(GetMessageText(NotRegistered), document.ProtocolNumber) + " " +
                    PrintfFormat::Format(GetMessageText(message), detail));
    return false;
}

bool RegisteredInvoiceRecord::Write() {
    QVObjTESDOCUM& record = *engine_.Header();
    const QVObjTESDOCUMPrint& document = *engine_.Document();
    const char* year = engine_.GetSettings().year;
    SqlCondition key("NUMEPROTOC='%s' AND ESERPROTOC='%s' AND TIPOPROTOC='%s'  AND DATAPROTOC='%s'",
                     document.ProtocolNumber, year, document.ProtocolType, document.ProtocolDate);
    TransactionScope scope(record.GetConnection());
    bool existing = record.Select(key.Text(), true);
    if (!existing) {
        if (record.GetErrorCode() != QVObject::ErrNone) {
            scope.Rollback();
            return Refuse(NotWritten);
        }
        record.ClearRecord();
    }
    CopyFromSource(existing);
    MarkVatOnlyCreditNote();
    bool written = existing ? record.Update(false) : Insert();
    if (!written || !scope.Commit()) {
        scope.Rollback();
        return written ? Refuse(NotWritten) : false;
    }
    return true;
}

void RegisteredInvoiceRecord::CopyFromSource(bool existing) {
    QVObjTESDOCUM& r = *engine_.Header();
    const QVObjTESDOCUMPrint& d = *engine_.Document();
    const char* year = engine_.GetSettings().year;
    static const std::set<std::string> copied(std::begin(CopiedColumns), std::end(CopiedColumns));
    CopyColumns(d, r, copied);
    Set(r.ESERPROTOC, year);
    Set(r.NUMEPROTOC, d.ProtocolNumber);
    Set(r.TIPOPROTOC, d.ProtocolType);
    Set(r.DATAPROTOC, d.ProtocolDate);
    Set(r.ESERRIFERI, d.ESERPROTOC);
    Set(r.NUMERIFERI, d.NUMEPROTOC);
    Set(r.TIPORIFERI, d.TIPOPROTOC);
    Set(r.DATARIFERI, d.DATAPROTOC);
    Set(r.ESERCOLLEG, year);
    r.NUMECOLLEG[0] = r.TIPOCOLLEG[0] = r.DATACOLLEG[0] = '\0';
    bool posted = engine_.Posting;
    Set(r.ESERDEFINI, posted ? year : "");
    Set(r.NUMEDEFINI, posted && !engine_.PostedNumbers.empty() ? engine_.PostedNumbers.front().c_str() : "");
    Set(r.TIPODEFINI, posted ? d.ProtocolType : "");
    Set(r.DATADEFINI, posted ? d.ProtocolDate : "");
    Set(r.DEFINIT_SN, posted ? "S" : "N");
    r.NUMEDOCUME[0] = r.DATADOCUME[0] = r.DATAPREEVA[0] = '\0';
    Set(r.TIPODOCUM, "R");
    Set(r.DATFATRIEP, d.RegistrationDate);
    bool ownBank = !IsBlank(d.ABI) && !IsBlank(d.CAB);
    Set(r.ABI, ownBank ? d.ABI : d.CODABIPR);
    Set(r.CAB, ownBank ? d.CAB : d.CODCABPR);
    const QVObjTIPODOCU* types = d.DocumentTypes();
    Set(r.CAUSTRASPO, existing ? d.CAUSTRASPO : types ? types->CAUSTRASPO : "");
    Set(r.CAUSZODARE, existing ? d.CAUSZODARE : types ? types->CAUSALEMAG : "");
    Set(r.CAUSCONTAB, d.AccountingCausal);
    for (char* flag : {r.STAMPAT_SN, r.DAFATTU_SN, r.FATTURATA, r.STATO}) std::snprintf(flag, 2, "S");
    Set(r.UTENTE, engine_.GetSettings().user);
    Set(r.ULT_AGG, engine_.GetSettings().date);
    r.ETOTIMPORT = Option(CreditLimitOption) && d.NumberAtPosting ? engine_.DocumentTotals.creditExposure[1]
                                                                 : d.ETOTIMPORT;
    Set(r.XML_EXIST, Option(CbiInvoiceOption) && Is(d.XMLCBI2_SN, "S") ? "S" : "");
    Set(r.IVAMASSIMA, "N");
}

void RegisteredInvoiceRecord::MarkVatOnlyCreditNote() {
    const QVObjTESDOCUMPrint& d = *engine_.Document();
    const QVObjDocumentEngine::Totals& totals = engine_.DocumentTotals;
    engine_.VatOnlyCreditNote = false;
    if (!Option(CashVatOption) || !d.NumberAtPosting || !Is(d.FATIVASOSP, "S") || !Is(d.C_F, "C") ||
        std::fabs(totals.vat) < 0.005 || std::fabs(totals.taxable) >= 0.005)
        return;
    QVObjCAUSCONT& causal = *engine_.Causals();
    if (IsBlank(d.AccountingCausal) || !causal.FindByCode(d.AccountingCausal) || causal.IsEOF()) {
        causal.ClearRecord();
        return;
    }
    if (Is(causal.IVASOSP_SN, "S") && Is(causal.TIPONUMERA, "C")) {
        Set(engine_.Header()->IVAMASSIMA, "S");
        engine_.VatOnlyCreditNote = true;
    }
}

// A new record: its document number and FILE1 drawn, the e-invoice columns of a public
// administration, then the row.
bool RegisteredInvoiceRecord::Insert() {
    QVObjTESDOCUM& r = *engine_.Header();
    const QVObjTESDOCUMPrint& d = *engine_.Document();
    char previous[sizeof engine_.NUMERO];
    Set(previous, engine_.NUMERO);
    bool numbered = engine_.AssignNewNumber();
    Set(r.NUMERO, engine_.NUMERO);
    Set(engine_.NUMERO, previous);
    if (!numbered || IsBlank(r.NUMERO)) return Refuse(NoDocumentNumber);
    QVObjQVCONFIG& counters = *engine_.Journal()->Counter();
    long file1 = counters.GetNumber(File1Counter);
    if (file1 < 0) return Refuse(NoCounter, "90000");
    std::snprintf(r.FILE1, sizeof r.FILE1, "%0.8ld", file1);
    r.PAXML_SN[0] = r.BOLLOEL_SN[0] = r.FILEXMLPA[0] = '\0';
    if (engine_.IsEInvoiceDocument(d.ProtocolDate)) {
        Set(r.PAXML_SN, "S");
        QVObjBOLLI stamps(r.GetConnection());
        double amount = engine_.DocumentTotals.stampDutyAmount;
        bool stamp = amount > 0 && stamps.FindByCode("") && !stamps.IsEOF() && amount >= stamps.EIMPFATT1 &&
                     amount <= stamps.EIMPFATT2;
        Set(r.BOLLOEL_SN, stamp ? "S" : "N");
        long progressive = counters.GetNumber(EInvoiceFileCounter);
        char digits[6] = "";
        if (progressive < 0 || !FormatInBase(progressive, 36, 5, digits)) return Refuse(NoCounter, "90520");
        Set(r.FILEXMLPA, digits);
    }
    return r.Append(false) || Refuse(NotWritten);
}
