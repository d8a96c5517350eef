#include "PrivateFile.h"

#include "platform/Folders.h"
#include "platform/Path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::string PrivateFile::PathOf(const char* fileName) {
    std::string folder = Folders::Private();
    if (folder.empty()) return std::string();
    return Path::Join(folder, fileName);
}

FILE* PrivateFile::Open(const std::string& path, bool truncate) {
    if (path.empty()) return nullptr;
    int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | (truncate ? O_TRUNC : O_APPEND);
    int fd = ::open(path.c_str(), flags, 0600);
    if (fd < 0) return nullptr;
    FILE* stream = ::fdopen(fd, truncate ? "w" : "a");
    if (!stream) ::close(fd);
    return stream;
}
