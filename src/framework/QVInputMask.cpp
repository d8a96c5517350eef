#include "QVInputMask.h"
#include "Cp1252.h"

namespace {
// Characters above 127 that the Latin masks accept besides the accented letters.
bool ExtraLatin(unsigned char c) { return c == 176 || c == 216 || c == 231 || c == 233 || c == 236 || c == 242; }

bool Printable(unsigned char c) { return c == ' ' || Cp1252::IsAlnum(c) || Cp1252::IsPunct(c); }
}  // namespace

QVInputMask::QVInputMask(std::string mask) : mask_(std::move(mask)) {
    for (char c : mask_) {
        if (!IsCode(c)) {
            hasLiterals_ = true;
        }
    }
}

bool QVInputMask::IsCode(char c) { return c == '9' || c == '#' || c == 'X' || c == '!' || c == 'A'; }

bool QVInputMask::IsCodeAt(int position) const {
    return position >= 0 && position < Length() && IsCode(mask_[static_cast<size_t>(position)]);
}

std::string QVInputMask::BlankText() const {
    std::string text = mask_;
    for (char& c : text) {
        if (IsCode(c)) {
            c = ' ';
        }
    }
    return text;
}

bool QVInputMask::AcceptsCode(char code, unsigned char c) {
    const bool digit = c >= '0' && c <= '9';
    switch (code) {
    case '9': return digit || c == '-';
    case '#': return digit || c == '.' || c == '-';
    case 'X':
    case '!':
        if (c >= 192) {
            return c != 215 && c != 247;
        }
        return Printable(c) || ExtraLatin(c);
    case 'A': return Cp1252::IsAlpha(c) || c == ' ' || ExtraLatin(c);
    default: return static_cast<unsigned char>(code) == c;
    }
}

bool QVInputMask::Accepts(int position, unsigned char c) const {
    if (position < 0 || position >= Length()) {
        return false;
    }
    return AcceptsCode(mask_[static_cast<size_t>(position)], c);
}

bool QVInputMask::CapitalAt(int position) const {
    return position >= 0 && position < Length() && mask_[static_cast<size_t>(position)] == '!';
}

int QVInputMask::CodeAtOrAfter(int position) const {
    for (int p = position; p < Length(); ++p) {
        if (IsCodeAt(p)) {
            return p;
        }
    }
    return Length();
}

int QVInputMask::CodeBefore(int position) const {
    for (int p = position - 1; p >= 0; --p) {
        if (IsCodeAt(p)) {
            return p;
        }
    }
    return -1;
}

std::string QVInputMask::WithLiterals(std::string text) const {
    text.resize(static_cast<size_t>(Length()), ' ');
    for (int p = 0; p < Length(); ++p) {
        if (!IsCodeAt(p)) {
            text[static_cast<size_t>(p)] = mask_[static_cast<size_t>(p)];
        }
    }
    return text;
}

std::string QVInputMask::RemoveAt(const std::string& source, int position) const {
    std::string text = WithLiterals(source);
    int to = position;
    for (int from = CodeAtOrAfter(position + 1); from < Length(); from = CodeAtOrAfter(from + 1)) {
        text[static_cast<size_t>(to)] = text[static_cast<size_t>(from)];
        to = from;
    }
    if (IsCodeAt(to)) {
        text[static_cast<size_t>(to)] = ' ';
    }
    return text;
}
