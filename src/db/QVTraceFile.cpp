#include "QVTraceFile.h"

#include "PrivateFile.h"

#include <cstdarg>
#include <cstdlib>

QVTraceFile* DbTraceFile = nullptr;

QVTraceFile::QVTraceFile() {
    if (!std::getenv("KMXDEBUG")) return;
    path_ = PrivateFile::PathOf("KMXDEBUG.LOG");
    stream_ = PrivateFile::Open(path_, true);
}

QVTraceFile::~QVTraceFile() {
    if (stream_) std::fclose(stream_);
}

void QVTraceFile::Write(const char* format, ...) {
    if (!stream_) return;
    va_list args;
    va_start(args, format);
    std::vfprintf(stream_, format, args);
    va_end(args);
    std::fputc('\n', stream_);
    std::fflush(stream_);
}

void TraceDb(const char* format, ...) {
    if (!DbTraceOn()) return;
    char text[17000];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    DbTraceFile->Write("%s", text);
}

bool DbTraceOn() { return DbTraceFile && DbTraceFile->IsOn(); }
