#include "SpoolRecords.h"

#include <cerrno>

bool SpoolRecords::Read(std::FILE* stream, std::string& text, char& marker) {
    char record[RecordSize];
    if (!stream || std::fread(record, 1, RecordSize, stream) != RecordSize) {
        text.assign(TextWidth, ' ');
        marker = ' ';
        return false;
    }
    text.assign(record, TextWidth);
    marker = record[TextWidth];
    return true;
}

bool SpoolRecords::Each(const std::string& path, const std::function<bool(const std::string&, char)>& visit) {
    std::FILE* stream = std::fopen(path.c_str(), "rb");
    if (!stream) return false;
    std::string text;
    char marker = ' ';
    while (Read(stream, text, marker))
        if (!visit(text, marker)) break;
    const bool failed = std::ferror(stream) != 0;
    const int error = errno;
    std::fclose(stream);
    errno = error;
    return !failed;
}

std::string SpoolRecords::Trimmed(const std::string& text) {
    const size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}
