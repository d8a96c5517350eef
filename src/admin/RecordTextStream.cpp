#include "RecordTextStream.h"

#include "db/SqlText.h"

#include <charconv>
#include <cstring>
#include <string>

bool RecordTextStream::WriteText(FILE* stream, const char* text)
{
    return stream != nullptr && std::fprintf(stream, "%s\n", text != nullptr ? text : "") >= 0;
}

bool RecordTextStream::WriteNumber(FILE* stream, double value, int width)
{
    if (stream == nullptr)
        return false;
    char digits[400];
    char* end = SqlText::WriteFixed6(digits, digits + sizeof digits, value);
    *end = '\0';
    return std::fprintf(stream, "%*s\n", width, digits) >= 0;
}

bool RecordTextStream::ReadText(FILE* stream, char* buffer, size_t size)
{
    if (stream == nullptr || buffer == nullptr || size == 0)
        return false;
    std::string line;
    int c = 0;
    bool any = false;
    while ((c = std::fgetc(stream)) != EOF) {
        any = true;
        if (c == '\n')
            break;
        line += static_cast<char>(c);
    }
    if (!any)
        return false;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    size_t length = line.size() < size - 1 ? line.size() : size - 1;
    std::memcpy(buffer, line.data(), length);
    buffer[length] = '\0';
    return true;
}

bool RecordTextStream::ReadNumber(FILE* stream, double& value, size_t lineWidth)
{
    std::string line(lineWidth + 1, '\0');
    if (!ReadText(stream, line.data(), line.size()))
        return false;
    const char* text = line.c_str();
    while (*text == ' ')
        ++text;
    if (*text == '+')
        ++text;
    value = 0;
    std::from_chars(text, text + std::strlen(text), value, std::chars_format::general);
    return true;
}
