#pragma once
#include <string>

// Profile files of sections and keys ("[SECTION]", "KEY=value"). Sections and keys are matched
// without regard to case; values keep their bytes (the program's code page). Lines that are not
// touched, comments and the order of the file are kept by a write.
class IniFile {
public:
    // The value of the key, blanks around it removed and one pair of enclosing quotes taken off;
    // the default when the file, the section or the key is missing.
    static std::string Read(const std::string& file, const std::string& section, const std::string& key,
                            const std::string& fallback = std::string());
    // Sets the key: creates the file and the section when missing, replaces the key's line when it
    // exists, else adds it at the end of its section. The file is replaced whole (written beside it
    // and renamed), so a failed write leaves the old file as it was. False when it cannot be written.
    static bool Write(const std::string& file, const std::string& section, const std::string& key,
                      const std::string& value);
};
