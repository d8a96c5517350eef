#include "QVDocReportField.h"

#include "db/TextAndAmount.h"

#include <charconv>
#include <cstring>

namespace {
// The value of a number text written "%f" (C locale); 0 when it is none.
double NumberOf(const char* text) {
    while (*text == ' ') ++text;
    if (*text == '+') ++text;
    double value = 0;
    std::from_chars(text, text + std::strlen(text), value);
    return value;
}
}  // namespace

bool QVDocReportField::ShouldWrite(const char* value) const {
    if (!value) value = "";
    switch (type) {
    case 'D':
    case 'O': return printWhenEmpty || !IsBlank(value);
    case 'N': return printWhenEmpty || NumberOf(value) != 0;
    default: return true;
    }
}
