#include "TransferFileLock.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

TransferFileLock::TransferFileLock(const std::string& path) {
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) return;
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    int result;
    do result = ::fcntl(fd_, F_OFD_SETLKW, &lock);
    while (result < 0 && errno == EINTR);
    held_ = result == 0;
}

TransferFileLock::~TransferFileLock() {
    if (fd_ >= 0) ::close(fd_);
}
