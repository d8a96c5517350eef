#include "PrintfFormat.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

struct Conversion {
    std::string length;
    char letter = 0;
    int stars = 0;  // '*' width and precision, each taking an int before the value
};

bool IsFlag(char c) { return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0' || c == '\''; }

bool ParseOne(std::string_view f, size_t& i, Conversion& c) {
    while (i < f.size() && IsFlag(f[i])) ++i;
    if (i < f.size() && f[i] == '*') { ++c.stars; ++i; }
    while (i < f.size() && f[i] >= '0' && f[i] <= '9') ++i;
    if (i < f.size() && f[i] == '.') {
        ++i;
        if (i < f.size() && f[i] == '*') { ++c.stars; ++i; }
        while (i < f.size() && f[i] >= '0' && f[i] <= '9') ++i;
    }
    while (i < f.size() && std::strchr("hlLqjzt", f[i]) && f[i] != '\0') c.length.push_back(f[i++]);
    if (i >= f.size()) return false;
    char letter = f[i++];
    if (!std::strchr("diouxXcsfFeEgGaAp", letter) || letter == '\0') return false;
    static const char* const lengths[] = {"", "h", "hh", "l", "ll", "L", "q", "j", "z", "t"};
    bool known = false;
    for (const char* l : lengths) known = known || c.length == l;
    if (!known) return false;
    c.letter = letter == 'i' ? 'd' : letter;
    return true;
}

bool Parse(std::string_view f, std::vector<Conversion>& out) {
    for (size_t i = 0; i < f.size();) {
        if (f[i] != '%') { ++i; continue; }
        ++i;
        if (i < f.size() && f[i] == '%') { ++i; continue; }
        Conversion c;
        if (!ParseOne(f, i, c)) return false;
        out.push_back(c);
    }
    return true;
}

bool Takes(const Conversion& c, PrintfFormat::Kind kind) {
    using K = PrintfFormat::Kind;
    const std::string& l = c.length;
    switch (c.letter) {
        case 'd': case 'o': case 'u': case 'x': case 'X': case 'c':
            if (l.empty() || l == "h" || l == "hh") return kind == K::Int32;
            if (c.letter != 'c') return kind == K::Int64;  // l, ll, q, j, z, t: 64 bits here
            return false;
        case 's':
            return l.empty() && kind == K::Text;
        case 'p':
            return l.empty() && (kind == K::Pointer || kind == K::Text);
        default:  // floating point
            if (l.empty() || l == "l") return kind == K::Double;
            if (l == "L") return kind == K::LongDouble;
            return false;
    }
}

}  // namespace

bool PrintfFormat::Conversions(std::string_view format, std::string& out) {
    std::vector<Conversion> list;
    out.clear();
    if (!Parse(format, list)) return false;
    for (const Conversion& c : list) {
        for (int k = 0; k < c.stars; ++k) out += "%*";
        out += "%" + c.length + c.letter;
    }
    return true;
}

bool PrintfFormat::Matches(std::string_view format, const Kind* kinds, size_t count) {
    std::vector<Conversion> list;
    if (!Parse(format, list)) return false;
    size_t k = 0;
    for (const Conversion& c : list) {
        for (int s = 0; s < c.stars; ++s) {
            if (k >= count || kinds[k++] != Kind::Int32) return false;
        }
        if (k >= count || !Takes(c, kinds[k++])) return false;
    }
    return k == count;
}

std::string PrintfFormat::Print(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string out;
    if (n > 0) {
        out.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(out.data(), out.size(), format, args);
        out.resize(static_cast<size_t>(n));
    }
    va_end(args);
    return out;
}

void PrintfFormat::Copy(char* buffer, size_t size, const std::string& text) {
    if (!buffer || size == 0) return;
    size_t n = text.size() < size - 1 ? text.size() : size - 1;
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}
