#include "QVObjREGIVASettlement.h"

#include "SettlementPlafondSection.h"
#include "SettlementSectionLayout.h"

#include "vat/QVObjMOVIVASpecialRegime.h"

#include "VatSummaryLines.h"

#include "admin/QVObjQVCONFIG.h"

#include "db/ErrorSink.h"
#include "db/MessageCatalogue.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "db/TableParameters.h"
#include "db/TextAndAmount.h"
#include "framework/CustomisationHooks.h"
#include "platform/PrintfFormat.h"
#include "tables/QVObjSTATIEST.h"
#include "tables/QVObjTIDOIVA.h"
#include "vat/QVObjDATILIQ.h"
#include "warehouse/QVObjTABIVA.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
// Column types of the report dataset.
constexpr int DatasetText = 0;
constexpr int DatasetNumber = 1;

template <size_t N>
void CopyText(char (&target)[N], const char* text) {
    std::snprintf(target, N, "%s", text ? text : "");
}

std::string Trimmed(const char* text) {
    std::string value = text ? text : "";
    value.erase(value.find_last_not_of(' ') + 1);
    return value;
}

bool Blank(const char* text) {
    return !text || IsBlank(text);
}

// Whether the configuration of the connection records the end of VAT on cash basis. The row only
// switches the linked registrations on in the prints: a configuration that cannot be read leaves
// them off without a box (the company's configuration is read, and its errors shown, when the
// company is opened).
bool CashBasisEnded(QVDbase* connection) {
    if (!connection) return false;
    QVObjQVCONFIG configuration(connection);
    char code[16];
    std::snprintf(code, sizeof code, "%ld", QVObjREGIVASettlement::CashBasisEndRow);
    ErrorSink::Handler previous = ErrorSink::SetHandler([](const std::string&) {});
    const bool found = configuration.FindByCode(code);
    ErrorSink::SetHandler(previous);
    return found && !Blank(configuration.DATA);
}
}  // namespace

bool QVObjREGIVASettlement::LinkedRegistrationOption = false;

QVObjREGIVASettlement::QVObjREGIVASettlement(QVDbase* connection, int, int mode, bool cashBasis)
    : QVTableRecord(connection, ObjectId),
      apportionment_([this](const std::string& code, SettlementApportionment::CodeInfo& info) {
          const SettlementPeriodTotals::VatCode found = LookUpCode(code.c_str());
          if (!found.found) return false;
          info.type = found.codeType;
          info.rate = found.rate;
          info.applyCode = Trimmed(rates_->CODIVAVENT);
          return true;
      }) {
    const bool dual = EuroPrint;
    const bool euro = mode == 21 || ((mode == 10 || mode == 11 || mode == 12 || mode == 20) && dual);
    EuroAmounts = euro;
    AmountDecimals = euro ? EuroDecimals : (dual ? NationalDecimals : ::AmountDecimals);
    CashBasis = cashBasis;
    linkedRegistrationOption_ = LinkedRegistrationOption;
    ShowLinkedRegistration = linkedRegistrationOption_ || CashBasisEnded(connection);
    SetTableName("REGIVA", false);
    SetTableName("MOVIVA", true);
    switch (mode) {
    case 0:
    case 10:
        Mode = 0;
        BindSettlementLayout(euro);
        break;
    case 20:
        Mode = 20;
        AnnualMode = true;
        BindSettlementLayout(euro);
        break;
    case 1:
    case 11:
    case 21:
        Mode = 1;
        CrossBorder = mode == 21;
        if (CrossBorder) SetTableName("CLIFO", false);
        BindSummaryLayout(euro, CrossBorder);
        break;
    case 2:
    case 12:
        Mode = 2;
        BindReplayLayout(euro);
        break;
    default:
        Mode = -1;
        break;
    }
    ClearRecord();
}

void QVObjREGIVASettlement::BindSettlementLayout(bool euro) {
    Column(0, "CODICE", REG_CODICE);
    Column(0, "TIPO", REG_TIPO);
    Column(0, "TIPO_LIQ", TIPO_LIQ);
    Column(1, "NUMERO", NUMERO);
    Column(1, "RIGA", RIGA);
    Column(1, "REGISTRO", REGISTRO);
    Column(1, "DATAREG", DATAREG);
    Column(1, "CODIVA", CODIVA);
    Column(1, euro ? "EIMPONIBIL" : "IMPONIBILE", IMPONIBILE);
    Column(1, euro ? "EIMPOSTA" : "IMPOSTA", IMPOSTA);
    Column(1, "STLIQ_SN", STLIQ_SN);
    Column(1, "TIPODOCIVA", TIPODOCIVA);
    Column(1, "ANNOCOMPET", ANNOCOMPET);
    Column(1, "MESECOMPET", MESECOMPET);
    Column(1, "STAMPAT_SN", STAMPAT_SN);
    Column(1, "DATADOC", DATADOC);
    Column(1, "NUMERODOC", NUMERODOC);
    Column(1, "NUMERODOCE", NUMERODOCE);
    Column(1, euro ? "ETOTFATTUR" : "TOTFATTURA", TOTFATTURA);
    Column(1, "NUMREGCOLL", NUMREGCOLL);
    Column(1, "ANNOREGCOL", ANNOREGCOL);
    Column(1, "REGCOLLEG", REGCOLLEG);
    Column(1, "IVACALC_SN", IVACALC_SN);
    Column(1, "SPLIAC_SN", SPLIAC_SN);
}

void QVObjREGIVASettlement::BindSummaryLayout(bool euro, bool crossBorder) {
    Column(0, "CODICE", REG_CODICE);
    Column(0, "DESCRIZ", REG_DESCRIZ);
    Column(0, "TIPO", REG_TIPO);
    Column(0, "NUMFAT", NUMFAT);
    Column(0, "NUMNDC", NUMNDC);
    Column(0, "NUMNDD", NUMNDD);
    Column(1, "REGISTRO", REGISTRO);
    Column(1, "DATAREG", DATAREG);
    Column(1, "CODIVA", CODIVA);
    Column(1, euro ? "EIMPONIBIL" : "IMPONIBILE", IMPONIBILE);
    Column(1, euro ? "EIMPOSTA" : "IMPOSTA", IMPOSTA);
    if (crossBorder) Column(1, "REGCOLLEG", REGCOLLEG);
    Column(1, "TIPODOCIVA", TIPODOCIVA);
    Column(1, "ANNOCOMPET", ANNOCOMPET);
    Column(1, "MESECOMPET", MESECOMPET);
    Column(1, "STAMPAT_SN", STAMPAT_SN);
}

void QVObjREGIVASettlement::BindReplayLayout(bool euro) {
    Column(0, "CODICE", REG_CODICE);
    Column(0, "TIPO", REG_TIPO);
    Column(0, "TIPO_LIQ", TIPO_LIQ);
    Column(1, "REGISTRO", REGISTRO);
    Column(1, "DATAREG", DATAREG);
    Column(1, "CODIVA", CODIVA);
    Column(1, euro ? "EIMPOSTA" : "IMPOSTA", IMPOSTA);
    Column(1, euro ? "EIMPONIBIL" : "IMPONIBILE", IMPONIBILE);
    Column(1, "TIPODOCIVA", TIPODOCIVA);
    Column(1, "ANNOCOMPET", ANNOCOMPET);
    Column(1, "MESECOMPET", MESECOMPET);
    Column(1, "DATADOC", DATADOC);
    Column(1, "NUMERODOC", NUMERODOC);
    Column(1, "NUMERODOCE", NUMERODOCE);
}

void QVObjREGIVASettlement::ClearRecord() {
    ClearColumns();
    // Columns of other layouts are not declared: their buffers are cleared here.
    for (char* text : {REG_CODICE, REG_DESCRIZ, REG_TIPO, TIPO_LIQ, NUMFAT, NUMNDC, NUMNDD, NUMERO, RIGA, REGISTRO,
                       DATAREG, CODIVA, STLIQ_SN, TIPODOCIVA, ANNOCOMPET, MESECOMPET, STAMPAT_SN, DATADOC, NUMERODOC,
                       NUMERODOCE, NUMREGCOLL, ANNOREGCOL, REGCOLLEG, IVACALC_SN, SPLIAC_SN})
        text[0] = '\0';
    IMPONIBILE = IMPOSTA = TOTFATTURA = 0;
    if (Mode == 0 || Mode == 2 || Mode == 20) {
        AnnualSettlement = NoStateFilter = false;
        AmountDue = MonthlyPayer = false;
        CarriedBalance = SettlementBalance = PeriodBalance = InterestAmount = 0;
        CashBasisTaxable = CashBasisTax = 0;
        PeriodFrom[0] = PeriodTo[0] = '\0';
    }
    SettlementType[0] = '\0';
    ByRegistrationDate = true;
    ZeroRateReceipts = PlafondSection = false;
    QuarterlyInterest = true;
    RegistrationDateLimit[0] = '\0';
    SettledRows = false;
    for (std::string& note : NoteLines) note.clear();
    InterestRate = 0;
    ProRataPercentByActivity.fill(100);
    TransferSelection = false;
    totals_ = SettlementPeriodTotals();
    apportionment_.Begin();
    firstCall_ = true;
    lines_.clear();
    nextLine_ = 0;
    listState_ = ListState::NotStarted;
    counted_.Clear();
}

SettlementAmounts QVObjREGIVASettlement::Amounts() const {
    return SettlementAmounts(EuroPrint, EuroAmounts, static_cast<int>(AmountDecimals));
}

void QVObjREGIVASettlement::SetPeriod(const char* from, const char* to, const char* limit) {
    CopyText(PeriodFrom, from);
    CopyText(PeriodTo, to);
    RegistrationDateLimit[0] = '\0';
    if (!Blank(limit)) CopyText(RegistrationDateLimit, limit);
}

void QVObjREGIVASettlement::SetLinkedRecord(QVObjTABIVA* rates, QVObjTIDOIVA* documentTypes,
                                            QVObjSTATIEST* countries) {
    rates_ = nullptr;
    documentTypes_ = nullptr;
    countries_ = nullptr;
    if (Mode == 0 || Mode == 2) {
        rates_ = rates;
        documentTypes_ = documentTypes;
        countries_ = countries;
    } else if (Mode == 1) {
        rates_ = rates;
        if (XmlCommSelection) documentTypes_ = documentTypes;
    }
}

void QVObjREGIVASettlement::SetNoteLine(int index, const char* text) {
    if (index < 0 || index >= static_cast<int>(NoteLines.size()) || !text || std::strlen(text) > 60) return;
    NoteLines[static_cast<size_t>(index)] = text;
}

void QVObjREGIVASettlement::AddPeriodCondition(SqlCondition& condition, const char* from, const char* to) const {
    if (ByRegistrationDate) {
        condition.Add("MOVIVA.DATAREG>='%s' AND MOVIVA.DATAREG<='%s' AND ", from, to);
        return;
    }
    condition.Add("MOVIVA.ANNOCOMPET='%4.4s' AND ", from);
    if (std::strlen(from) >= 6 && std::strlen(to) >= 6 && std::strncmp(from + 4, to + 4, 2) == 0) {
        condition.Add("MOVIVA.MESECOMPET='%2.2s' AND ", from + 4);
    } else {
        condition.Add("MOVIVA.MESECOMPET>='%2.2s' AND ", std::strlen(from) > 4 ? from + 4 : "");
        condition.Add("MOVIVA.MESECOMPET<='%2.2s' AND ", std::strlen(to) > 4 ? to + 4 : "");
    }
}

std::string QVObjREGIVASettlement::SelectionCondition() const {
    SqlCondition condition;
    if (Mode == 1) {
        AddPeriodCondition(condition, RegisterPeriodFrom, RegisterPeriodTo);
        condition.AddText("REGIVA.CODICE=MOVIVA.REGISTRO AND MOVIVA.TEMPORA_SN='N' AND ");
        if (XmlCommSelection) {
            condition.AddText(TransferSelection ? "MOVIVA.STATO<>'*' AND "
                                                : "MOVIVA.STATO<>'*' AND REGIVA.SPEXML_SN='S' AND ");
            if (!Blank(CommRegister)) condition.Add("REGIVA.CODICE='%s' AND ", CommRegister);
            condition.AddText(TransferSelection
                                  ? "MOVIVA.SPESXML_SN<>'N' AND MOVIVA.SOTTOCONTO=CLIFO.CODICE AND CLIFO.TRANSF_SN='S' AND "
                                  : "MOVIVA.SPESXML_SN<>'N' AND MOVIVA.SOTTOCONTO=CLIFO.CODICE AND CLIFO.SPEXML_SN='S' AND ");
        } else {
            condition.AddText(WithSplitPayment ? "(MOVIVA.SOSPESO_SN<>'S' OR MOVIVA.SPLITPA_SN='S') AND "
                                               : "MOVIVA.SOSPESO_SN<>'S' AND ");
        }
        if (Blank(PurchaseRegister)) condition.AddText("((REGIVA.TIPO='A') OR ");
        else condition.Add("((REGIVA.CODICE='%s' AND REGIVA.TIPO='A') OR ", PurchaseRegister);
        if (Blank(SalesRegister)) condition.AddText("(REGIVA.TIPO='V') OR ");
        else condition.Add("(REGIVA.CODICE='%s' AND REGIVA.TIPO='V') OR ", SalesRegister);
        if (Blank(ReceiptsRegister)) condition.AddText("(REGIVA.TIPO='C'))");
        else condition.Add("(REGIVA.CODICE='%s' AND REGIVA.TIPO='C'))", ReceiptsRegister);
        return condition.Text();
    }
    AddPeriodCondition(condition, PeriodFrom, PeriodTo);
    if (!Blank(RegistrationDateLimit)) condition.Add("MOVIVA.DATAREG<='%s' AND ", RegistrationDateLimit);
    condition.AddText("MOVIVA.SOSPESO_SN<>'S' AND ");
    condition.AddText("REGIVA.CODICE=MOVIVA.REGISTRO AND MOVIVA.TEMPORA_SN='N' AND ");
    if (SettlementType[0] != '\0') condition.Add("REGIVA.TIPO_LIQ='%1.1s' AND ", SettlementType);
    if (Mode == 2 || (!AnnualSettlement && !NoStateFilter))
        condition.AddText(SettledRows ? "MOVIVA.STLIQ_SN='S' AND " : "MOVIVA.STLIQ_SN='N' AND ");
    condition.AddText("((REGIVA.TIPO='A' AND MOVIVA.RITARDO_SN<>'S') OR ");
    condition.AddText("(REGIVA.TIPO='V') OR ");
    condition.AddText("(REGIVA.TIPO='C'))");
    return condition.Text();
}

bool QVObjREGIVASettlement::SelectVatRows() {
    ZeroRateReceipts = false;
    if (Mode < 0) return false;
    std::string condition = SelectionCondition();
    if (condition.empty()) return false;
    if (Mode == 1) {
        // The customisation may narrow the summary's rows; its text is taken as it gives it.
        char extension[256] = "";
        if (!HookSaveObject(extension, HookSelection)) {
            extension[sizeof extension - 1] = '\0';
            char part[260];
            std::snprintf(part, sizeof part, " %.250s", extension);
            condition += part;
        }
        condition += " ORDER BY REGIVA.TIPO,MOVIVA.REGISTRO,MOVIVA.CODIVA DESC,MOVIVA.DATAREG";
    } else {
        condition += " ORDER BY MOVIVA.TIPODOCIVA,MOVIVA.CODIVA";
    }
    StreamNextSelection();
    return Select(condition.c_str(), false) && !IsEOF();
}

bool QVObjREGIVASettlement::BrowseRange(const char* from, const char* to, int kind) {
    from = from ? from : "";
    to = to ? to : "";
    SqlCondition condition;
    AddPeriodCondition(condition, from, to);
    if (kind == 0 || kind == 10) {
        if (!Blank(RegistrationDateLimit)) condition.Add("MOVIVA.DATAREG<='%s' AND ", RegistrationDateLimit);
        condition.AddText("MOVIVA.TEMPORA_SN='N' AND MOVIVA.SOSPESO_SN<>'S' AND MOVIVA.STAMPAT_SN='M' AND ");
        condition.AddText("REGIVA.CODICE=MOVIVA.REGISTRO AND ");
        if (SettlementType[0] != '\0') condition.Add("REGIVA.TIPO_LIQ='%1.1s' AND ", SettlementType);
        if (Mode != 20) condition.AddText(SettledRows ? "MOVIVA.STLIQ_SN='S' AND " : "MOVIVA.STLIQ_SN='N' AND ");
        condition.AddText("((REGIVA.TIPO='A' AND MOVIVA.RITARDO_SN<>'S') OR (REGIVA.TIPO='V'))");
        condition.AddText(kind == 0 ? " ORDER BY REGIVA.TIPO,MOVIVA.DATADOC,MOVIVA.NUMERODOC,MOVIVA.NUMERO,MOVIVA.CODIVA"
                                    : " ORDER BY REGIVA.TIPO,MOVIVA.DATADOC,MOVIVA.NUMERODOC,MOVIVA.CODIVA");
    } else if (kind == 1) {
        condition.AddText("MOVIVA.TEMPORA_SN='N' AND MOVIVA.STATO='*' AND MOVIVA.STAMPAT_SN<>'M' AND ");
        condition.AddText("REGIVA.CODICE=MOVIVA.REGISTRO AND (REGIVA.TIPO='S' OR REGIVA.TIPO='Q')");
        condition.AddText(" ORDER BY REGIVA.TIPO,MOVIVA.CODIVA");
    } else {
        return false;
    }
    return SelectWhere(condition, false);
}

SettlementPeriodTotals::VatCode QVObjREGIVASettlement::LookUpCode(const char* code) const {
    SettlementPeriodTotals::VatCode info;
    info.code = Trimmed(code);
    if (!rates_) return info;
    if (Trimmed(rates_->CODICE) != info.code || info.code.empty()) {
        if (!rates_->FindByCode(info.code.c_str())) {
            rates_->ClearRecord();
            return info;
        }
    }
    info.found = true;
    info.description = Trimmed(rates_->DESCRIZION);
    info.rate = rates_->PERCENTIVA;
    info.deductible = rates_->DETRAIBILE[0] == 'S';
    info.codeType = rates_->TIPOCODICE[0] ? rates_->TIPOCODICE[0] : ' ';
    info.excluded = rates_->COMLQPE_SN[0] == 'S';
    info.annexed = rates_->ALLEGAT_SN[0] == 'S';
    info.intraType = rates_->TIPOINTRA[0] ? rates_->TIPOINTRA[0] : ' ';
    info.notForFinalConsumers = rates_->RIPCONSFIN[0] == 'S';
    info.notForVatSubjects = rates_->RIPSOGIVA[0] == 'S';
    info.reverseCharge = rates_->REV_CHARGE[0] == 'S';
    return info;
}

bool QVObjREGIVASettlement::IsCustomsBill(const char* documentType) const {
    if (!documentTypes_) return false;
    if (!documentTypes_->FindByCode(documentType)) {
        documentTypes_->ClearRecord();
        return false;
    }
    return documentTypes_->BOL_DOG[0] == 'S';
}

bool QVObjREGIVASettlement::AccumulateSelection() {
    totals_.cashBasis = CashBasis;
    totals_.proRata = ProRata;
    totals_.allActivities = SettlementType[0] == '\0';
    totals_.definitivePrint = DefinitivePrint;
    totals_.unknownCodeText = GetMessageText(UnknownCodeMessage);
    totals_.Clear();
    counted_.Clear();
    std::string groupKey;
    bool open = false;
    while (!IsEOF()) {
        const char type = REG_TIPO[0] ? REG_TIPO[0] : ' ';
        const std::string key = std::string(1, type) + Trimmed(CODIVA);
        const SettlementPeriodTotals::VatCode code = LookUpCode(CODIVA);
        if (!open || key != groupKey) {
            if (open) totals_.FileGroup();
            totals_.StartGroup(type, code);
            groupKey = key;
            open = true;
        }
        SettlementPeriodTotals::Row row;
        row.registerType = type;
        row.taxable = IMPONIBILE;
        row.tax = IMPOSTA;
        row.cashBasisMark = STAMPAT_SN[0] == 'M';
        row.splitPayment = SPLIAC_SN[0] == 'S';
        row.settlementType = TIPO_LIQ[0];
        row.customsBill = type == 'A' && IsCustomsBill(TIPODOCIVA);
        totals_.AccumulateRow(row, code);
        if (DefinitivePrint && (type == 'A' || type == 'V' || type == 'C')) counted_.Add(NUMERO, RIGA);
        if (!Fetch()) break;
    }
    if (open) totals_.FileGroup();
    CloseStreamedSelection();
    for (const SettlementApportionment::Result& result : apportionment_.Results())
        totals_.MergeApportionedReceipts(LookUpCode(result.code.c_str()), result.rate, result.taxable, result.tax);
    totals_.tables.SortRateTables();
    ZeroRateReceipts = totals_.zeroRateReceipts;
    return !counted_.Lost();
}

bool QVObjREGIVASettlement::MarkRowsSettled(bool undo) {
    if (!undo) return counted_.Mark(GetConnection(), false);
    SqlCondition condition;
    if (ByRegistrationDate) {
        condition.Add("MOVIVA.DATAREG>='%s' AND MOVIVA.DATAREG<='%s'", PeriodFrom, PeriodTo);
    } else {
        condition.Add("MOVIVA.ANNOCOMPET='%4.4s' AND ", PeriodFrom);
        if (std::strncmp(PeriodFrom + 4, PeriodTo + 4, 2) == 0)
            condition.Add("MOVIVA.MESECOMPET='%2.2s'", PeriodFrom + 4);
        else
            condition.Add("MOVIVA.MESECOMPET>='%2.2s' AND MOVIVA.MESECOMPET<='%2.2s'", PeriodFrom + 4, PeriodTo + 4);
    }
    if (!Blank(RegistrationDateLimit)) condition.Add(" AND MOVIVA.DATAREG<='%s'", RegistrationDateLimit);
    condition.AddText(" AND MOVIVA.TEMPORA_SN='N' AND MOVIVA.STLIQ_SN='S' AND REGIVA.CODICE=MOVIVA.REGISTRO");
    if (SettlementType[0] != '\0') condition.Add(" AND REGIVA.TIPO_LIQ='%1.1s'", SettlementType);
    condition.AddText(" AND ((REGIVA.TIPO='A' AND MOVIVA.RITARDO_SN<>'S') OR (REGIVA.TIPO='V') OR (REGIVA.TIPO='C'))");
    if (!SelectWhere(condition, false)) return GetErrorCode() == 0;
    SettledRowKeys settled;
    while (!IsEOF()) {
        settled.Add(NUMERO, RIGA);
        if (!Fetch()) break;
    }
    return settled.Mark(GetConnection(), true);
}

bool QVObjREGIVASettlement::InPeriod(const char* from, const char* to) const {
    if (ByRegistrationDate) return std::strcmp(DATAREG, from) >= 0 && std::strcmp(DATAREG, to) <= 0;
    if (std::strncmp(ANNOCOMPET, from, 4) != 0) return false;
    const std::string month(MESECOMPET);
    return month >= std::string(from).substr(4, 2) && month <= std::string(to).substr(4, 2);
}

void QVObjREGIVASettlement::ComputeApportionment(const char* from, const char* to) {
    apportionment_.Begin();
    if ((Mode != 0 && Mode != 20) || !rates_ || !from || !to || std::strlen(from) < 6 || std::strlen(to) < 6) return;
    while (!IsEOF()) {
        const bool counts = SettledRows || AnnualSettlement || STLIQ_SN[0] == 'N';
        apportionment_.AddRow(Trimmed(CODIVA), REG_TIPO[0], IMPONIBILE, IMPOSTA, counts && InPeriod(from, to));
        if (!Fetch()) break;
    }
    CloseStreamedSelection();
    apportionment_.Finish(Amounts());
}

double QVObjREGIVASettlement::DeductibleTax() const {
    if (!ProRata) return DeductibleVat;
    return SettlementBalanceSteps::DeductibleTax(Amounts(), DeductibleVat, totals_.deductibleVatByActivity,
                                                 ProRataPercentByActivity);
}

double QVObjREGIVASettlement::DeductibleTaxFor(double total, const std::array<double, 10>& taxes,
                                               const std::array<double, 10>& percentages) const {
    if (!ProRata) return total;
    return SettlementBalanceSteps::DeductibleTax(Amounts(), total, taxes, percentages);
}

void QVObjREGIVASettlement::FormatSettlementAmount(double value, int width, int decimals, char* out) const {
    Amounts().Format(value, width, decimals, out);
}

SettlementBalanceSteps QVObjREGIVASettlement::BalanceSteps() const {
    SettlementBalanceSteps steps;
    steps.DeductiblePurchaseTax = totals_.periodDeductiblePurchases.tax;
    steps.SalesTax = totals_.periodSales.tax;
    steps.ReceiptsTax = totals_.periodReceipts.tax;
    steps.DeductibleVatByActivity = totals_.deductibleVatByActivity;
    steps.ProRataPercentByActivity = ProRataPercentByActivity;
    steps.SplitPaymentVat = totals_.splitPaymentVat;
    steps.CarriedBalance = CarriedBalance;
    steps.CreditOffset = CreditOffset;
    steps.SignedCreditOffset = SignedCreditOffset;
    steps.FinalAdjustment1 = FinalAdjustment1;
    steps.FinalAdjustment2 = FinalAdjustment2;
    steps.FinalDeduction = FinalDeduction;
    steps.FinalNote1 = FinalNote1;
    steps.FinalNote2 = FinalNote2;
    steps.InterestRate = InterestRate;
    steps.ProRata = ProRata;
    steps.ProRataPercent = ProRataPercent;
    steps.AllActivities = SettlementType[0] == '\0';
    steps.MonthlyPayer = MonthlyPayer;
    steps.QuarterlyInterest = QuarterlyInterest;
    steps.AnnualSettlement = AnnualSettlement;
    steps.RoundToWholeUnits = RoundToWholeUnits;
    steps.MinimumPayment = MinimumPayment;
    steps.NoteLines = NoteLines;
    return steps;
}

void QVObjREGIVASettlement::TakeResults(const SettlementBalanceSteps& steps) {
    DeductibleVat = steps.DeductibleVat;
    OutputVatTotal = steps.OutputVatTotal;
    PeriodBalance = steps.PeriodBalance;
    SettlementBalance = steps.SettlementBalance;
    AmountDue = steps.AmountDue;
    InterestAmount = steps.InterestAmount;
}

std::vector<std::string> QVObjREGIVASettlement::ComputeBalance() {
    SettlementBalanceSteps steps = BalanceSteps();
    std::vector<std::string> lines;
    steps.Compute(Amounts(), lines);
    TakeResults(steps);
    return lines;
}

std::vector<std::string> QVObjREGIVASettlement::ComputeBalanceWithoutRows() {
    SettlementBalanceSteps steps = BalanceSteps();
    std::vector<std::string> lines;
    steps.ComputeWithoutRows(Amounts(), lines);
    TakeResults(steps);
    return lines;
}

void QVObjREGIVASettlement::PrepareDataset() {
    QVReportDataset* dataset = GraphicalReports ? GetReportDataset() : nullptr;
    if (!dataset || !dataset->IsSetupPending()) return;
    dataset->SetFillMode(false, 0);
    if (RegisterPrint) dataset->EnableRegisterParameters(true);
    dataset->SetReportId(RegisterPrint ? 764 : (DefinitivePrint ? 763 : 762));
    if (DefinitivePrint) dataset->AddStringParameter("StampaDefinitiva", 106, "S");
    dataset->SetTitle("Liquidazione Periodica IVA");
    dataset->DefineColumns(this);
    dataset->AddColumn("RigaStampa", DatasetText, 132);
    dataset->AddColumn("Gruppo", DatasetText, 2);
    dataset->SetSetupPending(false);
}

void QVObjREGIVASettlement::WriteLine(char* buffer, const SettlementPrintLayout::Line& line) {
    std::snprintf(buffer, 133, "%-132.132s", line.text.c_str());
    QVReportDataset* dataset = GraphicalReports ? GetReportDataset() : nullptr;
    if (!dataset || !line.datasetRow) return;
    dataset->NewRow(0);
    dataset->SetString("RigaStampa", buffer);
    dataset->SetString("Gruppo", line.group);
}

void QVObjREGIVASettlement::AddPlugInLines(std::vector<SettlementPrintLayout::Line>& lines) {
    // A plug-in that never lets go would print for ever: its lines end at a generous bound.
    constexpr int MostPlugInLines = 10000;
    for (int i = 0; i < MostPlugInLines; ++i) {
        PlugInText[0] = '\0';
        if (HookSaveObject(this, HookSelection)) break;
        PlugInText[sizeof PlugInText - 1] = '\0';
        lines.push_back({PlugInText, "00", true});
    }
    lines.push_back({SettlementPrintLayout::Separator(), "00", true});
}

void QVObjREGIVASettlement::ComposePrint(int printKind) {
    const SettlementPrintLayout layout(Amounts(), ShowLinkedRegistration);
    const SettlementSectionLayout sections(Amounts(), ShowLinkedRegistration);
    lines_.clear();
    if (printKind == 1) {
        std::vector<SettlementPrintLayout::Line> suspended;
        if (LoadSuspendedVat()) sections.SuspendedVat(suspended, specialRegimes_);
        layout.EmptyPeriod(lines_, HeadingText, suspended);
        for (const std::string& line : ComputeBalanceWithoutRows()) lines_.push_back({line, "00", true});
        nextLine_ = 0;
        return;
    }
    AccumulateSelection();
    layout.Heading(lines_, HeadingText, ByRegistrationDate);
    layout.RateTable(lines_, totals_);
    if (CashBasis) layout.CashBasisRates(lines_, totals_.tables);
    lines_.push_back({"", "00", true});
    if (LoadIntraEuPurchases()) sections.IntraEuPurchases(lines_, specialRegimes_, 0);
    layout.CustomsBills(lines_, totals_.tables, 0);
    layout.PeriodPurchases(lines_, apportionment_);
    LoadReverseCharge();
    sections.ReverseCharge(lines_, specialRegimes_, 0);
    AddPlugInLines(lines_);
    if (LoadSuspendedVat()) {
        sections.SuspendedVat(lines_, specialRegimes_);
        lines_.push_back({"", "00", true});
    }
    if (LoadDelayedPurchases()) sections.DelayedPurchases(lines_, specialRegimes_);
    lines_.push_back({"", "00", true});
    lines_.push_back({"", "00", true});
    layout.NonDeductiblePurchases(lines_, totals_);
    sections.IntraEuPurchases(lines_, specialRegimes_, 1);
    sections.ReverseCharge(lines_, specialRegimes_, 1);
    layout.CustomsBills(lines_, totals_.tables, 1);
    layout.ZeroRateOperations(lines_, totals_.tables.nonTaxable, ZeroRateReceipts,
                              CashBasis ? totals_.tables.cashBasisNonTaxable
                                        : std::vector<SettlementRateTables::NonTaxableEntry>());
    layout.BalanceHeading(lines_);
    for (const std::string& line : ComputeBalance()) lines_.push_back({line, "00", true});
    if (OpenPlafondQuery()) AddPlafondSection(lines_);
    if (apportionment_.Ratio() != 0) layout.Apportionment(lines_, apportionment_);
    if (AnnualSettlement) {
        AddAnnualSummary(lines_);
        AddYearSettlements(lines_);
    }
    nextLine_ = 0;
}

bool QVObjREGIVASettlement::Replay(char* buffer) {
    buffer[0] = '\0';
    char line[300];
    if (!ReplayFile || !std::fgets(line, sizeof line, ReplayFile)) {
        SetEndOfData(true);
        return true;
    }
    const size_t length = std::strcspn(line, "\r\n");
    const bool cut = line[length] == '\0' && length == sizeof line - 1;
    line[length] = '\0';
    // A line longer than the buffer is cut there; the rest of it is skipped, never printed as lines.
    if (cut) {
        int c;
        while ((c = std::fgetc(ReplayFile)) != EOF && c != '\n') {
        }
    }
    // The print lines are 220 characters: the caller's buffer holds them and the terminator.
    if (Mode == 20)
        std::snprintf(buffer, 81, "%-80.80s", line);
    else
        std::snprintf(buffer, 221, "%.220s", line);
    return false;
}

bool QVObjREGIVASettlement::CheckRowCounts(int printKind) {
    if (!documentTypes_) return false;
    if (!documentTypes_->FindByCode(TIPODOCIVA)) {
        documentTypes_->ClearRecord();
        return false;
    }
    const char flag = printKind == 30 ? documentTypes_->SPEXML_SN[0] : documentTypes_->ESTXML_SN[0];
    return flag == 'S' && !(REG_TIPO[0] == 'V' && !Blank(REGCOLLEG));
}

void QVObjREGIVASettlement::ComposeSummary(int printKind) {
    QVReportDataset* dataset = GraphicalReports ? GetReportDataset() : nullptr;
    if (dataset && dataset->IsSetupPending()) {
        dataset->SetFillMode(false, 3);
        dataset->SetReportId(printKind == 0 ? 2090 : (printKind == 30 ? 3570 : 3571));
        if (printKind == 0) dataset->EnableRegisterParameters(true);
        dataset->SetTitle(printKind == 0 ? "Stampa Riepilogativo IVA"
                                         : (printKind == 30 ? "Stampa Controllo Spesometro XML"
                                                            : "Stampa Controllo Trasfrontalieri"));
        dataset->DefineColumns(this);
        if (printKind == 0) {
            dataset->AddColumn("DecodificaDescrizioneRegistro", DatasetText, 50);
        } else {
            dataset->AddColumn("RegistroIvaRiepilogo", DatasetText, 2);
            dataset->AddColumn("DesRegistroIvaRiepilogo", DatasetText, 40);
            dataset->AddColumn("CodiceIvaRiepilogo", DatasetText, 4);
            dataset->AddColumn("DesCodiceIvaRiepilogo", DatasetText, 50);
            dataset->AddColumn("AliquotaIvaRiepilogo", DatasetNumber, 2);
            dataset->AddColumn("NaturaRiepilogo", DatasetText, 4);
            dataset->AddColumn("TotIvaRiepilogo", DatasetNumber, 2);
            dataset->AddColumn("TotImponibileRiepilogo", DatasetNumber, 2);
        }
        dataset->SetSetupPending(false);
    }
    VatSummaryLines::CodeLookup lookup;
    if (rates_)
        lookup = [this](const std::string& code) {
            VatSummaryLines::VatCode info;
            const SettlementPeriodTotals::VatCode found = LookUpCode(code.c_str());
            info.found = found.found;
            info.description = found.description;
            info.rate = found.rate;
            if (found.found) info.nature = Trimmed(Blank(rates_->NATURAEX) ? rates_->NATURA : rates_->NATURAEX);
            return info;
        };
    VatSummaryLines summary(Amounts(), lookup);
    if (dataset && printKind != 0)
        summary.SetCheckLineSink([this, dataset](const VatSummaryLines::Row& key, const VatSummaryLines::VatCode& code,
                                                 double taxable, double tax) {
            dataset->NewRow(0);
            dataset->WriteRecord(this);
            dataset->SetString("RegistroIvaRiepilogo", key.registerCode.c_str());
            dataset->SetString("DesRegistroIvaRiepilogo", key.registerDescription.c_str());
            dataset->SetString("CodiceIvaRiepilogo", key.vatCode.c_str());
            dataset->SetString("DesCodiceIvaRiepilogo", code.description.c_str());
            dataset->SetString("NaturaRiepilogo", code.nature.c_str());
            dataset->SetDouble("AliquotaIvaRiepilogo", code.rate);
            dataset->SetDouble("TotImponibileRiepilogo", taxable);
            dataset->SetDouble("TotIvaRiepilogo", tax);
        });
    while (!IsEOF()) {
        VatSummaryLines::Row row;
        row.registerType = REG_TIPO[0] ? REG_TIPO[0] : ' ';
        row.registerCode = Trimmed(REGISTRO);
        row.registerDescription = REG_DESCRIZ;
        row.vatCode = Trimmed(CODIVA);
        row.taxable = IMPONIBILE;
        row.tax = IMPOSTA;
        if (printKind == 0) {
            summary.AddSummaryRow(row);
            if (dataset) {
                dataset->NewRow(0);
                dataset->WriteRecord(this);
                dataset->SetString("DecodificaDescrizioneRegistro", row.registerType == 'A'   ? "REGISTRI ACQUISTI"
                                                                    : row.registerType == 'V' ? "REGISTRI VENDITE"
                                                                                              : "REGISTRI CORRISPETTIVI");
            }
        } else {
            summary.AddCheckRow(row, CheckRowCounts(printKind));
        }
        if (!Fetch()) break;
    }
    CloseStreamedSelection();
    lines_.clear();
    for (std::string& text : printKind == 0 ? summary.FinishSummary() : summary.FinishCheck())
        lines_.push_back({std::move(text), "00", false});
    nextLine_ = 0;
}

bool QVObjREGIVASettlement::FormatPrintLine(char* buffer, int printKind) {
    buffer[0] = '\0';
    if (Mode == 2 || Mode == 20) return printKind == 0 ? Replay(buffer) : true;
    if (Mode == 1) {
        if (printKind != 0 && printKind != 30 && printKind != 31) return true;
        if (firstCall_) {
            firstCall_ = false;
            ComposeSummary(printKind);
        }
        if (nextLine_ < lines_.size()) {
            const std::string& text = lines_[nextLine_++].text;
            std::snprintf(buffer, 221, "%s", text.c_str());
            if (nextLine_ < lines_.size()) return false;
        }
        SetEndOfData(true);
        return true;
    }
    if (Mode != 0 || (printKind != 0 && printKind != 1)) return true;
    PrepareDataset();
    if (firstCall_) {
        firstCall_ = false;
        ComposePrint(printKind);
    }
    if (nextLine_ >= lines_.size() && printKind == 0) {
        lines_.clear();
        nextLine_ = 0;
        if (listState_ == ListState::NotStarted && !StartDocumentList()) listState_ = ListState::Done;
        if (listState_ == ListState::Rows) NextDocumentLines();
    }
    if (nextLine_ < lines_.size()) {
        WriteLine(buffer, lines_[nextLine_++]);
        if (nextLine_ < lines_.size() || (printKind == 0 && listState_ != ListState::Done)) return false;
    }
    SetEndOfData(true);
    return true;
}

bool QVObjREGIVASettlement::StartDocumentList() {
    if (!CashBasis || !ListCashBasisDocuments) return false;
    StreamNextSelection();
    if (!BrowseRange(PeriodFrom, PeriodTo, 0) || IsEOF()) return false;
    listState_ = ListState::Rows;
    lines_.push_back({apportionment_.Ratio() == 0 ? std::string(1, '\f') : std::string(), "04", true});
    listType_ = REG_TIPO[0];
    listPreviousNumber_.clear();
    listTaxable_ = listTax_ = 0;
    DocumentTypeHeading();
    return true;
}

void QVObjREGIVASettlement::DocumentTypeHeading() {
    const bool purchases = listType_ == 'A';
    const std::string box = ShowLinkedRegistration ? "*" + std::string(83, '-') + "*" : "*" + std::string(77, '-') + "*";
    lines_.push_back({box, "04", true});
    const int heading = ShowLinkedRegistration ? (purchases ? 24278 : 24279) : (purchases ? 24057 : 24058);
    lines_.push_back({GetMessageText(static_cast<unsigned short>(heading)), "04", true});
    lines_.push_back({box, "04", true});
    lines_.push_back({"", "04", true});
    lines_.push_back({GetMessageText(ShowLinkedRegistration && purchases ? 24282 : 24059), "04", true});
}

size_t QVObjREGIVASettlement::DocumentHeadWidth() const {
    return ShowLinkedRegistration && listType_ == 'A' ? 68 : 52;
}

void QVObjREGIVASettlement::DocumentTypeTotals() {
    const SettlementAmounts amounts = Amounts();
    const std::string indent(DocumentHeadWidth(), ' ');
    lines_.push_back({indent + std::string(17, '-') + std::string(11, ' ') + std::string(17, '-'), "04", true});
    lines_.push_back({indent + amounts.Text(listTaxable_, 17) + std::string(11, ' ') + amounts.Text(listTax_, 17), "04", true});
    listTaxable_ = listTax_ = 0;
}

std::string QVObjREGIVASettlement::DocumentLineHead(const SettlementAmounts& amounts) {
    if (NUMERO == listPreviousNumber_) return std::string(DocumentHeadWidth(), ' ');
    listPreviousNumber_ = NUMERO;
    char text[128];
    if (Blank(DATADOC))
        std::snprintf(text, sizeof text, "%8s", "");
    else
        std::snprintf(text, sizeof text, "%2.2s/%2.2s/%4.4s ", DATADOC + 6, DATADOC + 4, DATADOC);
    std::string head = text;
    // A collection or payment whose VAT the settlement took in by force is marked.
    const char forced = IVACALC_SN[0] == 'S' ? '\xA7' : ' ';
    if (ShowLinkedRegistration && listType_ == 'A')
        std::snprintf(text, sizeof text, "%-20.20s %-7.7s %-4.4s %-2.2s %c", NUMERODOCE, NUMREGCOLL, ANNOREGCOL, REGCOLLEG,
                      forced);
    else if (ShowLinkedRegistration)
        std::snprintf(text, sizeof text, "%-20.20s %c", NUMERODOCE, forced);
    else
        std::snprintf(text, sizeof text, "%-20.20s  ", NUMERODOCE);
    return head + text + amounts.Text(TOTFATTURA, 17) + "  ";
}

void QVObjREGIVASettlement::DocumentListEnd() {
    CloseStreamedSelection();
    listState_ = ListState::Done;
    if (!ShowLinkedRegistration) return;
    lines_.push_back({"", "04", true});
    lines_.push_back({GetMessageText(linkedRegistrationOption_ ? 24291 : 24292), "04", true});
}

void QVObjREGIVASettlement::NextDocumentLines() {
    const SettlementAmounts amounts = Amounts();
    std::string line = DocumentLineHead(amounts);
    const SettlementPeriodTotals::VatCode code = LookUpCode(CODIVA);
    char rate[32];
    const char* nonDeductible = REG_TIPO[0] == 'A' && code.found && !code.deductible ? "ND" : "";
    if (code.rate != 0)
        std::snprintf(rate, sizeof rate, "%6.2f%%%2.2s ", code.rate, nonDeductible);
    else
        std::snprintf(rate, sizeof rate, "%6.6s%2.2s ", CODIVA, nonDeductible);
    line += amounts.Text(IMPONIBILE, 17) + " " + rate + amounts.Text(IMPOSTA, 17);
    lines_.push_back({line, "04", true});
    listTaxable_ += IMPONIBILE;
    listTax_ += IMPOSTA;
    const char type = REG_TIPO[0];
    const bool more = Fetch() && !IsEOF();
    if (!more || REG_TIPO[0] != type) DocumentTypeTotals();
    if (!more) {
        DocumentListEnd();
        return;
    }
    if (REG_TIPO[0] != type) {
        listType_ = REG_TIPO[0];
        listPreviousNumber_.clear();
        lines_.push_back({"", "04", true});
        DocumentTypeHeading();
    }
}

void QVObjREGIVASettlement::AddYearSettlements(std::vector<SettlementPrintLayout::Line>& lines) {
    const char* group = "05";
    QVObjDATILIQ data(GetConnection(), MonthlyPayer);
    char year[8];
    std::snprintf(year, sizeof year, "%-4.4s", PeriodFrom);
    data.SetYearFilter(year);
    char first[4];
    char last[4];
    std::snprintf(first, sizeof first, "%-2.2s", std::strlen(PeriodFrom) > 4 ? PeriodFrom + 4 : "");
    std::snprintf(last, sizeof last, "%-2.2s", std::strlen(PeriodTo) > 4 ? PeriodTo + 4 : "");
    if (!data.BrowseRange(first, last, 0) || data.IsEOF()) return;
    const SettlementAmounts amounts = Amounts();
    const std::string star = "*----------------------------------------------------------------------*";
    lines.push_back({std::string(1, '\f'), group, false});
    lines.push_back({star, group, true});
    lines.push_back({PrintfFormat::Format(GetMessageText(24254), std::string(PeriodFrom)), group, true});
    lines.push_back({star, group, true});
    lines.push_back({"", group, true});
    lines.push_back({GetMessageText(24255), group, true});
    auto column = [&](double value, bool shown, const char* format) {
        char text[64];
        std::snprintf(text, sizeof text, format, shown ? amounts.Text(value, 14).c_str() : "");
        return std::string(text);
    };
    while (!data.IsEOF()) {
        const int period = std::atoi(data.MESE_TRIM);
        std::string name;
        if (MonthlyPayer && period >= 1 && period <= 12) name = GetMessageText(static_cast<unsigned short>(24255 + period));
        if (!MonthlyPayer && period >= 1 && period <= 4) name = GetMessageText(static_cast<unsigned short>(24267 + period));
        char head[64];
        std::snprintf(head, sizeof head, "  %-25.25s", name.c_str());
        std::string line = head;
        line += column(data.IVA_CALC, data.IVA_CALC > 0, "%-14.14s   ");
        line += column(-data.IVA_CALC, data.IVA_CALC < 0, "%-14.14s   ");
        line += column(data.IVA_VERS, data.IVA_VERS > 0, "%-14.14s   ");
        line += column(data.CRED_UTIL, data.CRED_UTIL > 0, "%-14.14s");
        if (period == (MonthlyPayer ? 12 : 4) && data.ACCONTO > 0) line += column(data.ACCONTO, true, " Acconto: %-14.14s");
        lines.push_back({line, group, true});
        if (!data.Fetch()) break;
    }
}

QVObjREGIVASettlement::~QVObjREGIVASettlement() = default;

template <typename Add>
bool QVObjREGIVASettlement::ReadSpecialTotals(std::unique_ptr<QVObjMOVIVASpecialRegime>& record, int layout, int mode,
                                              Add add) {
    if (!record) record = std::make_unique<QVObjMOVIVASpecialRegime>(GetConnection(), layout, EuroAmounts);
    std::snprintf(record->SettlementCode, sizeof record->SettlementCode, "%.1s", SettlementType);
    std::snprintf(record->RegistrationDateLimit, sizeof record->RegistrationDateLimit, "%s", RegistrationDateLimit);
    record->SettledRows = SettledRows;
    record->ByRegistrationDate = ByRegistrationDate;
    record->SetIgnoreSettlementState(AnnualSettlement || NoStateFilter);
    if (!record->BrowseRange(PeriodFrom, PeriodTo, mode)) return false;
    do
        add(*record, LookUpCode(record->VatCode));
    while (record->Fetch());
    return true;
}

bool QVObjREGIVASettlement::LoadIntraEuPurchases() {
    specialRegimes_.annualMode = AnnualMode;
    specialRegimes_.StartIntraEu();
    ReadSpecialTotals(intraEuRows_, 1, 0, [this](QVObjMOVIVASpecialRegime& row, const SettlementPeriodTotals::VatCode& code) {
        specialRegimes_.AddIntraEu(code, row.Taxable, row.Tax, totals_.activeOperations);
    });
    specialRegimes_.FinishIntraEu();
    return specialRegimes_.HasDeductibleIntraEu();
}

bool QVObjREGIVASettlement::LoadDelayedPurchases() {
    specialRegimes_.StartDelayed();
    const bool found =
        ReadSpecialTotals(delayedRows_, 2, 1, [this](QVObjMOVIVASpecialRegime& row, const SettlementPeriodTotals::VatCode& code) {
            specialRegimes_.AddDelayed(code, row.Taxable, row.Tax);
        });
    specialRegimes_.FinishDelayed();
    return found;
}

bool QVObjREGIVASettlement::LoadSuspendedVat() {
    specialRegimes_.StartSuspended();
    if (!CashBasis) return false;
    specialRegimes_.splitPaymentApart = SplitPaymentApart;
    const bool found =
        ReadSpecialTotals(suspendedRows_, 3, 2, [this](QVObjMOVIVASpecialRegime& row, const SettlementPeriodTotals::VatCode& code) {
            specialRegimes_.AddSuspended(row.RegisterKind[0], row.SplitPayment[0] == 'S', code, row.Taxable, row.Tax,
                                         totals_.activeOperations, totals_.passiveOperations, totals_.tables.nonTaxable);
        });
    specialRegimes_.FinishSuspended();
    return found;
}

bool QVObjREGIVASettlement::OpenPlafondQuery() {
    if (!PlafondSection) return false;
    if (!plafondRows_) plafondRows_ = std::make_unique<QVObjMOVIVASpecialRegime>(GetConnection(), 4, EuroAmounts);
    char year[5];
    char month[3];
    std::snprintf(year, sizeof year, "%4.4s", PeriodTo);
    std::snprintf(month, sizeof month, "%2.2s", PeriodTo + (std::strlen(PeriodTo) >= 4 ? 4 : 0));
    std::snprintf(plafondRows_->SettlementCode, sizeof plafondRows_->SettlementCode, "%.1s", SettlementType);
    return plafondRows_->BrowseRange(year, month, 3);
}

void QVObjREGIVASettlement::AddPlafondSection(std::vector<SettlementPrintLayout::Line>& lines) {
    std::vector<SettlementPlafondSection::Row> rows;
    do {
        const SettlementPeriodTotals::VatCode code = LookUpCode(plafondRows_->VatCode);
        rows.push_back({std::atoi(plafondRows_->PlafondMonth), code.code, code.description, plafondRows_->Taxable});
    } while (plafondRows_->Fetch());
    const auto monthOf = [](const char* date) { return std::strlen(date) >= 6 ? std::atoi(std::string(date + 4, 2).c_str()) : 0; };
    SettlementPlafondSection(Amounts()).Lines(lines, rows, plafondRows_->PlafondAmount, monthOf(PeriodFrom),
                                              monthOf(PeriodTo), MonthlyPayer);
}

bool QVObjREGIVASettlement::SumCustomerSales(int selector, double& taxable, double& tax) {
    if (!AnnualSettlement || (selector != 5 && selector != 6)) return false;
    QVObjMOVIVASpecialRegime sales(GetConnection(), 6, EuroAmounts);
    sales.SetIgnoreSettlementState(true);
    std::snprintf(sales.SettlementCode, sizeof sales.SettlementCode, "%.1s", SettlementType);
    if (!sales.BrowseRange(PeriodFrom, PeriodTo, selector)) return false;
    taxable = tax = 0;
    do {
        const SettlementPeriodTotals::VatCode code = LookUpCode(sales.VatCode);
        const bool left = selector == 5 ? code.notForFinalConsumers : code.notForVatSubjects;
        if (code.annexed || code.codeType != '0' || left) continue;
        taxable += sales.Taxable;
        tax += sales.Tax;
    } while (sales.Fetch());
    return true;
}

void QVObjREGIVASettlement::AddAnnualSummary(std::vector<SettlementPrintLayout::Line>& lines) {
    const char* group = "03";
    const SettlementAmounts amounts = Amounts();
    const std::string star = "*----------------------------------------------------------------------*";
    auto add = [&](const std::string& text) { lines.push_back({text, group, true}); };
    auto amountsLine = [&](int message, double taxable, double tax) {
        add(PrintfFormat::Format(GetMessageText(static_cast<unsigned short>(message)), std::string(" "), std::string(" ")) +
            amounts.Text(amounts.Exact(taxable), 18) + "     " + amounts.Text(amounts.Exact(tax), 18));
    };
    lines.push_back({std::string(1, '\f'), group, false});
    add(star);
    add(GetMessageText(24098));
    add(GetMessageText(24099));
    add(star);
    add("");
    add(GetMessageText(24250));
    amountsLine(24251, totals_.periodReceipts.taxable, totals_.periodReceipts.tax);
    double finalTaxable = 0, finalTax = 0;
    SumCustomerSales(5, finalTaxable, finalTax);
    amountsLine(24252, finalTaxable, finalTax);
    add(std::string(70, ' ') + " ------------------     -------------------");
    add(std::string(70, ' ') + " " + amounts.Text(amounts.Exact(totals_.periodReceipts.taxable + finalTaxable), 18) +
        "     " + amounts.Text(amounts.Exact(totals_.periodReceipts.tax + finalTax), 18));
    add("");
    add(GetMessageText(24253));
    double subjectTaxable = 0, subjectTax = 0;
    SumCustomerSales(6, subjectTaxable, subjectTax);
    amountsLine(24252, subjectTaxable, subjectTax);
}

void QVObjREGIVASettlement::LoadReverseCharge() {
    specialRegimes_.annualMode = AnnualMode;
    specialRegimes_.StartReverseCharge();
    ReadSpecialTotals(intraEuRows_, 1, AnnualMode ? 12 : 11,
                      [this](QVObjMOVIVASpecialRegime& row, const SettlementPeriodTotals::VatCode& code) {
                          if (!code.reverseCharge) return;
                          if (!code.excluded) totals_.activeOperations -= row.Taxable;
                          specialRegimes_.AddReverseCharge(specialRegimes_.reverseCharge, code, row.Taxable, row.Tax);
                      });
    if (!AnnualMode)
        ReadSpecialTotals(intraEuRows_, 1, 13, [this](QVObjMOVIVASpecialRegime& row, const SettlementPeriodTotals::VatCode& code) {
            if (!code.reverseCharge) return;
            if (!code.excluded) totals_.activeOperations -= row.Taxable;
            specialRegimes_.AddReverseCharge(specialRegimes_.otherReverseCharge, code, row.Taxable, row.Tax);
        });
    ReadSpecialTotals(intraEuRows_, 1, 10, [this](QVObjMOVIVASpecialRegime& row, const SettlementPeriodTotals::VatCode& code) {
        specialRegimes_.AddSelfInvoice(code, row.Taxable, row.Tax);
    });
    specialRegimes_.FinishReverseCharge();
}

bool QVObjREGIVASettlement::LoadSanMarinoVaticanPurchases() {
    CashBasisTaxable = CashBasisTax = 0;
    std::vector<SettlementRateTables::DetailEntry>& annual = specialRegimes_.intraEuExcludingS;
    QVObjMOVIVASpecialRegime rows(GetConnection(), 5, EuroAmounts);
    if (countries_ && rows.BrowseRange(PeriodFrom, PeriodTo, 4)) {
        do {
            if (std::atoi(rows.NationCode) == 0) continue;
            if (!countries_->FindByCode(rows.NationCode)) {
                countries_->ClearRecord();
                continue;
            }
            const std::string state = Trimmed(countries_->STATOINTRA);
            if (state != "SM" && state != "VA") continue;
            const SettlementPeriodTotals::VatCode code = LookUpCode(rows.VatCode);
            if (code.annexed || code.intraType == 'S') continue;
            if (AnnualMode) {
                SettlementSpecialRegimes::AddByCode(annual, code, rows.Taxable, rows.Tax, !code.deductible);
            } else {
                CashBasisTaxable += rows.Taxable;
                CashBasisTax += rows.Tax;
            }
        } while (rows.Fetch());
    }
    return AnnualMode ? !annual.empty() : CashBasisTaxable != 0;
}
