#include "TextFunctions.h"

#include "db/MessageCatalogue.h"
#include "db/TextAndAmount.h"
#include "platform/Cp1252.h"

#include <cstdio>
#include <cstring>

// The three work in place without a work buffer, so a text of any length fits.

void TrimRight(char* text)
{
    if (text == nullptr)
        return;
    size_t length = std::strlen(text);
    while (length > 0 && text[length - 1] == ' ')
        --length;
    text[length] = '\0';
}

void TrimLeft(char* text)
{
    if (text == nullptr)
        return;
    size_t start = 0;
    while (text[start] == ' ')
        ++start;
    if (start > 0)
        std::memmove(text, text + start, std::strlen(text + start) + 1);
}

char* RemoveSpaces(char* text)
{
    if (text == nullptr)
        return text;
    char* out = text;
    for (const char* in = text; *in != '\0'; ++in)
        if (*in != ' ')
            *out++ = *in;
    *out = '\0';
    return text;
}

std::string TrimmedRight(std::string_view text)
{
    size_t last = text.find_last_not_of(' ');
    return std::string(last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1));
}

std::string Trimmed(std::string_view text)
{
    size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::string();
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

bool MakeUpper(char* text)
{
    if (text == nullptr || std::strlen(text) > 1024)
        return false;
    for (char* c = text; *c != '\0'; ++c)
        *c = Cp1252::ToUpper(*c);
    return true;
}

const char* LetterOfIndex(int n)
{
    static const char* const letters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                          "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                          "S", "T", "U", "V", "W", "X", "Y", "Z"};
    return n >= 1 && n <= 26 ? letters[n - 1] : " ";
}

void NormalizeNumberText(char* text, int mode)
{
    if (text == nullptr)
        return;
    if (ItalianNumberFormat && (mode <= 0 || std::strchr(text, ',') != nullptr)) {
        for (char* c = text; *c != '\0'; ++c) {
            if (*c == ',')
                *c = '.';
            else if (*c == '.')
                *c = ',';
        }
    }
    char* out = text;
    for (const char* in = text; *in != '\0'; ++in)
        if (*in == '-' || *in == '.' || (*in >= '0' && *in <= '9'))
            *out++ = *in;
    *out = '\0';
}

bool IsEffectTypeInGroup(const char* code, bool flag)
{
    if (code == nullptr)
        return false;
    switch (code[0]) {
    case '1':
    case '2':
    case '6':
    case '7':
    case '9':
        return true;
    case 'F':
        return flag;
    default:
        return false;
    }
}

void EffectTypeLabel(char code, char* out, size_t size)
{
    if (out == nullptr || size == 0)
        return;
    int message = 0;
    if (code >= '0' && code <= '9')
        message = 7115 + (code - '0');
    else if (code == 'A')
        message = 7126;
    else if (code == 'B')
        message = 7125;
    else if (code == 'C')
        message = 7127;
    else if (code == 'D')
        message = 7128;
    else if (code == 'F')
        message = 7131;
    std::snprintf(out, size, "%s", message != 0 ? GetMessageText(static_cast<unsigned short>(message)) : "");
}
