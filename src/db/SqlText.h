#pragma once
#include <cstddef>
#include <cstdint>
#include <locale.h>
#include <string>
#include <string_view>

// Values pasted into SQL text. Every text value goes through Quote (or SqlWriter::AppendQuoted,
// which uses the same routine): it is written between single quotes with every single quote
// inside it doubled, so that a typed quote or backslash is stored and found exactly as typed.
// Numbers are written in the C locale whatever the process locale says.
class SqlText {
public:
    // 'value' with inner quotes doubled.
    static std::string Quote(std::string_view value);
    // Number of bytes Quote writes for the value.
    static size_t QuotedSize(std::string_view value);
    // Writes the quoted value at out (QuotedSize bytes, no terminator); returns the end.
    static char* WriteQuoted(char* out, std::string_view value);

    // Reads the quoted literal that begins at text[0] == '\'' (doubled quotes stand for one);
    // returns the value and sets length to the bytes read including both quotes, or returns
    // false when the literal is not closed.
    static bool ReadQuoted(std::string_view text, std::string& value, size_t& length);

    // "%f" (six decimals), "%.15g" and "%ld" in the C locale. out must hold 400 bytes for a
    // double in fixed notation; the result is not terminated. Returns the end.
    static char* WriteFixed6(char* out, char* end, double value);
    static char* WriteGeneral15(char* out, char* end, double value);
    static char* WriteLong(char* out, char* end, int64_t value);

    // While it lives, the printf family of this thread writes numbers in the C locale (a point
    // before the decimals, no grouping), whatever locale the process has.
    class CLocaleScope {
    public:
        CLocaleScope();
        ~CLocaleScope();
        CLocaleScope(const CLocaleScope&) = delete;
        CLocaleScope& operator=(const CLocaleScope&) = delete;

    private:
        locale_t previous_;
    };

    // Whether the text holds one of the five bytes Windows-1252 leaves unassigned (0x81, 0x8D,
    // 0x8F, 0x90, 0x9D): SQLite would store them, PostgreSQL refuses them, so the layer refuses
    // them before any write on either.
    static bool HasUnassignedByte(std::string_view text);
};
