#pragma once
#include <string>

// Profile files of sections and keys ("[SECTION]", "KEY=value"). Sections and keys are matched
// without regard to case; values keep their bytes (the program's code page). Lines that are not
// touched, comments and the order of the file are kept by a write.
class IniFile {
public:
    // Why a write failed: the cause (an errno value) and the system's description of it, which
    // names the file. EINVAL: the section, key or value was refused (see Write).
    struct Failure {
        int code = 0;
        std::string description;
    };

    // The value of the key, blanks around it removed and one pair of enclosing quotes taken off;
    // the default when the file, the section or the key is missing, or when the name is not a
    // regular file.
    static std::string Read(const std::string& file, const std::string& section, const std::string& key,
                            const std::string& fallback = std::string());
    // Sets the key: creates the file and the section when missing, replaces the key's line when it
    // exists, else adds it at the end of its section.
    //
    // Writers of one file take turns (an advisory lock on the file, waited for at most LockWait
    // milliseconds), and each reads the file afresh once it has its turn, so keys written by other
    // processes at the same time are kept. The file is replaced whole: the new copy is created
    // beside it under a name of its own, with the old file's permissions from the start, flushed
    // to disk and renamed over the file, so a failed write leaves the old file as it was.
    //
    // Refused without writing anything: a line break or zero byte anywhere, a ']' in the section,
    // a key that is blank, holds '=' or begins with '[', ';' or '#' (it would not read back as
    // that key). False when refused or when the file cannot be read or written, with failure
    // filled when given.
    static bool Write(const std::string& file, const std::string& section, const std::string& key,
                      const std::string& value, Failure* failure = nullptr);

    static constexpr int LockWait = 10000;

private:
    static bool Acceptable(const std::string& section, const std::string& key, const std::string& value);
};
