#include "FileLookup.h"

#include "Cp1252.h"
#include "Path.h"

#include <dirent.h>
#include <sys/stat.h>

std::string FileLookup::Find(const std::string& folder, const std::string& name) {
    if (name.empty()) return std::string();
    std::string exact = folder.empty() ? name : Path::Join(folder, name);
    if (Exists(exact)) return exact;
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return std::string();
    std::string found;
    while (dirent* entry = readdir(dir)) {
        if (Cp1252::CompareNoCase(entry->d_name, name) == 0) {
            found = folder.empty() ? std::string(entry->d_name) : Path::Join(folder, entry->d_name);
            break;
        }
    }
    closedir(dir);
    return found;
}

std::string FileLookup::Resolve(const std::string& path) {
    std::string native = Path::Native(path);
    size_t slash = native.find_last_of('/');
    if (slash == std::string::npos) return Find(std::string(), native);
    return Find(slash == 0 ? "/" : native.substr(0, slash), native.substr(slash + 1));
}

bool FileLookup::Exists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}

bool FileLookup::IsFolder(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FileLookup::IsFile(const std::string& path) {
    struct stat st {};
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
