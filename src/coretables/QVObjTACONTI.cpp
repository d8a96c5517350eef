#include "QVObjTACONTI.h"

#include "QVObjPIACON.h"
#include "db/MessageCatalogue.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "db/SqlCondition.h"
#include "tables/QVObjTABCLABI.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
constexpr int ComputedText = 0;

bool Is(const char* column, char value) { return column[0] == value && column[1] == '\0'; }
bool IsBlank(const char* text) {
    for (; *text; ++text)
        if (*text != ' ') return false;
    return true;
}
const char* TypologyText(const char* typology) {
    return GetMessageText(Is(typology, 'C') ? 15501 : Is(typology, 'F') ? 15502 : 15503);
}
const char* TypeText(const char* type) {
    static const char Types[] = "APCROD";
    const char* found = type[0] != '\0' && type[1] == '\0' ? std::strchr(Types, type[0]) : nullptr;
    return GetMessageText(static_cast<unsigned short>(found ? 15504 + (found - Types) : 15510));
}
const char* SignText(const char* sign) { return GetMessageText(Is(sign, 'D') ? 15511 : Is(sign, 'A') ? 15512 : 15513); }
}  // namespace

QVObjTACONTI::QVObjTACONTI(QVDbase* connection, QVDbase* common)
    : CodeTableRecord(connection, ObjectId),
      subAccounts_(std::make_unique<QVObjPIACON>(connection, true, 6, "", false)),
      classifications_(std::make_unique<QVObjTABCLABI>(common ? common : connection)) {
    SetTableName("TACONTI", true);
    Column(0, "CODICE", CODICE);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "TIPOLOGIA", TIPOLOGIA, "A");
    Column(0, "TIPO", TIPO, "A");
    Column(0, "COD_CLASS", COD_CLASS);
    Column(0, "SGN_ATTESO", SGN_ATTESO, "N");
    Column(0, "COMPENSAZ", COMPENSAZ, "N");
    Column(0, "PART_APERT", PART_APERT, "N");
    Column(0, "VALUTA", VALUTA, "N");
    Column(0, "MONETA_SN", MONETA_SN);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    RecordText({"CODICE", "DESCRIZION", "TIPOLOGIA", "TIPO", "COD_CLASS", "SGN_ATTESO", "COMPENSAZ", "PART_APERT", "VALUTA",
                "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(15500, {{"XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"}, {"999.999"}});
    CodeAndDescription("CODICE", CODICE, "DESCRIZION", DESCRIZION);
    Indexes({{"CTACONTI", "CREATE INDEX CTACONTI ON TACONTI (CODICE)", &UniqueIndexes},
             {"DTACONTI", "CREATE INDEX DTACONTI ON TACONTI (DESCRIZION)"}});
    ClearRecord();
}

QVObjTACONTI::~QVObjTACONTI() = default;

void QVObjTACONTI::ClearRecord() {
    ClearColumns();
    classifications_->ClearRecord();
    printLine_ = 0;
}

bool QVObjTACONTI::Filtered() const { return typology_[0] == 'A' || typology_[0] == 'C' || typology_[0] == 'F'; }

void QVObjTACONTI::SetTypologyFilter(const char* text) {
    std::snprintf(typology_, sizeof typology_, "%1.1s", text ? text : "");
}

bool QVObjTACONTI::BrowseFrom(const char* value, int key) {
    const char* column = KeyColumn(key);
    if (!column) return false;
    bool filtered = Filtered();
    SqlCondition condition;
    if (CurrencyOnly[0] == 'S') condition.AddText("MONETA_SN='S' AND ");
    if (filtered) condition.Add("TIPOLOGIA='%s' AND ", typology_);
    condition.Add("%s>='%s'", column, value ? value : "");
    if (OrderByOn() || (key == 1 && !filtered)) condition.Add(" ORDER BY %s", column);
    return SelectWhere(condition, false);
}

bool QVObjTACONTI::BrowseRange(const char* from, const char* to, int key) {
    const char* column = KeyColumn(key);
    if (!column) return false;
    SqlCondition condition("%s>='%s' AND %s<='%s'", column, from ? from : "", column, to ? to : "");
    if (Filtered()) condition.Add(" AND TIPOLOGIA='%s'", typology_);
    AddOrderBy(condition, key);
    return SelectWhere(condition, false);
}

bool QVObjTACONTI::HasNoSubAccounts(const char* code) {
    const char* text = code ? code : "";
    long group = std::strtol(text, nullptr, 10);
    long account = std::strlen(text) > 4 ? std::strtol(text + 4, nullptr, 10) : 0;
    SqlCondition condition("GRUPPO='%03ld' AND CONTO='%03ld'", group, account);
    if (subAccounts_->Select(condition.Text(), true)) return false;
    return subAccounts_->GetErrorCode() == QVObject::ErrNone;
}

void QVObjTACONTI::SetUpReport() {
    QVReportDataset* dataset = GetReportDataset();
    dataset->SetFillMode(false, false);
    dataset->SetReportId(741);
    dataset->SetTitle("Conti");
    dataset->DefineColumns(this);
    dataset->AddColumn("TipoClientiFornitoriAltro", ComputedText, 20);
    dataset->AddColumn("CostiRicaviOrdine", ComputedText, 20);
    dataset->AddColumn("DareAvereNonDefinito", ComputedText, 20);
    dataset->AddColumn("DescrizioneClassificazioneBilancio", ComputedText, 40);
}

bool QVObjTACONTI::FormatPrintLine(char* buffer, int printKind) {
    if (printKind != 0 && printKind != 1) {
        buffer[0] = '\0';
        return true;
    }
    return printLine_ == 0 ? PrintFirstLine(buffer) : PrintSecondLine(buffer);
}

bool QVObjTACONTI::PrintFirstLine(char* buffer) {
    const char* typology = TypologyText(TIPOLOGIA);
    const char* type = TypeText(TIPO);
    const char* sign = SignText(SGN_ATTESO);
    std::sprintf(buffer, "  %1.1s   %7.7s  %40.40s  %-9.9s  %-20.20s  %-12.12s", STATO, CODICE, DESCRIZION, typology, type,
                 sign);
    if (GraphicalReports) {
        SetUpReport();
        QVReportDataset* dataset = GetReportDataset();
        dataset->NewRow(0);
        dataset->WriteRecord(this);
        dataset->SetString("TipoClientiFornitoriAltro", typology);
        dataset->SetString("CostiRicaviOrdine", type);
        dataset->SetString("DareAvereNonDefinito", sign);
    }
    printLine_ = 1;
    return false;
}

bool QVObjTACONTI::PrintSecondLine(char* buffer) {
    if (IsBlank(COD_CLASS) || !classifications_->FindByCode(COD_CLASS)) classifications_->ClearRecord();
    std::sprintf(buffer, "%10.10s  %40.40s        %1.1s               %1.1s          %1.1s", COD_CLASS,
                 classifications_->DESCRIZION, COMPENSAZ, PART_APERT, VALUTA);
    if (GraphicalReports) GetReportDataset()->SetString("DescrizioneClassificazioneBilancio", classifications_->DESCRIZION);
    printLine_ = 0;
    return true;
}
