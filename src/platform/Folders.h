#pragma once
#include <string>

// Folders of the operating system that the suite writes to.
class Folders {
public:
    // $TMPDIR when set and not empty, else /tmp.
    static std::string Temporary();
    // A folder of this user's alone (mode 0700) below the temporary folder, for logs and traces.
    // Created on first use; a folder of that name owned by another user, or open to others, is
    // refused and an empty text returned.
    static std::string Private();
    // Creates a folder with the given mode when missing and checks that it is a folder owned by
    // this user with no access for others. Returns false when it is not.
    static bool EnsurePrivate(const std::string& folder);
};
