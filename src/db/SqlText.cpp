#include "SqlText.h"

#include "platform/Cp1252.h"

#include <charconv>

std::string SqlText::Quote(std::string_view value) {
    std::string out(QuotedSize(value), '\0');
    WriteQuoted(out.data(), value);
    return out;
}

size_t SqlText::QuotedSize(std::string_view value) {
    size_t size = value.size() + 2;
    for (char c : value)
        if (c == '\'') ++size;
    return size;
}

char* SqlText::WriteQuoted(char* out, std::string_view value) {
    *out++ = '\'';
    for (char c : value) {
        *out++ = c;
        if (c == '\'') *out++ = '\'';
    }
    *out++ = '\'';
    return out;
}

bool SqlText::ReadQuoted(std::string_view text, std::string& value, size_t& length) {
    value.clear();
    if (text.empty() || text[0] != '\'') return false;
    for (size_t at = 1; at < text.size(); ++at) {
        if (text[at] != '\'') {
            value.push_back(text[at]);
            continue;
        }
        if (at + 1 < text.size() && text[at + 1] == '\'') {
            value.push_back('\'');
            ++at;
            continue;
        }
        length = at + 1;
        return true;
    }
    return false;
}

char* SqlText::WriteFixed6(char* out, char* end, double value) {
    auto result = std::to_chars(out, end, value, std::chars_format::fixed, 6);
    return result.ec == std::errc() ? result.ptr : out;
}

char* SqlText::WriteGeneral15(char* out, char* end, double value) {
    auto result = std::to_chars(out, end, value, std::chars_format::general, 15);
    return result.ec == std::errc() ? result.ptr : out;
}

char* SqlText::WriteLong(char* out, char* end, int64_t value) {
    auto result = std::to_chars(out, end, value);
    return result.ec == std::errc() ? result.ptr : out;
}

SqlText::CLocaleScope::CLocaleScope() {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    previous_ = cLocale ? uselocale(cLocale) : static_cast<locale_t>(nullptr);
}

SqlText::CLocaleScope::~CLocaleScope() {
    if (previous_) uselocale(previous_);
}

bool SqlText::HasUnassignedByte(std::string_view text) {
    for (char c : text)
        if (Cp1252::IsUnassigned(static_cast<unsigned char>(c))) return true;
    return false;
}
