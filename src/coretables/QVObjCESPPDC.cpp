#include "QVObjCESPPDC.h"

#include "QVObjCENTRCOS.h"
#include "QVObjPIACON.h"
#include "db/MessageCatalogue.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "db/TableParameters.h"
#include "platform/PrintfFormat.h"
#include "tables/QVObjCATBENI.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {
constexpr int ComputedText = 0;
constexpr unsigned short Title = 50270, Yes = 50271, No = 50272, Excluded = 50273, SingleAccount = 50274,
                         Deductible = 50275, CentreHeading = 50276, NotPosted = 50277, Closing = 50287, Missing = 50291;
const char* const NoCaptions[QVObjCENTRCOS::MaxLevels] = {};
const char* const NotPostedLabel = "         * * * * *   N O N    C O N T A B I L I Z Z A T A   * * * * *";

bool Is(const char* column, const char* value) { return std::strcmp(column, value) == 0; }
const char* YesNo(const char* flag) { return GetMessageText(Is(flag, "S") ? Yes : No); }
void Line(char* buffer, const std::string& text) { std::sprintf(buffer, "%-132.132s", text.c_str()); }
}  // namespace

// One kind of depreciation: its accounts, fund and cost centres, their lines and report labels.
struct QVObjCESPPDC::Kind {
    unsigned short accountMessage;
    unsigned short centreMessage;
    const char* label;
    const char* quotaLabel;
    const char* fundLabel;
    const char* centreLabel;
    char* deductible;
    char* nonDeductible;
    char* fund;
    char* centre;
    char* nonDeductibleCentre;
};

QVObjCESPPDC::QVObjCESPPDC(QVDbase* connection, QVDbase* common, bool withLookups, bool numericCodes, int codeWidth)
    : QVTableRecord(connection, ObjectId),
      categories_(std::make_unique<QVObjCATBENI>(common ? common : connection)),
      costCentreSection_(CostCentreSection),
      ordinaryOnly_(OrdinaryDepreciationOnly) {
    CategoryDescription[0] = '\0';
    SetTableName("CESPPDC", true);
    Column(0, "CATEGORIA", CATEGORIA);
    Column(0, "STAMMNORD", STAMMNORD);
    Column(0, "STAMMANTD", STAMMANTD);
    Column(0, "STAMMACCD", STAMMACCD);
    Column(0, "STAMMDECD", STAMMDECD);
    Column(0, "STAMMNORI", STAMMNORI);
    Column(0, "STAMMANTI", STAMMANTI);
    Column(0, "STAMMACCI", STAMMACCI);
    Column(0, "STAMMDECI", STAMMDECI);
    Column(0, "CCAMMNORD", CCAMMNORD);
    Column(0, "CCAMMANTD", CCAMMANTD);
    Column(0, "CCAMMACCD", CCAMMACCD);
    Column(0, "CCAMMDECD", CCAMMDECD);
    Column(0, "CCAMMNORI", CCAMMNORI);
    Column(0, "CCAMMANTI", CCAMMANTI);
    Column(0, "CCAMMACCI", CCAMMACCI);
    Column(0, "CCAMMDECI", CCAMMDECI);
    Column(0, "FONDOAMNOR", FONDOAMNOR);
    Column(0, "FONDOAMANT", FONDOAMANT);
    Column(0, "FONDOAMACC", FONDOAMACC);
    Column(0, "FONDOAMDEC", FONDOAMDEC);
    Column(0, "ESCLUDI_SN", ESCLUDI_SN, "N");
    Column(0, "USADETR_SN", USADETR_SN, "S");
    Column(0, "STUNICO_SN", STUNICO_SN, "N");
    Column(0, "STATO", STATO);
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    BrowseKeys(Title, {{DescriptionMask, 50289}, {"XXX", 50288}, {"XXX", 50290}});
    Indexes({{"CCESPPDC", "CREATE INDEX CCESPPDC ON CESPPDC (CATEGORIA)", &UniqueIndexes}});
    if (withLookups) {
        accounts_ = std::make_unique<QVObjPIACON>(connection, numericCodes, codeWidth, "", false);
        centres_ = std::make_unique<QVObjCENTRCOS>(connection, numericCodes, codeWidth, 0, NoCaptions);
    }
    ClearRecord();
}

QVObjCESPPDC::~QVObjCESPPDC() = default;

void QVObjCESPPDC::ClearRecord() {
    ClearColumns();
    printState_ = 0;
    throughCategories_ = false;
}

const char* QVObjCESPPDC::GetKeyMask(int key) {
    if (key == 0) return categories_->GetKeyMask(0);
    if (key == 1 || key == 2) return categories_->GetKeyMask(1);
    return nullptr;
}

bool QVObjCESPPDC::BrowseFrom(const char* value, int key) {
    if (key == 0 || key == 1) {
        throughCategories_ = true;
        bool found = categories_->BrowseFrom(value, key);
        SetEndOfData(categories_->IsEOF());
        return found;
    }
    if (key != 2) return true;
    throughCategories_ = false;
    SqlCondition condition("CATEGORIA>='%s'", value ? value : "");
    if (OrderByOn()) condition.AddText(" ORDER BY CATEGORIA");
    if (!SelectWhere(condition, false)) return false;
    TakeCategory();
    return true;
}

// The description of the row's category, looked up only for another category.
void QVObjCESPPDC::TakeCategory() {
    if (categories_->CODICE[0] == '\0' || std::strcmp(categories_->CODICE, CATEGORIA) != 0) {
        if (!categories_->FindByCode(CATEGORIA)) categories_->ClearRecord();
    }
    std::snprintf(CategoryDescription, sizeof CategoryDescription, "%s", categories_->DESCRIZION);
}

bool QVObjCESPPDC::Fetch() {
    if (throughCategories_) {
        if (categories_->Fetch()) return true;
        SetEndOfData(true);
        throughCategories_ = false;
        return false;
    }
    if (!QVTableRecord::Fetch()) return false;
    TakeCategory();
    return true;
}

bool QVObjCESPPDC::FormatBrowseLine(char* buffer, int key) {
    if (key == 0 || key == 1) return categories_->FormatBrowseLine(buffer, key) || true;
    if (key == 2) {
        TakeCategory();
        std::snprintf(buffer, 80, "%3.3s %40.40s", CATEGORIA, CategoryDescription);
        std::snprintf(buffer + 80, 80, "%3.3s", CATEGORIA);
    }
    return true;
}

bool QVObjCESPPDC::FindByCode(const char* category) {
    if (!SelectWhere(SqlCondition("CATEGORIA='%s'", category ? category : ""), true)) return false;
    TakeCategory();
    return true;
}

bool QVObjCESPPDC::BrowseRange(const char* from, const char* to, int key) {
    throughCategories_ = false;
    if (key != 0 && key != 1) return false;
    SqlCondition condition("CATEGORIA>='%s' AND CATEGORIA<='%s'", from ? from : "", to ? to : "");
    if (OrderByOn()) condition.AddText(" ORDER BY CATEGORIA");
    if (!SelectWhere(condition, false)) return false;
    TakeCategory();
    return true;
}

const char* QVObjCESPPDC::AccountText(const char* code) {
    if (accounts_ && accounts_->FindByCode(code)) return accounts_->DESCRIZION;
    return GetMessageText(Missing);
}

const char* QVObjCESPPDC::CentreText(const char* code) {
    if (centres_ && centres_->FindByCode(code)) return centres_->DESCRIZION;
    return GetMessageText(Missing);
}

void QVObjCESPPDC::SetUpReport() {
    QVReportDataset* dataset = GetReportDataset();
    if (!dataset->IsSetupPending()) return;
    dataset->SetFillMode(false, 0);
    dataset->SetReportId(ordinaryOnly_ ? 759 : 758);
    dataset->SetTitle("Tabella Sottoconti Contabilizzazione Ammortamento");
    dataset->DefineColumns(categories_.get());
    dataset->AddColumn("EscludiContabilita", ComputedText, 50);
    dataset->AddColumn("SottocontoUnico", ComputedText, 50);
    if (accounts_) dataset->DefineDetailColumns(accounts_.get());
    dataset->AddDetailColumn("Label", ComputedText, 20);
    dataset->AddDetailColumn("LabelQ", ComputedText, 20);
    dataset->AddDetailColumn("LabelNonContabilizzata", ComputedText, 100);
    dataset->AddDetailColumn("DescrizioneDetDecodificato", ComputedText, 50);
    dataset->AddDetailColumn("DescrizioneIndDetDecodificato", ComputedText, 50);
    dataset->AddDetailColumnIn(1, "Label1", ComputedText, 50);
    dataset->AddDetailColumnIn(1, "DescrizioneDetDecodificato1", ComputedText, 50);
    dataset->AddDetailColumnIn(1, "DescrizioneIndDetDecodificato1", ComputedText, 50);
    dataset->AddDetailColumnIn(1, "CentroCostoDet1", ComputedText, 6);
    dataset->AddDetailColumnIn(1, "CentroCostoIndDet1", ComputedText, 6);
    dataset->SetSetupPending(false);
}

void QVObjCESPPDC::PrintHeading(char* buffer) {
    TakeCategory();
    char description[41];
    std::snprintf(description, sizeof description, "%-40.40s", CategoryDescription);
    char head[64];
    std::snprintf(head, sizeof head, "%1.1s    %3.3s %40.40s", STATO, CATEGORIA, description);
    std::string line = head + PrintfFormat::Format(GetMessageText(Excluded), YesNo(ESCLUDI_SN));
    if (!ordinaryOnly_) {
        line += PrintfFormat::Format(GetMessageText(SingleAccount), YesNo(STUNICO_SN));
        line += PrintfFormat::Format(GetMessageText(Deductible), YesNo(USADETR_SN));
    }
    Line(buffer, line);
    QVReportDataset* dataset = GraphicalReports ? GetReportDataset() : nullptr;
    if (!dataset) return;
    SetUpReport();
    dataset->NewRow(0);
    dataset->WriteRecord(categories_.get());
    dataset->SetString("EscludiContabilita", Is(ESCLUDI_SN, "S") ? "  Escl.dalla contabilita': SI" : "  Escl.dalla contabilita': NO");
    if (!ordinaryOnly_)
        dataset->SetString("SottocontoUnico", Is(STUNICO_SN, "S") ? "  Usa sottoc.detraibili: SI" : "  Usa sottoc.detraibili: NO");
}

void QVObjCESPPDC::PrintAccounts(char* buffer, const Kind& kind) {
    const bool first = kind.deductible == STAMMNORD;
    std::string deductible = AccountText(kind.deductible);
    std::string nonDeductible;
    if (first && ordinaryOnly_) {
        char line[128];
        std::snprintf(line, sizeof line, "         Ammortamento       Quota %10.10s %40.40s", kind.deductible, deductible.c_str());
        Line(buffer, line);
        if (Is(USADETR_SN, "S")) kind.nonDeductible[0] = '\0';
    } else {
        if (!first && Is(USADETR_SN, "S")) kind.nonDeductible[0] = '\0';
        else nonDeductible = AccountText(kind.nonDeductible);
        Line(buffer, PrintfFormat::Format(GetMessageText(kind.accountMessage), kind.deductible, deductible.c_str(),
                                          kind.nonDeductible, nonDeductible.c_str()));
    }
    QVReportDataset* dataset = GraphicalReports ? GetReportDataset() : nullptr;
    if (!dataset) return;
    dataset->NewDetailRow(0);
    if (first && accounts_) dataset->WriteDetailRecord(accounts_.get());
    dataset->SetDetailString("DescrizioneDetDecodificato", deductible.c_str());
    dataset->SetDetailString("DescrizioneIndDetDecodificato", nonDeductible.c_str());
    dataset->SetDetailString("Label", first && ordinaryOnly_ ? "Ammortamento" : kind.label);
    dataset->SetDetailString("LabelQ", kind.quotaLabel);
}

void QVObjCESPPDC::PrintFund(char* buffer, const Kind& kind) {
    std::string fund = AccountText(kind.fund);
    Line(buffer, PrintfFormat::Format(GetMessageText(50283), kind.fund, fund.c_str()));
    QVReportDataset* dataset = GraphicalReports ? GetReportDataset() : nullptr;
    if (!dataset) return;
    dataset->NewDetailRow(0);
    dataset->SetDetailString("DescrizioneDetDecodificato", fund.c_str());
    dataset->SetDetailString("DescrizioneIndDetDecodificato", "");
    dataset->SetDetailString("LabelQ", kind.fundLabel);
    if (kind.fund == FONDOAMNOR && Is(ESCLUDI_SN, "S") && !ordinaryOnly_)
        dataset->SetDetailString("LabelNonContabilizzata", NotPostedLabel);
}

void QVObjCESPPDC::PrintCostCentreHeading(char* buffer) {
    char centre[128] = "";
    std::string text;
    if (ordinaryOnly_) {
        if (centres_ && centres_->FindByCode(CCAMMNORD))
            std::snprintf(centre, sizeof centre, "%s  %40.40s", CCAMMNORD, centres_->DESCRIZION);
        else
            std::snprintf(centre, sizeof centre, "%s", GetMessageText(Missing));
        char line[128];
        std::snprintf(line, sizeof line, "         CENTRO DI COSTO:%40.40s", centre);
        text = line;
    } else {
        text = GetMessageText(CentreHeading);
    }
    Line(buffer, text);
    QVReportDataset* dataset = GraphicalReports ? GetReportDataset() : nullptr;
    if (!dataset) return;
    dataset->NewDetailRow(0);
    dataset->SetDetailString("DescrizioneDetDecodificato", centre);
    dataset->SetDetailString("Label", "CENTRO DI COSTO:");
}

void QVObjCESPPDC::PrintCostCentres(char* buffer, const Kind& kind) {
    std::string deductible = CentreText(kind.centre);
    std::string nonDeductible;
    if (Is(USADETR_SN, "N")) nonDeductible = CentreText(kind.nonDeductibleCentre);
    else kind.nonDeductibleCentre[0] = '\0';
    Line(buffer, PrintfFormat::Format(GetMessageText(kind.centreMessage), kind.centre, deductible.c_str(),
                                      kind.nonDeductibleCentre, nonDeductible.c_str()));
    QVReportDataset* dataset = GraphicalReports ? GetReportDataset() : nullptr;
    if (!dataset) return;
    dataset->NewDetailRowIn(1, 0);
    dataset->SetDetailStringIn(1, "CentroCostoDet1", kind.centre);
    dataset->SetDetailStringIn(1, "CentroCostoIndDet1", kind.nonDeductibleCentre);
    dataset->SetDetailStringIn(1, "DescrizioneDetDecodificato1", deductible.c_str());
    dataset->SetDetailStringIn(1, "DescrizioneIndDetDecodificato1", nonDeductible.c_str());
    dataset->SetDetailStringIn(1, "Label1", kind.centreLabel);
}

int QVObjCESPPDC::AfterAccounts() const { return costCentreSection_ ? 100 : 9; }

bool QVObjCESPPDC::FormatPrintLine(char* buffer, int printKind) {
    if (printKind != 0) {
        buffer[0] = '\0';
        return true;
    }
    const Kind kinds[] = {
        {50282, 50278, "Amm.to normale", "Quota", "Fondo", "Amm.to normale ", STAMMNORD, STAMMNORI, FONDOAMNOR, CCAMMNORD, CCAMMNORI},
        {50284, 50279, "Amm.to anticipato", "Quota ", "Fondo ", "Amm.to anticipato", STAMMANTD, STAMMANTI, FONDOAMANT, CCAMMANTD, CCAMMANTI},
        {50285, 50280, "Amm.to accelerato", "Quota ", "Fondo ", "Amm.to accelerato ", STAMMACCD, STAMMACCI, FONDOAMACC, CCAMMACCD, CCAMMACCI},
        {50286, 50281, "Amm.to decelerato", "Quota ", "Fondo ", "Amm.to Amm.to decelerato", STAMMDECD, STAMMDECI, FONDOAMDEC, CCAMMDECD, CCAMMDECI},
    };
    switch (printState_) {
    case 0:
        PrintHeading(buffer);
        printState_ = 1;
        return false;
    case 1: case 3: case 5: case 7:
        PrintAccounts(buffer, kinds[printState_ / 2]);
        ++printState_;
        return false;
    case 2:
        PrintFund(buffer, kinds[0]);
        if (ordinaryOnly_) printState_ = AfterAccounts();
        else if (Is(ESCLUDI_SN, "S")) printState_ = 12;
        else if (Is(STUNICO_SN, "S")) printState_ = AfterAccounts();
        else printState_ = 3;
        return false;
    case 4: case 6: case 8:
        PrintFund(buffer, kinds[printState_ / 2 - 1]);
        printState_ = printState_ == 8 ? AfterAccounts() : printState_ + 1;
        return false;
    case 9:
        buffer[0] = '\0';
        printState_ = Fetch() ? 0 : 11;
        return false;
    case 10:
        buffer[0] = '\0';
        printState_ = 11;
        return false;
    case 11:
        Line(buffer, GetMessageText(Closing));
        printState_ = 0;
        return true;
    case 12:
        Line(buffer, GetMessageText(NotPosted));
        printState_ = 9;
        return false;
    case 100:
        PrintCostCentreHeading(buffer);
        printState_ = ordinaryOnly_ ? 9 : 110;
        return false;
    case 110:
        PrintCostCentres(buffer, kinds[0]);
        printState_ = Is(STUNICO_SN, "S") ? 9 : 120;
        return false;
    case 120: case 130: case 140:
        PrintCostCentres(buffer, kinds[printState_ / 10 - 11]);
        printState_ = printState_ == 140 ? 9 : printState_ + 10;
        return false;
    default:
        printState_ = 0;
        buffer[0] = '\0';
        return true;
    }
}
