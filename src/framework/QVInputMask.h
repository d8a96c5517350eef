#pragma once
#include <string>

// The input mask of a text field. Each mask character says what may stand at its position:
//   '9' a digit or '-'; '#' a digit, '.' or '-'; 'X' any printable character; '!' as 'X', letters
//   turned to capitals first; 'A' a letter or a blank. Every other character is a literal that stays
//   in place while the user types around it (the slashes of a date).
// Positions and characters are Windows-1252 bytes.
class QVInputMask {
public:
    QVInputMask() = default;
    explicit QVInputMask(std::string mask);

    const std::string& Text() const { return mask_; }
    int Length() const { return static_cast<int>(mask_.size()); }
    bool HasLiterals() const { return hasLiterals_; }
    static bool IsCode(char c);
    bool IsCodeAt(int position) const;
    // The text of an empty field: blanks at the codes, literals in place.
    std::string BlankText() const;
    // Whether the character may stand at the position (a literal position takes only its literal).
    bool Accepts(int position, unsigned char c) const;
    static bool AcceptsCode(char code, unsigned char c);
    // Whether a lower-case letter typed at the position becomes a capital ('!').
    bool CapitalAt(int position) const;
    // The first code position at or after the position (Length when none).
    int CodeAtOrAfter(int position) const;
    // The last code position before the position (-1 when none).
    int CodeBefore(int position) const;
    // Removes the entered character at a code position: the characters at the later code positions
    // move one code position back, literals stay, the last code position becomes a blank.
    std::string RemoveAt(const std::string& text, int position) const;
    // Text padded with blanks (or cut) to the mask's length, the literals written in their places.
    std::string WithLiterals(std::string text) const;

private:
    std::string mask_;
    bool hasLiterals_ = false;
};
