#include "QVObjDocumentEngine.h"

#include "AgentCommissions.h"
#include "ContabRecords.h"
#include "IntrastatRow.h"
#include "InvoicePosting.h"
#include "InvoicePostingDeletion.h"
#include "QVObjCONTROPA.h"
#include "QVObjTESDOCUM.h"
#include "QVObjTESDOCUMPrint.h"
#include "RegisteredInvoiceRecord.h"
#include "TransferFileBlock.h"
#include "accounting/QVObjMOVCO.h"
#include "accounting/TransferFileLock.h"
#include "admin-apps/QVObjMOVCOCreditLimit.h"
#include "admin/QVCurrency.h"
#include "admin/QVObjDITTE.h"
#include "appstate/ApplicationState.h"
#include "coretables/QVObjBANCHE.h"
#include "coretables/QVObjCAUSCONT.h"
#include "coretables/QVObjCENTRCOS.h"
#include "coretables/QVObjESC.h"
#include "coretables/QVObjGRUPMERC.h"
#include "coretables/QVObjGRUPMERCFamily.h"
#include "coretables/QVObjGRUPMERCSubfamily.h"
#include "coretables/QVObjREGIVA.h"
#include "db/TextAndAmount.h"
#include "db/DbCType.h"
#include "intrastat/QVObjINTRA.h"
#include "db/ErrorSink.h"
#include "db/RecordSettings.h"
#include "db/SqlCondition.h"
#include "framework/CustomisationHooks.h"
#include "framework/QVObjValueMap.h"
#include "db/MessageCatalogue.h"
#include "platform/Folders.h"
#include "sales/QVObjPROVAGEN.h"
#include "platform/PrintfFormat.h"
#include "tables/QVObjAGENTI.h"
#include "tables/QVObjMOVITAG.h"
#include "tables/QVObjNOTE.h"
#include "tables/QVObjSTATIEST.h"
#include "tables/QVObjTABCAMBI.h"
#include "tables/QVObjTABCONT.h"
#include "tables/QVObjTAGLIE.h"
#include "tables/QVObjTIDOIVA.h"
#include "tables/QVObjTMARCHI.h"
#include "vat/QVObjTABVALUT.h"
#include "warehouse/QVObjCAUSMAGA.h"
#include "warehouse/QVObjDESARTLI.h"
#include "warehouse/QVObjTABIVACodeTable.h"
#include "warehouse/QVObjTABMAGAZ.h"
#include "warehouse/QVObjTABUBICA.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>

namespace {
constexpr long GroupOptions[] = {10005, 10006, 10007};
constexpr long AlternativeCausalsOption = 10101;
constexpr long ExtendedDescriptionsOption = 10228;
constexpr long DualCurrencyOption = 50000;
constexpr long EInvoiceOption = 90520;
constexpr long ExtendedCodingOptions[] = {90530, 10328};
constexpr long CostCentreOption = 10029;
constexpr int SelectionHook = 566;
constexpr int OrderOfferHook = 569;
constexpr int OrderHook = 242;
constexpr int DocumentRow = 1000;
constexpr int CollectionCharges = 2000;
constexpr size_t MaxHookCondition = 2040;
constexpr long DescriptionsOption = 10053;
constexpr long StampExclusionOption = 10189;
constexpr long ExcludedKindOption = 10291;
constexpr unsigned short TooManyCommissionKeys = 64762;
constexpr unsigned short ContabNotOpened = 25102;
constexpr unsigned short ContabNotOpenedHint = 25103;

bool Option(long code) { return ApplicationState::Current().CompanyOptions().Flag(code); }

void Copy(char* target, size_t size, const char* value) { std::snprintf(target, size, "%s", value ? value : ""); }


template <typename Record>
void Clear(const std::unique_ptr<Record>& record) {
    if (record) record->ClearRecord();
}
}  // namespace

QVObjDocumentEngine::QVObjDocumentEngine(const Settings& settings)
    : QVObjMOVIMAG(settings.company, settings.year, settings.date, settings.priceDecimals, settings.currencyDecimals,
                   settings.quantityDecimals, settings.fourthDecimals, settings.user, 0, true, false),
      settings_(settings) {
    RowKind = settings.priceDecimals;
    Copy(year_, sizeof year_, settings.year);
    Copy(date_, sizeof date_, settings.date);
    Copy(user_, sizeof user_, settings.user);
    settings_.year = year_;
    settings_.date = date_;
    settings_.user = user_;
    if (settings_.sizes < 0) settings_.sizes = 0;
    if (settings_.sizes > Sizes) settings_.sizes = Sizes;
    extendedDescriptions_ = Option(ExtendedDescriptionsOption);
    extendedCoding_ = Option(ExtendedCodingOptions[0]) && Option(ExtendedCodingOptions[1]);
    DeclareJoinedColumns();
    for (long option : GroupOptions)
        if (Option(option)) ++groupLevel_;
    CreateLookupRecords();
    SizeLabel.assign(settings_.sizes, std::string());
    SizeQuantity.assign(settings_.sizes, 0);
    ResetTotals();
    ClearRecord();
}

QVObjDocumentEngine::~QVObjDocumentEngine() { CloseContabFile(); }


void QVObjDocumentEngine::DeclareJoinedColumns() {
    SetTableName("TESDOCUM", false);
    int header = GetTableCount() - 1;
    Column(header, "NUMERO", TESDOCUM_NUMERO);
    Column(header, "C_F", TESDOCUM_C_F);
    Column(header, "CLI_FOR", TESDOCUM_CLI_FOR);
    Column(header, "DESTINATAR", TESDOCUM_DESTINATAR);
    Column(header, "LUOGO_DEST", TESDOCUM_LUOGO_DEST);
    Column(header, "STAES_DEST", TESDOCUM_STAES_DEST);
    Column(header, "VALCONT", TESDOCUM_VALCONT);
    Column(header, "DATAPROTOC", TESDOCUM_DATAPROTOC);
    Column(header, "NUMEPROTOC", TESDOCUM_NUMEPROTOC);
    SetTableName("ANAMAGA", false);
    int article = GetTableCount() - 1;
    Column(article, "CODICE", ANAMAGA_CODICE);
    Column(article, "DESCRIZION", ANAMAGA_DESCRIZ);
    Column(article, "GRUPPOMERC", ANAMAGA_GRUPPOMERC);
    Column(article, "CLASDOGANA", ANAMAGA_CLASDOGANA);
    Column(article, "PESOKG", ANAMAGA_PESOKG);
    Column(article, "CODTAGLIA", ANAMAGA_CODTAGLIA);
    Column(article, "COEFINTRA", ANAMAGA_COEFINTRA);
    Column(article, "CODICERICE", ANAMAGA_CODICERICE);
    Column(article, "CONTRASIVA", ANAMAGA_CONTRASIVA);
    Column(article, "CODICEUBIC", ANAMAGA_CODICEUBIC);
    Column(article, "MARCHIO", ANAMAGA_MARCHIO);
    Column(article, "SOLOQT_SN", ANAMAGA_SOLOQT_SN);
    Column(article, "COEFACQVEN", ANAMAGA_COEFACQVEN);
    Column(article, "SERVIZI_SN", ANAMAGA_SERVIZI_SN);
    Column(article, "COD_SERVIZ", ANAMAGA_COD_SERVIZ);
    Column(article, "EROGAZIONE", ANAMAGA_EROGAZIONE);
    if (extendedDescriptions_) {
        Column(article, "DESARCOMPL", ANAMAGA_DESARCOMPL);
        Column(article, "DESCRART01", ANAMAGA_DESCRART01);
        Column(article, "DESCRART02", ANAMAGA_DESCRART02);
    }
    Column(article, "PER_FATPA", ANAMAGA_PER_FATPA);
    Column(article, "RIF_AM_PAR", ANAMAGA_RIF_AM_PAR);
    SetTableName("CLIFO", false);
    int customer = GetTableCount() - 1;
    Column(customer, "TIPO", CLIFO_TIPO);
    Column(customer, "CODICE", CLIFO_CODICE);
}

void QVObjDocumentEngine::CreateLookupRecords() {
    QVDbase* company = settings_.company;
    QVDbase* common = settings_.common ? settings_.common : company;
    bool numeric = settings_.numericCustomerCodes;
    int width = settings_.customerCodeWidth;
    switch (groupLevel_) {
    case 1: group_ = std::make_unique<QVObjGRUPMERC>(company, numeric, width, ""); break;
    case 2: group_ = std::make_unique<QVObjGRUPMERCFamily>(company, numeric, width, ""); break;
    case 3: group_ = std::make_unique<QVObjGRUPMERCSubfamily>(company, numeric, width, ""); break;
    default: break;
    }
    notes_ = std::make_unique<QVObjNOTE>(company, year_);
    stockCausals_ = std::make_unique<QVObjCAUSMAGA>(company, false, false);
    warehouses_ = std::make_unique<QVObjTABMAGAZ>(company, false, false);
    sizeTables_ = std::make_unique<QVObjTAGLIE>(company);
    locations_ = std::make_unique<QVObjTABUBICA>(company, false, false);
    vatCodes_ = std::make_unique<QVObjTABIVACodeTable>(common);
    exchangeRates_ = std::make_unique<QVObjTABCAMBI>(common);
    currencies_ = std::make_unique<QVObjTABVALUT>(common);
    sizeQuantities_ = std::make_unique<QVObjMOVITAG>(company, year_, date_, user_, false);
    parameters_ = std::make_unique<QVObjCONTROPA>(company);
    parametersRead_ = Option(AlternativeCausalsOption) ? parameters_->ReadWithAlternativeEffectCausals()
                                                       : parameters_->FindByCode("");
    if (!parametersRead_) parameters_->ClearRecord();
    accountingTables_ = std::make_unique<QVObjTABCONT>(company);
    header_ = std::make_unique<QVObjTESDOCUM>(company, common, year_);
    languageDescriptions_ = std::make_unique<QVObjDESARTLI>(company, common, settings_.articleCodeWidth,
                                                            settings_.numericArticleCodes);
    agent_ = std::make_unique<QVObjAGENTI>(company, numeric, width);
    areaManager_ = std::make_unique<QVObjAGENTI>(company, numeric, width);
    journal_ = std::make_unique<QVObjMOVCO>(company, year_, date_, user_, false, false);
    registers_ = std::make_unique<QVObjREGIVA>(company, numeric, width);
    years_ = std::make_unique<QVObjESC>(company);
    if (years_->FindByCode(year_) && !years_->IsEOF()) {
        if (Option(DualCurrencyOption) && settings_.document)
            Copy(settings_.document->EURO_SN, sizeof settings_.document->EURO_SN, years_->EURO_SN);
    } else {
        years_->ClearRecord();
    }
    countries_ = std::make_unique<QVObjSTATIEST>(common);
    company_ = std::make_unique<QVObjDITTE>(common);
    const std::string& companyCode = ApplicationState::Current().CompanyCode();
    if (!company_->FindByCode(companyCode.c_str()) || company_->IsEOF()) company_->ClearRecord();
    static const char* const captions[QVObjCENTRCOS::MaxLevels] = {"", "", "", "", "", ""};
    costCentres_ = std::make_unique<QVObjCENTRCOS>(company, numeric, width, 1, captions);
    brands_ = std::make_unique<QVObjTMARCHI>(company);
    creditLimit_ = std::make_unique<QVObjMOVCOCreditLimit>(company, 2, false, numeric, width);
    causals_ = std::make_unique<QVObjCAUSCONT>(company, common);
    giftCausal_ = std::make_unique<QVObjCAUSCONT>(company, common);
    if (IsBlank(parameters_->CAUOMAGGI) || !giftCausal_->FindByCode(parameters_->CAUOMAGGI) || giftCausal_->IsEOF())
        giftCausal_->ClearRecord();
    vatDocumentTypes_ = std::make_unique<QVObjTIDOIVA>(company);
    banks_ = std::make_unique<QVObjBANCHE>(company, common, numeric, width, false);
    commissions_ = std::make_unique<QVObjPROVAGEN>(company);
    intrastat_ = std::make_unique<QVObjINTRA>(company);
    intrastat_->SetCounterSource(journal_->Counter());
}

void QVObjDocumentEngine::ClearJoinedColumns() {
    for (char* text : {TESDOCUM_NUMERO, TESDOCUM_C_F, TESDOCUM_CLI_FOR, TESDOCUM_DESTINATAR, TESDOCUM_LUOGO_DEST,
                       TESDOCUM_STAES_DEST, TESDOCUM_VALCONT, TESDOCUM_DATAPROTOC, TESDOCUM_NUMEPROTOC, ANAMAGA_CODICE,
                       ANAMAGA_DESCRIZ, ANAMAGA_GRUPPOMERC, ANAMAGA_CLASDOGANA, ANAMAGA_CODTAGLIA, ANAMAGA_CODICERICE,
                       ANAMAGA_CONTRASIVA, ANAMAGA_CODICEUBIC, ANAMAGA_MARCHIO, ANAMAGA_SOLOQT_SN,
                       ANAMAGA_SERVIZI_SN, ANAMAGA_COD_SERVIZ, ANAMAGA_EROGAZIONE, ANAMAGA_DESARCOMPL,
                       ANAMAGA_DESCRART01, ANAMAGA_DESCRART02, ANAMAGA_PER_FATPA, ANAMAGA_RIF_AM_PAR, CLIFO_TIPO,
                       CLIFO_CODICE})
        text[0] = '\0';
    ANAMAGA_PESOKG = ANAMAGA_COEFINTRA = ANAMAGA_COEFACQVEN = 0;
}

// The lookups of a row; all: also the records that hold the document's posting context.
void QVObjDocumentEngine::ClearLookupRecords(bool all) {
    Clear(notes_);
    Clear(stockCausals_);
    Clear(warehouses_);
    Clear(currencies_);
    Clear(locations_);
    Clear(sizeTables_);
    Clear(exchangeRates_);
    Clear(accountingTables_);
    Clear(languageDescriptions_);
    Clear(agent_);
    Clear(areaManager_);
    Clear(countries_);
    Clear(brands_);
    Clear(costCentres_);
    Clear(commissions_);
    if (!all) return;
    Clear(group_);
    Clear(vatCodes_);
    Clear(sizeQuantities_);
    Clear(header_);
    Clear(registers_);
    Clear(causals_);
    Clear(vatDocumentTypes_);
    Clear(banks_);
}

void QVObjDocumentEngine::ClearRecord() {
    QVObjMOVIMAG::ClearRecord();
    Posting = false;
    ContabOpenFailed = false;
    FaxRecipientsOnly = MailRecipientsOnly = NoFaxNoMail = false;
    ClearJoinedColumns();
    ClearLookupRecords(true);
    ResetTotals();
}

bool QVObjDocumentEngine::BrowseRange(const char* number, const char*, int flag) {
    if (flag != 0) return true;
    QVObjTESDOCUMPrint* document = settings_.document;
    if (Option(DualCurrencyOption) && document) Copy(document->EURO_SN, sizeof document->EURO_SN, years_->EURO_SN);
    char column[32];
    bool onCliFor = CustomerColumnForKind(LayoutKind, column, sizeof column);
    if (document) document->CustomerOnCliFor = onCliFor;
    SqlCondition condition("MOVIMAG.TIPO='DC' AND MOVIMAG.NUMERO='%s'", number ? number : "");
    condition.AddText(onCliFor ? " AND CLIFO.CODICE=TESDOCUM.CLI_FOR" : " AND CLIFO.CODICE=TESDOCUM.DESTINATAR");
    condition.AddText(" AND CLIFO.TIPO=TESDOCUM.C_F AND TESDOCUM.NUMERO=MOVIMAG.NUMERO AND ANAMAGA.CODICE=MOVIMAG.ARTICOLO");
    bool hooks = !document || !document->SkipHooks;
    // The customisation may narrow the selection with a condition of its own.
    char extra[MaxHookCondition] = "";
    if (hooks && !HookSaveObject(extra, SelectionHook) && !IsBlank(extra) &&
        condition.Length() + std::strlen(extra) < MaxHookCondition)
        condition.AddText(extra);
    condition.AddText(OrderClause(hooks, condition.Length()).c_str());
    if (ContabExport && !ContabOpenFailed) CloseContabFile();
    bool found = Select(condition.Text(), false);
    if (found && ContabExport) ContabOpenFailed = OpenContabFile();
    return found;
}

// The order of the document's rows, which the customisation may replace (its order text, and with
// mode 1 a further clause), each part only while the whole selection stays within its limit.
std::string QVObjDocumentEngine::OrderClause(bool hooks, size_t conditionLength) {
    std::string order = " ORDER BY MOVIMAG.NUMERO,MOVIMAG.RIGA";
    QVObjValueMap request(GetConnection(), false);
    QVObjValueMap::Put(request.C_INPUT, order);
    HookSaveObject(&request, OrderOfferHook);
    request.ClearRecord();
    if (!hooks || HookSaveObject(&request, OrderHook)) return order;
    std::string replaced = IsBlank(request.C_OUTPUT) ? std::string(" ") : std::string(request.C_OUTPUT);
    if (conditionLength + replaced.size() >= MaxHookCondition) return order;
    if (request.C_TIPO == 1 && !IsBlank(request.C_TABELLA) &&
        conditionLength + replaced.size() + std::strlen(request.C_TABELLA) < MaxHookCondition)
        replaced += request.C_TABELLA;
    return replaced;
}

void QVObjDocumentEngine::ResetLookupsAndTotals() {
    ClearLookupRecords(false);
    ResetTotals();
}

void QVObjDocumentEngine::ResetTotals() {
    for (VatEntry& entry : Vat) entry = VatEntry{};
    for (AccountEntry& entry : Accounts) entry = AccountEntry{};
    for (CostCentreEntry& entry : CostCentres) entry = CostCentreEntry{};
    for (GiftEntry& entry : Gifts) entry = GiftEntry{};
    for (Instalment& entry : Instalments) entry = Instalment{};
    QVObjTESDOCUMPrint* document = settings_.document;
    if (!document || document->AgentCommissions || document->AreaCommissions)
        for (CommissionEntry& entry : Commissions) entry = CommissionEntry{};
    for (std::string& label : SizeLabel) label.clear();
    for (double& quantity : SizeQuantity) quantity = 0;
    DocumentTotals = Totals{};
    VatLineTotal = 0;
    VatOverflow = AccountOverflow = CommissionOverflow = false;
    StampLiableTotal = ExcludedVatTotal = ExcludedVatTotalForeign = 0;
    RowDescription[0] = RowLongDescription[0] = EncodedQuantity[0] = '\0';
    if (document) document->ProtocolNumberText[0] = '\0';
    EInvoiceLineCount = 0;
}

// ---------------------------------------------------------------- predicates and setters

bool QVObjDocumentEngine::IsToBePosted() const {
    const QVObjTESDOCUMPrint* document = settings_.document;
    if (!Posting || !document) return false;
    char kind = document->DocumentKind[0];
    if (QVObjTESDOCUMPrint::IsInvoiceDocumentKind(kind)) return true;
    return document->NumberAtPosting && document->Registration && kind != 'P';
}

bool QVObjDocumentEngine::IsShippingDocument() const {
    const QVObjTESDOCUMPrint* document = settings_.document;
    if (!document || document->NumberAtPosting) return false;
    char kind = document->TIPODOCUM[0];
    return kind == 'G' || kind == 'B' || kind == 'A';
}

bool QVObjDocumentEngine::IsRowFulfilled() {
    if (std::strcmp(TIPOEFFET, "O") != 0 && std::strcmp(TIPOEFFET, "T") != 0) return false;
    bool forced = std::strcmp(EVASION_SN, "S") == 0;
    if (QUANTITA == 0 && std::strcmp(EVASION_SN, "N") == 0) return false;
    double ordered = QUANTITA;
    QUANTITA -= EVASO;
    if (forced) return true;
    return ordered > 0 ? !(QUANTITA > 0) : !(QUANTITA < 0);
}

bool QVObjDocumentEngine::CustomerColumnForKind(const char* kind, char* column, size_t size) {
    char letter = kind ? kind[0] : '\0';
    if (letter != '\0' && std::strchr("ACFNPRSUV", letter)) {
        Copy(column, size, "TESDOCUM.DESTINATAR");
        return false;
    }
    Copy(column, size, "TESDOCUM.CLI_FOR");
    return true;
}

bool QVObjDocumentEngine::GetPostingSides(char* defaultAccount, char* numberingCode) const {
    Copy(numberingCode, 4, registers_->NUMFAT);
    char kind = settings_.document ? settings_.document->DocumentKind[0] : '\0';
    if (kind != '\0' && std::strchr("BMN", kind)) {
        if (IsBlank(defaultAccount)) Copy(defaultAccount, 11, parameters_->CONTROACQ);
        if (kind == 'N') Copy(numberingCode, 4, registers_->NUMNDC);
        return false;
    }
    if (kind != '\0' && std::strchr("GFRPCOATVUS", kind) && IsBlank(defaultAccount))
        Copy(defaultAccount, 11, parameters_->CONTROVEN);
    return true;
}

bool QVObjDocumentEngine::IsEInvoiceDocument(const char* date) const {
    const QVObjTESDOCUMPrint* document = settings_.document;
    if (!document || !Option(EInvoiceOption) || std::strcmp(document->FATTPA_SN, "S") != 0) return false;
    if (!IsToBePosted() || document->SkipHooks || IsBlank(document->DT_AT_FTPA)) return false;
    return std::strcmp(document->DT_AT_FTPA, date ? date : "") <= 0;
}

void QVObjDocumentEngine::SetLayoutKind(const char* kind) { Copy(LayoutKind, sizeof LayoutKind, kind); }

void QVObjDocumentEngine::SetVatCompetenceYear(double year) {
    std::snprintf(VatCompetenceYear, sizeof VatCompetenceYear, "%04.0f", year);
}

void QVObjDocumentEngine::SetVatCompetenceMonth(double month) {
    std::snprintf(VatCompetenceMonth, sizeof VatCompetenceMonth, "%02.0f", month);
}

bool QVObjDocumentEngine::OpenContabFile() {
    CloseContabFile();
    std::string folder = Folders::Documents();
    std::string path = (folder.empty() ? std::string(".") : folder) + "/contab.txt";
    contab_ = std::fopen(path.c_str(), "a");
    if (contab_) {
        contabPath_ = path;
        return false;
    }
    ErrorSink::Post(PrintfFormat::Format(GetMessageText(ContabNotOpened), path.c_str()) + " " +
                    GetMessageText(ContabNotOpenedHint));
    return true;
}

void QVObjDocumentEngine::CloseContabFile() {
    if (contab_) std::fclose(contab_);
    contab_ = nullptr;
}

bool QVObjDocumentEngine::WriteContabRecords() {
    if (!contab_) return true;
    ContabRecords records(*this);
    TransferFileBlock block;
    block.AddText(contabPath_, records.Build());
    TransferFileLock lock(contabPath_);
    std::string failed;
    if (!lock.Held() || !block.Append(failed)) {
        ErrorSink::Post(PrintfFormat::Format(GetMessageText(ContabNotOpened), contabPath_.c_str()));
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- summaries

double QVObjDocumentEngine::RoundUpGross(double value, int decimals) {
    double scale = std::pow(10.0, decimals);
    return QVCurrency::Application().RoundByType(value * scale, 0, QVCurrency::CeilingTolerant) / scale;
}

void QVObjDocumentEngine::AddToVatSummary(double amount, double foreignAmount, const char* vatCode, bool gift) {
    QVObjTABIVACodeTable& code = *vatCodes_;
    if (std::strcmp(code.CODICE, vatCode ? vatCode : "") != 0 &&
        (IsBlank(vatCode) || !code.FindByCode(vatCode) || code.IsEOF()))
        code.ClearRecord();
    if (RowKind == DocumentRow) {
        const QVObjTESDOCUMPrint* document = settings_.document;
        if (document && document->TIPODOCUM[0] == 'S') {
            RowGrossUnit = PRNETTO;
            RowGrossAmount = PRNETTO * QUANTITA;
        } else {
            bool euro = document && document->EuroDocument;
            auto round = [&](double value) {
                return euro ? QVCurrency::Round(value, settings_.priceDecimals) : RoundUpGross(value, NationalDecimals);
            };
            RowGrossUnit = round(PRNETTO + PRNETTO * code.PERCENTIVA / 100);
            RowGrossAmount = round(RowGrossUnit * QUANTITA);
        }
    }
    if (code.PERCENTIVA == 0 && std::strcmp(code.BOLLO_SN, "S") == 0) StampLiableTotal += amount;
    bool excluded = std::strcmp(code.EXCXML_SN, "S") == 0 ||
                    (std::strcmp(code.TIPOCODICE, "3") == 0 && Option(ExcludedKindOption));
    if (StampStep) excluded = std::strcmp(code.EXCXML_SN, "S") == 0 && !Option(StampExclusionOption);
    if (excluded) {
        ExcludedVatTotal += amount;
        ExcludedVatTotalForeign += foreignAmount;
    }
    for (VatEntry& entry : Vat) {
        bool free = IsBlank(entry.code);
        if (!free && std::strcmp(entry.code, vatCode) != 0) continue;
        if (free) {
            entry = VatEntry{};
            Copy(entry.code, sizeof entry.code, vatCode);
            std::snprintf(entry.nature, sizeof entry.nature, "%-4.4s", code.NATURAEX);
            entry.rate = code.PERCENTIVA;
            if (entry.rate == 0 || Option(DescriptionsOption)) Copy(entry.description, sizeof entry.description, code.DESCRIZION);
        }
        entry.taxable += amount;
        entry.foreignTaxable += foreignAmount;
        if (gift) {
            entry.giftTaxable += PricesIncludeVat && RowKind == DocumentRow ? RowGrossAmount : amount;
            entry.foreignGiftTaxable += foreignAmount;
        }
        if (PricesIncludeVat) {
            if (RowKind == DocumentRow) entry.tax += RowGrossAmount;
            else if (RowKind != CollectionCharges || free) entry.tax += amount;
        }
        return;
    }
    VatOverflow = true;
}

void QVObjDocumentEngine::AddToAccountSummary(const char* account, double amount, double foreignAmount, const char*,
                                              const char* costCentre) {
    char code[11], numbering[4];
    std::snprintf(code, sizeof code, "%10.10s", account ? account : "");
    GetPostingSides(code, numbering);
    char key[27];
    std::snprintf(key, sizeof key, "%6.6s%10.10s", Option(CostCentreOption) && costCentre ? costCentre : " ", code);
    for (AccountEntry& entry : Accounts) {
        bool free = IsBlank(entry.key);
        if (!free && std::strcmp(entry.key, key) != 0) continue;
        if (free) {
            entry = AccountEntry{};
            Copy(entry.key, sizeof entry.key, key);
        }
        entry.amount += amount;
        entry.foreignAmount += foreignAmount;
        return;
    }
    AccountOverflow = true;
}

void QVObjDocumentEngine::AddToCommissionSummary(double gross, double net, double foreignGross, double foreignNet) {
    char key[30];
    std::snprintf(key, sizeof key, "%5.5s%5.2f%5.5s%5.2f", AGENTE, PROVAGENTE, CAPOZONA, PROVCAPOZO);
    for (CommissionEntry& entry : Commissions) {
        bool free = IsBlank(entry.key);
        if (!free && std::strcmp(entry.key, key) != 0) continue;
        if (free) {
            entry = CommissionEntry{};
            Copy(entry.key, sizeof entry.key, key);
        }
        entry.amounts[0] += gross;
        entry.amounts[1] += net;
        entry.amounts[2] += foreignGross;
        entry.amounts[3] += foreignNet;
        return;
    }
    CommissionOverflow = true;
}

bool QVObjDocumentEngine::RowHasCommission() const {
    bool earns = (!IsBlank(AGENTE) && PROVAGENTE > 0) || (!IsBlank(CAPOZONA) && PROVCAPOZO > 0);
    const QVObjTESDOCUMPrint* document = settings_.document;
    if (!earns || !document) return false;
    if (document->NumberAtPosting) return true;
    return QVObjTESDOCUMPrint::IsInvoiceDocumentKind(TIPOEFFET[0]) && TIPOEFFET[1] == '\0' &&
           (document->AgentCommissions || document->AreaCommissions);
}

bool QVObjDocumentEngine::RecordAgentCommissions() {
    if (CommissionOverflow) {
        ErrorSink::Post(GetMessageText(TooManyCommissionKeys));
        return false;
    }
    AgentCommissions commissions(*this);
    return commissions.Record();
}

// ---------------------------------------------------------------- posting

bool QVObjDocumentEngine::PostInvoice() {
    InvoicePosting posting(*this);
    return posting.Run();
}

bool QVObjDocumentEngine::DeleteInvoicePosting(const char* protocolType, const char* invoiceNumber,
                                               const char* invoiceDate, const char*, const char*,
                                               const char* registration, const char* registrationDate) {
    InvoicePostingDeletion deletion(*this);
    return deletion.Run(protocolType, invoiceNumber, invoiceDate, registration, registrationDate);
}

bool QVObjDocumentEngine::WriteIntrastatRow() {
    if (!intrastatWriter_) intrastatWriter_ = std::make_unique<IntrastatRow>(*this);
    return intrastatWriter_->Write();
}

bool QVObjDocumentEngine::WriteRegisteredInvoiceRecord() {
    RegisteredInvoiceRecord record(*this);
    return record.Write();
}

// ---------------------------------------------------------------- transfer files

// Texts right-aligned in their declared width, amounts "%19.5f" rounded to the five decimals
// first (so that printf's rounding of the binary value never decides, and no "-0" is written),
// MOTBLOCCO followed by 19 blanks; the columns the receiving side does not know, and numbers other
// than doubles, are left out. A control character in a text would split the line: it becomes a blank.
std::string QVObjDocumentEngine::TransferRecordLine(const QVObject& record, int kind) {
    static const char* const NotWritten[] = {"EXTNUMBER", "TRANSF_NR", "TRANSF_DT", "MAG_NUMERO", "MAG_RIGA"};
    std::string line;
    char field[1100];
    QVObject::ColumnView column{};
    if (!record.GetColumn(0, column)) return line;
    std::string mainTable = column.table;
    for (int index = 0; record.GetColumn(index, column); ++index) {
        if (mainTable != column.table) break;
        if (std::any_of(std::begin(NotWritten), std::end(NotWritten),
                        [&](const char* name) { return std::strcmp(name, column.name) == 0; }))
            continue;
        if (kind == 2 && std::strcmp(column.name, "TIPONUMERA") == 0) continue;
        if (column.cType == DbCType::Double) {
            double value = QVCurrency::Round(*static_cast<const double*>(column.buffer), 5);
            if (value == 0) value = 0;  // no negative zero
            std::snprintf(field, sizeof field, "%19.5f", value);
        } else if (column.cType == DbCType::Char) {
            // A value read back keeps the blanks that pad it to its column: the text is what comes
            // before them, right-aligned as the layout asks.
            int width = column.bufferLength - 1;
            const char* text = static_cast<const char*>(column.buffer);
            int length = static_cast<int>(strnlen(text, static_cast<size_t>(width)));
            while (length > 0 && text[length - 1] == ' ') --length;
            std::snprintf(field, sizeof field, "%*.*s", width, length, text);
            for (char* at = field; *at; ++at)
                if (static_cast<unsigned char>(*at) < 0x20) *at = ' ';
        } else {
            continue;
        }
        line += field;
        if (std::strcmp(column.name, "MOTBLOCCO") == 0) line.append(19, ' ');
    }
    return line;
}

void QVObjDocumentEngine::WriteTransferRecord(TransferFileBlock& block, const std::string& path, const QVObject& record,
                                              int kind) {
    block.AddLine(path, TransferRecordLine(record, kind));
}
