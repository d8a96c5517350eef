#include "CatalogueCompiler.h"

#include "MessageCatalogueWriter.h"
#include "RegularFile.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string SystemMessage(int code) {
    return std::generic_category().message(code);
}

std::string Hex(unsigned char byte) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", byte);
    return text;
}

}  // namespace

bool CatalogueCompiler::ReadSource(const std::string& path, std::string& content, std::ostream& errors) {
    int error = 0;
    int fd = RegularFile::Open(path, 0, error);
    if (fd >= 0) {
        error = RegularFile::ReadAll(fd, content);
        ::close(fd);
    }
    if (error == EISDIR) errors << path << ": is a folder, not a source\n";
    else if (error == EINVAL) errors << path << ": is not a regular file\n";
    else if (error != 0) errors << path << ": cannot be read: " << SystemMessage(error) << "\n";
    return error == 0;
}

// The position of the first control character of a line, or npos. The first tab ends the number.
size_t CatalogueCompiler::ControlCharacter(const std::string& line) {
    const size_t separator = line.find('\t');
    for (size_t i = 0; i < line.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        if ((c < 0x20 && i != separator) || c == 0x7F) return i;
        // U+0080 to U+009F in UTF-8
        if (c == 0xC2 && i + 1 < line.size() && static_cast<unsigned char>(line[i + 1]) < 0xA0 &&
            static_cast<unsigned char>(line[i + 1]) >= 0x80)
            return i;
    }
    return std::string::npos;
}

bool CatalogueCompiler::CheckCharacters(const std::string& path, const std::string& content, std::ostream& errors) {
    bool clean = true;
    size_t start = 0;
    for (int lineNo = 1; start < content.size(); ++lineNo) {
        size_t end = content.find('\n', start);
        if (end == std::string::npos) end = content.size();
        std::string line = content.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        size_t at = ControlCharacter(line);
        if (at == std::string::npos) continue;
        const unsigned char c = static_cast<unsigned char>(line[at]);
        errors << path << ":" << lineNo << ": control character " << Hex(c == 0xC2 ? line[at + 1] : c)
               << " at column " << at + 1 << " (a line break or tab is written \\n or \\t)\n";
        clean = false;
    }
    return clean;
}

bool CatalogueCompiler::WriteOutput(const std::string& output, const std::string& image, std::ostream& errors) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    int error = RegularFile::Replace(output, image, 0666 & ~mask);
    if (error != 0) errors << output << ": cannot be written: " << SystemMessage(error) << "\n";
    return error == 0;
}

int CatalogueCompiler::Run(const std::vector<std::string>& arguments, std::ostream& errors) {
    if (arguments.size() < 2) {
        errors << "usage: " << (arguments.empty() ? "telvo-msgc" : arguments[0]) << " OUTPUT SOURCE...\n";
        return 2;
    }
    MessageCatalogueWriter writer;
    bool clean = true;
    for (size_t i = 2; i < arguments.size(); ++i) {
        const std::string& path = arguments[i];
        std::string content;
        if (!ReadSource(path, content, errors) || !CheckCharacters(path, content, errors)) {
            clean = false;
        } else if (EndsWith(path, ".fmt")) {
            writer.AddFormats(path, content);
        } else {
            writer.AddSource(path, content);
        }
    }
    if (!clean) return 1;
    std::string image = writer.Build();
    if (!writer.Errors().empty()) {
        for (const std::string& e : writer.Errors()) errors << e << "\n";
        return 1;
    }
    return WriteOutput(arguments[1], image, errors) ? 0 : 1;
}
