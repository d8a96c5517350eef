#include "RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

int RegularFile::Open(const std::string& path, int flags, int& error, struct stat* st) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | flags, 0666);
    if (fd < 0) {
        error = errno;
        return -1;
    }
    struct stat own {};
    if (st == nullptr) st = &own;
    if (::fstat(fd, st) != 0) error = errno;
    else if (!S_ISREG(st->st_mode)) error = S_ISDIR(st->st_mode) ? EISDIR : EINVAL;
    else error = 0;
    if (error == 0) return fd;
    ::close(fd);
    return -1;
}

int RegularFile::ReadAll(int fd, std::string& bytes, size_t limit) {
    char buffer[8192];
    while (limit > 0) {
        ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, limit));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) break;
        bytes.append(buffer, static_cast<size_t>(n));
        limit -= static_cast<size_t>(n);
    }
    return 0;
}

int RegularFile::WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return ENOSPC;  // nothing stored: the disk is full
        done += static_cast<size_t>(n);
    }
    return 0;
}

void RegularFile::SyncFolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);  // makes the rename itself durable; the file is already in place either way
    ::close(fd);
}

int RegularFile::Replace(const std::string& path, const std::string& bytes, mode_t mode) {
    std::string pattern = path + ".XXXXXX";
    std::vector<char> temporary(pattern.begin(), pattern.end());
    temporary.push_back('\0');
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return errno;
    int error = ::fchmod(fd, mode) != 0 ? errno : 0;
    if (error == 0) error = WriteAll(fd, bytes);
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.data(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.data());
        return error;
    }
    SyncFolderOf(path);
    return 0;
}
