#include "QVObjCAUSCONT.h"

#include "QVObjREGIVA.h"
#include "accounting/QVObjMOVCO.h"
#include "db/MessageCatalogue.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "tables/QVObjTIDOIVA.h"

#include <cstdio>
#include <cstring>

namespace {
constexpr int ComputedText = 0;

bool Is(const char* column, char value) { return column[0] == value && column[1] == '\0'; }
bool IsBlank(const char* text) {
    for (; *text; ++text)
        if (*text != ' ') return false;
    return true;
}
const char* Message(unsigned short number) { return GetMessageText(number); }
}  // namespace

QVObjCAUSCONT::QVObjCAUSCONT(QVDbase* connection, QVDbase* common)
    : CodeTableRecord(connection, ObjectId),
      registers_(std::make_unique<QVObjREGIVA>(connection, true, 6)),
      documentTypes_(std::make_unique<QVObjTIDOIVA>(common ? common : connection)),
      movements_(std::make_unique<QVObjMOVCO>(connection, "", "", CurrentUserCode, false, false)) {
    SetTableName("CAUSCONT", true);
    Column(0, "CODICE", CODICE);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "DOCUMIVA", DOCUMIVA, "N");
    Column(0, "TIPODOCIVA", TIPODOCIVA);
    Column(0, "REGISTRIVA", REGISTRIVA);
    Column(0, "TIPONUMERA", TIPONUMERA, "F");
    Column(0, "SEGNOPERPA", SEGNOPERPA, "N");
    Column(0, "PAGIVASOSP", PAGIVASOSP, "N");
    Column(0, "REGIVASOSP", REGIVASOSP);
    Column(0, "ACQINTRACO", ACQINTRACO, "N");
    Column(0, "REGIVAVEND", REGIVAVEND);
    Column(0, "COMPATERZI", COMPATERZI, "N");
    Column(0, "PAGAMVERSA", PAGAMVERSA, "P");
    Column(0, "CAUSALEINC", CAUSALEINC);
    Column(0, "SOLOANALIT", SOLOANALIT, "N");
    Column(0, "SIMULAZION", SIMULAZION, "N");
    Column(0, "SCADENZAR", SCADENZAR, "N");
    Column(0, "INSOLUTO", INSOLUTO, "N");
    Column(0, "ANTICIVALU", ANTICIVALU, "N");
    Column(0, "CONTRBANC", CONTRBANC, "N");
    Column(0, "TIPOCAUSAL", TIPOCAUSAL);
    Column(0, "MOVIMESOSP", MOVIMESOSP, "N");
    Column(0, "MOVIMINVAL", MOVIMINVAL, "N");
    Column(0, "SCORIVA_SN", SCORIVA_SN, "N");
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "FEXTCEE_SN", FEXTCEE_SN, "N");
    Column(0, "TRIBUTI_SN", TRIBUTI_SN, "N");
    Column(0, "CODASS770", CODASS770);
    Column(0, "CESPITI_SN", CESPITI_SN, "N");
    Column(0, "COMPTER_SN", COMPTER_SN, "N");
    Column(0, "IVASOSP_SN", IVASOSP_SN, "N");
    Column(0, "RATEI_SN", RATEI_SN, "N");
    Column(0, "RISCONT_SN", RISCONT_SN, "N");
    Column(0, "TIPORATRIS", TIPORATRIS, "N");
    Column(0, "RIVA_AF_SN", RIVA_AF_SN, "N");
    Column(0, "QVFLAG1", QVFLAG1);
    Column(0, "REVERSE_SN", REVERSE_SN, "N");
    Column(0, "IVAXCAS_SN", IVAXCAS_SN, "N");
    Column(0, "INCLGIO_SN", INCLGIO_SN, "S");
    Column(0, "SPLIAC_SN", SPLIAC_SN, "N");
    Column(0, "SPSURGVEN", SPSURGVEN, "N");
    // The record text carries the journal flag too, written as it is read.
    RecordText({"CODICE",     "DESCRIZION", "DOCUMIVA",   "TIPODOCIVA", "REGISTRIVA", "TIPONUMERA", "SEGNOPERPA",
                "PAGIVASOSP", "REGIVASOSP", "ACQINTRACO", "REGIVAVEND", "COMPATERZI", "PAGAMVERSA", "CAUSALEINC",
                "SOLOANALIT", "SIMULAZION", "SCADENZAR",  "INSOLUTO",   "ANTICIVALU", "CONTRBANC",  "TIPOCAUSAL",
                "MOVIMESOSP", "MOVIMINVAL", "SCORIVA_SN", "STATO",      "UTENTE",     "ULT_AGG",    "FEXTCEE_SN",
                "TRIBUTI_SN", "CODASS770",  "CESPITI_SN", "COMPTER_SN", "IVASOSP_SN", "INCLGIO_SN"});
    BrowseKeys(4900, {{"XXXXXXXXXXXXXXX"}, {"XXX"}});
    CodeAndDescription("CODICE", CODICE, "DESCRIZION", DESCRIZION);
    Indexes({{"CCAUSCON", "CREATE INDEX CCAUSCON ON CAUSCONT (CODICE)", &UniqueIndexes},
             {"DCAUSCON", "CREATE INDEX DCAUSCON ON CAUSCONT (DESCRIZION)"}});
    ClearRecord();
}

QVObjCAUSCONT::~QVObjCAUSCONT() = default;

void QVObjCAUSCONT::ClearRecord() {
    ClearColumns();
    printLine_ = 0;
}

bool QVObjCAUSCONT::IsFreeOfMovements(const char* code) {
    if (movements_->SelectByCausal(code)) return false;
    return movements_->GetErrorCode() == QVObject::ErrNone;
}

long QVObjCAUSCONT::GetAccrualKind(const char* code) {
    if (code && !FindByCode(code)) return NoAccrualKind;
    bool accrual = Is(RATEI_SN, 'S');
    if (!accrual && !Is(RISCONT_SN, 'S')) return NoAccrualKind;
    switch (TIPORATRIS[1] == '\0' ? TIPORATRIS[0] : '\0') {
    case 'N': return accrual ? 'A' : 'D';
    case 'I': return accrual ? 'B' : 'E';
    case 'F': return accrual ? 'C' : 'F';
    default: return NoAccrualKind;
    }
}

bool QVObjCAUSCONT::SelectCashBasisCausals() { return SelectWhere(SqlCondition("IVAXCAS_SN='S' ORDER BY CODICE"), false); }

bool QVObjCAUSCONT::Deactivate(const char* code) {
    return ExecuteBuilt(SqlCondition("UPDATE CAUSCONT SET STATO='N' WHERE CODICE='%.3s'", code ? code : ""));
}

const char* QVObjCAUSCONT::RegisterDescription(const char* code) {
    if (IsBlank(code) || !registers_->FindByCode(code)) registers_->ClearRecord();
    return registers_->DESCRIZ;
}

void QVObjCAUSCONT::SetUpReport() {
    QVReportDataset* dataset = GetReportDataset();
    dataset->SetFillMode(false, false);
    dataset->SetReportId(713);
    dataset->SetTitle("Tabella Causali Contabili");
    dataset->DefineColumns(this);
    static const struct {
        const char* name;
        int width;
    } computed[] = {{"DescrizioneTipoDocumentoIVA", 15},
                    {"DescrizioneRegistroIVA", 40},
                    {"DescrizioneTipoNumeratore", 20},
                    {"SegnoPerPartita", 20},
                    {"DescrizioneRegistroIVASospensione", 40},
                    {"DescrizioneTipoCausale", 20},
                    {"CodiceRegistroIVAVendite", 2},
                    {"CodiceRegistroIVAVenditeReverseCharge", 2},
                    {"DescrizioneRegistroIVAVendite", 40},
                    {"DescrizioneRegistroIVAVendite1", 40}};
    for (const auto& column : computed) dataset->AddColumn(column.name, ComputedText, column.width);
}

bool QVObjCAUSCONT::FormatPrintLine(char* buffer, int printKind) {
    if (printKind != 0 && printKind != 1) {
        buffer[0] = '\0';
        printLine_ = 0;
        return true;
    }
    return printLine_ == 0 ? PrintFirstLine(buffer) : PrintSecondLine(buffer);
}

bool QVObjCAUSCONT::PrintFirstLine(char* buffer) {
    QVReportDataset* dataset = GraphicalReports ? GetReportDataset() : nullptr;
    if (dataset) SetUpReport();
    const char* registerText = RegisterDescription(REGISTRIVA);
    // The document type's description as its 15-character column holds it.
    char documentType[16] = "";
    const char* numbering = "";
    if (!IsBlank(TIPODOCIVA)) {
        if (documentTypes_->FindByCode(TIPODOCIVA))
            std::snprintf(documentType, sizeof documentType, "%-15.15s", documentTypes_->DESCRIZ);
        numbering = Message(Is(TIPONUMERA, 'C') ? 4901 : Is(TIPONUMERA, 'D') ? 4902 : 4903);
    } else {
        documentTypes_->ClearRecord();
    }
    char line[400];
    int length = std::snprintf(line, sizeof line, "  %1.1s   %3.3s  %15.15s   %1.1s   %2.2s  %15.15s   %2.2s  %40.40s  ",
                               STATO, CODICE, DESCRIZION, DOCUMIVA, REGISTRIVA, registerText, TIPODOCIVA, documentType);
    length += std::snprintf(line + length, sizeof line - length, "%-15.15s", numbering);
    const char* sign = Message(Is(SEGNOPERPA, 'D') ? 4904 : Is(SEGNOPERPA, 'A') ? 4905 : 4906);
    std::snprintf(line + length, sizeof line - length, "  %-13.13s", sign);
    if (dataset) {
        dataset->NewRow(0);
        dataset->WriteRecord(this);
        dataset->SetString("DescrizioneTipoDocumentoIVA", documentType);
        dataset->SetString("DescrizioneRegistroIVA", registerText);
        dataset->SetString("DescrizioneTipoNumeratore", numbering);
        dataset->SetString("SegnoPerPartita", sign);
    }
    std::sprintf(buffer, "%-132.132s", line);
    printLine_ = 1;
    return false;
}

bool QVObjCAUSCONT::PrintSecondLine(char* buffer) {
    QVReportDataset* dataset = GraphicalReports ? GetReportDataset() : nullptr;
    const bool selfInvoice = Is(RIVA_AF_SN, 'S');
    char line[400];
    int length = std::snprintf(line, sizeof line, "   %1.1s   ", SCORIVA_SN);
    const char* suspended = RegisterDescription(REGIVASOSP);
    length += std::snprintf(line + length, sizeof line - length, "%1.1s  %2.2s %15.15s  ", PAGIVASOSP, REGIVASOSP,
                            suspended);
    if (dataset) dataset->SetString("DescrizioneRegistroIVASospensione", suspended);
    const char* sales = RegisterDescription(REGIVAVEND);
    if (dataset) {
        dataset->SetString("CodiceRegistroIVAVendite", selfInvoice ? "" : REGIVAVEND);
        dataset->SetString("DescrizioneRegistroIVAVendite", selfInvoice ? "" : sales);
    }
    length += std::snprintf(line + length, sizeof line - length, "%1.1s  %2.2s %15.15s  %1.1s  ", ACQINTRACO,
                            selfInvoice ? "" : REGIVAVEND, selfInvoice ? "" : sales, COMPATERZI);
    length += std::snprintf(line + length, sizeof line - length, " %1.1s  %1.1s   %1.1s  %1.1s  %1.1s  ", SOLOANALIT,
                            SIMULAZION, SCADENZAR, INSOLUTO, CONTRBANC);
    const char* causalType = Message(Is(TIPOCAUSAL, 'A') ? 4909 : Is(TIPOCAUSAL, 'C') ? 4910 : 4911);
    length += std::snprintf(line + length, sizeof line - length, "%8.8s", causalType);
    length += std::snprintf(line + length, sizeof line - length, "  %1.1s   %1.1s    %1.1s     %1.1s ", MOVIMESOSP,
                            MOVIMINVAL, FEXTCEE_SN, IVASOSP_SN);
    length += std::snprintf(line + length, sizeof line - length, "     %2.2s %7.7s", selfInvoice ? REGIVAVEND : "",
                            selfInvoice ? sales : "");
    if (dataset) {
        dataset->SetString("CodiceRegistroIVAVenditeReverseCharge", selfInvoice ? REGIVAVEND : "");
        dataset->SetString("DescrizioneRegistroIVAVendite1", selfInvoice ? sales : "");
        dataset->SetString("DescrizioneTipoCausale", causalType);
    }
    std::snprintf(line + length, sizeof line - length, "  %1.1s   %1.1s    %1.1s     %1.1s  %1.1s", RATEI_SN, RISCONT_SN,
                  TIPORATRIS, IVAXCAS_SN, INCLGIO_SN);
    std::sprintf(buffer, "%-140.140s", line);
    printLine_ = 0;
    return true;
}
