#include "Folders.h"

#include "Environment.h"
#include "Path.h"

#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace {
std::string& CommonDataSetting() {
    static std::string folder;
    return folder;
}

std::string Home() {
    return Environment::Get("HOME");
}
}  // namespace

std::string Folders::Temporary() {
    std::string dir = Environment::Get("TMPDIR");
    return dir.empty() ? std::string("/tmp") : dir;
}

std::string Folders::Private() {
    std::string dir = Path::Join(Temporary(), "telvo-" + std::to_string(static_cast<unsigned>(getuid())));
    return EnsurePrivate(dir) ? dir : std::string();
}

bool Folders::EnsurePrivate(const std::string& folder) {
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat st {};
    if (lstat(folder.c_str(), &st) != 0) return false;
    if (!S_ISDIR(st.st_mode) || st.st_uid != getuid()) return false;
    if ((st.st_mode & 077) != 0 && chmod(folder.c_str(), 0700) != 0) return false;
    return true;
}

std::string Folders::Program() {
    char buffer[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return ".";
    std::string exe(buffer, static_cast<size_t>(n));
    size_t slash = exe.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : (slash == 0 ? std::string("/") : exe.substr(0, slash));
}

std::string Folders::UserData() {
    std::string dir = Environment::Get("XDG_DATA_HOME");
    if (!dir.empty() && dir[0] == '/') return dir;
    std::string home = Home();
    return home.empty() ? std::string() : Path::Join(home, ".local/share");
}

std::string Folders::Documents() {
    std::string dir = Environment::Get("XDG_DOCUMENTS_DIR");
    if (!dir.empty() && dir[0] == '/') return dir;
    std::string home = Home();
    return home.empty() ? std::string() : Path::Join(home, "Documents");
}

std::string Folders::CommonData() {
    const std::string& set = CommonDataSetting();
    return set.empty() ? Program() : set;
}

void Folders::SetCommonData(const std::string& folder) {
    CommonDataSetting() = folder;
}

bool Folders::Ensure(const std::string& folder) {
    if (folder.empty()) return false;
    struct stat st {};
    if (stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    for (size_t i = 1; i <= folder.size(); ++i) {
        if (i == folder.size() || folder[i] == '/') {
            std::string part = folder.substr(0, i);
            if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
        }
    }
    return stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
