#pragma once
#include <string>

class QVObject;

// Reading and writing a record object's columns by name, as the code-table windows move values
// between the form and the record: texts cut to the column's width, numbers read in the C locale.
class RecordColumns {
public:
    // The column's value as text (numbers in their shortest form); empty for an unknown column.
    static std::string Get(QVObject* record, const char* column);
    // Puts a text into the column, cut to its width; false for an unknown column.
    static bool Put(QVObject* record, const char* column, const std::string& value);
    // The column's width in characters (0 for numbers and unknown columns).
    static int Width(QVObject* record, const char* column);
};
