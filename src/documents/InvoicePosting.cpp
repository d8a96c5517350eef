#include "InvoicePosting.h"

#include "QVObjCONTROPA.h"
#include "QVObjDocumentEngine.h"
#include "QVObjTESDOCUMPrint.h"
#include "accounting/QVObjMOVCO.h"
#include "accounting/TransferFileLock.h"
#include "admin-apps/QVObjDwExport.h"
#include "admin-apps/QVObjMOVCOCreditLimit.h"
#include "admin/DateFunctions.h"
#include "admin/QVCurrency.h"
#include "appstate/ApplicationState.h"
#include "coretables/QVObjBANCHE.h"
#include "coretables/QVObjCAUSCONT.h"
#include "coretables/QVObjESC.h"
#include "coretables/QVObjREGIVA.h"
#include "coretables/QVObjTIPODOCU.h"
#include "db/TextAndAmount.h"
#include "db/ErrorSink.h"
#include "db/MessageCatalogue.h"
#include "db/RecordSettings.h"
#include "db/TransactionScope.h"
#include "framework/CustomisationHooks.h"
#include "platform/Folders.h"
#include "platform/PrintfFormat.h"
#include "tables/QVObjNUMERAT.h"
#include "tables/QVObjTIDOIVA.h"
#include "vat/QVObjMOVIVA.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>
#include <algorithm>

namespace {
// Company options read by the posting.
constexpr long CounterpartRuleOption = 10141;
constexpr long RegistrationDateOption = 10362;
constexpr long SuspendedRegisterOption = 10051;
constexpr long CashVatOption = 10253;
constexpr long CashVatElevenMonthsOption = 10255;
constexpr long CigCupOption = 10230;
constexpr long SuspendInstalmentsOption = 10101;
constexpr long NoDestinationOption = 10109;
constexpr long DefaultVatCodeOption = 10210;
constexpr long CreditLimitOption = 10079;
constexpr long TransferOption = 10064;
constexpr long TransferReferenceOption = 10100;
constexpr long DataWarehouseOption = 10281;

// Hooks offered the journal record.
constexpr int CompetenceHook = 234;
constexpr int CounterpartHook = 500;
constexpr int DueDatesHook = 118;
constexpr int GiftVatHook = 119;
constexpr int GiftHook = 539;

// The description of the registration by the causal's numbering kind.
constexpr unsigned short SalesDescription = 25110;
constexpr unsigned short CreditNoteDescription = 25111;
constexpr unsigned short InvoiceDescription = 25112;

// Refusals and failures of the posting.
constexpr unsigned short NotPosted = 64750;
constexpr unsigned short NoParameters = 64751;
constexpr unsigned short NoCausal = 64752;
constexpr unsigned short NoRegister = 64753;
constexpr unsigned short NoVatAccount = 64754;
constexpr unsigned short NoCustomerAccount = 64755;
constexpr unsigned short NoRegistrationNumber = 64756;
constexpr unsigned short NoProtocolNumber = 64757;
constexpr unsigned short RowNotPosted = 64758;
constexpr unsigned short VatRowNotWritten = 64759;
constexpr unsigned short TooManyVatCodes = 64760;
constexpr unsigned short TooManyAccounts = 64761;
constexpr unsigned short TooManyCommissions = 64762;
constexpr unsigned short CreditNotUpdated = 64764;
constexpr unsigned short CommitFailed = 64765;
constexpr unsigned short TransferUnavailable = 64766;
constexpr unsigned short TransferNumbersUsedUp = 64767;
constexpr unsigned short TransferNotWritten = 64768;
constexpr unsigned short NotExported = 64775;

constexpr double Cent = 0.005;

bool Option(long code) { return ApplicationState::Current().CompanyOptions().Flag(code); }

void Copy(char* target, size_t size, const char* value) { std::snprintf(target, size, "%s", value ? value : ""); }
template <size_t N>
void Set(char (&target)[N], const char* value) {
    Copy(target, N, value);
}


bool Is(const char* flag, const char* value) { return std::strcmp(flag, value) == 0; }

// The account of an account-summary key (characters 7 to 16), its cost centre (1 to 6).
std::string KeyAccount(const char* key) {
    size_t length = std::strlen(key);
    return length > 6 ? std::string(key + 6, std::min<size_t>(10, length - 6)) : std::string();
}
std::string KeyCentre(const char* key) { return std::string(key, std::min<size_t>(6, std::strlen(key))); }
}  // namespace

InvoicePosting::InvoicePosting(QVObjDocumentEngine& engine)
    : engine_(engine),
      journal_(*engine.Journal()),
      vatRows_(*engine.Journal()->VatRows()),
      document_(*engine.Document()),
      parameters_(*engine.PostingParameters()),
      registers_(*engine.VatRegisters()),
      causal_(*engine.Causals()) {}

bool InvoicePosting::Refuse(unsigned short message, const char* detail) {
    std::string reason = PrintfFormat::Format(GetMessageText(message), detail ? detail : "");
    ErrorSink::Post(PrintfFormat::Format(GetMessageText(NotPosted), document_.NUMERO) + " " + reason);
    return false;
}


bool InvoicePosting::Run() {
    engine_.PostedNumbers.clear();
    transfer_ = Option(TransferOption);
    if (!Check() || !Prepare()) return false;
    std::unique_ptr<TransferFileLock> lock;
    long counter = engine_.TransferCounter;
    if (transfer_) {
        if (!OpenTransferFiles()) return false;
        lock = std::make_unique<TransferFileLock>(journalFile_);
        if (!lock->Held()) return Refuse(TransferUnavailable, journalFile_.c_str());
        engine_.TransferCounter = TransferFileBlock::LastNumber(journalFile_);
    }
    TransactionScope scope(journal_.GetConnection());
    bool written = DrawNumber() && ProtocolNumber();
    if (written) {
        SetCommonColumns();
        written = WriteCustomerRow() && WriteCounterpartRows() && WriteAdvanceRows() && WriteWithholdingRows() &&
                  WriteVatAccountRow() && RoundingDifference() && WriteVatRows() && WriteDueDates() && WriteGift() &&
                  ExportToDataWarehouse();
    }
    std::string failedFile;
    bool appended = false;
    if (written && transfer_ && !block_.Empty()) {
        appended = block_.Append(failedFile);
        if (!appended) written = Refuse(TransferNotWritten, failedFile.c_str());
    }
    if (!written || !scope.Commit()) {
        scope.Rollback();
        if (appended) block_.Undo();
        engine_.PostedNumbers.clear();
        engine_.TransferCounter = counter;
        if (written) Refuse(CommitFailed);
        return false;
    }
    Copy(engine_.ExtendedNumber, sizeof engine_.ExtendedNumber, extended_);
    return true;
}

// The registrations written, added to the data warehouse inside the posting's transaction.
bool InvoicePosting::ExportToDataWarehouse() {
    if (transfer_ || !Option(DataWarehouseOption)) return true;
    QVDbase* company = journal_.GetConnection();
    QVDbase* common = engine_.GetSettings().common ? engine_.GetSettings().common : company;
    for (const std::string& number : engine_.PostedNumbers) {
        QVObjDwExport exported(company, common, 102, number.c_str(), "", "", "", "", "", "", "", "", true);
        if (!exported.Succeeded()) return Refuse(NotExported, number.c_str());
    }
    return true;
}

bool InvoicePosting::OpenTransferFiles() {
    std::string folder = Folders::Documents();
    if (folder.empty()) return Refuse(TransferUnavailable, "XMOVCO.TXT");
    journalFile_ = folder + "/XMOVCO.TXT";
    vatFile_ = folder + "/XMOVIV.TXT";
    return true;
}

// Everything the registration stands on, before anything is drawn or written.
bool InvoicePosting::Check() {
    if (engine_.VatOverflow) return Refuse(TooManyVatCodes);
    if (engine_.AccountOverflow) return Refuse(TooManyAccounts);
    if (engine_.CommissionOverflow) return Refuse(TooManyCommissions);
    if (!engine_.PostingParametersRead()) return Refuse(NoParameters);
    if (IsBlank(document_.DESTINATAR)) return Refuse(NoCustomerAccount);
    Set(causalCode_, document_.AccountingCausal);
    if (IsBlank(causalCode_) || !causal_.FindByCode(causalCode_) || causal_.IsEOF()) {
        causal_.ClearRecord();
        return Refuse(NoCausal, causalCode_);
    }
    Set(register_, causal_.REGISTRIVA);
    QVObjTIPODOCU* types = document_.DocumentTypes();
    if (!Option(SuspendedRegisterOption) && Is(document_.FATIVASOSP, "S") && types && !IsBlank(types->REGIVASOSP))
        Set(register_, types->REGIVASOSP);
    if (IsBlank(register_) || !registers_.FindByCode(register_) || registers_.IsEOF()) {
        registers_.ClearRecord();
        return Refuse(NoRegister, register_);
    }
    if (IsBlank(registers_.CODSOTIVA)) return Refuse(NoVatAccount, register_);
    Set(vatAccount_, registers_.CODSOTIVA);
    return true;
}

bool InvoicePosting::Prepare() {
    Set(causalNumbering_, causal_.TIPONUMERA);
    Set(causalVatType_, causal_.TIPODOCIVA);
    Set(causalSuspended_, causal_.IVASOSP_SN);
    char defaultAccount[11] = "";
    bool customerDebit = engine_.GetPostingSides(defaultAccount, numbering_);
    if (!IsBlank(causal_.SEGNOPERPA) && !Is(causal_.SEGNOPERPA, "N")) customerDebit = Is(causal_.SEGNOPERPA, "D");
    Set(customerSide_, customerDebit ? "D" : "A");
    Set(otherSide_, customerDebit ? "A" : "D");
    bool fromRegistration = Option(RegistrationDateOption) && document_.NumberAtPosting;
    Set(documentDate_, fromRegistration ? document_.RegistrationDate : document_.ProtocolDate);
    unsigned short format = SalesDescription;
    if (Is(causalNumbering_, "C")) {
        format = CreditNoteDescription;
        Set(numbering_, registers_.NUMNDC);
    } else if (Is(causalNumbering_, "F")) {
        format = InvoiceDescription;
        Set(numbering_, registers_.NUMFAT);
    } else {
        Set(numbering_, registers_.NUMNDD);
    }
    size_t dateLength = std::strlen(documentDate_);
    const char* day = dateLength > 6 ? documentDate_ + 6 : "";
    const char* month = dateLength > 4 ? documentDate_ + 4 : "";
    PrintfFormat::FormatTo(description_, sizeof description_, GetMessageText(format), document_.ProtocolNumber, day,
                           month, documentDate_);
    std::snprintf(companyName_, sizeof companyName_, "%-30.30s", document_.RAGIONESOC);
    Set(competenceDate_, document_.ProtocolDate);
    journal_.ClearRecord();
    Set(journal_.NUMERO, document_.NUMERO);
    if (!document_.SkipHooks && !HookSaveObject(&journal_, CompetenceHook) && !IsBlank(journal_.DATACOMPET)) {
        QVObjESC* years = engine_.Years();
        if (std::strcmp(journal_.DATACOMPET, years->INIZIOESER) >= 0 &&
            std::strcmp(journal_.DATACOMPET, years->FINEESER) <= 0)
            Set(competenceDate_, journal_.DATACOMPET);
    }
    dualCurrency_ = EuroPrint;
    if (dualCurrency_) journal_.euroMode = document_.EuroDocument;
    return true;
}

// The registration number (and FILE1) from the counters, inside the transaction.
bool InvoicePosting::DrawNumber() {
    journal_.ClearRecord();
    journal_.AssignNewNumber(true);
    if (IsBlank(journal_.NUMERO) || journal_.FILE1[0] == '-') return Refuse(NoRegistrationNumber);
    char drawn[8];
    Set(drawn, journal_.NUMERO);
    if (!TransferNumber()) return false;
    Set(reference_, transfer_ && Option(TransferReferenceOption) ? drawn : journal_.NUMERO);
    engine_.PostedNumbers.emplace_back(journal_.NUMERO);
    return true;
}

// In transfer mode the registration takes the next number of the transfer files; the seven
// characters of the line hold no more than 9,999,999.
bool InvoicePosting::TransferNumber() {
    if (!transfer_) return true;
    if (engine_.TransferCounter >= QVObjMOVCO::MaxTransferNumber) return Refuse(TransferNumbersUsedUp);
    std::snprintf(journal_.NUMERO, sizeof journal_.NUMERO, "%07ld", ++engine_.TransferCounter);
    return true;
}

bool InvoicePosting::ProtocolNumber() {
    Set(protocol_, document_.ProtocolNumber);
    if (engine_.GetSettings().postingOption == 1) {
        if (document_.NumberAtPosting) {
            QVObjTIPODOCU* types = document_.DocumentTypes();
            long number = types ? types->Numbering().GetNumber(numbering_) : -1;
            if (number < 1) return Refuse(NoProtocolNumber, numbering_);
            std::snprintf(protocol_, sizeof protocol_, "%07ld", number);
        } else {
            Set(protocol_, document_.NUMEDEFINI);
        }
    }
    std::string extended = register_;
    if (document_.TypePrefix) extended += causalVatType_;
    extended += protocol_;
    std::string compact;
    for (char c : extended)
        if (c != ' ') compact += c;
    Set(extended_, compact.c_str());
    return true;
}

void InvoicePosting::CopyCausalFlags(const QVObjCAUSCONT& causal) {
    Set(journal_.COMPTER_SN, causal.COMPATERZI);
    Set(journal_.SOLOANA_SN, causal.SOLOANALIT);
    Set(journal_.SIMULAZ_SN, causal.SIMULAZION);
    Set(journal_.INSOLUT_SN, causal.INSOLUTO);
    Set(journal_.ANTVALU_SN, causal.ANTICIVALU);
    Set(journal_.CTRLBAN_SN, causal.CONTRBANC);
    Set(journal_.TIPOCAUSAL, causal.TIPOCAUSAL);
}

void InvoicePosting::SetCommonColumns() {
    QVObjMOVCO& j = journal_;
    const QVObjTESDOCUMPrint& d = document_;
    Set(j.NUMRIFSALD, reference_);
    for (char* flag : {j.SOSPESO_SN, j.TEMPORA_SN, j.SCADENZ_SN, j.STAMPAT_SN, j.CONSECB_SN, j.P_PAREG_SN, j.MOV_IVA_SN})
        Copy(flag, 2, "N");
    Set(j.CASO, "0");
    Set(j.STATO, "S");
    Set(j.CAUSALE, causalCode_);
    CopyCausalFlags(causal_);
    Set(j.REGIVA, register_);
    Set(j.TIPODOCIVA, causalVatType_);
    Set(j.ESEREGISTR, engine_.GetSettings().year);
    Set(j.ESECOMPET, engine_.GetSettings().year);
    Set(j.DATAREG, d.ProtocolDate);
    Set(j.DTCOMPCONT, d.ProtocolDate);
    Set(j.DATAPROTOC, d.ProtocolDate);
    Set(j.DATACOMPET, competenceDate_);
    Set(j.DATADOCUM, documentDate_);
    Set(j.NUMPROTOC, protocol_);
    Set(j.NUMDOCUMEX, extended_);
    std::snprintf(j.NUMDOCUM, sizeof j.NUMDOCUM, "%010.0f", std::atof(d.ProtocolNumber));
    Set(j.SOTTOCONTO, d.DESTINATAR);
    Set(j.C_F, d.C_F);
    Set(j.CODVALUTA, d.VALUTA);
    j.CAMBIO = d.CAMBIO;
    j.ECAMBIO = d.ECAMBIO;
    Set(j.DATACAMBIO, d.DATACAMBIO);
    Set(j.CODPAGAM, d.PAGAMENTO);
    Set(j.AGENTE, d.AGENTE);
    Set(j.CAPOZONA, d.CAPOZONA);
    Set(j.ULT_AGG, engine_.GetSettings().date);
    Set(j.UTENTE, engine_.GetSettings().user);
    Set(j.MOV_VAL_SN, d.ForeignCurrency ? "S" : "N");
    if (Option(CigCupOption)) {
        Set(j.CIG, d.CIG);
        Set(j.CUP, d.CUP);
    }
    if (Option(CashVatOption) && Is(d.FATIVASOSP, "S") && Is(causalSuspended_, "S"))
        Set(j.IVAXCAS_SN, Is(d.CFVEN_FATIVASOSP, "S") ? "N" : "S");
    j.DESLINGUA[0] = '\0';
    j.CCOSTO[0] = '\0';
    Set(j.ARROTOND, "N");
    Set(j.VALCONT_SN, dualCurrency_ && engine_.NoEuroAdjustment ? "N" : "S");
}

// Posts the current row with its sign; negate: the amounts were entered with the other sign.
bool InvoicePosting::Post(const char* sign, bool negate, bool invoiceAmounts) {
    QVObjMOVCO& j = journal_;
    Set(j.SEGNO, sign);
    if (negate) {
        j.IMPORTO = -j.IMPORTO;
        j.EIMPORTO = -j.EIMPORTO;
        j.IMPVALUTA = -j.IMPVALUTA;
        if (invoiceAmounts) {
            j.IMPFATTURA = -j.IMPFATTURA;
            j.EIMPFATTUR = -j.EIMPFATTUR;
        }
    }
    if (transfer_) {
        std::snprintf(j.RIGA, sizeof j.RIGA, "%05ld", j.theRowCounter++);
        QVObjDocumentEngine::WriteTransferRecord(block_, journalFile_, j, 1);
        return true;
    }
    int result = j.PostRow(true);
    if (result != QVObjMOVCO::Posted) return Refuse(RowNotPosted, j.SOTTOCONTO);
    return true;
}

// Dual currency: the difference W between the other-currency document total and the sums of the
// other-currency taxables and taxes goes into the first VAT entry that can take it, else into the
// first counterpart of the account summary.
void InvoicePosting::AbsorbDifference() {
    wIntoVat_ = false;
    otherVat_ = 0;
    if (!dualCurrency_) return;
    QVObjDocumentEngine::VatEntry* entries = engine_.Vat;
    int count = 0;
    double taxables = 0;
    while (count < QVObjDocumentEngine::VatEntries && !IsBlank(entries[count].code)) {
        taxables += entries[count].otherTaxable;
        otherVat_ += entries[count].otherTax;
        ++count;
    }
    if (engine_.NoEuroAdjustment) return;
    double difference = engine_.DocumentTotals.otherDocument - (taxables + otherVat_);
    if (std::fabs(difference) < 1e-9) return;
    if (otherVat_ > 0 && difference > 0)
        for (int i = 0; i < count && !wIntoVat_; ++i)
            if (entries[i].otherTax > 0) {
                entries[i].otherTax += difference;
                otherVat_ += difference;
                wIntoVat_ = true;
            }
    for (int i = 0; i < count && !wIntoVat_; ++i)
        if (entries[i].otherTaxable != 0) {
            entries[i].otherTaxable += difference;
            wIntoVat_ = true;
        }
    if (wIntoVat_) return;
    const QVCurrency& currency = QVCurrency::Application();
    bool placed = false;
    for (QVObjDocumentEngine::AccountEntry& entry : engine_.Accounts) {
        if (IsBlank(entry.key)) break;
        entry.otherAmount = document_.EuroDocument ? currency.FromBase(entry.amount, NationalDecimals)
                                                   : currency.ToBase(entry.amount, 2);
        if (!placed && entry.amount != 0) {
            entry.otherAmount += entry.amount > 0 ? difference : -difference;
            placed = true;
        }
    }
}

// The row's amount in the document's currency (own) and in the other one: a document kept in
// euro has its own amount in the euro column. Convert::On lets the row writer work the other
// column out, Off writes both as given, Keep leaves the choice of the previous row.
void InvoicePosting::SetAmounts(double own, double other, Convert convert) {
    QVObjMOVCO& j = journal_;
    if (!dualCurrency_) {
        j.IMPORTO = own;
        j.EIMPORTO = 0;
        return;
    }
    if (convert != Convert::Keep) convert_ = convert == Convert::On;
    bool euro = document_.EuroDocument;
    (euro ? j.EIMPORTO : j.IMPORTO) = own;
    (euro ? j.IMPORTO : j.EIMPORTO) = convert_ ? 0 : other;
    j.theConvertAmounts = convert_;
}

// IMPFATTURA and EIMPFATTUR: the document total in both currencies.
void InvoicePosting::SetInvoiceAmounts() {
    QVObjMOVCO& j = journal_;
    const QVObjDocumentEngine::Totals& totals = engine_.DocumentTotals;
    bool euro = dualCurrency_ && document_.EuroDocument;
    (euro ? j.EIMPFATTUR : j.IMPFATTURA) = totals.document;
    (euro ? j.IMPFATTURA : j.EIMPFATTUR) = dualCurrency_ ? totals.otherDocument : 0;
}

bool InvoicePosting::WriteCustomerRow() {
    QVObjMOVCO& j = journal_;
    AbsorbDifference();
    const QVObjDocumentEngine::Totals& totals = engine_.DocumentTotals;
    SetAmounts(totals.document, totals.otherDocument, Convert::Off);
    SetInvoiceAmounts();
    j.IMPVALUTA = totals.foreignDocument;
    Set(j.DESCRAGG, description_);
    j.DESLINGUA[0] = '\0';
    const QVObjDocumentEngine::AccountEntry* accounts = engine_.Accounts;
    bool firstFilled = !IsBlank(accounts[0].key) && std::fabs(accounts[0].amount) >= Cent;
    bool secondEmpty = IsBlank(accounts[1].key) || std::fabs(accounts[1].amount) < Cent;
    bool single = Option(CounterpartRuleOption)
                      ? firstFilled && secondEmpty
                      : !IsBlank(accounts[1].key) && accounts[1].amount != 0 && !IsBlank(KeyAccount(accounts[1].key).c_str());
    Set(j.CONTROPART, single ? KeyAccount(accounts[0].key).c_str() : "");
    bool positive = totals.document >= 0 || std::fabs(totals.document) < Cent;
    const char* sign = positive ? customerSide_ : otherSide_;
    if (Option(CreditLimitOption) && document_.NumberAtPosting) {
        QVObjMOVCOCreditLimit& credit = *engine_.CreditLimit();
        credit.SetAccountKind(document_.C_F);
        bool negated = (Is(document_.C_F, "C") && Is(sign, "D")) || (Is(document_.C_F, "F") && Is(sign, "A"));
        double factor = negated ? -1 : 1;
        if (!credit.AddOpenAmounts(document_.DESTINATAR, 0, factor * totals.creditExposure[0], 0,
                                   factor * totals.creditExposure[1]))
            return Refuse(CreditNotUpdated, document_.DESTINATAR);
    }
    return Post(sign, !positive, true);
}

bool InvoicePosting::WriteCounterpartRows() {
    QVObjMOVCO& j = journal_;
    Set(j.DESCRAGG, companyName_);
    bool written = false;
    for (const QVObjDocumentEngine::AccountEntry& entry : engine_.Accounts) {
        if (IsBlank(entry.key)) break;
        if (entry.amount == 0) continue;
        Set(j.CCOSTO, KeyCentre(entry.key).c_str());
        Set(j.SOTTOCONTO, KeyAccount(entry.key).c_str());
        Set(j.C_F, "A");
        Set(j.CONTROPART, document_.DESTINATAR);
        bool convert = engine_.NoEuroAdjustment || wIntoVat_;
        SetAmounts(entry.amount, entry.otherAmount, convert ? Convert::On : Convert::Off);
        j.IMPVALUTA = entry.foreignAmount;
        if (!document_.SkipHooks) HookSaveObject(&j, CounterpartHook);
        if (!Post(entry.amount > 0 ? otherSide_ : customerSide_, !(entry.amount > 0))) return false;
        written = true;
    }
    if (!written && !IsBlank(parameters_.CONTROVEN)) {
        std::snprintf(j.CCOSTO, sizeof j.CCOSTO, "%6.6s", parameters_.CENTROCOST);
        std::snprintf(j.SOTTOCONTO, sizeof j.SOTTOCONTO, "%10.10s", parameters_.CONTROVEN);
        Set(j.C_F, "A");
        Set(j.CONTROPART, document_.DESTINATAR);
        SetAmounts(0, 0, Convert::On);
        j.IMPVALUTA = 0;
        if (!Post(otherSide_, false)) return false;
    }
    j.CCOSTO[0] = '\0';
    const QVObjDocumentEngine::Totals& totals = engine_.DocumentTotals;
    bool split = Is(document_.FATIVASOSP, "S") && Is(document_.SPLITPA_SN, "S") &&
                 std::strcmp(document_.ProtocolDate, "20150101") >= 0 && !Is(document_.RDA_SN, "S") &&
                 std::fabs(totals.vat) >= Cent;
    return !split || WritePairedRows(vatAccount_, totals.vat, totals.foreignVat, true);
}

// The two rows that move an amount between the customer and an account: the customer's row on
// the opposite side, the account's on the customer's side (signs swapped for a negative amount).
bool InvoicePosting::WritePairedRows(const char* account, double amount, double foreignAmount, bool vatDescription) {
    QVObjMOVCO& j = journal_;
    bool positive = amount > 0;
    Set(j.C_F, "C");
    Set(j.SOTTOCONTO, document_.DESTINATAR);
    Set(j.CONTROPART, account);
    if (vatDescription) Set(j.DESCRAGG, description_);
    SetAmounts(amount, 0, Convert::Keep);
    j.IMPVALUTA = foreignAmount;
    if (!Post(positive ? otherSide_ : customerSide_, !positive)) return false;
    Set(j.SOTTOCONTO, account);
    Set(j.C_F, "A");
    Set(j.CONTROPART, document_.DESTINATAR);
    if (vatDescription) Set(j.DESCRAGG, companyName_);
    SetAmounts(amount, 0, Convert::Keep);
    j.IMPVALUTA = foreignAmount;
    return Post(positive ? customerSide_ : otherSide_, !positive);
}

bool InvoicePosting::WriteAdvanceRows() {
    if (document_.ACCONTO == 0 || IsBlank(parameters_.CASSA)) return true;
    const char* cash = IsBlank(document_.CASSA) ? parameters_.CASSA : document_.CASSA;
    return WritePairedRows(cash, document_.ACCONTO, document_.VACCONTO, false);
}

bool InvoicePosting::WriteWithholdingRows() {
    const QVObjDocumentEngine::Totals& totals = engine_.DocumentTotals;
    const char* account = IsBlank(document_.CLIFO_RDASOTTOCO) ? parameters_.RDASOTTOCO : document_.CLIFO_RDASOTTOCO;
    if (!Is(document_.RDA_SN, "S") || !(std::fabs(totals.withholding) > Cent) || IsBlank(account)) return true;
    QVObjMOVCO& j = journal_;
    bool positive = totals.withholding > 0;
    Set(j.C_F, "C");
    Set(j.SOTTOCONTO, document_.DESTINATAR);
    Set(j.DISTCTERZ, "RDA4");
    Set(j.CONTROPART, account);
    Set(j.DESLINGUA, account);
    SetAmounts(totals.withholding, 0, Convert::Keep);
    j.IMPVALUTA = totals.foreignWithholding;
    if (!Post(positive ? otherSide_ : customerSide_, !positive)) return false;
    j.DISTCTERZ[0] = '\0';
    Set(j.SOTTOCONTO, account);
    Set(j.C_F, "A");
    Set(j.CONTROPART, document_.DESTINATAR);
    Set(j.DESLINGUA, document_.DESTINATAR);
    SetAmounts(totals.withholding, 0, Convert::Keep);
    j.IMPVALUTA = totals.foreignWithholding;
    bool posted = Post(positive ? customerSide_ : otherSide_, !positive);
    j.DESLINGUA[0] = '\0';
    return posted;
}

bool InvoicePosting::WriteVatAccountRow() {
    const QVObjDocumentEngine::Totals& totals = engine_.DocumentTotals;
    if (totals.vat == 0 && totals.foreignVat == 0 && !transfer_) return true;
    QVObjMOVCO& j = journal_;
    Set(j.SOTTOCONTO, vatAccount_);
    Set(j.C_F, "A");
    Set(j.CONTROPART, document_.DESTINATAR);
    bool convert = engine_.NoEuroAdjustment;
    SetAmounts(totals.vat, otherVat_, convert ? Convert::On : Convert::Off);
    j.IMPVALUTA = totals.foreignVat;
    Set(j.MOV_IVA_SN, "S");
    bool posted = totals.vat != 0 ? Post(otherSide_, false) : Post(customerSide_, true);
    Set(j.MOV_IVA_SN, "N");
    return posted;
}

bool InvoicePosting::RoundingDifference() {
    if (dualCurrency_ && !transfer_) journal_.PostRoundingDifference();
    return true;
}

bool InvoicePosting::WriteVatRows() {
    QVObjTIDOIVA& types = *engine_.VatDocumentTypes();
    if (IsBlank(causalVatType_) || !types.FindByCode(causalVatType_) || types.IsEOF()) types.ClearRecord();
    std::string defaultCode = ApplicationState::Current().CompanyOptions().Text(DefaultVatCodeOption);
    QVObjDocumentEngine::VatEntry* entries = engine_.Vat;
    if (Option(DefaultVatCodeOption) && !IsBlank(defaultCode.c_str()) && IsBlank(entries[0].code)) {
        entries[0] = QVObjDocumentEngine::VatEntry{};
        Copy(entries[0].code, sizeof entries[0].code, defaultCode.c_str());
    }
    const QVObjDocumentEngine::Totals& totals = engine_.DocumentTotals;
    bool fromRegistration = Option(RegistrationDateOption) && document_.NumberAtPosting;
    bool creditNote = Is(causalNumbering_, "C");
    double sign = creditNote ? -1 : 1;
    QVObjMOVIVA& v = vatRows_;
    v.ClearRecord();
    vatRow_ = 0;
    for (int i = 0; i < QVObjDocumentEngine::VatEntries && !IsBlank(entries[i].code); ++i) {
        const QVObjDocumentEngine::VatEntry& entry = entries[i];
        Set(v.NUMERO, reference_);
        std::snprintf(v.ANNOIVA, sizeof v.ANNOIVA, "%4.4s", documentDate_);
        Set(v.DATAREG, document_.ProtocolDate);
        Set(v.NUMPROTOC, protocol_);
        Set(v.DATADOC, documentDate_);
        std::snprintf(v.NUMERODOC, sizeof v.NUMERODOC, "%010.0f", std::atof(document_.ProtocolNumber));
        Set(v.NUMERODOCE, extended_);
        Set(v.SOTTOCONTO, document_.DESTINATAR);
        Set(v.C_F, document_.C_F);
        Set(v.TIPODOCIVA, causalVatType_);
        Set(v.REGISTRO, causal_.REGISTRIVA);
        Set(v.RIFANNPREC, types.RIFANNPREC);
        Set(v.CODIVA, entry.code);
        Set(v.VALUTA, document_.VALUTA);
        Set(v.ULT_AGG, engine_.GetSettings().date);
        Set(v.UTENTE, engine_.GetSettings().user);
        Set(v.STATO, "S");
        Set(v.TIPONUMERA, causalNumbering_);
        v.TOTFATTURA = sign * totals.document;
        v.TOTFTVALUT = sign * totals.foreignDocument;
        v.IMPONIBILE = sign * entry.taxable;
        v.IMPOSTA = sign * entry.tax;
        v.VIMPONIBIL = sign * entry.foreignTaxable;
        v.VIMPOSTA = sign * entry.foreignTax;
        v.ETOTFATTUR = v.EIMPONIBIL = v.EIMPOSTA = 0;
        if (dualCurrency_) {
            // The other-currency columns from the totals; the row is written as it stands.
            bool euro = document_.EuroDocument;
            double own[] = {v.TOTFATTURA, v.IMPONIBILE, v.IMPOSTA};
            double other[] = {sign * totals.otherDocument, sign * entry.otherTaxable, sign * entry.otherTax};
            double* national[] = {&v.TOTFATTURA, &v.IMPONIBILE, &v.IMPOSTA};
            double* euroColumns[] = {&v.ETOTFATTUR, &v.EIMPONIBIL, &v.EIMPOSTA};
            for (int k = 0; k < 3; ++k) {
                *(euro ? euroColumns[k] : national[k]) = own[k];
                *(euro ? national[k] : euroColumns[k]) = other[k];
            }
            v.convert = false;
        }
        if (fromRegistration) {
            std::snprintf(v.ANNOCOMPET, sizeof v.ANNOCOMPET, "%4.4s", documentDate_);
            std::snprintf(v.MESECOMPET, sizeof v.MESECOMPET, "%2.2s", std::strlen(documentDate_) > 4 ? documentDate_ + 4 : "");
        } else {
            Set(v.ANNOCOMPET, engine_.VatCompetenceYear);
            Set(v.MESECOMPET, engine_.VatCompetenceMonth);
        }
        if (std::atoi(v.ANNOCOMPET) == 0) Set(v.ANNOCOMPET, v.ANNOIVA);
        if (std::atoi(v.MESECOMPET) == 0)
            std::snprintf(v.MESECOMPET, sizeof v.MESECOMPET, "%2.2s",
                          std::strlen(document_.ProtocolDate) > 4 ? document_.ProtocolDate + 4 : "");
        bool suspendedDocument = Is(document_.FATIVASOSP, "S") && Is(causalSuspended_, "S");
        if (Option(SuspendedRegisterOption) && suspendedDocument) Set(v.SOSPESO_SN, "S");
        if (Option(CashVatOption) && !Is(document_.CFVEN_FATIVASOSP, "S") && suspendedDocument) {
            Set(v.DATAMAXLIQ, documentDate_);
            AddMonthsToDate(v.DATAMAXLIQ, Option(CashVatElevenMonthsOption) && document_.NumberAtPosting ? 11 : 12);
        }
        if (Is(document_.FATIVASOSP, "S") && Is(document_.SPLITPA_SN, "S") &&
            std::strcmp(document_.ProtocolDate, "20150101") >= 0 && !Is(document_.RDA_SN, "S"))
            Set(v.SPLITPA_SN, "S");
        if (transfer_) {
            std::snprintf(v.RIGA, sizeof v.RIGA, "%03d", vatRow_++);
            QVObjDocumentEngine::WriteTransferRecord(block_, vatFile_, v, 2);
        } else if (!v.Insert(false)) {
            return Refuse(VatRowNotWritten, entry.code);
        }
    }
    return true;
}

bool InvoicePosting::WriteDueDates() {
    QVObjBANCHE& bank = *engine_.Banks();
    if (std::strcmp(bank.SOTTOCONTO, document_.SOTDISTINT) != 0 &&
        (IsBlank(document_.SOTDISTINT) || !bank.FindByCode(document_.SOTDISTINT) || bank.IsEOF()))
        bank.ClearRecord();
    int count = std::min(engine_.DocumentTotals.instalmentCount, QVObjDocumentEngine::MaxInstalments);
    for (int i = 0; i < count; ++i)
        if (std::fabs(engine_.Instalments[i].amount) >= Cent && !WriteDueDate(i, count)) return false;
    if (!document_.SkipHooks) HookSaveObject(&journal_, DueDatesHook);
    return true;
}

bool InvoicePosting::WriteDueDate(int index, int count) {
    QVObjMOVCO& j = journal_;
    const QVObjDocumentEngine::Instalment& instalment = engine_.Instalments[index];
    j.AssignNewNumber(true);
    if (IsBlank(j.NUMERO) || j.FILE1[0] == '-') return Refuse(NoRegistrationNumber);
    if (!TransferNumber()) return false;
    engine_.PostedNumbers.emplace_back(j.NUMERO);
    Set(j.CASO, "4");
    Set(j.NUMEFFETTO, j.NUMERO);
    Set(j.NUMRIFSALD, reference_);
    Set(j.SOTTOCONTO, document_.DESTINATAR);
    Set(j.C_F, document_.C_F);
    Set(j.DATASCAD, instalment.dueDate);
    Set(j.TIPOEFFETT, instalment.paymentType);
    Set(j.SCADENZ_SN, "S");
    Set(j.ATT_PASSIV, Is(document_.C_F, "C") ? "A" : "P");
    const char* type = instalment.paymentType;
    bool suspendedType = type[0] != '\0' && type[1] == '\0' && std::strchr("03458ABF", type[0]);
    bool suspended = Option(SuspendInstalmentsOption) || suspendedType || Is(causalNumbering_, "C") ||
                     Is(j.ATT_PASSIV, "P");
    Set(j.SOSPESO_SN, suspended ? "S" : "N");
    int entry = QVObjCONTROPA::EffectTypeEntry(type);
    if (entry < 0) {
        entry = std::atoi(type);
        if (entry < 0 || entry >= QVObjCONTROPA::EffectTypes) entry = 0;
    }
    const char* account = Is(j.ATT_PASSIV, "A") ? parameters_.EffectAccounts[entry] : parameters_.EffectAccounts2[entry];
    if (IsBlank(account)) account = parameters_.EFFETTI;
    char counterpart[11];
    Set(counterpart, account);
    Set(j.CONTROPART, counterpart);
    Set(j.CAUSALE, parameters_.EffectCausals[entry]);
    if (IsBlank(j.CAUSALE) || !causal_.FindByCode(j.CAUSALE) || causal_.IsEOF()) causal_.ClearRecord();
    CopyCausalFlags(causal_);
    Set(j.REGIVA, register_);
    Set(j.TIPODOCIVA, causalVatType_);
    const QVObjBANCHE& bank = *engine_.Banks();
    Set(j.CODBANCAPR, bank.CODBANCA);
    Set(j.CONTCORR, document_.CONTCORR);
    Set(j.CIN, document_.CIN);
    Set(j.SOTDISTINT, document_.SOTDISTINT);
    Set(j.IBAN, document_.CODIBAN);
    j.NUMRATA = index;
    j.TOTRATE = count;
    if (!IsBlank(document_.ABI) && !IsBlank(document_.CAB))
        std::snprintf(j.CODBANCA, sizeof j.CODBANCA, "%s.%s", document_.ABI, document_.CAB);
    else if (!IsBlank(document_.CODABIPR) && !IsBlank(document_.CODCABPR))
        std::snprintf(j.CODBANCA, sizeof j.CODBANCA, "%s.%s", document_.CODABIPR, document_.CODCABPR);
    bool positive = instalment.amount > 0;
    SetAmounts(positive ? instalment.amount : -instalment.amount,
               positive ? instalment.otherAmount : -instalment.otherAmount, Convert::Off);
    SetInvoiceAmounts();
    j.IMPVALUTA = instalment.foreignAmount;
    Set(j.RIFENUMERO, reference_);
    Set(j.DESCRAGG, description_);
    if (!Option(NoDestinationOption)) Set(j.DOCUM_DEST, document_.DOCUM_DEST);
    if (!Post(positive ? otherSide_ : customerSide_, false)) return false;
    Set(j.NUMEFFETTO, j.NUMERO);
    Set(j.SOTTOCONTO, counterpart);
    Set(j.C_F, "A");
    Set(j.CONTROPART, document_.DESTINATAR);
    SetAmounts(positive ? instalment.amount : -instalment.amount,
               positive ? instalment.otherAmount : -instalment.otherAmount, Convert::Off);
    j.IMPVALUTA = instalment.foreignAmount;
    Set(j.PAGE_C_SN, instalment.statementFlag);
    Set(j.SCADENZ_SN, "N");
    j.ATT_PASSIV[0] = '\0';
    Set(j.DESCRAGG, companyName_);
    if (!Post(positive ? customerSide_ : otherSide_, false)) return false;
    return RoundingDifference();
}

bool InvoicePosting::WriteGift() {
    const QVObjDocumentEngine::Totals& totals = engine_.DocumentTotals;
    if (totals.giftTaxable == 0 || IsBlank(parameters_.CAUOMAGGI) || IsBlank(parameters_.OMAGG_MERC) ||
        IsBlank(parameters_.OMAGG_IVA))
        return true;
    QVObjMOVCO& j = journal_;
    char valcont[2], vatNumber[8], vatRegister[3];
    Set(valcont, j.VALCONT_SN);
    Set(vatNumber, vatRows_.NUMERO);
    Set(vatRegister, vatRows_.REGISTRO);
    j.ClearRecord();
    j.AssignNewNumber(true);
    if (IsBlank(j.NUMERO) || j.FILE1[0] == '-') return Refuse(NoRegistrationNumber);
    if (!TransferNumber()) return false;
    engine_.PostedNumbers.emplace_back(j.NUMERO);
    Set(j.VALCONT_SN, valcont);
    Set(vatRows_.NUMERO, vatNumber);
    Set(vatRows_.REGISTRO, vatRegister);
    Set(j.NUMRIFSALD, reference_);
    for (char* flag : {j.SOSPESO_SN, j.TEMPORA_SN, j.SCADENZ_SN, j.STAMPAT_SN, j.CONSECB_SN, j.P_PAREG_SN, j.MOV_IVA_SN})
        Copy(flag, 2, "N");
    Set(j.CASO, "4");
    Set(j.STATO, "S");
    Set(j.CAUSALE, parameters_.CAUOMAGGI);
    CopyCausalFlags(*engine_.GiftCausal());
    const QVObjDocumentEngine::Settings& settings = engine_.GetSettings();
    Set(j.ESEREGISTR, settings.year);
    Set(j.ESECOMPET, settings.year);
    Set(j.DATAREG, document_.ProtocolDate);
    Set(j.DATACOMPET, competenceDate_);
    Set(j.DTCOMPCONT, document_.ProtocolDate);
    Set(j.DATAPROTOC, document_.ProtocolDate);
    Set(j.DATADOCUM, documentDate_);
    Set(j.NUMPROTOC, protocol_);
    std::snprintf(j.NUMDOCUM, sizeof j.NUMDOCUM, "%010.0f", std::atof(document_.ProtocolNumber));
    Set(j.NUMDOCUMEX, extended_);
    Set(j.SOTTOCONTO, document_.DESTINATAR);
    Set(j.C_F, document_.C_F);
    j.CONTROPART[0] = j.DESCRAGG[0] = j.DESLINGUA[0] = '\0';
    Set(j.MOV_VAL_SN, document_.ForeignCurrency ? "S" : "N");
    Set(j.CODVALUTA, document_.VALUTA);
    j.CAMBIO = document_.CAMBIO;
    Set(j.DATACAMBIO, document_.DATACAMBIO);
    Set(j.CODPAGAM, document_.PAGAMENTO);
    Set(j.AGENTE, document_.AGENTE);
    Set(j.CAPOZONA, document_.CAPOZONA);
    Set(j.ULT_AGG, settings.date);
    Set(j.UTENTE, settings.user);
    Set(j.RIFENUMERO, reference_);
    Set(j.REGIVA, register_);
    if (Option(CigCupOption)) {
        Set(j.CIG, document_.CIG);
        Set(j.CUP, document_.CUP);
    }
    double amount = totals.giftTaxable + totals.giftVat;
    SetAmounts(amount, 0, Convert::On);
    j.IMPVALUTA = totals.foreignGiftTaxable + totals.foreignGiftVat;
    if (amount != 0) {
        if (!Post(otherSide_, false)) return false;
    } else {
        j.IMPORTO = std::fabs(j.IMPORTO);
        j.EIMPORTO = std::fabs(j.EIMPORTO);
        if (!Post(customerSide_, false)) return false;
    }
    if (!WriteGiftGoodsRows()) return false;
    if (totals.giftVat == 0) {
        if (!document_.SkipHooks) HookSaveObject(&j, GiftHook);
        return true;
    }
    Set(j.SOTTOCONTO, parameters_.OMAGG_IVA);
    Set(j.C_F, "A");
    Set(j.CONTROPART, document_.DESTINATAR);
    bool positive = totals.giftVat > 0;
    SetAmounts(std::fabs(totals.giftVat), std::fabs(totals.otherGiftVat), Convert::Off);
    j.IMPVALUTA = positive ? totals.foreignGiftVat : std::fabs(totals.foreignGiftVat);
    if (!Post(positive ? customerSide_ : otherSide_, false) || !RoundingDifference()) return false;
    if (!document_.SkipHooks) HookSaveObject(&j, GiftVatHook);
    return true;
}

// One row per cost centre of the gift entries (entries of one centre merged), on the gift goods
// account, the difference to the gift taxable put on the first when the summary was balanced.
bool InvoicePosting::WriteGiftGoodsRows() {
    const QVObjDocumentEngine::Totals& totals = engine_.DocumentTotals;
    struct Entry {
        std::string centre;
        double amount, foreignAmount;
    };
    std::vector<Entry> entries;
    for (const QVObjDocumentEngine::GiftEntry& gift : engine_.Gifts) {
        if (IsBlank(gift.key)) break;
        std::string centre = KeyCentre(gift.key);
        auto same = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.centre == centre; });
        if (same == entries.end()) {
            entries.push_back({centre, gift.amount, gift.foreignAmount});
        } else {
            same->amount += gift.amount;
            same->foreignAmount += gift.foreignAmount;
        }
    }
    if (engine_.BalanceAccounts && !entries.empty()) {
        double sum = 0, foreignSum = 0;
        for (const Entry& e : entries) {
            sum += e.amount;
            foreignSum += e.foreignAmount;
        }
        if (std::fabs(totals.giftTaxable - sum) > Cent) entries[0].amount += totals.giftTaxable - sum;
        if (std::fabs(totals.foreignGiftTaxable - foreignSum) > Cent)
            entries[0].foreignAmount += totals.foreignGiftTaxable - foreignSum;
    }
    QVObjMOVCO& j = journal_;
    for (const Entry& e : entries) {
        if (std::fabs(e.amount) < Cent) continue;
        std::snprintf(j.CCOSTO, sizeof j.CCOSTO, "%6.6s", e.centre.c_str());
        Set(j.SOTTOCONTO, parameters_.OMAGG_MERC);
        Set(j.C_F, "A");
        Set(j.CONTROPART, document_.DESTINATAR);
        bool positive = e.amount > 0;
        SetAmounts(std::fabs(e.amount), 0, Convert::On);
        j.IMPVALUTA = e.foreignAmount;
        if (!Post(positive ? customerSide_ : otherSide_, false)) return false;
    }
    j.CCOSTO[0] = '\0';
    return true;
}
