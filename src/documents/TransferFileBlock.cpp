#include "TransferFileBlock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Writes the whole text at the end of the open file and syncs it; false on any short write.
bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t written = ::write(fd, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        done += static_cast<size_t>(written);
    }
    return ::fsync(fd) == 0;
}
}  // namespace

long TransferFileBlock::LastNumber(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    struct stat info {};
    std::string tail;
    if (::fstat(fd, &info) == 0 && info.st_size > 0) {
        // The last line is shorter than a few kilobytes; a longer tail is read only when needed.
        off_t size = info.st_size;
        for (off_t want = 4096;; want *= 2) {
            off_t from = size > want ? size - want : 0;
            tail.assign(static_cast<size_t>(size - from), '\0');
            ssize_t got = ::pread(fd, tail.data(), tail.size(), from);
            if (got < 0) {
                tail.clear();
                break;
            }
            tail.resize(static_cast<size_t>(got));
            // A last line without its line end is the rest of an interrupted write (the next
            // append cuts it): the number is that of the last whole line.
            if (!tail.empty() && tail.back() != '\n') {
                size_t lineEnd = tail.find_last_of('\n');
                tail.resize(lineEnd == std::string::npos ? 0 : lineEnd + 1);
            }
            size_t end = tail.find_last_not_of("\r\n");
            if (from == 0 || (end != std::string::npos && tail.find_last_of('\n', end) != std::string::npos)) break;
        }
    }
    ::close(fd);
    size_t end = tail.find_last_not_of("\r\n");
    if (end == std::string::npos) return 0;
    size_t start = tail.find_last_of('\n', end);
    start = start == std::string::npos ? 0 : start + 1;
    long number = 0;
    size_t at = start;
    while (at < start + 7 && at <= end && tail[at] == ' ') ++at;
    for (; at < start + 7 && at <= end && tail[at] >= '0' && tail[at] <= '9'; ++at) number = number * 10 + (tail[at] - '0');
    return number;
}

void TransferFileBlock::AddLine(const std::string& path, const std::string& line) { AddText(path, line + "\r\n"); }

void TransferFileBlock::AddText(const std::string& path, const std::string& text) {
    File* file = nullptr;
    for (File& f : files_)
        if (f.path == path) file = &f;
    if (!file) {
        files_.push_back({path, std::string()});
        file = &files_.back();
    }
    file->block += text;
}

namespace {
// The length of the file without a last line that has no line end (the rest of a write that was
// interrupted): appending after it would join the two lines.
off_t CompleteLength(int fd) {
    off_t size = ::lseek(fd, 0, SEEK_END);
    if (size <= 0) return size;
    char last = '\0';
    if (::pread(fd, &last, 1, size - 1) != 1) return -1;
    if (last == '\n') return size;
    std::string tail;
    for (off_t want = 4096;; want *= 2) {
        off_t from = size > want ? size - want : 0;
        tail.assign(static_cast<size_t>(size - from), '\0');
        ssize_t got = ::pread(fd, tail.data(), tail.size(), from);
        if (got < 0) return -1;
        size_t end = tail.find_last_of('\n', static_cast<size_t>(got));
        if (end != std::string::npos) return from + static_cast<off_t>(end) + 1;
        if (from == 0) return 0;
    }
}
}  // namespace

bool TransferFileBlock::Append(std::string& failedPath) {
    for (File& file : files_) {
        int fd = ::open(file.path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        file.length = fd < 0 ? -1 : CompleteLength(fd);
        if (fd >= 0 && file.length >= 0 && (::ftruncate(fd, file.length) != 0 || ::lseek(fd, 0, SEEK_END) < 0))
            file.length = -1;
        bool written = fd >= 0 && file.length >= 0 && WriteAll(fd, file.block);
        if (fd >= 0) ::close(fd);
        if (!written) {
            failedPath = file.path;
            Undo();
            return false;
        }
    }
    return true;
}

void TransferFileBlock::Undo() {
    for (File& file : files_) {
        if (file.length < 0) continue;
        int fd = ::open(file.path.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd >= 0) {
            if (::ftruncate(fd, file.length) == 0) ::fsync(fd);
            ::close(fd);
        }
        file.length = -1;
    }
}
