#include "QVAppendFile.h"

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Copies the lines of in to out, inserting the text before line n (or after the last line when
// there are exactly n lines) or leaving line n out. True when the change was made.
bool CopyChanged(std::FILE* in, std::FILE* out, long n, const char* insert, bool& failed)
{
    char* line = nullptr;
    size_t capacity = 0;
    long index = 0;
    bool changed = false;
    bool lastEnded = true;
    ssize_t read = 0;
    auto put = [&](const char* data, size_t size) {
        if (std::fwrite(data, 1, size, out) != size)
            failed = true;
    };
    while ((read = getline(&line, &capacity, in)) > 0) {
        if (index == n && insert != nullptr) {
            put(insert, std::strlen(insert));
            put("\r\n", 2);
            changed = true;
        }
        if (index == n && insert == nullptr)
            changed = true;
        else
            put(line, static_cast<size_t>(read));
        lastEnded = line[read - 1] == '\n';
        ++index;
    }
    if (std::ferror(in))
        failed = true;
    if (insert != nullptr && index == n) {
        if (!lastEnded)
            put("\r\n", 2);
        put(insert, std::strlen(insert));
        put("\r\n", 2);
        changed = true;
    }
    std::free(line);
    return changed;
}

// The folder of a path, for syncing the rename to disk.
std::string FolderOf(const std::string& path)
{
    size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

void SyncFolder(const std::string& path)
{
    int folder = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
}

} // namespace

QVAppendFile::QVAppendFile(const char* path, bool append) : QVFile(path), append_(append)
{
    if (append && stream_ != nullptr)
        Reopen(Mode::Append);
}

bool QVAppendFile::Seek(long offset)
{
    if (stream_ == nullptr)
        return false;
    lastWasWrite_ = false;
    return std::fseek(stream_, offset, SEEK_SET) == 0;
}

bool QVAppendFile::InsertLine(const char* text, long n)
{
    return Rewrite(n, text != nullptr ? text : "");
}

bool QVAppendFile::DeleteLine(long n)
{
    return Rewrite(n, nullptr);
}

bool QVAppendFile::Rewrite(long n, const char* insert)
{
    if (stream_ == nullptr || n < 0)
        return false;
    std::fflush(stream_);
    std::FILE* in = std::fopen(path_.c_str(), "rb");
    if (in == nullptr)
        return false;
    std::string scratch = path_ + ".XXXXXX";
    int descriptor = mkstemp(scratch.data());
    std::FILE* out = descriptor >= 0 ? fdopen(descriptor, "w+b") : nullptr;
    if (out == nullptr) {
        if (descriptor >= 0) {
            close(descriptor);
            unlink(scratch.c_str());
        }
        std::fclose(in);
        return false;
    }
    bool failed = false;
    bool changed = CopyChanged(in, out, n, insert, failed);
    struct stat original {};
    if (fstat(fileno(in), &original) == 0)
        fchmod(descriptor, original.st_mode & 07777);
    std::fclose(in);
    if (std::fflush(out) != 0 || fsync(descriptor) != 0)
        failed = true;
    if (failed || !changed || std::rename(scratch.c_str(), path_.c_str()) != 0) {
        std::fclose(out);
        unlink(scratch.c_str());
        return false;
    }
    SyncFolder(path_);
    TakeOver(out);
    return true;
}

void QVAppendFile::TakeOver(std::FILE* written)
{
    if (stream_ != nullptr)
        std::fclose(stream_);
    stream_ = written;
    mode_ = Mode::ReadWrite;
    lastWasWrite_ = true;
    if (append_)
        Reopen(Mode::Append);
}
