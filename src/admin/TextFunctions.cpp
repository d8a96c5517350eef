#include "TextFunctions.h"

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
