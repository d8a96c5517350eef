#pragma once

class QVLog;
class QVTraceFile;

// The one ODBC environment of the process. Creating it also sets up the diagnostics of the
// database layer: the statement trace DbTraceFile and the levelled log DbLog. Destroying it
// puts back whatever trace and log were current before it.
class QVDbEnvironment {
public:
    QVDbEnvironment();
    ~QVDbEnvironment();
    QVDbEnvironment(const QVDbEnvironment&) = delete;
    QVDbEnvironment& operator=(const QVDbEnvironment&) = delete;

    // 1 when the environment could not be allocated, else 0.
    int GetErrorFlag() const { return errorFlag_; }
    void* GetHandle() const { return henv_; }

private:
    void* henv_ = nullptr;
    int errorFlag_ = 0;
    QVLog* log_ = nullptr;
    QVTraceFile* trace_ = nullptr;
    QVLog* previousLog_ = nullptr;
    QVTraceFile* previousTrace_ = nullptr;
};
