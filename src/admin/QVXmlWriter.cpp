#include "QVXmlWriter.h"

#include "TextFunctions.h"
#include "XmlText.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// A reader of the file beside the writer's own stream (which may be open for appending only).
using FileReader = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

FileReader OpenReader(const std::string& path)
{
    return FileReader(std::fopen(path.c_str(), "rb"), &std::fclose);
}

} // namespace

QVXmlWriter::QVXmlWriter(const char* path, bool append) : QVAppendFile(path, append) {}

void QVXmlWriter::AppendIndent(std::string& line, int n)
{
    if (n > 0)
        line.append(static_cast<size_t>(n), ' ');
}

void QVXmlWriter::AppendChar(std::string& line, char c)
{
    line += c;
}

int QVXmlWriter::EscapeText(char* value, size_t size)
{
    return XmlText::Escape(value, size);
}

int QVXmlWriter::PrepareText(char* value, size_t size)
{
    EscapeText(value, size);
    TrimLeft(value);
    TrimRight(value);
    return value != nullptr ? static_cast<int>(std::strlen(value)) : 0;
}

long QVXmlWriter::FindText(const char* text, long offset)
{
    if (stream_ == nullptr || text == nullptr || text[0] == '\0' || offset < 0)
        return -1;
    std::fflush(stream_);
    FileReader reader = OpenReader(path_);
    if (reader.get() == nullptr || std::fseek(reader.get(), offset, SEEK_SET) != 0)
        return -1;
    char* line = nullptr;
    size_t capacity = 0;
    ssize_t read = 0;
    long start = offset;
    long found = -1;
    while (found < 0 && (read = getline(&line, &capacity, reader.get())) > 0) {
        std::string_view content(line, static_cast<size_t>(read));
        if (content.back() == '\n')
            content.remove_suffix(1);
        size_t at = content.find(text);
        if (at != std::string_view::npos)
            found = start + static_cast<long>(at);
        start += static_cast<long>(read);
    }
    std::free(line);
    return found;
}

bool QVXmlWriter::ReadTagValue(const char* tag, char* out, size_t size, long skip, long* position)
{
    if (out == nullptr || size == 0)
        return false;
    long offset = FindText(tag, position != nullptr ? *position : 0);
    if (offset < 0)
        return false;
    FileReader reader = OpenReader(path_);
    if (reader.get() == nullptr || std::fseek(reader.get(), offset + skip, SEEK_SET) != 0)
        return false;
    size_t length = 0;
    int c = 0;
    while (length + 1 < size && (c = std::fgetc(reader.get())) != EOF && c != '<')
        out[length++] = static_cast<char>(c);
    out[length] = '\0';
    if (position != nullptr)
        *position = std::ftell(reader.get()) + skip;
    return true;
}
