#pragma once
#include "db/QVTableRecord.h"

#include <memory>
#include <string>

class QVObjRSCHEDUL;
class QVObjTSCHEDUL;
class ScheduledSessionRunner;

// The journal of the scheduled runs (table CODAJOB, company database), one row per run of a session
// with its result and the name part of the PDF it kept; built as owner it is also the scheduler's
// engine: it computes a session's next run, runs the due sessions and keeps their PDFs in the
// output folder.
class QVObjCODAJOB : public QVTableRecord {
public:
    static constexpr int ObjectId = 10383;
    static constexpr long RunCounter = 90023;
    // Results of ComputeNextRun besides 0.
    static constexpr int NoFurtherRun = -98;
    static constexpr int NoMomentAccepted = -99;
    static constexpr int MaxRejectedSteps = 300;
    // Results of a run besides those of the print.
    static constexpr int PdfNotRendered = -8;
    static constexpr int PdfNotKept = -10;
    static constexpr int NoDataset = -11;

    // What the run reads from the company configuration.
    struct Settings {
        std::string outputFolder;   // description of counter row 90023
        bool journal = false;       // company option 10250: every run appends a journal row
        bool uniqueNames = false;   // company option 10257: the PDF name carries the dataset's tail
        bool userManagement = false;// application option 15001: each owner's PDFs in its own folder
    };

    QVObjCODAJOB(QVDbase* connection, QVDbase* second, char flag, long value, bool owner);
    ~QVObjCODAJOB() override;

    // The settings from the open company's options and the description of counter row 90023.
    void LoadSettings();
    void SetSettings(const Settings& settings) { settings_ = settings; }
    const Settings& GetSettings() const { return settings_; }
    void SetSessionRunner(ScheduledSessionRunner* runner) { runner_ = runner; }

    QVObjTSCHEDUL* Sessions() const { return sessions_.get(); }
    QVObjRSCHEDUL* Parameters() const { return parameters_.get(); }

    // NUMEROJOB of the next number of counter 90023; false when none was drawn.
    bool NewJobNumber();
    // 0 with the next run moment (13 characters) in moment, which holds the reference moment on
    // entry; NoFurtherRun or NoMomentAccepted with moment empty. A non-blank session is read first
    // (not found: 0 with moment empty); otherwise the session object's current row is used.
    int ComputeNextRun(const char* session, char* moment, QVObjTSCHEDUL* sessions);
    // Runs every session due at now (a run moment in a buffer of at least 14 characters); false
    // when the due sessions could not be selected.
    bool RunDueSessions(char* now);
    // The sessions the last RunDueSessions ran, and those of them whose run failed.
    int SessionsRun() const { return sessionsRun_; }
    int SessionsFailed() const { return sessionsFailed_; }
    // The print of one session; the dataset file name it wrote is kept for the run.
    int ExecuteSession(const char* session, int outputKind);
    const std::string& DatasetFile() const { return datasetFile_; }
    // Removes the session's journal rows and, with files, the PDFs its runs kept. Blank session: 0.
    int DeleteJobs(const char* session, bool withFiles);

    int GetKeyCount() override { return 0; }
    const char* GetBrowseTitle() override { return ""; }
    const char* GetKeyCaption(int) override { return ""; }
    const char* GetKeyMask(int) override { return ""; }
    bool BrowseFrom(const char*, int) override { return true; }
    bool FormatBrowseLine(char*, int) override { return true; }
    bool FindByCode(const char* job) override;
    // Keys 20 (session, state, from moment), 30 (session, from moment) and 40 (session alone).
    bool BrowseRange(const char* key, const char* to, int n) override;
    bool FormatPrintLine(char* buffer, int) override;
    bool WriteRecord(FILE*) override { return true; }
    bool ReadRecord(FILE*) override { return true; }
    void ClearRecord() override { ClearColumns(); }

    char NUMEROJOB[8];
    char DATAORA[14];
    char SESSIONE[8];
    double ESITO;
    char FILE1[9];
    char UTENTE[9];
    char STATO[2];
    char ULT_AGG[9];

private:
    // Marks a waiting session as running; false when it no longer waits (another run took it) or the
    // statement failed.
    bool ClaimSession(const char* session);
    void RunSession(const std::string& now);
    // Renders the run's dataset as a PDF and keeps it in the output folder; 0 or the failure code.
    int KeepPdf();
    std::string TargetName(const std::string& tail) const;
    std::string TargetFolder() const;
    bool UpdateSession(const char* statement);
    void WriteJournal();

    QVDbase* second_;
    char flag_;
    long value_;
    bool owner_;
    std::unique_ptr<QVObjTSCHEDUL> sessions_;
    std::unique_ptr<QVObjRSCHEDUL> parameters_;
    ScheduledSessionRunner* runner_ = nullptr;
    Settings settings_;
    std::string datasetFile_;
    int sessionsRun_ = 0;
    int sessionsFailed_ = 0;
};
