#include "QVObjCLIFOIban.h"

#include "admin/BankCodes.h"
#include "admin/QVFile.h"
#include "admin/QVObjDITTE.h"
#include "coretables/QVObjPIACON.h"
#include "db/DbCType.h"
#include "db/QVDbase.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"
#include "vat/QVObjCFVEN.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <cstring>
#include <string>

namespace {

// A text cut or blank-padded to the width, left-aligned.
std::string Left(const std::string& text, size_t width) {
    std::string out = text.substr(0, width);
    out.resize(width, ' ');
    return out;
}

// A text cut to the width and blank-padded on the left.
std::string Right(const std::string& text, size_t width) {
    const std::string cut = text.substr(0, width);
    return std::string(width - cut.size(), ' ') + cut;
}

std::string Blanks(size_t width) { return std::string(width, ' '); }

std::string Zeros(int number, int width) {
    char text[32];
    std::snprintf(text, sizeof text, "%0*d", width, number);
    return text;
}

std::string TrimmedRight(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

}  // namespace

QVObjCLIFOIban::QVObjCLIFOIban(QVDbase* connection) : QVTableRecord(connection, ObjectId) {
    ClearRecord();
    SetTableName("CLIFO", true);
    Column(0, "TIPO", TIPO);
    Column(0, "CODICE", CODICE);
    Column(0, "FATTURAREA", FATTURAREA);
    Column(0, "RAGIONESOC", RAGIONESOC);
    Column(0, "INDIR1", INDIR1);
    Column(0, "INDIR2", INDIR2);
    Column(0, "CAP", CAP);
    Column(0, "LOCALITA", LOCALITA);
    Column(0, "COMUNE", COMUNE);
    Column(0, "COD_COMUNE", COD_COMUNE);
    Column(0, "PROVINCIA", PROVINCIA);
    Column(0, "NAZIONE", NAZIONE);
    Column(0, "COD_NAZION", COD_NAZION);
    Column(0, "COFI", COFI);
    Column(0, "PAIV", PAIV);
    Column(0, "STATO", STATO);
    SetTableName("CFVEN", false);
    Column(1, "CODCF", CODCF);
    Column(1, "CONTCORR", CONTCORR);
    Column(1, "CODABIPR", CODABIPR);
    Column(1, "CODCABPR", CODCABPR);
    Column(1, "CODIBAN", CODIBAN);
    Column(1, "CIN", CIN);
}

QVObjCLIFOIban::~QVObjCLIFOIban() = default;

void QVObjCLIFOIban::ClearRecord() {
    for (char* text : {TIPO, CODICE, FATTURAREA, RAGIONESOC, INDIR1, INDIR2, CAP, LOCALITA, COMUNE, COD_COMUNE,
                       PROVINCIA, NAZIONE, COD_NAZION, COFI, PAIV, STATO, CODCF, CONTCORR, CODABIPR, CODCABPR, CODIBAN,
                       CIN})
        text[0] = '\0';
    AlignmentBankAbi[0] = '\0';
    SupportName[0] = '\0';
    std::strcpy(TypeFilter, "C");
    UpdateOption = false;
    LogKind = Log::RequestErrors;
    DispositionCount = 0;
}

void QVObjCLIFOIban::SetCompany(QVObjDITTE* company) { company_ = company; }

void QVObjCLIFOIban::SetLookupRecords(QVObjPIACON* accounts, QVObjCFVEN* commercialData) {
    accounts_ = accounts;
    commercialData_ = commercialData;
}

std::string QVObjCLIFOIban::SenderCode() const { return company_ != nullptr ? company_->COD_CRED : ""; }

bool QVObjCLIFOIban::BrowseRange(const char* from, const char* to, int mode) {
    if (mode != 0) return false;
    SqlCondition condition;
    condition.AddText("(CLIFO.COD_NAZION='  0' OR CLIFO.COD_NAZION IS NULL)");
    condition.AddText(" AND CFVEN.CODIBAN IS NULL");
    if (STATO[0] != '\0') condition.Add(" AND CLIFO.STATO='%s'", STATO);
    if (IsBlank(TypeFilter))
        condition.AddText(" AND CLIFO.TIPO<>'P'");
    else
        condition.Add(" AND CLIFO.TIPO='%s'", TypeFilter);
    condition.AddIfGiven(" AND CLIFO.CODICE>='%s'", from);
    condition.AddIfGiven(" AND CLIFO.CODICE<='%s'", to);
    condition.AddText(" AND CLIFO.CODICE=CFVEN.CODCF");
    condition.AddText(" ORDER BY CLIFO.CODICE");
    return SelectWhere(condition, false);
}

// "YYYYMMDD" as "DDMMYY".
std::string QVObjCLIFOIban::ShortDate() const {
    const std::string date = Left(CreationDate, 8);
    return date.substr(6, 2) + date.substr(4, 2) + date.substr(2, 2);
}

std::string QVObjCLIFOIban::HeaderRecord(const char* kind) const {
    std::string record = kind;
    record += Left(SenderCode(), 5) + Right(TrimmedRight(AlignmentBankAbi), 5) + ShortDate() + Left(SupportName, 20);
    return Left(record, RecordLength);
}

std::string QVObjCLIFOIban::TrailerRecord(int dispositions, int records) const {
    std::string record = HeaderRecord(" EF").substr(0, 39);
    record += Blanks(6) + Zeros(dispositions, 7) + Blanks(30) + Zeros(records, 7);
    return Left(record, RecordLength);
}

std::string QVObjCLIFOIban::DispositionRecord(int number) const {
    char account[16];
    std::snprintf(account, sizeof account, "%s", TrimmedRight(CONTCORR).c_str());
    NormalizeBankAccount(account, sizeof account);
    std::string record = " 12" + Zeros(number, 7) + ShortDate() + Blanks(12) + "90717" + Blanks(10) + Blanks(4);
    record += Right(TrimmedRight(AlignmentBankAbi), 5) + Blanks(16) + Left(CIN, 1) + Left(CODABIPR, 5) +
              Left(CODCABPR, 5) + Left(account, 12) + Left(SenderCode(), 5) + (TIPO[0] == 'C' ? "4" : "5") +
              Left(CODICE, 10);
    return Left(record, RecordLength);
}

std::string QVObjCLIFOIban::NameRecord(int number) const {
    return Left(" 30" + Zeros(number, 7) + Left(RAGIONESOC, 50), RecordLength);
}

std::string QVObjCLIFOIban::ClosingRecord(int number) const { return Left(" 70" + Zeros(number, 7), RecordLength); }

std::string QVObjCLIFOIban::ErrorLine(size_t accountLength) {
    std::string line = TIPO[0] == 'C' ? "CLIENTE    " : "FORNITORE  ";
    std::string key = CODICE;
    std::string description;
    if (accounts_ != nullptr) {
        key = accounts_->AccountKey(CODICE);
        if (accounts_->FindByCode(key.c_str()))
            description = accounts_->DESCRIZION;
        else
            accounts_->ClearRecord();
    }
    line += Left(key, 10) + " " + " " + Right(description, 50) + " ";
    std::string reasons;
    auto add = [&reasons](const char* reason) {
        reasons += (reasons.empty() ? "" : ", ");
        reasons += reason;
    };
    if (IsBlank(CODABIPR)) add("ABI MANCANTE");
    if (IsBlank(CODCABPR)) add("CAB MANCANTE");
    if (IsBlank(CONTCORR))
        add("C/C MANCANTE");
    else if (accountLength > 12)
        add("C/C LUNGHEZZA > 12");
    return line + reasons;
}

bool QVObjCLIFOIban::WriteAlignmentRequest() {
    int dispositions = 0;
    int records = 0;
    bool written = true;
    {
        QVFile request(RequestPath.c_str());
        QVFile errors(ErrorListPath.c_str());
        auto put = [&written](QVFile& file, const std::string& line) {
            if (file.WriteLine(line.c_str()) < 0) written = false;
        };
        put(request, HeaderRecord(" AL"));
        records = 1;
        for (bool more = true; more; more = Fetch()) {
            const size_t length = TrimmedRight(CONTCORR).size();
            if (IsBlank(CODABIPR) || IsBlank(CODCABPR) || IsBlank(CONTCORR) || length > 12) {
                put(errors, ErrorLine(length));
                continue;
            }
            ++dispositions;
            put(request, DispositionRecord(dispositions));
            put(request, NameRecord(dispositions));
            put(request, ClosingRecord(dispositions));
            records += 3;
        }
        put(request, TrailerRecord(dispositions, records + 1));
    }
    DispositionCount = dispositions;
    return written;
}

bool QVObjCLIFOIban::OpenLog(const std::string& path) {
    log_ = std::make_unique<QVFile>(path.c_str());
    EndOfLog = false;
    SetEndOfData(false);
    return log_->IsOpen();
}

bool QVObjCLIFOIban::CloseLog() {
    if (!log_) return false;
    const std::string path = log_->Path();
    log_.reset();
    return std::remove(path.c_str()) == 0;
}

void QVObjCLIFOIban::PrepareLogReport() {
    QVReportDataset* dataset = GetReportDataset();
    dataset->SetFillMode(false, 3);
    if (LogKind == Log::RequestErrors) {
        dataset->SetReportId(ErrorListReport);
        dataset->SetTitle("Codici NON INVIATI per richiesta allineamento");
        dataset->DefineColumns(this);
        dataset->AddColumn("CodiceClienteFornitoreStampa", 0, 21);
        dataset->AddColumn("RagioneSocialeStampa", 0, 50);
        dataset->AddColumn("NoteStampa", 0, 60);
    } else {
        dataset->SetReportId(AnswerLogReport);
        dataset->SetTitle("Stampa log allineamento elettronico archivi IBAN");
        dataset->DefineColumns(this);
        dataset->AddColumn("RecordStampa", 0, 220);
    }
}

bool QVObjCLIFOIban::FormatPrintLine(char* buffer, int printKind) {
    buffer[0] = '\0';
    if (printKind != 1) return true;
    const bool report = GraphicalReports && GetReportDataset() != nullptr;
    if (report) PrepareLogReport();
    char line[QVFile::LineSize];
    if (!log_ || log_->ReadLine(line) < 0) {
        EndOfLog = true;
        SetEndOfData(true);
        return true;
    }
    std::snprintf(buffer, 221, "%-220.220s", line);
    if (report) {
        QVReportDataset* dataset = GetReportDataset();
        dataset->NewRow(0);
        dataset->WriteRecord(this);
        const std::string text = buffer;
        if (LogKind == Log::RequestErrors) {
            dataset->SetString("CodiceClienteFornitoreStampa", text.substr(0, 21).c_str());
            dataset->SetString("RagioneSocialeStampa", text.substr(23, 50).c_str());
            dataset->SetString("NoteStampa", Left(text.substr(74), 60).c_str());
        } else {
            dataset->SetString("RecordStampa", text.c_str());
        }
    }
    return false;
}

// ---------------------------------------------------------------- the bank's answer

namespace {

// Positions from..to (1-based) of a record, blank where the line is shorter.
std::string Field(const std::string& record, size_t from, size_t to) {
    std::string padded = record.substr(0, QVObjCLIFOIban::RecordLength);
    padded.resize(QVObjCLIFOIban::RecordLength, ' ');
    return padded.substr(from - 1, to - from + 1);
}

std::string Formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Formatted(const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

// The text of a negative answer's reason (first or second of the pair).
std::string ReasonText(const std::string& code, bool second) {
    static const char* const texts[10] = {nullptr,
                                          "Cliente Sconosciuto (001)",
                                          "Conto intestato ad altro soggetto (002)",
                                          "Conto chiuso/estinto (003)",
                                          "Numero conto/IBAN inesistente (004)",
                                          nullptr,
                                          "Codice fiscale coerente (006)",
                                          "Codice fiscale non coerente (007)",
                                          "Codice fiscale non controllato (008)",
                                          "Comunicazione non autorizzata dal cliente (009)"};
    const std::string lead = second ? ", " : " ";
    if (IsBlank(code.c_str())) return " Motivazione esito negativo non fornita da banca";
    char* end = nullptr;
    const long value = std::strtol(code.c_str(), &end, 10);
    const bool numeric = end != code.c_str() && IsBlank(end);
    if (numeric && value >= 1 && value <= 9 && texts[value] != nullptr) return lead + texts[value];
    return lead + Formatted("*** Codice errore sconosciuto (%3.3s)  ***", code.c_str());
}

const char* BlockingErrorText(int error) {
    switch (error) {
    case 1: return "  Impossibile aprire il file!";
    case 2: return "  Il file e' vuoto!";
    case 3: return "  Il file NON e' un flusso di risposta!";
    case 4: return "  Il file NON e' un flusso di risposta, non ci sono disposizioni!";
    case 5: return "  Il file NON e' un flusso di risposta, tipo record sconosciuto!";
    default: return nullptr;
    }
}

std::string SystemDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y%m%d", &local);
    return text;
}

bool ReadRecordLine(QVFile& file, std::string& line) {
    char buffer[QVFile::LineSize];
    if (file.ReadLine(buffer) < 0) return false;
    line = buffer;
    return true;
}

}  // namespace

std::string QVObjCLIFOIban::Description(const std::string& key) {
    if (accounts_ != nullptr && accounts_->FindByCode(key.c_str())) return accounts_->DESCRIZION;
    if (accounts_ != nullptr) accounts_->ClearRecord();
    return "*** ATTENZIONE: codice sottoconto non trovato ***";
}

int QVObjCLIFOIban::ReadAnswer(QVFile& answer, QVFile& log, AnswerSummary& summary,
                               std::vector<QueuedUpdate>& queue) {
    if (!answer.IsOpen()) return 1;
    std::string header;
    if (!ReadRecordLine(answer, header)) return 2;
    if (Field(header, 2, 3) != "AL") return 3;
    summary.header = header;
    ++summary.records;
    if (Field(header, 9, 13) != Left(SenderCode(), 5)) return 6;
    for (;;) {
        std::string first;
        if (!ReadRecordLine(answer, first)) return 4;
        ++summary.records;
        std::string second;
        if (!ReadRecordLine(answer, second)) {
            if (Field(first, 2, 3) != "EF") return 5;
            summary.trailer = first;
            return 0;
        }
        ++summary.records;
        ++summary.dispositions;
        const std::string code = TrimmedRight(Field(first, 98, 107));
        const std::string key = accounts_ != nullptr ? std::string(accounts_->AccountKey(code.c_str())) : code;
        std::string description = Description(key);
        if (summary.dispositions == 1) {
            const std::string date = Field(first, 17, 22);
            summary.requestDate = IsBlank(date.c_str())
                                      ? "Non presente nel file"
                                      : Formatted("%2.2s/%2.2s/%2.2s", date.c_str(), date.c_str() + 2, date.c_str() + 4);
            summary.aligningBank = Field(first, 48, 52);
        }
        const std::string outcome = Field(first, 29, 33);
        if (outcome == "90713") {
            const std::string type = Field(first, 97, 97) == "5" ? "F" : "C";
            bool found = false;
            if (commercialData_ != nullptr) {
                commercialData_->SetType(type.c_str());
                found = commercialData_->FindByCode(key.c_str());
            }
            if (found) {
                ++summary.updatable;
                const std::string iban =
                    Field(first, 44, 45) + Field(first, 46, 47) + Field(first, 69, 69) + Field(first, 70, 91);
                if (UpdateOption) queue.push_back({type, key, iban, Field(first, 69, 69)[0]});
            } else {
                description = "*** ERRORE: codice cli./for. non trovato ***";
            }
            log.WriteLine((Formatted("%-6.6s %-10.10s %-50.50s", found ? "  OK  " : "  ERR ", key.c_str(),
                                     description.c_str()) +
                           Formatted(" %2.2s %2.2s %c %5.5s %5.5s %12.12s", Field(first, 44, 45).c_str(),
                                     Field(first, 46, 47).c_str(), Field(first, 69, 69)[0], Field(first, 70, 74).c_str(),
                                     Field(first, 75, 79).c_str(), Field(first, 80, 91).c_str()))
                              .c_str());
        } else if (outcome == "90721") {
            log.WriteLine((Formatted("%-6.6s %-10.10s %-50.50s", "  ERR ", key.c_str(), description.c_str()) +
                           Formatted(" %-32.32s", "IBAN non fornito") + ReasonText(Field(second, 27, 29), false))
                              .c_str());
            const std::string secondReason = Field(second, 30, 32);
            if (!IsBlank(secondReason.c_str())) log.WriteLine((std::string(102, ' ') + ReasonText(secondReason, true)).c_str());
        } else {
            log.WriteLine((Formatted("%-6.6s %-10.10s %-50.50s", "  ERR", key.c_str(), description.c_str()) +
                           Formatted(" %-32.32s", "IBAN non fornito") +
                           Formatted(" *** Causale esito sconosciuta (%5.5s)  ***", outcome.c_str()))
                              .c_str());
        }
    }
}

void QVObjCLIFOIban::WriteSummary(QVFile& log, const std::string& answerPath, const AnswerSummary& s) {
    const std::string created = Field(s.header, 14, 19);
    log.WriteLine("");
    log.WriteLine(Formatted(" Nome file elaborato               : %-200.200s", answerPath.c_str()).c_str());
    log.WriteLine(Formatted(" Data creazione flusso di risposta : %2.2s/%2.2s/%2.2s", created.c_str(),
                            created.c_str() + 2, created.c_str() + 4)
                      .c_str());
    log.WriteLine(Formatted(" Data creazione flusso di richiesta: %s", s.requestDate.c_str()).c_str());
    log.WriteLine(Formatted(" Codice ABI banca d'allineamento   : %5.5s", s.aligningBank.c_str()).c_str());
    log.WriteLine("");
    const int statedRecords = static_cast<int>(std::strtol(Field(s.trailer, 83, 89).c_str(), nullptr, 10));
    const int statedDispositions = static_cast<int>(std::strtol(Field(s.trailer, 46, 52).c_str(), nullptr, 10));
    log.WriteLine(Formatted(" Numero dei record presenti nel file       : %7d, numero dei record processati       : %7d",
                            statedRecords, s.records)
                      .c_str());
    log.WriteLine(Formatted(" Numero delle anagrafiche presenti nel file: %7d, numero delle anagrafiche processate: %7d",
                            statedDispositions, s.dispositions)
                      .c_str());
    std::string updatable = Formatted(" Numero delle anagrafiche aggiornabili     : %7d", s.updatable);
    if (UpdateOption) updatable += Formatted(", numero delle anagrafiche aggiornate: %7d", UpdatedCount);
    log.WriteLine(updatable.c_str());
}

// Each partner's IBAN and CIN written and committed on its own: UpdatedCount counts the rows
// actually written, and a failed row is told in the log without undoing the others.
void QVObjCLIFOIban::ApplyUpdates(const std::vector<QueuedUpdate>& queue, QVFile& log) {
    if (commercialData_ == nullptr) return;
    const std::string today = UpdateDate.empty() ? SystemDate() : UpdateDate;
    commercialData_->ClearRecord();
    QVDbase* connection = commercialData_->GetConnection();
    for (const QueuedUpdate& update : queue) {
        commercialData_->SetType(update.type.c_str());
        if (!commercialData_->FindByCode(update.key.c_str())) continue;
        const bool owned = connection->BeginTransaction();
        commercialData_->Lock();
        bool written = true;
        {
            std::snprintf(commercialData_->CODIBAN, sizeof commercialData_->CODIBAN, "%-34.34s", update.iban.c_str());
            commercialData_->CIN[0] = update.cin;
            commercialData_->CIN[1] = '\0';
            std::snprintf(commercialData_->UTENTE, sizeof commercialData_->UTENTE, "%s", CurrentUserCode);
            std::snprintf(commercialData_->ULT_AGG, sizeof commercialData_->ULT_AGG, "%s", today.c_str());
            written = commercialData_->Update(false);
            commercialData_->Unlock();
        }
        if (written && owned) written = connection->CommitTransaction();
        if (!written) {
            if (owned && connection->InTransaction()) connection->RollbackTransaction();
            log.WriteLine(Formatted("%-6.6s %-10.10s %s", "  ERR ", update.key.c_str(),
                                    "*** ERRORE: aggiornamento IBAN non riuscito ***")
                              .c_str());
            continue;
        }
        ++UpdatedCount;
    }
}

bool QVObjCLIFOIban::ProcessAlignmentReturn(const std::string& answerPath, const std::string& logPath) {
    LogKind = Log::AnswerLog;
    UpdatedCount = 0;
    std::vector<QueuedUpdate> queue;
    AnswerSummary summary;
    int error = 0;
    {
        QVFile log(logPath.c_str());
        // A missing answer is not created by opening it.
        if (std::ifstream(answerPath).good()) {
            QVFile answer(answerPath.c_str());
            error = ReadAnswer(answer, log, summary, queue);
        } else {
            error = 1;
        }
        if (error == 0) {
            ApplyUpdates(queue, log);
            WriteSummary(log, answerPath, summary);
        } else {
            log.WriteLine("");
            log.WriteLine("  ***  ELABORAZIONE INTERROTTA PER ERRORE BLOCCANTE ***");
            log.WriteLine("");
            const char* text = BlockingErrorText(error);
            if (error == 6)
                log.WriteLine(Formatted("  Il codice SIA del mittente della richiesta (%5.5s) diverso dal codice SIA "
                                        "dell'azienda (%s)!",
                                        Field(summary.header, 9, 13).c_str(), SenderCode().c_str())
                                  .c_str());
            else if (text != nullptr)
                log.WriteLine(text);
            else
                log.WriteLine(Formatted("  Errore non gestito (%d)!", error).c_str());
        }
    }
    DispositionCount = summary.dispositions;
    return error == 0;
}
