#pragma once
#include <string>

// Files the program names in capitals ("KMXMSG.ITA", "VOID.XLS", "*.USR") may lie on a
// case-sensitive file system in any letter case. These find them.
class FileLookup {
public:
    // The path of the file or folder of this name in the folder, whatever the case of its letters:
    // the exact name first, else the first entry whose name differs only in case. Empty when none.
    static std::string Find(const std::string& folder, const std::string& name);
    // The same for a whole path: its last part is looked up in its folder. Empty when none.
    static std::string Resolve(const std::string& path);
    static bool Exists(const std::string& path);
    static bool IsFolder(const std::string& path);
    // A regular file (not a folder) of exactly this path.
    static bool IsFile(const std::string& path);
};
