#include "QVObjMOVIVATurnover.h"

#include "QVCurrency.h"
#include "QVFile.h"
#include "coretables/QVObjREGIVA.h"
#include "db/MessageCatalogue.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"
#include "platform/Folders.h"
#include "platform/TempFile.h"
#include "tables/QVObjSTATIEST.h"
#include "tables/QVObjTIDOIVA.h"
#include "warehouse/QVObjCount.h"
#include "warehouse/QVObjTABIVA.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

constexpr char ListGrouping[] =
    " GROUP BY MOVIVA.SOTTOCONTO,MOVIVA.CODIVA,MOVIVA.TIPODOCIVA,CLIFO.RAGIONESOC,CLIFO.INDIR1,CLIFO.INDIR2"
    ",CLIFO.LOCALITA,CLIFO.PROVINCIA,CLIFO.PAIV,CLIFO.STATOINTRA,CLIFO.COD_NAZION,CLIFO.NAZIONE";

bool SameCode(const char* a, const char* b, size_t width)
{
    return QVObjMOVIVATurnover::Field(a, 0, width) == QVObjMOVIVATurnover::Field(b, 0, width);
}

} // namespace

std::string QVObjMOVIVATurnover::Field(const char* text, size_t offset, size_t width)
{
    std::string value(text != nullptr ? text : "");
    value.resize(offset + width, ' ');
    return value.substr(offset, width);
}

QVObjMOVIVATurnover::QVObjMOVIVATurnover(QVDbase* connection, const char* objectName, bool registerJoin,
                                         bool detailRows, bool linkedRegister)
    : QVTableRecord(connection, ObjectId, objectName), detailRows_(detailRows), linkedRegister_(linkedRegister)
{
    SetTableName("MOVIVA", true);
    SetTableName("CLIFO", false);
    if (registerJoin || linkedRegister)
        SetTableName("REGIVA", false);
    Column(0, "SOTTOCONTO", SOTTOCONTO);
    if (detailRows) {
        Column(0, "IMPONIBILE", IMPONIBILE);
        Column(0, "DATAREG", DATAREG);
        Column(0, "IMPOSTA", IMPOSTA);
        Column(0, "DATADOC", DATADOC);
        Column(0, "EIMPONIBIL", EIMPONIBIL);
        Column(0, "EIMPOSTA", EIMPOSTA);
    } else {
        Column(0, "SUM(IMPONIBILE)", IMPONIBILE);
        Column(0, "CODIVA", CODIVA);
        Column(0, "SUM(IMPOSTA)", IMPOSTA);
        Column(0, "SUM(EIMPONIBIL)", EIMPONIBIL);
        Column(0, "SUM(EIMPOSTA)", EIMPOSTA);
    }
    Column(0, "TIPODOCIVA", TIPODOCIVA);
    if (linkedRegister)
        Column(0, "REGCOLLEG", REGCOLLEG);
    Column(1, "RAGIONESOC", RAGIONESOC);
    Column(1, "INDIR1", INDIR1);
    Column(1, "INDIR2", INDIR2);
    Column(1, "LOCALITA", LOCALITA);
    Column(1, "PROVINCIA", PROVINCIA);
    Column(1, "PAIV", PAIV);
    Column(1, "STATOINTRA", STATOINTRA);
    Column(1, "NAZIONE", NAZIONE);
    Column(1, "COD_NAZION", COD_NAZION);
    if (linkedRegister)
        Column(2, "TIPO", TIPO);
    documentCounter_ = std::make_unique<QVObjCount>(connection, "MOVIVA", "NUMERO", false);
    if (linkedRegister)
        linkedRegisters_ = std::make_unique<QVObjREGIVA>(connection, false, 10);
    ClearRecord();
}

QVObjMOVIVATurnover::~QVObjMOVIVATurnover()
{
    CloseErrorFile(false);
}

void QVObjMOVIVATurnover::ClearRecord()
{
    ClearColumns();
    // Columns not declared in this layout are cleared too.
    for (char* text : {SOTTOCONTO, DATAREG, DATADOC, CODIVA, TIPODOCIVA, REGCOLLEG, RAGIONESOC, INDIR1, INDIR2,
                       LOCALITA, PROVINCIA, PAIV, STATOINTRA, NAZIONE, COD_NAZION, TIPO})
        *text = '\0';
    IMPONIBILE = IMPOSTA = EIMPONIBIL = EIMPOSTA = 0;
    ClearCodeFilter();
    *year_ = *register_ = *registerDescription_ = '\0';
    partnerType_ = ' ';
    spreadsheet = false;
    spreadsheetRow = 2;
    monthCount = 0;
    firstMonth = 1;
    accountTotal_ = 0;
}

void QVObjMOVIVATurnover::SetPartnerType(const char* type)
{
    partnerType_ = type != nullptr && *type != '\0' ? *type : ' ';
}

void QVObjMOVIVATurnover::SetYear(const char* year)
{
    std::snprintf(year_, sizeof year_, "%4.4s", year != nullptr ? year : "");
}

void QVObjMOVIVATurnover::SetRegister(const char* code, const char* description)
{
    if (code == nullptr || IsBlank(code))
        *register_ = '\0';
    else
        std::snprintf(register_, sizeof register_, "%2.2s", code);
    if (description == nullptr || IsBlank(description))
        *registerDescription_ = '\0';
    else
        std::snprintf(registerDescription_, sizeof registerDescription_, "%-30.30s", description);
}

void QVObjMOVIVATurnover::SetLookups(QVObjTABIVA* rates, QVObjTIDOIVA* documentTypes, QVObjSTATIEST* states)
{
    rates_ = rates;
    documentTypes_ = documentTypes;
    states_ = states;
}

void QVObjMOVIVATurnover::ClearCodeFilter()
{
    for (auto& slot : filter_)
        *slot = '\0';
    filterCount_ = 0;
}

void QVObjMOVIVATurnover::AddCodeFilter(const char* code, int slot)
{
    if (slot < 0 || slot >= FilterSlots || code == nullptr || IsBlank(code))
        return;
    std::snprintf(filter_[slot], sizeof filter_[slot], "%-4.4s", code);
    if (filterCount_ < FilterSlots)
        ++filterCount_;
}

bool QVObjMOVIVATurnover::IsCodeInFilter(const char* code) const
{
    for (int i = 0; i < filterCount_ && i < FilterSlots; ++i)
        if (code != nullptr && std::strcmp(code, filter_[i]) == 0)
            return true;
    return false;
}

void QVObjMOVIVATurnover::NoteUnknownCode(const char* code, int list)
{
    if (list != 0 && list != 1)
        return;
    std::string& codes = list == 0 ? unknownTypes_ : unknownCodes_;
    std::string item = Field(code, 0, list == 0 ? 2 : 4) + " ";
    if (codes.size() >= UnknownListWidth || codes.find(item.substr(0, item.size() - 1)) != std::string::npos)
        return;
    codes += item;
    if (codes.size() > UnknownListWidth)
        codes.resize(UnknownListWidth);
}

void QVObjMOVIVATurnover::ClearUnknownCodes()
{
    unknownTypes_.clear();
    unknownCodes_.clear();
}

bool QVObjMOVIVATurnover::HasUnknownCodes(int list) const
{
    bool types = !IsBlank(unknownTypes_.c_str());
    bool codes = !IsBlank(unknownCodes_.c_str());
    if (list == 0)
        return types;
    if (list == 1)
        return codes;
    return types || codes;
}

void QVObjMOVIVATurnover::GetMonthName(char* output, int month) const
{
    if (month >= 1 && month <= 12)
        std::snprintf(output, 10, "%s", GetMessageText(static_cast<unsigned short>(FirstMonthMessage + month - 1)));
    else
        std::snprintf(output, 10, "         ");
}

double QVObjMOVIVATurnover::ScaleAmount(double amount) const
{
    if (EuroPrint)
        return QVCurrency::Round(euroAmounts ? amount : amount / 1000, 0);
    double magnitude = std::fabs(amount);
    double thousands = std::floor(magnitude / 1000);
    if (std::fmod(magnitude, 1000) > 500)
        thousands += 1;
    return amount < 0 ? -thousands : thousands;
}

bool QVObjMOVIVATurnover::BrowseRange(const char* from, const char* to, int type)
{
    printState_ = 0;
    printFailed_ = false;
    rowCounter_ = 1;
    *currentAccount_ = *lastDocumentType_ = *lastVatCode_ = '\0';
    grandTotal_ = grandTaxable_ = grandTax_ = grandNonTaxable_ = grandExempt_ = grandDocuments_ = 0;
    ClearUnknownCodes();
    if (type == 1 || type < 0 || type > 5)
        return false;

    std::string f = from != nullptr ? from : "";
    std::string t = to != nullptr ? to : "";
    const bool customers = partnerType_ == 'C';
    const char partner[2] = {partnerType_, '\0'};
    SqlCondition condition;
    if (type == 0) {
        std::snprintf(fromDate_, sizeof fromDate_, "%s", Field(f.c_str(), 0, 8).c_str());
        std::snprintf(toDate_, sizeof toDate_, "%s", Field(t.c_str(), 0, 8).c_str());
        condition.Add("MOVIVA.DATAREG>='%8.8s' AND MOVIVA.DATAREG<='%8.8s'", fromDate_, toDate_);
        condition.AddText(" AND MOVIVA.SOTTOCONTO=CLIFO.CODICE AND MOVIVA.REGISTRO=REGIVA.CODICE");
        if (customers)
            condition.AddText(*register_ ? " AND (REGIVA.TIPO='V' OR REGIVA.TIPO='S')" : " AND REGIVA.TIPO='V'");
        else
            condition.AddText(*register_ ? " AND (REGIVA.TIPO='A' OR REGIVA.TIPO='Q')" : " AND REGIVA.TIPO='A'");
        if (*register_)
            condition.Add(" AND MOVIVA.REGISTRO='%s'", register_);
        condition.AddIfGiven(" AND MOVIVA.SOTTOCONTO>='%s'", Field(f.c_str(), 8, 10).c_str());
        condition.AddIfGiven(" AND MOVIVA.SOTTOCONTO<='%s'", Field(t.c_str(), 8, 10).c_str());
        if (condition.Overflowed())
            return false;
        savedCondition_ = condition.Text();
        condition.AddText(" AND CLIFO.ALLEGAT_SN='S'");
        condition.AddText(ListGrouping);
    } else if (type == 2 || type == 3 || type == 4) {
        condition.Add("MOVIVA.SOTTOCONTO=CLIFO.CODICE AND MOVIVA.C_F='%s'", partner);
        if (type != 4)
            condition.AddText(" AND MOVIVA.REGISTRO=REGIVA.CODICE");
        condition.AddIfGiven(" AND MOVIVA.SOTTOCONTO>='%s'", Field(f.c_str(), 0, 10).c_str());
        condition.AddIfGiven(" AND MOVIVA.SOTTOCONTO<='%s'", Field(t.c_str(), 0, 10).c_str());
        const char* dateColumn = type == 4 ? "DATADOC" : "DATAREG";
        std::string fromClause = std::string(" AND MOVIVA.") + dateColumn + ">='%s'";
        std::string toClause = std::string(" AND MOVIVA.") + dateColumn + "<='%s'";
        condition.AddIfGiven(fromClause.c_str(), Field(f.c_str(), 10, 8).c_str());
        condition.AddIfGiven(toClause.c_str(), Field(t.c_str(), 10, 8).c_str());
        if (type == 4) {
            condition.AddText(" ORDER BY MOVIVA.SOTTOCONTO,MOVIVA.DATADOC");
        } else {
            condition.AddText(customers
                                  ? " AND (REGIVA.TIPO='V' OR REGIVA.TIPO='S' OR REGIVA.TIPO='C' OR REGIVA.TIPO='O')"
                                  : " AND (REGIVA.TIPO='A' OR REGIVA.TIPO='Q')");
            condition.AddText(" AND MOVIVA.STAMPAT_SN<>'M'");
            if (!detailRows_) {
                condition.AddText(ListGrouping);
                condition.AddText(",MOVIVA.REGCOLLEG,REGIVA.TIPO");
            }
            condition.AddText(type == 2 ? " ORDER BY MOVIVA.SOTTOCONTO" : " ORDER BY CLIFO.RAGIONESOC");
            if (detailRows_)
                condition.AddText(",MOVIVA.DATAREG");
        }
    } else {
        condition.Add("MOVIVA.SOTTOCONTO=CLIFO.CODICE AND MOVIVA.C_F='%s'", partner);
        condition.AddText(" AND MOVIVA.REGISTRO=REGIVA.CODICE AND CLIFO.STATOINTRA='S'");
        condition.Add(" AND MOVIVA.ANNOCOMPET='%4.4s'", Field(f.c_str(), 0, 4).c_str());
        std::string fromMonth = Field(f.c_str(), 4, 2), toMonth = Field(t.c_str(), 4, 2);
        if (fromMonth == toMonth) {
            condition.Add(" AND MOVIVA.MESECOMPET='%2.2s'", fromMonth.c_str());
        } else {
            condition.Add(" AND MOVIVA.MESECOMPET>='%2.2s'", fromMonth.c_str());
            condition.Add(" AND MOVIVA.MESECOMPET<='%2.2s'", toMonth.c_str());
        }
        condition.AddText(customers ? " AND (REGIVA.TIPO='V' OR REGIVA.TIPO='S' OR REGIVA.TIPO='C')"
                                    : " AND (REGIVA.TIPO='A' OR REGIVA.TIPO='Q')");
        condition.AddText(" AND MOVIVA.STAMPAT_SN<>'M'");
        condition.AddText(ListGrouping);
        condition.AddText(",MOVIVA.REGCOLLEG,REGIVA.TIPO ORDER BY MOVIVA.SOTTOCONTO,MOVIVA.CODIVA");
    }
    return SelectWhere(condition, false);
}

bool QVObjMOVIVATurnover::DocumentTypeListed()
{
    if (documentTypes_ == nullptr)
        return false;
    if (!SameCode(TIPODOCIVA, lastDocumentType_, 2)) {
        std::snprintf(lastDocumentType_, sizeof lastDocumentType_, "%s", TIPODOCIVA);
        if (!documentTypes_->FindByCode(TIPODOCIVA)) {
            NoteUnknownCode(TIPODOCIVA, 0);
            std::snprintf(documentTypes_->ALLEG_IVA, sizeof documentTypes_->ALLEG_IVA, "N");
        }
    }
    return documentTypes_->ALLEG_IVA[0] == 'S';
}

void QVObjMOVIVATurnover::LookUpVatCode(char* treatment)
{
    if (rates_ == nullptr || treatment == nullptr)
        return;
    if (SameCode(CODIVA, lastVatCode_, 4))
        return;
    std::snprintf(lastVatCode_, sizeof lastVatCode_, "%s", CODIVA);
    if (!rates_->FindByCode(CODIVA)) {
        NoteUnknownCode(CODIVA, 1);
        std::snprintf(treatment, 2, "0");
    }
}

bool QVObjMOVIVATurnover::TotalOutsideLists(double& taxable, double& tax, double& nonTaxable, double& exempt, long& rows)
{
    SqlCondition condition;
    condition.AddText(savedCondition_.c_str());
    condition.AddText(" AND CLIFO.ALLEGAT_SN='N'");
    condition.AddText(ListGrouping);
    if (savedCondition_.empty() || !SelectWhere(condition, false))
        return false;
    *lastDocumentType_ = *lastVatCode_ = '\0';
    ListAmounts amounts;
    rows = 0;
    for (bool more = !IsEOF(); more; more = Fetch()) {
        if (filterCount_ > 0 && !IsCodeInFilter(CODIVA))
            continue;
        if (!DocumentTypeListed())
            continue;
        if (documentTypes_->BOL_DOG[0] != 'S' && STATOINTRA[0] != 'S')
            continue;
        if (rates_ == nullptr)
            continue;
        LookUpVatCode(rates_->IMPFORNITO);
        AddRowAmounts(rates_->IMPFORNITO[0], true, amounts);
        ++rows;
    }
    if (filterCount_ > 0)
        rows = 0;
    taxable = amounts.taxable;
    tax = amounts.tax;
    nonTaxable = amounts.nonTaxable;
    exempt = amounts.exempt;
    return taxable != 0 || tax != 0 || nonTaxable != 0 || exempt != 0;
}

void QVObjMOVIVATurnover::AddRowAmounts(char treatment, bool exemptCounts, ListAmounts& amounts) const
{
    double rowTaxable = euroAmounts ? EIMPONIBIL : IMPONIBILE;
    double rowTax = euroAmounts ? EIMPOSTA : IMPOSTA;
    switch (treatment) {
    case '1':
        amounts.taxable += rowTaxable;
        amounts.tax += rowTax;
        break;
    case '2':
        amounts.nonTaxable += rowTaxable;
        break;
    case '3':
        if (exemptCounts)
            amounts.exempt += rowTaxable;
        break;
    default:
        break;
    }
}

void QVObjMOVIVATurnover::AddToGrandTotals(const ListAmounts& amounts, double total, double documents)
{
    grandTaxable_ += amounts.taxable;
    grandTax_ += amounts.tax;
    grandNonTaxable_ += amounts.nonTaxable;
    grandExempt_ += amounts.exempt;
    grandTotal_ += total;
    grandDocuments_ += documents;
}

QVObjMOVIVATurnover::ListAmounts QVObjMOVIVATurnover::Scaled(const ListAmounts& amounts) const
{
    return {ScaleAmount(amounts.taxable), ScaleAmount(amounts.tax), ScaleAmount(amounts.nonTaxable),
            ScaleAmount(amounts.exempt)};
}

bool QVObjMOVIVATurnover::SumIntraCustomers(const char* from, const char* to)
{
    return SumIntra(from, to, 'C');
}

bool QVObjMOVIVATurnover::SumIntraSuppliers(const char* from, const char* to)
{
    return SumIntra(from, to, 'F');
}

bool QVObjMOVIVATurnover::SumIntra(const char* from, const char* to, char partnerType)
{
    grandTaxable_ = grandTax_ = 0;
    if (rates_ == nullptr || states_ == nullptr)
        return false;
    rates_->ClearRecord();
    states_->ClearRecord();
    CloseErrorFile(false); // the list of an earlier run that was never printed
    *lastLoggedAccount_ = '\0';
    const char type[2] = {partnerType, '\0'};
    SetPartnerType(type);
    if (!BrowseRange(from, to, 5))
        return false;
    const bool customers = partnerType == 'C';
    for (bool more = !IsEOF(); more; more = Fetch()) {
        if (IsBlank(COD_NAZION) || std::atoi(COD_NAZION) == 0) {
            LogMissingCountry();
            continue;
        }
        if (!SameCode(CODIVA, rates_->CODICE, 4) && !rates_->FindByCode(CODIVA))
            rates_->ClearRecord();
        if (rates_->TIPOINTRA[0] == 'S')
            continue;
        if (customers && (rates_->ALLEGAT_SN[0] == 'S' || rates_->INTRA_SN[0] != 'S'))
            continue;
        if (!SameCode(COD_NAZION, states_->CODICE, 3) && !states_->FindByCode(COD_NAZION)) {
            LogMissingCountry();
            continue;
        }
        if (std::strncmp(states_->STATOINTRA, "SM", 2) == 0 || std::strncmp(states_->STATOINTRA, "VA", 2) == 0)
            continue;
        bool euro = customers && euroAmounts;
        grandTaxable_ += euro ? EIMPONIBIL : IMPONIBILE;
        grandTax_ += euro ? EIMPOSTA : IMPOSTA;
    }
    if (errorFileOpen_)
        SetEndOfData(false);
    return true;
}

void QVObjMOVIVATurnover::LogMissingCountry()
{
    if (*lastLoggedAccount_ == '\0') {
        CloseErrorFile(false);
        errorFileOpen_ = true;
        errorFilePath_ = TempFile::Create(Folders::Private(), "TMPKM", "");
        if (!errorFilePath_.empty())
            errorFile_ = std::make_unique<QVFile>(errorFilePath_.c_str());
        const int partners = partnerType_ == 'C' ? ErrorFileCustomersMessage : ErrorFileSuppliersMessage;
        for (int message : {ErrorFileTitleMessage, 0, partners, 0, ErrorFileColumnsMessage, 0})
            WriteErrorLine(message != 0 ? GetMessageText(static_cast<unsigned short>(message)) : "");
    }
    if (std::strcmp(SOTTOCONTO, lastLoggedAccount_) != 0) {
        std::snprintf(lastLoggedAccount_, sizeof lastLoggedAccount_, "%s", SOTTOCONTO);
        char line[120];
        std::snprintf(line, sizeof line, "%10.10s %50.50s %3.3s %50.50s", SOTTOCONTO, RAGIONESOC, COD_NAZION, NAZIONE);
        WriteErrorLine(line);
    }
}

void QVObjMOVIVATurnover::WriteErrorLine(const char* text)
{
    if (errorFile_ != nullptr)
        errorFile_->WriteLine(text);
}

void QVObjMOVIVATurnover::CloseErrorFile(bool reopen)
{
    if (!errorFileOpen_)
        return;
    errorFile_.reset();
    if (reopen && !errorFilePath_.empty()) {
        errorFile_ = std::make_unique<QVFile>(errorFilePath_.c_str());
        return;
    }
    errorFileOpen_ = false;
    if (!errorFilePath_.empty())
        ::unlink(errorFilePath_.c_str());
    errorFilePath_.clear();
}
