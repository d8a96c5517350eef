#pragma once
#include <cstdio>
#include <string>

// Files of the diagnostics (logs and traces) live in this user's private folder and are created
// readable by the user alone (mode 0600); symbolic links are not followed.
class PrivateFile {
public:
    // The full name of a file of the private folder; empty when the folder is not usable.
    static std::string PathOf(const char* fileName);
    // Opens for appending (truncate false) or writing from the start (truncate true).
    static FILE* Open(const std::string& path, bool truncate);
};
