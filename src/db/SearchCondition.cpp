#include "SearchCondition.h"
#include "SqlText.h"

#include <cctype>

namespace {
bool IsNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '"' || c == '$';
}

// The start of the column expression that ends at end: a name (qualified or quoted), or a
// function call or bracketed expression with the name before it.
size_t ColumnStart(std::string_view text, size_t end) {
    size_t start = end;
    if (start > 0 && text[start - 1] == ')') {
        int depth = 0;
        while (start > 0) {
            const char c = text[--start];
            depth += c == ')' ? 1 : c == '(' ? -1 : 0;
            if (depth == 0) break;
        }
    }
    while (start > 0 && IsNameCharacter(text[start - 1])) --start;
    return start;
}

std::string TrimRight(std::string value) {
    const size_t end = value.find_last_not_of(' ');
    value.resize(end == std::string::npos ? 0 : end + 1);
    return value;
}

bool HasHighByte(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

std::string AsciiCapitals(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}
}  // namespace

SearchCondition::Found SearchCondition::Split(std::string_view text, Parts& parts) {
    size_t ge = std::string_view::npos;
    bool quoted = false;
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '\'') {
            quoted = !quoted;
        } else if (!quoted && text[i] == '>' && text[i + 1] == '=') {
            ge = i;
            break;
        }
    }
    if (ge == std::string_view::npos) return Found::NoComparison;
    size_t quote = ge + 2;
    while (quote < text.size() && text[quote] == ' ') ++quote;
    size_t length = 0;
    if (quote >= text.size() || text[quote] != '\'' || !SqlText::ReadQuoted(text.substr(quote), parts.value, length))
        return Found::NoQuotedValue;
    size_t end = ge;
    while (end > 0 && text[end - 1] == ' ') --end;
    const size_t start = ColumnStart(text, end);
    parts.before = text.substr(0, start);
    parts.column = text.substr(start, end - start);
    parts.after = text.substr(quote + length);
    return Found::Comparison;
}

std::string SearchCondition::EscapeLike(std::string_view value) {
    std::string escaped;
    escaped.reserve(value.size() * 2);
    for (char c : value) {
        if (c == '%' || c == '_' || c == '[' || c == LikeEscape) escaped.push_back(LikeEscape);
        escaped.push_back(c);
    }
    return escaped;
}

std::string SearchCondition::Comparison(const Parts& parts, int mode, Dialect dialect, char highCharacter) {
    std::string column(parts.column);
    if (mode == UpTo) {
        std::string value = parts.value;
        const size_t kept = TrimRight(value).size();
        for (size_t i = kept; i < value.size(); ++i) value[i] = highCharacter;
        return column + " <= " + SqlText::Quote(value);
    }
    const std::string value = TrimRight(parts.value);
    std::string pattern = (mode == Contains ? "%" : "") + EscapeLike(value) + "%";
    if (dialect == Dialect::SQLite && HasHighByte(value)) {
        // SQLite's LIKE reads the text as UTF-8, where every lone accented byte of Windows-1252
        // stands for the same replacement character ("è" would find "à" and "È"): the bytes of
        // the value are also compared exactly, the letters A to Z in capitals.
        return "(" + column + " LIKE " + SqlText::Quote(pattern) + " ESCAPE '" + LikeEscape + "' AND INSTR(CAST(UPPER(" + column +
               ") AS BLOB),CAST(" + SqlText::Quote(AsciiCapitals(value)) + " AS BLOB))" + (mode == Contains ? ">0)" : "=1)");
    }
    if (dialect == Dialect::PostgreSQL) {
        column = "TRANSLATE(" + column + ",'abcdefghijklmnopqrstuvwxyz','ABCDEFGHIJKLMNOPQRSTUVWXYZ')";
        pattern = AsciiCapitals(pattern);
    } else if (dialect == Dialect::MySQL) {
        // A backslash in a literal escapes the next character there.
        std::string doubled;
        for (char c : pattern) {
            doubled.push_back(c);
            if (c == '\\') doubled.push_back('\\');
        }
        pattern.swap(doubled);
    }
    return column + " LIKE " + SqlText::Quote(pattern) + " ESCAPE '" + LikeEscape + "'";
}
