#pragma once
#include <cstddef>
#include <cstdio>

// The lines of the record text stream (the text form of a record that WriteRecord writes and
// ReadRecord reads back): one value a line, texts as they are, numbers in fixed notation with six
// decimals in the C locale whatever the process locale says.
class RecordTextStream {
public:
    // "%s\n". False when the write failed.
    static bool WriteText(FILE* stream, const char* text);
    // "%*f\n" with the given width (0: none). False when the write failed.
    static bool WriteNumber(FILE* stream, double value, int width);
    // The next line, without its line end, cut to size - 1 characters. A line longer than the
    // buffer is read to its end. False at the end of the stream.
    static bool ReadText(FILE* stream, char* buffer, size_t size);
    // The next line, of at most lineWidth characters, as a number (0 when it is none). False at
    // the end of the stream.
    static bool ReadNumber(FILE* stream, double& value, size_t lineWidth);
};
