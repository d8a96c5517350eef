#include "Cp1252.h"

#include <array>
#include <cstdint>

namespace {

// 0x80..0x9F: the printable characters Windows-1252 places where Latin-1 has C1 controls.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

enum : uint8_t { Upper = 1, Lower = 2, Letter = 4, Digit = 8, Space = 16, Punct = 32 };

struct Tables {
    std::array<uint8_t, 256> cls{};
    std::array<unsigned char, 256> upper{};
    std::array<unsigned char, 256> lower{};
};

Tables MakeTables() {
    Tables t;
    for (int b = 0; b < 256; ++b) {
        t.upper[b] = t.lower[b] = static_cast<unsigned char>(b);
    }
    auto pair = [&t](int up, int low) {
        t.cls[up] |= Upper | Letter;
        t.cls[low] |= Lower | Letter;
        t.upper[low] = static_cast<unsigned char>(up);
        t.lower[up] = static_cast<unsigned char>(low);
    };
    for (int b = 'A'; b <= 'Z'; ++b) pair(b, b + 0x20);
    for (int b = 0xC0; b <= 0xDE; ++b) {
        if (b != 0xD7) pair(b, b + 0x20);  // 0xD7 and 0xF7 are the multiplication and division signs
    }
    pair(0x8A, 0x9A);  // S with caron
    pair(0x8C, 0x9C);  // OE
    pair(0x8E, 0x9E);  // Z with caron
    pair(0x9F, 0xFF);  // Y with diaeresis
    for (int b : {0x83, 0xB5, 0xDF}) t.cls[b] |= Lower | Letter;  // f with hook, micro, sharp s
    for (int b : {0xAA, 0xBA}) t.cls[b] |= Letter;                // ordinal indicators
    for (int b = '0'; b <= '9'; ++b) t.cls[b] |= Digit;
    for (int b : {0x20, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0xA0}) t.cls[b] |= Space;
    for (int b = 0x21; b < 0x7F; ++b) {
        if (!(t.cls[b] & (Letter | Digit))) t.cls[b] |= Punct;
    }
    for (int b = 0x80; b < 0x100; ++b) {
        if (!Cp1252::IsUnassigned(static_cast<unsigned char>(b)) && b != 0xA0 && !(t.cls[b] & Letter)) t.cls[b] |= Punct;
    }
    return t;
}

const Tables& Table() {
    static const Tables tables = MakeTables();
    return tables;
}

void AppendUtf8(std::string& out, char32_t ch) {
    if (ch < 0x80) {
        out.push_back(static_cast<char>(ch));
    } else if (ch < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (ch >> 6)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (ch >> 12)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    }
}

// Decodes one UTF-8 sequence at text[i]; advances i. Returns false on a malformed sequence
// (over-long forms, surrogates and values above U+10FFFF included), having advanced by one byte.
bool NextUtf8(std::string_view text, size_t& i, char32_t& ch) {
    unsigned char lead = static_cast<unsigned char>(text[i]);
    int extra;
    char32_t min;
    if (lead < 0x80) { ch = lead; ++i; return true; }
    if (lead >= 0xC2 && lead <= 0xDF) { extra = 1; ch = lead & 0x1F; min = 0x80; }
    else if (lead >= 0xE0 && lead <= 0xEF) { extra = 2; ch = lead & 0x0F; min = 0x800; }
    else if (lead >= 0xF0 && lead <= 0xF4) { extra = 3; ch = lead & 0x07; min = 0x10000; }
    else { ++i; return false; }
    if (i + extra >= text.size()) { ++i; return false; }  // sequence cut short
    for (int k = 1; k <= extra; ++k) {
        unsigned char c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0) != 0x80) { ++i; return false; }
        ch = (ch << 6) | (c & 0x3F);
    }
    if (ch < min || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) { ++i; return false; }
    i += extra + 1;
    return true;
}

}  // namespace

char32_t Cp1252::ToUnicode(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kHigh[byte - 0x80] : byte;
}

bool Cp1252::FromUnicode(char32_t ch, unsigned char& byte) {
    if (ch < 0x80 || (ch >= 0xA0 && ch < 0x100)) {
        byte = static_cast<unsigned char>(ch);
        return true;
    }
    for (int k = 0; k < 32; ++k) {
        if (kHigh[k] == ch) {
            byte = static_cast<unsigned char>(0x80 + k);
            return true;
        }
    }
    return false;
}

std::string Cp1252::ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) AppendUtf8(out, ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::u16string Cp1252::ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (char c : text) out.push_back(static_cast<char16_t>(ToUnicode(static_cast<unsigned char>(c))));
    return out;
}

std::string Cp1252::FromUtf8(std::string_view utf8, char replacement, bool* exact) {
    std::string out;
    out.reserve(utf8.size());
    bool all = true;
    size_t i = 0;
    while (i < utf8.size()) {
        char32_t ch = 0;
        unsigned char byte = 0;
        if (NextUtf8(utf8, i, ch) && FromUnicode(ch, byte)) {
            out.push_back(static_cast<char>(byte));
        } else {
            out.push_back(replacement);
            all = false;
        }
    }
    if (exact) *exact = all;
    return out;
}

std::string Cp1252::FromUtf16(std::u16string_view utf16, char replacement, bool* exact) {
    std::string out;
    out.reserve(utf16.size());
    bool all = true;
    for (size_t i = 0; i < utf16.size(); ++i) {
        char32_t ch = utf16[i];
        unsigned char byte = 0;
        if (ch >= 0xD800 && ch <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            ++i;  // a character beyond the basic plane: never in the code page
            out.push_back(replacement);
            all = false;
        } else if (FromUnicode(ch, byte) && !(ch >= 0xD800 && ch <= 0xDFFF)) {
            out.push_back(static_cast<char>(byte));
        } else {
            out.push_back(replacement);
            all = false;
        }
    }
    if (exact) *exact = all;
    return out;
}

bool Cp1252::IsUpper(unsigned char byte) { return Table().cls[byte] & Upper; }
bool Cp1252::IsLower(unsigned char byte) { return Table().cls[byte] & Lower; }
bool Cp1252::IsAlpha(unsigned char byte) { return Table().cls[byte] & Letter; }
bool Cp1252::IsDigit(unsigned char byte) { return Table().cls[byte] & Digit; }
bool Cp1252::IsAlnum(unsigned char byte) { return Table().cls[byte] & (Letter | Digit); }
bool Cp1252::IsSpace(unsigned char byte) { return Table().cls[byte] & Space; }
bool Cp1252::IsPunct(unsigned char byte) { return Table().cls[byte] & Punct; }

char Cp1252::ToUpper(char byte) {
    return static_cast<char>(Table().upper[static_cast<unsigned char>(byte)]);
}

char Cp1252::ToLower(char byte) {
    return static_cast<char>(Table().lower[static_cast<unsigned char>(byte)]);
}

std::string Cp1252::ToUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = ToUpper(c);
    return out;
}

std::string Cp1252::ToLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = ToLower(c);
    return out;
}

int Cp1252::CompareNoCase(std::string_view a, std::string_view b) {
    size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(ToLower(a[i]));
        unsigned char y = static_cast<unsigned char>(ToLower(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool Cp1252::IsUnassigned(unsigned char byte) {
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

void Cp1252::ReplaceUnassigned(std::string& text, char replacement) {
    for (char& c : text)
        if (IsUnassigned(static_cast<unsigned char>(c))) c = replacement;
}
