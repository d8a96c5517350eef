#include "QVLog.h"

#include "PrivateFile.h"
#include "platform/IniFile.h"

#include <cctype>
#include <cstdarg>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

QVLog* DbLog = nullptr;

namespace {
constexpr const char* DefaultName = "KORMADEBUG";
// A line holds a whole statement (16,384 bytes) with its prefix, so the log never cuts one.
constexpr size_t LineSize = 17000;

std::string LocalTimeText() {
    std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%d/%m/%Y %H:%M:%S", &local);
    return text;
}
}

QVLog::QVLog() { Open(nullptr); }

QVLog::QVLog(const char* name) { Open(name); }

QVLog::~QVLog() { Close(); }

int QVLog::LevelOfLetter(char letter) {
    switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'B': return 1;
    case 'E': return 2;
    case 'W': return 3;
    case 'I': return 4;
    case 'D': return 5;
    default: return 0;
    }
}

void QVLog::Open(const char* name) {
    path_.clear();
    level_ = 0;
    begun_ = false;
    append_ = false;
    std::string baseName = name ? std::string(name).substr(0, 10) : std::string(DefaultName);
    const char* variable = std::getenv(name ? name : DefaultName);
    if (variable) {
        int chosen = LevelOfLetter(variable[0]);
        level_ = chosen > 1 ? chosen : 1;
    } else {
        ReadSettingsFile(baseName);
    }
    if (level_ == 0) return;
    path_ = PrivateFile::PathOf((baseName + ".LOG").c_str());
    if (path_.empty()) {
        level_ = 0;
        return;
    }
    if (!append_) ::unlink(path_.c_str());
}

// [Log] Type=<letter> chooses the level (anything else leaves the log off); Append=Y keeps the
// lines of earlier runs.
void QVLog::ReadSettingsFile(const std::string& baseName) {
    std::string file = PrivateFile::PathOf((baseName + ".INI").c_str());
    if (file.empty()) return;
    std::string type = IniFile::Read(file, "Log", "Type", "N");
    std::string append = IniFile::Read(file, "Log", "Append", "N");
    level_ = type.empty() ? 0 : LevelOfLetter(type[0]);
    append_ = !append.empty() && (append[0] == 'y' || append[0] == 'Y');
}

void QVLog::Write(int level, const char* format, ...) {
    if (level_ == 0) return;
    if (!begun_) Begin(nullptr);
    if (level > level_) return;
    char text[LineSize];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    WriteLine(text);
}

void QVLog::WriteLine(const char* text) {
    FILE* stream = PrivateFile::Open(path_, false);
    if (!stream) return;
    std::fputs(text, stream);
    std::fputc('\n', stream);
    std::fclose(stream);
}

void QVLog::Begin(const char* text) {
    if (begun_ || level_ == 0) return;
    begun_ = true;
    std::string now = LocalTimeText();
    if (text)
        Write(1, "[%s] ### INIZIO LOG %s (livello %d) ###", now.c_str(), text, level_);
    else
        Write(1, "[%s] ### INIZIO LOG (livello %d) ###", now.c_str(), level_);
}

void QVLog::End(const char* text) {
    if (!begun_) return;
    std::string now = LocalTimeText();
    if (text)
        Write(1, "[%s] ### FINE LOG %s ###", now.c_str(), text);
    else
        Write(1, "[%s] ### FINE LOG ###", now.c_str());
    begun_ = false;
}

void QVLog::Close() {
    if (begun_) End(nullptr);
    path_.clear();
    level_ = 0;
    begun_ = false;
    append_ = false;
}

void LogDb(int level, const char* format, ...) {
    if (!DbLog || DbLog->GetLevel() == 0) return;
    if (level > DbLog->GetLevel()) {
        DbLog->Begin(nullptr);
        return;
    }
    char text[LineSize];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    DbLog->Write(level, "%s", text);
}

int DbLogLevel() { return DbLog ? DbLog->GetLevel() : 0; }
