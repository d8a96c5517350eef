#include "PrintText.h"

#include "db/MessageCatalogue.h"

#include <cstdarg>
#include <cstdio>

namespace {
constexpr int LineSize = 400;
}

std::string PrintText::Format(const char* format, ...) {
    char piece[LineSize];
    va_list args;
    va_start(args, format);
    std::vsnprintf(piece, sizeof piece, format, args);
    va_end(args);
    return piece;
}

std::string PrintText::Catalogue(unsigned short number, const char* a, const char* b, const char* c, const char* d) {
    char line[LineSize];
    std::snprintf(line, sizeof line, GetMessageText(number), a, b, c, d);
    return line;
}
