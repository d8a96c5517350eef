#pragma once
#include <cstdarg>
#include <cstddef>

// The condition of a selection, built from a printf format as the record classes write them
// ("CODGRU='%s' AND CODFAM='%-3.3s'"). Every literal between single quotes in the format is a
// value: the conversions in it are formatted with their own width and precision, together with
// the literal text beside them ("'%5.5s.00000'", "'%s%%'"), and the whole is written through
// SqlText::Quote, so a quote typed in a code or a description can neither end the literal nor
// change the statement. Conversions outside quotes (numbers, ORDER BY parts) are written as they
// are. Conversions: s, d, ld, f, the flags "-+ 0#", widths and precisions, "*" and "%%". Numbers
// are written in the C locale, whatever locale the process has.
//
// The text lives in a fixed buffer; a condition that does not fit marks the object as overflowed
// and its text as empty, so that it can never name more rows than the one asked for, and is
// reported in the error box (a lookup value too long for it finds nothing, but not silently).
class SqlCondition {
public:
    static constexpr size_t Capacity = 4096;

    SqlCondition() = default;
    // The condition of one format.
    SqlCondition(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // Appends one more formatted part.
    SqlCondition& Add(const char* format, ...) __attribute__((format(printf, 2, 3)));
    SqlCondition& AddV(const char* format, va_list args);
    // Appends a part of one value ("AND CODICE>='%s'") only when the value is given (not blank).
    SqlCondition& AddIfGiven(const char* format, const char* value);
    // Appends a text as it stands (no conversions).
    SqlCondition& AddText(const char* text);

    const char* Text() const { return overflowed_ ? "" : text_; }
    size_t Length() const { return overflowed_ ? 0 : length_; }
    bool Overflowed() const { return overflowed_; }
    operator const char*() const { return Text(); }

private:
    void Put(const char* text, size_t length);
    const char* PutLiteral(const char* p, va_list& args);

    char text_[Capacity] = "";
    size_t length_ = 0;
    bool overflowed_ = false;
};
