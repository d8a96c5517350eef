#pragma once
#include <string>

// One field of a graphical document layout as the document dataset knows it: its number in the
// layout field catalogue, its description (the column name), its section (0 Testata, 1 Corpo,
// 2 Piede), its type letter ('C' text, 'D' date, 'N' number, 'O' time), whether it prints also
// when empty, and for text fields of the note, batch and serial tables its length.
struct QVDocReportField {
    int number = 0;
    std::string description;
    int section = 0;
    char type = 'C';
    bool printWhenEmpty = false;
    int length = 0;

    // Whether a value of this field goes into the dataset: a date or time when it is not blank, a
    // number when it is not zero, either also when the field prints when empty; any other type
    // always.
    bool ShouldWrite(const char* value) const;
};
