#pragma once
#include <cstddef>
#include <cstring>
#include <string>

// The small text operations of the journal entry's pages and stores: blank texts, trailing blanks,
// catalogue messages and copies into the records' fixed-width fields.
class EntryText {
public:
    // Empty, or spaces only.
    static bool IsBlank(const std::string& text);
    // Without its trailing blanks.
    static std::string TrimRight(const std::string& text);
    // The catalogue's text of a message; empty for 0.
    static std::string Message(int number);
    // The text cut to the field's width, always terminated.
    template <size_t N>
    static void Put(char (&field)[N], const std::string& value)
    {
        size_t length = value.size() < N - 1 ? value.size() : N - 1;
        std::memcpy(field, value.data(), length);
        field[length] = '\0';
    }
};
