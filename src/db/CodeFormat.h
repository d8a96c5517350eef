#pragma once
#include <cstddef>

// The code format of a company for one kind of code (articles, accounts): numeric codes are
// stored right-aligned in the full key width and shown in the code length ("%30.0f" for
// articles, "%10.0f" for accounts); text codes are stored left-aligned. The record classes that
// own such codes offer these three operations under their own names.
class CodeFormat {
public:
    static constexpr int MaxWidth = 30;

    // numeric: codes are numbers; length: the code as shown and typed (at most keyWidth);
    // keyWidth: the stored form.
    CodeFormat(bool numeric, int length, int keyWidth);

    bool IsNumeric() const { return numeric_; }
    int Length() const { return length_; }
    int KeyWidth() const { return keyWidth_; }

    // The code as shown: numeric "%<length>.0f" of its value (a blank text gives 0); text:
    // trailing blanks removed, then "%-<length>.<length>s". The result lives in the object.
    const char* Normalize(const char* text);
    // The stored form: numeric "%<keyWidth>.0f" of the value, or an empty text when it is 0;
    // text "%-<keyWidth>s".
    const char* Key(const char* text);
    // A blank text, or a numeric code whose value is 0.
    bool IsEmpty(const char* text) const;
    // The edit mask: the length's first characters of "#...#" (numeric) or "X...X" (text).
    const char* Mask() const { return mask_; }
    // The shown part of a stored code: the last <length> characters for numeric codes (from
    // position keyWidth minus length), the first <length> for text codes.
    const char* Shown(const char* stored) const;

    static double ValueOf(const char* text);

private:
    bool numeric_;
    int length_;
    int keyWidth_;
    char mask_[MaxWidth + 1] = "";
    char result_[128] = "";
};
