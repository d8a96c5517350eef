#pragma once
#include "db/QVTableRecord.h"

#include <memory>
#include <string>
#include <vector>

class QVFile;
class QVObjCFVEN;
class QVObjDITTE;
class QVObjPIACON;

// The IBAN alignment request to a bank: the national customers and suppliers whose commercial data
// hold the bank coordinates but no IBAN (tables CLIFO and CFVEN), written as a file of 120-character
// records (the " AL" header; records 12, 30 and 70 of each partner; the " EF" trailer), beside a
// list of the partners left out with their reasons, which the object then prints line by line.
class QVObjCLIFOIban : public QVTableRecord {
public:
    static constexpr int ObjectId = 10346;
    static constexpr int RecordLength = 120;
    static constexpr int ErrorListReport = 1830;
    static constexpr int AnswerLogReport = 1840;
    enum class Log { RequestErrors, AnswerLog };

    explicit QVObjCLIFOIban(QVDbase* connection);
    ~QVObjCLIFOIban() override;

    // The company in the flow (its COD_CRED is the sender code); null or not found: blank.
    void SetCompany(QVObjDITTE* company);
    // The chart of accounts (descriptions of the error list) and the commercial data (the answer's
    // updates); either may be null. Both belong to the caller.
    void SetLookupRecords(QVObjPIACON* accounts, QVObjCFVEN* commercialData);
    std::string SenderCode() const;

    // Mode 0 only: the partners to align from code to code (blank: open); true when a first row
    // was selected.
    bool BrowseRange(const char* from, const char* to, int mode) override;
    // From the current row to the end of the selection: the request file and the error list; the
    // number of dispositions written goes to DispositionCount. False when a file could not be
    // written whole.
    bool WriteAlignmentRequest();

    // Reads the bank's answer, writes the outcome log (one line per partner and a summary) and,
    // with UpdateOption, stores the returned IBAN and CIN into the commercial data of the partners
    // found; false after a blocking error (told in the log; nothing is then updated).
    // UpdatedCount counts only the rows actually written.
    bool ProcessAlignmentReturn(const std::string& answerPath, const std::string& logPath);

    // The log printed by FormatPrintLine from its first line (the record is at its end once the
    // log is); CloseLog closes and deletes it.
    bool OpenLog(const std::string& path);
    bool CloseLog();
    // Kind 1: the next log line (false); true at the end of the log or for another kind.
    bool FormatPrintLine(char* buffer, int printKind) override;

    // The 120-character records, for the writer and its checks.
    std::string HeaderRecord(const char* kind) const;
    std::string TrailerRecord(int dispositions, int records) const;
    std::string ErrorLine(size_t accountLength);

    int GetKeyCount() override { return 0; }
    const char* GetBrowseTitle() override { return ""; }
    const char* GetKeyCaption(int) override { return nullptr; }
    const char* GetKeyMask(int) override { return nullptr; }
    bool BrowseFrom(const char*, int) override { return false; }
    bool FormatBrowseLine(char*, int) override { return false; }
    bool FindByCode(const char*) override { return true; }
    void ClearRecord() override;

    // CLIFO.
    char TIPO[2];
    char CODICE[11];
    char FATTURAREA[11];
    char RAGIONESOC[51];
    char INDIR1[41];
    char INDIR2[41];
    char CAP[6];
    char LOCALITA[21];
    char COMUNE[51];
    char COD_COMUNE[5];
    char PROVINCIA[6];
    char NAZIONE[51];
    char COD_NAZION[4];
    char COFI[17];
    char PAIV[13];
    char STATO[2];  // also the status filter of the selection ("S": active only, empty: all)
    // CFVEN.
    char CODCF[11];
    char CONTCORR[16];
    char CODABIPR[6];
    char CODCABPR[6];
    char CODIBAN[35];
    char CIN[2];

    // Parameters and results.
    char AlignmentBankAbi[6] = "";
    char CreationDate[9] = "";  // YYYYMMDD
    char SupportName[21] = "";
    std::string RequestPath;
    std::string ErrorListPath;
    char TypeFilter[2] = "C";  // "C", "F" or blank for both
    int DispositionCount = 0;
    Log LogKind = Log::RequestErrors;
    bool UpdateOption = false;
    int UpdatedCount = 0;
    bool EndOfLog = false;
    // The date written in ULT_AGG by the answer's updates (YYYYMMDD; empty: the system's date).
    std::string UpdateDate;

private:
    std::string DispositionRecord(int number) const;
    std::string NameRecord(int number) const;
    std::string ClosingRecord(int number) const;
    std::string ShortDate() const;
    void PrepareLogReport();
    struct QueuedUpdate {
        std::string type;
        std::string key;
        std::string iban;
        char cin;
    };
    struct AnswerSummary {
        std::string header;
        std::string trailer;
        std::string requestDate;
        std::string aligningBank;
        int records = 0;
        int dispositions = 0;
        int updatable = 0;
    };
    int ReadAnswer(QVFile& answer, QVFile& log, AnswerSummary& summary, std::vector<QueuedUpdate>& queue);
    void WriteSummary(QVFile& log, const std::string& answerPath, const AnswerSummary& summary);
    std::string Description(const std::string& key);
    void ApplyUpdates(const std::vector<QueuedUpdate>& queue, QVFile& log);

    QVObjDITTE* company_ = nullptr;
    QVObjPIACON* accounts_ = nullptr;
    QVObjCFVEN* commercialData_ = nullptr;
    std::unique_ptr<QVFile> log_;
};
