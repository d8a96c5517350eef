#include "VatRegisterPrint.h"

#include "QVObjMOVIVA.h"
#include "db/DescriptionLookup.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbase.h"
#include "db/QVReportDataset.h"
#include "admin/QVCurrency.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"
#include "platform/PrintfFormat.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {
constexpr size_t LineSize = 512;
constexpr int DocumentTypeObject = 10108;
constexpr int VatRateObject = 10016;
constexpr size_t LegendWidth = 110;

// Appends a formatted part to a print line.
void Append(char* line, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Append(char* line, const char* format, ...) {
    const size_t used = strnlen(line, LineSize);
    if (used + 1 >= LineSize) return;
    va_list args;
    va_start(args, format);
    std::vsnprintf(line + used, LineSize - used, format, args);
    va_end(args);
}

void Put(char* line, const char* text) {
    std::snprintf(line, LineSize, "%s", text ? text : "");
}

bool Flag(const char* flag) {
    return flag && flag[0] == 'S';
}
}  // namespace

VatRegisterPrint::VatRegisterPrint(QVObjMOVIVA& rows) : rows_(rows) {}

VatRegisterPrint::~VatRegisterPrint() {
    if (printed_) std::fclose(printed_);
}

void VatRegisterPrint::ArmForNewRecord() {
    subReportsPending_ = true;
    initialCheckPending_ = true;
}

QVReportDataset* VatRegisterPrint::Dataset() const {
    return GraphicalReports ? rows_.GetReportDataset() : nullptr;
}

// The dataset of the graphical register, once per print: layouts, parameters, the computed columns
// and the sub-reports. True when an empty-register print (998, 999) has declared it and ends.
bool VatRegisterPrint::GraphicalSetup(int requestedKind, bool progressive) {
    QVReportDataset* dataset = Dataset();
    if (!dataset || !dataset->IsSetupPending()) return false;
    if (requestedKind == 998 || requestedKind == 999) {
        emptyRegisterMode_ = requestedKind;
        kind_ = 0;
    }
    const bool trial = Trial();
    const bool trialLayout = trial && emptyRegisterMode_ != 998;
    const char* title = "Stampa Registro IVA Completa";
    dataset->SetSetupPending(false);
    dataset->SetFillMode(false, 0);
    if (registerNumbering) {
        dataset->EnableRegisterParameters(true);
        dataset->SetReportId(701);
        dataset->SetMasterReport(trial ? 703 : 701, title, true);
    } else {
        const int layout = trialLayout ? 700 : 699;
        dataset->SetReportId(layout);
        dataset->SetMasterReport(layout, title, true);
        dataset->EnableRegisterParameters(false);
        if (kind_ == 1 || kind_ == 11) dataset->AddStringParameter("StampaDefinitiva", 106, "S");
    }
    dataset->SetTitle("Stampa Registro IVA");
    dataset->DefineColumns(&rows_);
    static const struct {
        const char* name;
        int size;
    } Computed[] = {{"NumeroProtocolloStampa", 7},      {"NumeroDocumentoStampa", 10},
                    {"NumeroDocumentoStampaEsteso", 20}, {"AnnoCompetenzaStampa", 4},
                    {"MeseCompetenzaStampa", 2},         {"MovimentoSospesoSiNo", 1},
                    {"MovimentoRitardoSiNo", 1},         {"StringaSaltoNumerazioneFuoriSequenza", 220},
                    {"EtichettaNDocReg", 22},            {"StReg", 2}};
    for (const auto& column : Computed) dataset->AddColumn(column.name, 0, column.size);
    dataset->DefineDetailColumns(&rows_);
    if (subReportsPending_) {
        const int subReport = trial ? 700 : 701;
        DeclareLegend(*dataset, subReport);
        const char* summaries[][2] = {{"Dettaglio Aliquote", "Riepilogo"}, {"Dettaglio Progressivi", "Progressivi"}};
        for (int report = 2; report <= (progressive ? 3 : 2); ++report) {
            const std::string suffix = summaries[report - 2][1];
            dataset->AddReport(subReport, summaries[report - 2][0]);
            dataset->AddColumnAt(report, ("CodiceRottura" + suffix).c_str(), 0, 6);
            dataset->AddColumnAt(report, ("StringaIntestazione" + suffix).c_str(), 0, 150);
            dataset->AddColumnAt(report, ("CodiceIVA" + suffix).c_str(), 0, 4);
            dataset->AddColumnAt(report, ("DescrizioneIVA" + suffix).c_str(), 0, 50);
            dataset->AddColumnAt(report, ("Imponibile" + suffix).c_str(), 1, 2);
            dataset->AddColumnAt(report, ("Imposta" + suffix).c_str(), 1, 2);
            if (report == 2) dataset->AddColumnAt(2, "StringaErroreGenericoFinale", 0, 220);
        }
    }
    if (emptyRegisterMode_ == 0) return false;
    // Nothing of the selection prints: the engine's next fetch finds its end.
    rows_.CloseStatement();
    rows_.SetEndOfData(true);
    return true;
}

// Report 1: the legend of the VAT document types, six pairs a row.
void VatRegisterPrint::DeclareLegend(QVReportDataset& dataset, int layout) {
    dataset.AddReport(layout, "Legenda");
    dataset.AddColumnAt(1, "StringaLegenda", 0, 15);
    for (int pair = 1; pair <= 6; ++pair) {
        dataset.AddColumnAt(1, ("TipoDocumentoIVA" + std::to_string(pair)).c_str(), 0, 2);
        dataset.AddColumnAt(1, ("DescrizioneTipoDocumentoIVA" + std::to_string(pair)).c_str(), 0, 15);
    }
    subReportsPending_ = false;
}

// The dataset row of a registration's header line.
void VatRegisterPrint::DatasetHeader() {
    QVReportDataset* dataset = Dataset();
    if (!dataset) return;
    dataset->NewRow(0, 0);
    dataset->WriteRecord(&rows_);
    char extended[21];
    std::snprintf(extended, sizeof extended, "%-*.*s", 20, 20, rows_.NUMERODOCE);
    dataset->SetString("NumeroProtocolloStampa", rows_.NUMPROTOC);
    dataset->SetString("NumeroDocumentoStampa", rows_.NUMERODOC);
    dataset->SetString("NumeroDocumentoStampaEsteso", extended);
    dataset->SetString("MovimentoSospesoSiNo", Flag(rows_.SOSPESO_SN) ? "*" : "");
    dataset->SetString("MovimentoRitardoSiNo", Trial() && Flag(rows_.RITARDO_SN) ? "v" : "");
    if (registerColumn) {
        dataset->SetString("EtichettaNDocReg", "Numero Documento+R.IVA");
        dataset->SetString("StReg", rows_.REGISTRO);
    } else {
        dataset->SetString("EtichettaNDocReg", "Numero Documento---");
    }
}

void VatRegisterPrint::DatasetRate(int report, int rate, int column, const std::string& description) {
    QVReportDataset* dataset = Dataset();
    if (!dataset) return;
    const std::string suffix = report == 2 ? "Riepilogo" : "Progressivi";
    const VatRateTotals::Rate& totals = totals_.At(rate);
    dataset->NewRow(report, 0);
    dataset->SetStringAt(report, ("StringaIntestazione" + suffix).c_str(), column == 0 ? "" : summaryHeading_.c_str());
    dataset->SetStringAt(report, ("CodiceRottura" + suffix).c_str(), column == 0 ? "000000" : breakCode_.c_str());
    dataset->SetStringAt(report, ("CodiceIVA" + suffix).c_str(), totals.code.c_str());
    dataset->SetStringAt(report, ("DescrizioneIVA" + suffix).c_str(), description.c_str());
    dataset->SetDoubleAt(report, ("Imponibile" + suffix).c_str(), QVCurrency::Round(totals.taxable[column], 2));
    dataset->SetDoubleAt(report, ("Imposta" + suffix).c_str(), QVCurrency::Round(totals.tax[column], 2));
}

bool VatRegisterPrint::IsRegisterKind(int kind) {
    return kind == 0 || kind == 1 || kind == 10 || kind == 11 || kind == 998 || kind == 999;
}

void VatRegisterPrint::Begin(QVDbase* connection) {
    connection_ = connection;
    state_ = 0;
    previousNumber_.clear();
    messageLine_.clear();
    anomalyPending_ = anomaliesSeen_ = false;
    totals_.Clear();
    protocol_.Reset();
    rowIndex_ = 0;
    monthIndex_ = 1;
    documentTypes_.reset();
    rates_.reset();
    if (printed_) std::fclose(printed_);
    printed_ = nullptr;
    printedLost_ = false;
    ended_ = false;
    emptyRegisterMode_ = 0;
    checkState_ = 0;
    initialCheckPending_ = true;
    currentLine_.clear();
    for (std::string& line : typeLines_) line.clear();
}

int VatRegisterPrint::Decimals() const {
    return rows_.EuroEntry() ? 2 : NationalDecimals;
}

std::string VatRegisterPrint::Amount(double value, int decimals) const {
    char text[18];
    FormatAmount(value, 17, decimals, text);
    return text;
}

void VatRegisterPrint::AccumulateVatTotals() {
    const bool euro = rows_.EuroEntry();
    totals_.Add(rows_.CODIVA, rows_.MESECOMPET, rows_.ANNOCOMPET, rows_.PeriodYear(), rows_.PeriodMonth(),
                euro ? rows_.EIMPONIBIL : rows_.IMPONIBILE, euro ? rows_.EIMPOSTA : rows_.IMPOSTA);
}

// The header line of the current registration: protocol, registration date, document type and
// number (and register), account, document total and currency total.
void VatRegisterPrint::HeaderLine(char* line, bool marks) {
    char date[9];
    std::snprintf(date, sizeof date, "%-8.8s", IsBlank(rows_.DATAREG) ? "" : rows_.DATAREG);
    std::snprintf(line, LineSize, "%7.7s %2.2s/%2.2s/%4.4s ", rows_.NUMPROTOC, date + 6, date + 4, date);
    if (registerColumn) Append(line, "%2.2s %-*.*s%2.2s ", rows_.TIPODOCIVA, 20, 20, rows_.NUMERODOCE, rows_.REGISTRO);
    else Append(line, "%2.2s %-*.*s ", rows_.TIPODOCIVA, 20, 20, rows_.NUMERODOCE);
    Append(line, "%50.50s ", rows_.AccountDescription);
    const bool euro = rows_.EuroEntry();
    Append(line, "%17.17s ", Amount(euro ? rows_.ETOTFATTUR : rows_.TOTFATTURA, Decimals()).c_str());
    if (!IsBlank(rows_.VALUTA)) Append(line, "%3.3s  %17.17s", rows_.VALUTA, Amount(rows_.TOTFTVALUT, 2).c_str());
    if (!marks) return;
    if (Trial() && Flag(rows_.RITARDO_SN)) line[7] = 'v';
    if (Flag(rows_.SOSPESO_SN)) line[21] = '*';
}

void VatRegisterPrint::RowAmounts(char* line) {
    const bool euro = rows_.EuroEntry();
    Append(line, "%17.17s %4.4s ", Amount(euro ? rows_.EIMPONIBIL : rows_.IMPONIBILE, Decimals()).c_str(),
           rows_.CODIVA);
    Append(line, "%17.17s", Amount(euro ? rows_.EIMPOSTA : rows_.IMPOSTA, Decimals()).c_str());
}

// A definitive print keeps the registrations it printed, for the marking after it.
void VatRegisterPrint::RecordPrinted() {
    if (Trial() || printedLost_) return;
    if (!printed_) printed_ = std::tmpfile();
    if (!printed_ || std::fprintf(printed_, "%s\n", rows_.NUMERO) < 0) printedLost_ = true;
}

FILE* VatRegisterPrint::PrintedNumbers() {
    if (!printed_ || printedLost_) return nullptr;
    if (std::fflush(printed_) != 0) {
        printedLost_ = true;
        return nullptr;
    }
    std::rewind(printed_);
    return printed_;
}

// Fetches the next row and chooses what follows it: its own lines, the warnings of the
// registration just printed, or the legend at the end of the selection.
bool VatRegisterPrint::AfterRow() {
    const bool fetched = rows_.Fetch();
    ended_ = !fetched || rows_.IsEOF();
    // Read to its end: the streamed cursor is freed, so that it holds no lock on the rows.
    if (ended_) rows_.CloseStreamedSelection();
    const bool pending = Trial() && anomalyPending_;
    if (ended_) state_ = pending ? 5 : 10;
    else if (pending && previousNumber_ != rows_.NUMERO) state_ = 5;
    else state_ = 0;
    return false;
}

void VatRegisterPrint::CheckRegisterProtocol(const char* line) {
    char header[133];
    std::snprintf(header, sizeof header, "%-132.132s", line);
    messageLine_.clear();
    if (protocol_.InitialTest(rows_.TIPONUMERA[0], header, VatProtocolCheck::Wording::RegisterPrint, messageLine_))
        anomalyPending_ = true;
    if (protocol_.SequenceTest(header)) anomalyPending_ = true;
    protocol_.SetPreviousLine(header);
    if (protocol_.singleNumbering) protocol_.ClearAllReferences();
}

bool VatRegisterPrint::FormatPrintLine(char* buffer, int kind) {
    buffer[0] = '\0';
    if (kind == 12) {
        kind_ = kind;
        return CheckPrint(buffer);
    }
    if (!IsRegisterKind(kind)) return true;
    kind_ = kind == 998 || kind == 999 ? 11 : kind;
    if (emptyRegisterMode_ != 0) kind_ = 0;
    if ((state_ == 0 || state_ == 500) && GraphicalSetup(kind, state_ == 500)) return true;
    if (state_ <= 2) return Rows(buffer);
    if (state_ == 5 || state_ == 51 || state_ == 6 || state_ == 7) return Warnings(buffer);
    if (state_ >= 10 && state_ <= 99) return Legend(buffer);
    if (state_ >= 500) return Totals(buffer, 500);
    return Totals(buffer, 100);
}

bool VatRegisterPrint::Rows(char* line) {
    for (;;) {
        switch (state_) {
        case 0:
            if (rows_.IsEOF() || ended_) {
                state_ = 10;
                return Legend(line);
            }
            state_ = 1;
            if (previousNumber_ != rows_.NUMERO && !previousNumber_.empty() && (kind_ == 0 || kind_ == 1)) return false;
            continue;
        case 1:
            if (previousNumber_ != rows_.NUMERO) {
                previousNumber_ = rows_.NUMERO;
                if (receiptsRegister) {
                    std::snprintf(rows_.NUMPROTOC, sizeof rows_.NUMPROTOC, "%7.7s", " ");
                    std::snprintf(rows_.NUMERODOC, sizeof rows_.NUMERODOC, "%10.10s", " ");
                    std::snprintf(rows_.NUMERODOCE, sizeof rows_.NUMERODOCE, "%30.30s", " ");
                }
                HeaderLine(line, true);
                DatasetHeader();
                RecordPrinted();
                state_ = 2;
                if (Trial()) CheckRegisterProtocol(line);
                return false;
            }
            std::snprintf(line, LineSize, "%96.96s", " ");
            if (QVReportDataset* dataset = Dataset()) {
                dataset->NewDetailRow(0);
                dataset->WriteDetailRecord(&rows_);
            }
            RowAmounts(line);
            AccumulateVatTotals();
            return AfterRow();
        default: {
            char date[9];
            std::snprintf(date, sizeof date, "%-8.8s", IsBlank(rows_.DATADOC) ? "" : rows_.DATADOC);
            std::snprintf(line, LineSize, "%10.10s %2.2s/%4.4s", " ", rows_.MESECOMPET, rows_.ANNOCOMPET);
            Append(line, "    %2.2s/%2.2s/%4.4s %63.63s", date + 6, date + 4, date, " ");
            RowAmounts(line);
            if (QVReportDataset* dataset = Dataset()) {
                dataset->SetString("AnnoCompetenzaStampa", rows_.ANNOCOMPET);
                dataset->SetString("MeseCompetenzaStampa", rows_.MESECOMPET);
            }
            AccumulateVatTotals();
            AfterRow();
            if (QVReportDataset* dataset = Dataset(); dataset && state_ != 5)
                dataset->SetString("StringaSaltoNumerazioneFuoriSequenza", "");
            return false;
        }
        }
    }
}

bool VatRegisterPrint::Warnings(char* line) {
    const int next = ended_ ? 10 : kind_ == 10 ? 7 : 0;
    switch (state_) {
    case 5:
        state_ = IsBlank(messageLine_.c_str()) ? 6 : 51;
        return false;
    case 51:
        std::snprintf(line, LineSize, "%-132.132s", messageLine_.c_str());
        messageLine_.clear();
        if (QVReportDataset* dataset = Dataset()) {
            dataset->NewRow(0, 0);
            dataset->SetString("StringaSaltoNumerazioneFuoriSequenza", line);
        }
        if (IsBlank(protocol_.SequenceMessage().c_str())) {
            anomalyPending_ = false;
            anomaliesSeen_ = true;
            state_ = next;
        } else {
            state_ = 6;
        }
        return false;
    case 6:
        std::snprintf(line, LineSize, "%-132.132s", protocol_.SequenceMessage().c_str());
        protocol_.ClearSequenceMessage();
        if (QVReportDataset* dataset = Dataset()) {
            dataset->NewRow(0, 0);
            dataset->SetString("StringaSaltoNumerazioneFuoriSequenza", line);
        }
        anomalyPending_ = false;
        anomaliesSeen_ = true;
        state_ = next;
        return false;
    default:
        state_ = 0;
        return false;
    }
}

bool VatRegisterPrint::Legend(char* line) {
    if (state_ == 10) {
        QVDbase* connection = connection_ ? connection_ : rows_.GetConnection();
        documentTypes_ = std::make_unique<DescriptionLookup>(connection, DocumentTypeObject, "TIDOIVA", "CODICE", "DESCRIZ");
        const std::string low = connection ? connection->LowValue(3) : "";
        const std::string high = connection ? connection->HighValue(3) : "";
        if (!documentTypes_->SelectRange(low.c_str(), high.c_str())) documentTypes_.reset();
        state_ = 11;
        return false;
    }
    if (state_ == 99) {
        Put(line, GetMessageText(25314));
        if (kind_ == 0) Append(line, "%s", GetMessageText(25315));
        state_ = 100;
        return false;
    }
    if (state_ == 11 && (!documentTypes_ || documentTypes_->IsEOF())) {
        documentTypes_.reset();
        state_ = Trial() ? 99 : 100;
        return false;
    }
    state_ = LegendLine(line, state_ == 11) ? 99 : 12;
    return false;
}

// One legend line of document types, "code=description" pairs up to 110 characters; true when the
// types ended with it (the lookup is gone then).
bool VatRegisterPrint::LegendLine(char* line, bool first) {
    Put(line, first ? GetMessageText(25304) : "         ");
    QVReportDataset* dataset = Dataset();
    if (dataset) {
        dataset->NewRow(1, 0);
        dataset->SetStringAt(1, "StringaLegenda", first ? line : "");
    }
    int pair = 0;
    while (strnlen(line, LineSize) < LegendWidth) {
        Append(line, "%2.2s=%15.15s ", documentTypes_->GetCode(), documentTypes_->GetDescription());
        if (dataset && ++pair <= 6) {
            dataset->SetStringAt(1, ("TipoDocumentoIVA" + std::to_string(pair)).c_str(), documentTypes_->GetCode());
            dataset->SetStringAt(1, ("DescrizioneTipoDocumentoIVA" + std::to_string(pair)).c_str(),
                                 documentTypes_->GetDescription());
        }
        if (!documentTypes_->Fetch() || documentTypes_->IsEOF()) {
            documentTypes_.reset();
            return true;
        }
    }
    return false;
}

std::string VatRegisterPrint::RateDescription(int rate, int unknownMessage) const {
    if (rates_ && rates_->FindByCode(totals_.At(rate).code.c_str())) return rates_->GetDescription();
    return unknownMessage ? GetMessageText(static_cast<unsigned short>(unknownMessage)) : "";
}

void VatRegisterPrint::RateLine(char* line, int rate, int column, int unknownMessage) {
    const VatRateTotals::Rate& totals = totals_.At(rate);
    const std::string description = RateDescription(rate, unknownMessage);
    DatasetRate(state_ >= 500 ? 3 : 2, rate, column, description);
    std::snprintf(line, LineSize, "%9.9s%17.17s %4.4s ", " ", Amount(totals.taxable[column], Decimals()).c_str(),
                  totals.code.c_str());
    Append(line, "%50.50s ", description.c_str());
    Append(line, "%17.17s", Amount(totals.tax[column], Decimals()).c_str());
}

// The summaries by VAT code and competence month: after the legend (base 100) on the period's
// totals, or ahead of the rows (base 500) on the progressive totals.
bool VatRegisterPrint::Totals(char* line, int base) {
    const bool progressive = base == 500;
    switch (state_ - base) {
    case 0:
        rates_ = std::make_unique<DescriptionLookup>(connection_ ? connection_ : rows_.GetConnection(), VatRateObject,
                                                     "TABIVA", "CODICE", "DESCRIZION");
        rowIndex_ = 0;
        state_ = base + 1;
        return false;
    case 1:
        Put(line, GetMessageText(progressive ? 25316 : 25305));
        if (progressive) summaryHeading_ = line;
        state_ = base + (progressive ? 2 : 3);
        return false;
    case 2:
        Put(line, GetMessageText(25313));
        state_ = base + 3;
        return false;
    case 3:
        if (rowIndex_ < totals_.Count()) RateLine(line, rowIndex_++, 0, Trial() ? 25317 : 0);
        if (rowIndex_ < totals_.Count()) return false;
        if (totals_.HasCompetence()) {
            state_ = base + 19;
            return false;
        }
        return EndTotals(line, base, false);
    case 19:
        monthIndex_ = 1;
        state_ = base + 20;
        return false;
    case 20:
        return CompetenceHeading(line, base);
    case 21:
        Put(line, GetMessageText(25313));
        rowIndex_ = 0;
        state_ = base + 22;
        return false;
    case 22:
    case 23: {
        const int rate = totals_.NextRateIn(monthIndex_, rowIndex_);
        if (rate >= totals_.Count()) {
            ++monthIndex_;
            state_ = base + 20;
            return false;
        }
        RateLine(line, rate, monthIndex_, 0);
        rowIndex_ = rate + 1;
        state_ = base + 23;
        return false;
    }
    case 25:
        state_ = 0;
        return false;
    default:
        return ErrorNote(line);
    }
}

bool VatRegisterPrint::CompetenceHeading(char* line, int base) {
    const int column = totals_.NextCompetenceColumn(monthIndex_);
    if (column == 0) return EndTotals(line, base, true);
    monthIndex_ = column;
    const int year = std::atoi(rows_.PeriodYear());
    char yearText[12];
    int month = column;
    if (column <= 12) std::snprintf(yearText, sizeof yearText, "%4d", year - 1);
    else if (column <= 24) std::snprintf(yearText, sizeof yearText, "%4.4s", rows_.PeriodYear()), month -= 12;
    else std::snprintf(yearText, sizeof yearText, "%4d", year + 1), month -= 24;
    PrintfFormat::FormatTo(line, LineSize, GetMessageText(25312), month, yearText);
    summaryHeading_ = line;
    char code[16];
    std::snprintf(code, sizeof code, "%02d%4.4s", month, yearText);
    breakCode_ = code;
    state_ = base + 21;
    return false;
}

// The end of the summaries (the rate table emptied; the error note on a trial print with
// warnings) or of the progressive part (the totals kept, an empty line, then the rows).
bool VatRegisterPrint::EndTotals(char*, int base, bool lineFree) {
    rates_.reset();
    rowIndex_ = 0;
    if (base == 500) {
        state_ = 525;
        if (lineFree) state_ = 0;
        return false;
    }
    totals_.Clear();
    if (Trial() && anomaliesSeen_) {
        state_ = 200;
        return false;
    }
    state_ = 0;
    return true;
}

bool VatRegisterPrint::ErrorNote(char* line) {
    switch (state_) {
    case 200:
        Put(line, "\f");
        state_ = 201;
        return false;
    case 201:
    case 202:
        ++state_;
        return false;
    case 203:
        Put(line, GetMessageText(25306));
        state_ = 204;
        return false;
    default:
        Put(line, GetMessageText(25311));
        if (QVReportDataset* dataset = Dataset()) {
            summaryHeading_ = std::string(GetMessageText(25306)) + GetMessageText(25311);
            dataset->SetStringAt(2, "StringaErroreGenericoFinale", summaryHeading_.c_str());
        }
        state_ = 0;
        return true;
    }
}

// ---------------------------------------------------------------- the protocol check print

namespace {
int TypeSlot(char type) {
    return type == 'D' ? 0 : type == 'F' ? 1 : type == 'C' ? 2 : -1;
}
}  // namespace

// A later registration of the check print: the initial test of its type into that type's line,
// then the sequence test. Only a break of the sequence asks for a block of lines; the initial
// test's warning prints with the type lines at the end.
void VatRegisterPrint::CheckProtocolListEntry(const char* line) {
    anomalyPending_ = false;
    char header[133];
    std::snprintf(header, sizeof header, "%-132.132s", line);
    const char type = rows_.TIPONUMERA[0];
    if (TypeSlot(type) >= 0)
        protocol_.InitialTest(type, header, VatProtocolCheck::Wording::CheckLater, typeLines_[TypeSlot(type)]);
    if (protocol_.SequenceTest(header)) {
        anomalyPending_ = true;
        currentLine_ = header;
    } else {
        protocol_.SetPreviousLine(header);
    }
}

void VatRegisterPrint::CheckPrintSetup() {
    QVReportDataset* dataset = Dataset();
    if (!dataset) return;
    dataset->SetFillMode(false, 0);
    dataset->SetReportId(702);
    dataset->SetMasterReport(702, "Stampa Registro IVA Completa", true);
    dataset->SetTitle("Stampa Registro IVA");
    dataset->DefineColumns(&rows_);
    static const struct {
        const char* name;
        int size;
    } Computed[] = {{"NumeroProtocolloStampa", 7},       {"NumeroDocumentoStampa", 10},
                    {"NumeroDocumentoStampaEsteso", 20}, {"DataRegistrazioneStampa", 10},
                    {"TipoDocumentoIVAStampa", 2},       {"IntestatarioStampa", 50},
                    {"TotaleDocumentoStampa", 20},       {"CodiceValutaStampa", 5},
                    {"TotaleDocumentoValutaStampa", 20}, {"MovimentoSospesoSiNo", 1},
                    {"StringaSaltoNumerazioneFuoriSequenza", 220}, {"EtichettaNDocReg", 22},
                    {"StReg", 2}};
    for (const auto& column : Computed) dataset->AddColumn(column.name, 0, column.size);
    if (subReportsPending_) DeclareLegend(*dataset, 702);
}

// A header line of the check print as a dataset row: its parts taken at their positions.
void VatRegisterPrint::CheckDatasetRow(const char* printed) {
    QVReportDataset* dataset = Dataset();
    if (!dataset) return;
    const std::string text = printed;
    auto at = [&text](size_t position, size_t width) {
        return position < text.size() ? text.substr(position, width) : std::string();
    };
    const size_t shift = registerColumn ? 2 : 0;
    const char* none = registerColumn ? " " : "";
    dataset->NewRow(0, 0);
    dataset->WriteRecord(&rows_);
    dataset->SetString("NumeroProtocolloStampa", at(0, 7).c_str());
    dataset->SetString("DataRegistrazioneStampa", at(8, 10).c_str());
    dataset->SetString("TipoDocumentoIVAStampa", at(19, 2).c_str());
    dataset->SetString("NumeroDocumentoStampa", at(22, 10).c_str());
    dataset->SetString("NumeroDocumentoStampaEsteso", at(22, 20).c_str());
    dataset->SetString("IntestatarioStampa", at(43 + shift, 50).c_str());
    dataset->SetString("TotaleDocumentoStampa", at(94 + shift, 17).c_str());
    const bool currency = text.find_last_not_of(' ') != std::string::npos && text.find_last_not_of(' ') + 1 >= 116;
    dataset->SetString("CodiceValutaStampa", currency ? at(112 + shift, 3).c_str() : none);
    dataset->SetString("TotaleDocumentoValutaStampa", currency ? at(117 + shift, 17).c_str() : none);
    dataset->SetString("MovimentoSospesoSiNo", none);
    dataset->SetString("StringaSaltoNumerazioneFuoriSequenza", none);
    if (registerColumn) {
        dataset->SetString("EtichettaNDocReg", "Numero Documento+R.IVA");
        dataset->SetString("StReg", rows_.REGISTRO);
    } else {
        dataset->SetString("EtichettaNDocReg", "Numero Documento   ");
    }
}

void VatRegisterPrint::CheckDatasetWarning(const char* warning) {
    QVReportDataset* dataset = Dataset();
    if (!dataset) return;
    dataset->NewRow(0, 0);
    dataset->WriteRecord(&rows_);
    dataset->SetString("MovimentoSospesoSiNo", "");
    dataset->SetString("StringaSaltoNumerazioneFuoriSequenza", warning);
}

bool VatRegisterPrint::CheckRows(char* line) {
    for (;;) {
        if (checkState_ == 0) {
            CheckPrintSetup();
            previousNumber_ = rows_.NUMERO;
            HeaderLine(line, false);
            char header[133];
            std::snprintf(header, sizeof header, "%-132.132s", line);
            protocol_.SetPreviousLine(header);
            const char type = rows_.TIPONUMERA[0];
            if (initialCheckPending_ && TypeSlot(type) >= 0)
                protocol_.InitialTest(type, header, VatProtocolCheck::Wording::CheckFirst, typeLines_[TypeSlot(type)]);
            initialCheckPending_ = false;
            line[0] = '\0';
            checkState_ = 1;
            continue;
        }
        if (!rows_.Fetch() || rows_.IsEOF()) {
            rows_.CloseStreamedSelection();
            line[0] = '\0';
            checkState_ = 100;
            return false;
        }
        HeaderLine(line, false);
        if (previousNumber_ != rows_.NUMERO) CheckProtocolListEntry(line);
        else anomalyPending_ = false;
        previousNumber_ = rows_.NUMERO;
        if (!anomalyPending_) continue;
        Put(line, protocol_.PreviousLine().c_str());
        CheckDatasetRow(line);
        checkState_ = 5;
        return false;
    }
}

bool VatRegisterPrint::CheckPrint(char* line) {
    if (checkState_ <= 1) {
        if (rows_.IsEOF()) checkState_ = 100;
        else return CheckRows(line);
    }
    switch (checkState_) {
    case 6:
        Put(line, currentLine_.c_str());
        CheckDatasetRow(line);
        break;
    case 8:
        Put(line, protocol_.SequenceMessage().c_str());
        break;
    case 11:
        protocol_.SetPreviousLine(currentLine_.c_str());
        checkState_ = 1;
        return CheckRows(line);
    case 100: {
        QVDbase* connection = connection_ ? connection_ : rows_.GetConnection();
        documentTypes_ = std::make_unique<DescriptionLookup>(connection, DocumentTypeObject, "TIDOIVA", "CODICE", "DESCRIZ");
        const std::string low = connection ? connection->LowValue(3) : "";
        const std::string high = connection ? connection->HighValue(3) : "";
        if (!documentTypes_->SelectRange(low.c_str(), high.c_str())) documentTypes_.reset();
        checkState_ = 11;  // moves on to the first type line below
        break;
    }
    case 12:
    case 14:
    case 16:
        Put(line, typeLines_[(checkState_ - 12) / 2].c_str());
        CheckDatasetWarning(line);
        break;
    case 101:
    case 102:
        if (checkState_ == 101 && (!documentTypes_ || documentTypes_->IsEOF())) {
            documentTypes_.reset();
            checkState_ = 990;
            return false;
        }
        checkState_ = LegendLine(line, checkState_ == 101) ? 990 : 102;
        return false;
    case 990:
        Put(line, GetMessageText(25314));
        checkState_ = 0;
        return true;
    default:
        break;
    }
    // The next state: the block of lines around a break (5 to 11); after the legend lookup, each
    // type line that holds text with an empty line after it, one more empty line (17), the legend.
    if (checkState_ >= 5 && checkState_ < 11) ++checkState_;
    else if (checkState_ >= 11 && checkState_ <= 16) {
        if (checkState_ % 2 == 0) {
            ++checkState_;
        } else {
            int next = 17;
            for (int state = checkState_ + 1; state <= 16; state += 2)
                if (!typeLines_[(state - 12) / 2].empty()) {
                    next = state;
                    break;
                }
            checkState_ = next;
        }
    } else if (checkState_ == 17) {
        checkState_ = 101;
    }
    return false;
}
