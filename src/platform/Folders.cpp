#include "Folders.h"

#include "Environment.h"
#include "Path.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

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
