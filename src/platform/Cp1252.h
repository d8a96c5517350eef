#pragma once
#include <string>
#include <string_view>

// The program's own text is single-byte Windows-1252. This class converts it to and from UTF-8 and
// UTF-16 at the edges (GUI, UTF-8 files, XML) with its own table, and classifies and changes the case
// of its bytes from the same table, never from the C library's locale.
//
// The five bytes the code page leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control
// characters of the same value, so that any byte string survives a round trip.
class Cp1252 {
public:
    // The Unicode character of a byte.
    static char32_t ToUnicode(unsigned char byte);
    // The byte of a Unicode character; false when the code page has none.
    static bool FromUnicode(char32_t ch, unsigned char& byte);

    static std::string ToUtf8(std::string_view text);
    static std::u16string ToUtf16(std::string_view text);
    // Characters without a byte, and malformed UTF-8 / UTF-16, become the replacement byte;
    // *exact (when given) tells whether none did.
    static std::string FromUtf8(std::string_view utf8, char replacement = '?', bool* exact = nullptr);
    static std::string FromUtf16(std::u16string_view utf16, char replacement = '?', bool* exact = nullptr);

    // The five bytes the code page leaves unassigned. A database need not store them (PostgreSQL
    // refuses them), so text read from outside files replaces them before it reaches a record.
    static bool IsUnassigned(unsigned char byte);
    static void ReplaceUnassigned(std::string& text, char replacement = '?');

    // Character classes of the code page.
    static bool IsUpper(unsigned char byte);
    static bool IsLower(unsigned char byte);
    static bool IsAlpha(unsigned char byte);
    static bool IsDigit(unsigned char byte);
    static bool IsAlnum(unsigned char byte);
    static bool IsSpace(unsigned char byte);
    static bool IsPunct(unsigned char byte);

    // Case mapping within the code page; a byte without a counterpart is returned unchanged.
    static char ToUpper(char byte);
    static char ToLower(char byte);
    static std::string ToUpper(std::string_view text);
    static std::string ToLower(std::string_view text);
    // Comparison without regard to case (<0, 0, >0).
    static int CompareNoCase(std::string_view a, std::string_view b);
};
