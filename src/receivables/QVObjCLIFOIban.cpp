#include "QVObjCLIFOIban.h"

#include "admin/BankCodes.h"
#include "admin/QVFile.h"
#include "admin/QVObjDITTE.h"
#include "coretables/QVObjPIACON.h"
#include "db/DbCType.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"

#include <cstdio>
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
