#pragma once
#include <cstdio>
#include <string>

// The levelled log of the process (KORMADEBUG.LOG in the private folder). Levels: 0 off, 1 base,
// 2 errors, 3 warnings, 4 information, 5 detail; a line is written when its level is not higher
// than the log's. The level comes from the environment variable named like the log (KORMADEBUG)
// or, without it, from section [Log] keys Type and Append of KORMADEBUG.INI in the same folder.
// Every line opens, appends and closes the file, so that the log survives a crash.
class QVLog {
public:
    QVLog();
    explicit QVLog(const char* name);
    ~QVLog();
    QVLog(const QVLog&) = delete;
    QVLog& operator=(const QVLog&) = delete;

    void Open(const char* name = nullptr);
    void Write(int level, const char* format, ...) __attribute__((format(printf, 3, 4)));
    int GetLevel() const { return level_; }
    void Begin(const char* text = nullptr);
    void End(const char* text = nullptr);
    void Close();
    const std::string& GetPath() const { return path_; }

    // The level chosen by the first letter of a setting: B 1, E 2, W 3, I 4, D 5 (either case);
    // 0 for any other letter.
    static int LevelOfLetter(char letter);

private:
    void ReadSettingsFile(const std::string& baseName);
    void WriteLine(const char* text);

    std::string path_;
    int level_ = 0;
    bool begun_ = false;
    bool append_ = false;
};

// The one log of the process, created by QVDbEnvironment; null while no environment exists.
extern QVLog* DbLog;

// Writes one line to DbLog when there is one (the layer's functions log through this).
void LogDb(int level, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The level of DbLog, 0 when there is none.
int DbLogLevel();
