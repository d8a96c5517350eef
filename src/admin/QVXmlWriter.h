#pragma once
#include "QVAppendFile.h"

#include <cstddef>
#include <string>

// An XML file written line by line: the writer builds each line (indentation, tags, converted
// values) and writes it with WriteLine. The class adds the indentation arithmetic, the conversion
// of values (XmlText) and two reads of values back out of the file written so far.
class QVXmlWriter : public QVAppendFile {
public:
    QVXmlWriter(const char* path, bool append);

    static int Indent(int n) { return n + 2; }
    static int Unindent(int n) { return n - 2; }
    // Appends n blanks to the line.
    static void AppendIndent(std::string& line, int n);
    static void AppendChar(std::string& line, char c);
    // EscapeText, then the blanks at both ends cut. Returns the new length.
    static int PrepareText(char* value, size_t size);
    // The value converted for XML in place (XmlText::Escape). Returns the new length.
    static int EscapeText(char* value, size_t size);

    // The byte offset of the first occurrence of the text from the offset on, or -1. A text never
    // matches across a line end.
    long FindText(const char* text, long offset);
    // Finds the tag from the position (0 when none is given) and reads the characters that
    // follow it, skip bytes after the tag's offset, up to the next '<', the end of the file or
    // size - 1 characters, into out. The position given receives the file position reached plus
    // skip. False when the tag is not in the file.
    bool ReadTagValue(const char* tag, char* out, size_t size, long skip, long* position = nullptr);
};
