#pragma once
#include <cstdio>
#include <string>

// The statement trace (KMXDEBUG.LOG in the private folder): every statement with its result rows,
// for support. On when the environment variable KMXDEBUG exists, whatever its value; the file is
// truncated when the database environment is created and every line is flushed at once.
class QVTraceFile {
public:
    QVTraceFile();
    ~QVTraceFile();
    QVTraceFile(const QVTraceFile&) = delete;
    QVTraceFile& operator=(const QVTraceFile&) = delete;

    bool IsOn() const { return stream_ != nullptr; }
    const std::string& GetPath() const { return path_; }
    void Write(const char* format, ...) __attribute__((format(printf, 2, 3)));

private:
    std::string path_;
    FILE* stream_ = nullptr;
};

// The trace of the process, created by QVDbEnvironment; null while no environment exists.
extern QVTraceFile* DbTraceFile;

// Writes one line to DbTraceFile when it is on.
void TraceDb(const char* format, ...) __attribute__((format(printf, 1, 2)));
// True when the trace is on (callers skip work that only feeds it).
bool DbTraceOn();
