#include "SqlWriter.h"

#include "SqlText.h"

#include <cstring>

SqlWriter::SqlWriter(char* buffer, size_t capacity) : buffer_(buffer), capacity_(capacity) {
    if (capacity_ > 0) buffer_[0] = '\0';
}

bool SqlWriter::Room(size_t bytes) {
    if (overflowed_ || length_ + bytes + 1 > capacity_) {
        overflowed_ = true;
        return false;
    }
    return true;
}

SqlWriter& SqlWriter::Append(std::string_view text) {
    if (!Room(text.size())) return *this;
    std::memcpy(buffer_ + length_, text.data(), text.size());
    length_ += text.size();
    buffer_[length_] = '\0';
    return *this;
}

SqlWriter& SqlWriter::Append(char c) { return Append(std::string_view(&c, 1)); }

SqlWriter& SqlWriter::AppendQuoted(std::string_view value) {
    if (!Room(SqlText::QuotedSize(value))) return *this;
    char* end = SqlText::WriteQuoted(buffer_ + length_, value);
    length_ = static_cast<size_t>(end - buffer_);
    buffer_[length_] = '\0';
    return *this;
}

SqlWriter& SqlWriter::AppendLong(int64_t value) {
    char text[32];
    char* end = SqlText::WriteLong(text, text + sizeof text, value);
    return Append(std::string_view(text, static_cast<size_t>(end - text)));
}

SqlWriter& SqlWriter::AppendDouble(double value, bool general15) {
    char text[400];
    char* end = general15 ? SqlText::WriteGeneral15(text, text + sizeof text, value)
                          : SqlText::WriteFixed6(text, text + sizeof text, value);
    return Append(std::string_view(text, static_cast<size_t>(end - text)));
}

bool SqlWriter::DropLast(char c) {
    if (overflowed_ || length_ == 0 || buffer_[length_ - 1] != c) return false;
    buffer_[--length_] = '\0';
    return true;
}
