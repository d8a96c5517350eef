#pragma once
#include <cstddef>
#include <string>
#include <sys/types.h>

// Files that the program reads whole and replaces whole (settings, credentials, the catalogue).
// Reading never waits on a pipe or device planted at the name, and a replacement never goes
// through a name that another process could have prepared. Failures are errno values.
class RegularFile {
public:
    // Opens the file for reading (extra open flags such as O_CREAT | O_EXCL may be added; a file
    // created gets mode 0666 less the umask) when it is a regular file, with its status in *st when
    // given. -1 with the cause in error otherwise: EISDIR for a folder, EINVAL for a pipe, device
    // or socket (opened without waiting and closed unread).
    static int Open(const std::string& path, int flags, int& error, struct stat* st = nullptr);
    // Appends up to limit bytes of the open file to bytes; 0 or the cause.
    static int ReadAll(int fd, std::string& bytes, size_t limit = static_cast<size_t>(-1));
    // Puts bytes in place of the file at path: a new file beside it (mkstemp, private from its
    // creation) is given the mode before any byte is written, flushed to disk and renamed over
    // path, then the folder is flushed too. A failure removes the new file and leaves the old one
    // as it was. 0 or the cause.
    static int Replace(const std::string& path, const std::string& bytes, mode_t mode);

private:
    static int WriteAll(int fd, const std::string& bytes);
    static void SyncFolderOf(const std::string& path);
};
