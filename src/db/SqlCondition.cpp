#include "SqlCondition.h"

#include "SqlText.h"
#include "TextAndAmount.h"
#include "ValueReport.h"

#include <cstdio>
#include <cstring>
#include <string>

SqlCondition::SqlCondition(const char* format, ...) {
    va_list args;
    va_start(args, format);
    AddV(format, args);
    va_end(args);
}

SqlCondition& SqlCondition::Add(const char* format, ...) {
    va_list args;
    va_start(args, format);
    AddV(format, args);
    va_end(args);
    return *this;
}

SqlCondition& SqlCondition::AddIfGiven(const char* format, const char* value) {
    if (value && !IsBlank(value)) Add(format, value);
    return *this;
}

SqlCondition& SqlCondition::AddText(const char* text) {
    if (text) Put(text, std::strlen(text));
    return *this;
}

void SqlCondition::Put(const char* text, size_t length) {
    if (overflowed_) return;
    if (length_ + length >= Capacity) {
        overflowed_ = true;
        text_[0] = '\0';
        length_ = 0;
        ValueReport::Post(ValueReport::ConditionTooLong);
        return;
    }
    std::memcpy(text_ + length_, text, length);
    length_ += length;
    text_[length_] = '\0';
}

namespace {
// One conversion of the format: its text ("%-9.9s") and its letter.
struct Conversion {
    char spec[32];
    char letter;
    bool longModifier;
    int stars;
};

// Reads the conversion that begins at format[0] == '%'; returns its length, 0 when malformed.
size_t ReadConversion(const char* format, Conversion& out) {
    size_t i = 1;
    out.stars = 0;
    out.longModifier = false;
    while (format[i] && std::strchr("-+ 0#", format[i])) ++i;
    auto digits = [&] {
        if (format[i] == '*') {
            ++out.stars;
            ++i;
            return;
        }
        while (format[i] >= '0' && format[i] <= '9') ++i;
    };
    digits();
    if (format[i] == '.') {
        ++i;
        digits();
    }
    if (format[i] == 'l') {
        out.longModifier = true;
        ++i;
    }
    char letter = format[i];
    if (letter != 's' && letter != 'd' && letter != 'f') return 0;
    ++i;
    if (i >= sizeof out.spec) return 0;
    std::memcpy(out.spec, format, i);
    out.spec[i] = '\0';
    out.letter = letter;
    return i;
}

// Formats one value with its own conversion, in the C locale; the whole value, however long (the
// capacity check is the caller's).
std::string FormatOne(const Conversion& conversion, va_list& args) {
    SqlText::CLocaleScope cLocale;
    int star[2] = {0, 0};
    for (int k = 0; k < conversion.stars; ++k) star[k] = va_arg(args, int);
    std::string out;
    auto print = [&](auto value) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
        auto once = [&](char* buffer, size_t size) {
            if (conversion.stars == 0) return std::snprintf(buffer, size, conversion.spec, value);
            if (conversion.stars == 1) return std::snprintf(buffer, size, conversion.spec, star[0], value);
            return std::snprintf(buffer, size, conversion.spec, star[0], star[1], value);
        };
#pragma GCC diagnostic pop
        int length = once(nullptr, 0);
        if (length <= 0) return;
        out.resize(static_cast<size_t>(length) + 1);
        once(out.data(), out.size());
        out.resize(static_cast<size_t>(length));
    };
    switch (conversion.letter) {
    case 's': {
        const char* text = va_arg(args, const char*);
        print(text ? text : "");
        break;
    }
    case 'd':
        if (conversion.longModifier)
            print(va_arg(args, long));
        else
            print(va_arg(args, int));
        break;
    default:
        print(va_arg(args, double));
        break;
    }
    return out;
}
}

SqlCondition& SqlCondition::AddV(const char* format, va_list argsIn) {
    if (!format) return *this;
    va_list args;
    va_copy(args, argsIn);
    const char* p = format;
    while (*p && !overflowed_) {
        if (p[0] == '\'') {
            p = PutLiteral(p, args);
            continue;
        }
        if (p[0] == '%') {
            if (p[1] == '%') {
                Put("%", 1);
                p += 2;
                continue;
            }
            Conversion conversion;
            size_t length = ReadConversion(p, conversion);
            if (length > 0) {
                std::string value = FormatOne(conversion, args);
                Put(value.data(), value.size());
                p += length;
                continue;
            }
        }
        Put(p, 1);
        ++p;
    }
    va_end(args);
    return *this;
}

// The literal that begins at p[0] == '\'': its text, with every conversion in it formatted, a
// doubled quote standing for one and "%%" for a percent sign, is one value written through
// SqlText::Quote. A literal the format leaves open takes the rest of the format. Returns the
// format past the literal.
const char* SqlCondition::PutLiteral(const char* p, va_list& args) {
    std::string value;
    ++p;
    while (*p) {
        if (p[0] == '\'') {
            if (p[1] != '\'') {
                ++p;
                break;
            }
            value.push_back('\'');
            p += 2;
            continue;
        }
        if (p[0] == '%') {
            if (p[1] == '%') {
                value.push_back('%');
                p += 2;
                continue;
            }
            Conversion conversion;
            size_t length = ReadConversion(p, conversion);
            if (length > 0) {
                value += FormatOne(conversion, args);
                p += length;
                continue;
            }
        }
        value.push_back(*p++);
    }
    std::string quoted = SqlText::Quote(value);
    Put(quoted.data(), quoted.size());
    return p;
}
