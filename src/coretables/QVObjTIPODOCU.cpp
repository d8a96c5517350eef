#include "QVObjTIPODOCU.h"

#include "QVObjCAUSCONT.h"
#include "db/MessageCatalogue.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"
#include "platform/PrintfFormat.h"
#include "tables/QVObjCAUTRASP.h"
#include "tables/QVObjNUMERAT.h"
#include "tables/TableOptions.h"
#include "warehouse/QVObjCAUSMAGA.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {
template <size_t N>
void Copy(char (&target)[N], const char* text) {
    std::snprintf(target, N, "%s", text ? text : "");
}


// The effect type's description (up to 27 characters; empty for a letter outside the table).
std::string EffectDescription(const char* letter) {
    static const struct {
        char letter;
        unsigned short message;
    } Effects[] = {{'C', 6700}, {'B', 6701}, {'G', 6702}, {'F', 6703}, {'R', 6704}, {'P', 6705}, {'U', 6712},
                   {'M', 6706}, {'N', 6707}, {'O', 6708}, {'A', 6709}, {'T', 6710}, {'V', 6711}, {'S', 6713}};
    for (const auto& effect : Effects)
        if (letter[0] == effect.letter) return std::string(GetMessageText(effect.message)).substr(0, 27);
    return "";
}

const struct {
    const char* name;
    int size;
} ComputedColumns[] = {{"DescrTipoEffDecodificato", 30}, {"DescrCausaleVavevozed", 50}, {"DecodificaFincato", 25},
                       {"DescrCausaleTrasporto", 25},    {"DescrCausaleContabile", 50}, {"NumeroDocumento", 10},
                       {"DescrNumeratore", 20}};
}  // namespace

QVObjTIPODOCU::QVObjTIPODOCU(QVDbase* main, QVDbase* second, const char* year)
    : QVTableRecord(main, ObjectId, year),
      warehouseCausals_(std::make_unique<QVObjCAUSMAGA>(main, true, true)),
      accountingCausals_(std::make_unique<QVObjCAUSCONT>(main, second ? second : main)),
      transportCausals_(std::make_unique<QVObjCAUTRASP>(second ? second : main)),
      numbering_(std::make_unique<QVObjNUMERAT>(main, year)) {
    SetTableName("TIPODOCU", true);
    Column(0, "CODICE", CODICE);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "CAUSALEMAG", CAUSALEMAG);
    Column(0, "CAUSTRASPO", CAUSTRASPO);
    Column(0, "CAUCONTABI", CAUCONTABI);
    Column(0, "NUMERATORE", NUMERATORE);
    Column(0, "COLLEGATO", COLLEGATO);
    Column(0, "TIPOEFFETT", TIPOEFFETT);
    Column(0, "TIPOFINCAT", TIPOFINCAT);
    Column(0, "FILEFINCAT", FILEFINCAT);
    Column(0, "DAFATTURAR", DAFATTURAR, "S");
    Column(0, "REGIVASOSP", REGIVASOSP);
    Column(0, "DESINSTAMP", DESINSTAMP);
    Column(0, "CODSTAM_SN", CODSTAM_SN, "N");
    Column(0, "PRSTATI_SN", PRSTATI_SN, "N");
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "CICLOPASSN", CICLOPASSN, "N");
    Column(0, "TIPOOPCPAS", TIPOOPCPAS, "F");
    Column(0, "NUMERO", NUMERO, "00");
    Column(0, "N_ESPORTA", N_ESPORTA, "S");
    Column(0, "N_STAMPA", N_STAMPA, "S");
    Column(0, "N_FTRIEPI", N_FTRIEPI, "S");
    Column(0, "CARTELLA", CARTELLA);
    Column(0, "STILE", STILE);
    Column(0, "CALCOLACO2", CALCOLACO2, "N");
    Column(0, "CTRLPAGA", CTRLPAGA, "N");
    Column(0, "NOTA1TES", NOTA1TES);
    Column(0, "NOTA2TES", NOTA2TES);
    Column(0, "NOTA1PIEDE", NOTA1PIEDE);
    Column(0, "NOTA2PIEDE", NOTA2PIEDE);
    Column(0, "TIPDOCPA", TIPDOCPA, "1");
    Column(0, "TIPRIFPA", TIPRIFPA, "1");
    Column(0, "USAFATPA", USAFATPA, "N");
    Column(0, "CONTOLAV", CONTOLAV, "N");
    Column(0, "FATTRICORR", FATTRICORR, "N");
    RecordText({"CODICE",     "DESCRIZION", "CAUSALEMAG", "CAUSTRASPO", "CAUCONTABI", "NUMERATORE",
                "COLLEGATO",  "TIPOEFFETT", "TIPOFINCAT", "FILEFINCAT", "DAFATTURAR", "REGIVASOSP",
                "DESINSTAMP", "CODSTAM_SN", "PRSTATI_SN", "STATO",      "UTENTE",     "ULT_AGG",
                "CICLOPASSN", "TIPOOPCPAS", "NUMERO",     "N_ESPORTA",  "N_STAMPA",   "N_FTRIEPI"});
    BrowseKeys(15800, {{"XXXXXXXXXXXXXXXXXXXX"}, {"XX"}});
    Indexes({{"CTIPODOC", "CREATE INDEX CTIPODOC ON TIPODOCU (CODICE)", &UniqueIndexes},
             {"DTIPODOC", "CREATE INDEX DTIPODOC ON TIPODOCU (DESCRIZION)"}});
    ClearRecord();
}

QVObjTIPODOCU::~QVObjTIPODOCU() = default;

void QVObjTIPODOCU::ClearLinked() {
    WarehouseCausalDescription[0] = AccountingCausalDescription[0] = TransportCausalDescription[0] = '\0';
    NumberingDescription[0] = '\0';
    NumberingCounter = 0;
    WarehouseCausalFound = AccountingCausalFound = TransportCausalFound = NumberingFound = false;
}

void QVObjTIPODOCU::ClearRecord() {
    ClearColumns();
    if (DocumentFolders) {
        Copy(CARTELLA, DocumentFolderCode);
        for (size_t n = std::strlen(CARTELLA); n > 0 && CARTELLA[n - 1] == ' '; --n) CARTELLA[n - 1] = '\0';
    }
    ClearLinked();
    printLine_ = 0;
    warehouseCausals_->ClearRecord();
    accountingCausals_->ClearRecord();
    transportCausals_->ClearRecord();
    numbering_->ClearRecord();
}

bool QVObjTIPODOCU::ReadLinkedDescriptions(bool found) {
    ClearLinked();
    if (!found) return found;
    if (!IsBlank(CAUSALEMAG) && (WarehouseCausalFound = warehouseCausals_->FindByCode(CAUSALEMAG)))
        Copy(WarehouseCausalDescription, warehouseCausals_->DESCAUMAG);
    if (!IsBlank(CAUCONTABI) && (AccountingCausalFound = accountingCausals_->FindByCode(CAUCONTABI)))
        Copy(AccountingCausalDescription, accountingCausals_->DESCRIZION);
    if (!IsBlank(CAUSTRASPO) && (TransportCausalFound = transportCausals_->FindByCode(CAUSTRASPO)))
        Copy(TransportCausalDescription, transportCausals_->DESCRIZION);
    if ((NumberingFound = numbering_->FindByCode(NUMERATORE))) {
        Copy(NumberingDescription, numbering_->DESCRIZION);
        NumberingCounter = numbering_->NUMERODOCU;
    }
    return found;
}

void QVObjTIPODOCU::SetWarehouseCausal(const char* code) {
    Copy(CAUSALEMAG, code);
    WarehouseCausalFound = false;
}
void QVObjTIPODOCU::SetAccountingCausal(const char* code) {
    Copy(CAUCONTABI, code);
    AccountingCausalFound = false;
}
void QVObjTIPODOCU::SetTransportCausal(const char* code) {
    Copy(CAUSTRASPO, code);
    TransportCausalFound = false;
}
void QVObjTIPODOCU::SetNumberingCode(const char* code) {
    Copy(NUMERATORE, code);
    NumberingFound = false;
}

void QVObjTIPODOCU::SetYear(const char* year) { numbering_->SetYear(year); }

long QVObjTIPODOCU::GetDocumentNumber(const char* typeCode) {
    if (!FindByCode(typeCode)) return -1;
    return numbering_->GetNumber(NUMERATORE);
}

bool QVObjTIPODOCU::BrowseFrom(const char* value, int key) {
    readLinked_ = false;
    if (key != 0 && key != 1) return false;
    const char* column = key == 0 ? "DESCRIZION" : "CODICE";
    SqlCondition condition("%s>='%s'", column, value ? value : "");
    if (OrderByOn()) condition.Add(" ORDER BY %s", column);
    return SelectWhere(condition, false);
}

bool QVObjTIPODOCU::SelectRange(const char* from, const char* to, int key) {
    static const char* const Columns[] = {"DESCRIZION", "CODICE", "TIPOEFFETT"};
    const char* column = Columns[key];
    SqlCondition condition("%s>='%s' AND %s<='%s'", column, from ? from : "", column, to ? to : "");
    if (OrderByOn()) condition.AddText(key == 0 ? " ORDER BY DESCRIZION" : " ORDER BY CODICE");
    return SelectWhere(condition, false);
}

bool QVObjTIPODOCU::SelectRangePlain(const char* from, const char* to, int key) {
    readLinked_ = false;
    if (key != 0 && key != 1) return false;
    return SelectRange(from, to, key);
}

bool QVObjTIPODOCU::BrowseRange(const char* from, const char* to, int key) {
    readLinked_ = true;
    if (key < 0 || key > 2) return false;
    return ReadLinkedDescriptions(SelectRange(from, to, key));
}

bool QVObjTIPODOCU::Fetch() {
    bool fetched = QVTableRecord::Fetch();
    if (readLinked_) ReadLinkedDescriptions(fetched);
    return fetched;
}

bool QVObjTIPODOCU::FormatBrowseLine(char* buffer, int key) {
    if (key != 0 && key != 1) return false;
    std::snprintf(buffer, 80, "%s %s", CODICE, DESCRIZION);
    std::snprintf(buffer + 80, 80, "%s", CODICE);
    return true;
}

bool QVObjTIPODOCU::FindByCode(const char* code) {
    return ReadLinkedDescriptions(SelectWhere(SqlCondition("CODICE='%s'", code ? code : ""), true));
}

const char* QVObjTIPODOCU::LayoutName() const {
    static const char* const Names[] = {"  Fincato", "  TipoA", "  TipoB", "  TipoC", "  TipoD", "  TipoE"};
    if (NUMERO[0] == '0' && NUMERO[1] >= '0' && NUMERO[1] <= '5' && NUMERO[2] == '\0') return Names[NUMERO[1] - '0'];
    return "";
}

void QVObjTIPODOCU::FirstLine(char* buffer) {
    std::string effect = EffectDescription(TIPOEFFETT);
    char counter[32];
    FormatAmount(NumberingCounter, 7, 0, counter);
    int length = std::sprintf(buffer, "  %1.1s   %2.2s %20.20s %3.3s %30.30s %10.10s  %-25.25s     %2.2s       %-2.2s",
                              STATO, CODICE, DESCRIZION, CAUSALEMAG, WarehouseCausalDescription, counter,
                              effect.c_str(), COLLEGATO, REGIVASOSP);
    length += std::sprintf(buffer + length, "%s", LayoutName());
    std::sprintf(buffer + length, " %10.10s", CTRLPAGA);
    FillReport(effect.c_str(), counter);
}

void QVObjTIPODOCU::SecondLine(char* buffer) {
    PrintfFormat::FormatTo(buffer, 300, GetMessageText(15801), CAUSTRASPO, TransportCausalDescription, CAUCONTABI,
                           AccountingCausalDescription, NUMERATORE, NumberingDescription);
    if (!DocumentFolders) return;
    size_t length = std::strlen(buffer);
    PrintfFormat::FormatTo(buffer + length, 100, GetMessageText(15802), CARTELLA);
}

bool QVObjTIPODOCU::FormatPrintLine(char* buffer, int printKind) {
    if (printKind != 0 && printKind != 1) return true;
    switch (printLine_) {
    case 0:
        FirstLine(buffer);
        break;
    case 1:
        SecondLine(buffer);
        break;
    case 2:
        std::sprintf(buffer, "Descriz. Stampa 1 %60.60s Descriz. Stampa 2 %60.60s ", NOTA1TES, NOTA2TES);
        break;
    case 3:
        std::sprintf(buffer, "Descriz. Stampa 3 %60.60s Descriz. Stampa 4 %60.60s ", NOTA1PIEDE, NOTA2PIEDE);
        break;
    default:
        std::strcpy(buffer, " ");
        printLine_ = 0;
        return true;
    }
    ++printLine_;
    return false;
}

void QVObjTIPODOCU::FillReport(const char* effect, const char* counter) {
    if (!PrepareReport(756, "Stampa Tipologia Documenti")) return;
    QVReportDataset* dataset = GetReportDataset();
    for (const auto& column : ComputedColumns) dataset->AddColumn(column.name, 0, column.size);
    ReportRow();
    dataset->SetString("DescrTipoEffDecodificato", effect);
    dataset->SetString("DescrCausaleVavevozed", WarehouseCausalDescription);
    dataset->SetString("DescrCausaleTrasporto", TransportCausalDescription);
    dataset->SetString("DescrCausaleContabile", AccountingCausalDescription);
    dataset->SetString("DescrNumeratore", NumberingDescription);
    dataset->SetString("NumeroDocumento", counter);
    const char* layout = LayoutName();
    if (layout[0]) dataset->SetString("DecodificaFincato", layout);
}
