#include "CredentialFile.h"

#include "Cp1252.h"
#include "MessageCatalogue.h"
#include "PrintfFormat.h"

#include <algorithm>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

CredentialFile::Failure CredentialFile::Describe(const std::string& path, int code) {
    constexpr size_t MaxDescription = 511;
    std::string description = path + ": " + std::generic_category().message(code);
    if (description.size() > MaxDescription) description.resize(MaxDescription);
    return Failure{code, description};
}

int CredentialFile::WriteAll(int fd, const std::string& bytes) {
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

int CredentialFile::ReadUpTo(int fd, size_t limit, std::string& bytes) {
    bytes.assign(limit, '\0');
    size_t done = 0;
    while (done < limit) {
        ssize_t n = ::read(fd, bytes.data() + done, limit - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    bytes.resize(done);
    return 0;
}

void CredentialFile::SyncFolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);  // makes the rename itself durable; the file is already in place either way
    ::close(fd);
}

std::optional<CredentialFile::Failure> CredentialFile::Write(const std::string& path, const std::string& connectText,
                                                             const CredentialScrambleText& scramble) {
    if (connectText.size() > ReadLimit) return Describe(path, EFBIG);
    std::string pattern = path + ".XXXXXX";
    std::vector<char> temporary(pattern.begin(), pattern.end());
    temporary.push_back('\0');
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return Describe(path, errno);

    int error = ::fchmod(fd, S_IRUSR | S_IWUSR) != 0 ? errno : 0;
    if (error == 0) error = WriteAll(fd, scramble.Apply(connectText));
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.data(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.data());
        return Describe(path, error);
    }
    SyncFolderOf(path);
    return std::nullopt;
}

std::optional<std::string> CredentialFile::Read(const std::string& path, const CredentialScrambleText& scramble,
                                                Failure* failure) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) return std::string(DefaultConnectText);
    int error = fd < 0 ? errno : 0;
    std::string bytes;
    if (fd >= 0) {
        struct stat st {};
        if (::fstat(fd, &st) != 0) error = errno;
        else if (!S_ISREG(st.st_mode)) error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        else error = ReadUpTo(fd, ReadLimit, bytes);
        ::close(fd);
    }
    if (error != 0) {
        if (failure) *failure = Describe(path, error);
        return std::nullopt;
    }
    std::string text = scramble.Apply(bytes);
    size_t end = text.find('\0');
    if (end != std::string::npos) text.resize(end);
    if (!IsConnectText(text)) {
        if (failure) *failure = Failure{Damaged, PrintfFormat::Format(GetMessageText(DamagedMessage), path)};
        return std::nullopt;
    }
    return text;
}

bool CredentialFile::IsPrintable(unsigned char c) {
    return c == ' ' || c == 0xA0 || Cp1252::IsAlnum(c) || Cp1252::IsPunct(c);
}

// Reads "key=value" from at up to the ';' that ends it (or the end of the text), past that ';'.
bool CredentialFile::NextPair(const std::string& text, size_t& at, std::string& key) {
    size_t equals = text.find('=', at);
    if (equals == std::string::npos) return false;
    key = text.substr(at, equals - at);
    if (key.find_first_not_of(' ') == std::string::npos || key.find_first_of(";{}") != std::string::npos) return false;
    size_t end = equals + 1;
    if (end < text.size() && text[end] == '{') {
        end = text.find('}', end);
        if (end == std::string::npos) return false;
        ++end;
        if (end < text.size() && text[end] != ';') return false;
    } else {
        end = std::min(text.find(';', end), text.size());
        if (text.find_first_of("{}", equals + 1) < end) return false;
    }
    at = end < text.size() ? end + 1 : end;
    return true;
}

bool CredentialFile::IsConnectText(const std::string& text) {
    for (char c : text)
        if (!IsPrintable(static_cast<unsigned char>(c))) return false;
    size_t at = 0;
    std::string key;
    if (!NextPair(text, at, key)) return false;
    std::string first = Cp1252::ToUpper(key);
    if (first != "DSN" && first != "DRIVER" && first != "FILEDSN") return false;
    while (at < text.size())
        if (!NextPair(text, at, key)) return false;
    return true;
}
