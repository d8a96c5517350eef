#include "CredentialFile.h"

#include "Cp1252.h"
#include "MessageCatalogue.h"
#include "PrintfFormat.h"
#include "RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

CredentialFile::Failure CredentialFile::Describe(const std::string& path, int code) {
    constexpr size_t MaxDescription = 511;
    std::string description = path + ": " + std::generic_category().message(code);
    if (description.size() > MaxDescription) description.resize(MaxDescription);
    return Failure{code, description};
}

std::optional<CredentialFile::Failure> CredentialFile::Write(const std::string& path, const std::string& connectText,
                                                             const CredentialScrambleText& scramble) {
    if (connectText.size() > ReadLimit) return Describe(path, EFBIG);
    int error = RegularFile::Replace(path, scramble.Apply(connectText), S_IRUSR | S_IWUSR);
    if (error != 0) return Describe(path, error);
    return std::nullopt;
}

std::optional<std::string> CredentialFile::Read(const std::string& path, const CredentialScrambleText& scramble,
                                                Failure* failure) {
    int error = 0;
    int fd = RegularFile::Open(path, 0, error);
    if (fd < 0 && error == ENOENT) return std::string(DefaultConnectText);
    std::string bytes;
    if (fd >= 0) {
        error = RegularFile::ReadAll(fd, bytes, ReadLimit);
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
