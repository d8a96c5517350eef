#pragma once
#include <string>

// Folders of the operating system that the suite reads and writes.
class Folders {
public:
    // $TMPDIR when set and not empty, else /tmp.
    static std::string Temporary();
    // A folder of this user's alone (mode 0700) below the temporary folder, for logs, traces and
    // temporary files. Created on first use; a folder of that name owned by another user, or open
    // to others, is refused and an empty text returned.
    static std::string Private();
    // Creates a folder with the given mode when missing and checks that it is a folder owned by
    // this user with no access for others. Returns false when it is not.
    static bool EnsurePrivate(const std::string& folder);

    // The folder of the running program (where the catalogue and the libraries lie beside it).
    static std::string Program();
    // Per-user application data: $XDG_DATA_HOME, else ~/.local/share. Empty when neither is known.
    static std::string UserData();
    // The user's documents: $XDG_DOCUMENTS_DIR, else ~/Documents. Empty when neither is known.
    static std::string Documents();
    // The data common to all users of the machine: the folder set by the start-up, by default the
    // program's folder.
    static std::string CommonData();
    static void SetCommonData(const std::string& folder);
    // Creates the folder and the folders above it when missing. True when it is a folder then.
    static bool Ensure(const std::string& folder);
};
