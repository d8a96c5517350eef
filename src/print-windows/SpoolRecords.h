#pragma once
#include <cstdio>
#include <functional>
#include <string>

// Reading a preview spool file: records of 220 text characters and a marker (space: body line,
// '*': heading line, form feed: page end).
class SpoolRecords {
public:
    static constexpr int TextWidth = 220;
    static constexpr int RecordSize = TextWidth + 1;
    static constexpr char FormFeed = '\f';
    static constexpr char Heading = '*';

    // Calls visit with each whole record's text (220 characters) and marker until it answers
    // false. False when the file cannot be read (errno tells why).
    static bool Each(const std::string& path, const std::function<bool(const std::string& text, char marker)>& visit);
    // The record at the stream's position into text and marker: 220 spaces and a space at the end.
    static bool Read(std::FILE* stream, std::string& text, char& marker);
    // The text without its trailing spaces.
    static std::string Trimmed(const std::string& text);
};
