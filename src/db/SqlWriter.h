#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

// Builds one statement in a fixed buffer (SqlStatementBuffer) without allocating. A text that
// would not fit marks the writer as overflowed; the statement must then not be run.
class SqlWriter {
public:
    SqlWriter(char* buffer, size_t capacity);

    SqlWriter& Append(std::string_view text);
    SqlWriter& Append(char c);
    // A text value between quotes, inner quotes doubled (SqlText::WriteQuoted).
    SqlWriter& AppendQuoted(std::string_view value);
    SqlWriter& AppendLong(int64_t value);
    // "%f" or, with general15, "%.15g"; always in the C locale.
    SqlWriter& AppendDouble(double value, bool general15);
    // Removes the last character when it is the given one; returns whether it did.
    bool DropLast(char c);

    size_t Length() const { return length_; }
    bool Overflowed() const { return overflowed_; }
    const char* Text() const { return buffer_; }

private:
    bool Room(size_t bytes);

    char* buffer_;
    size_t capacity_;
    size_t length_ = 0;
    bool overflowed_ = false;
};
