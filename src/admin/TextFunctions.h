#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Functions on the program's single-byte texts (C strings, Windows-1252). Functions that change a
// text do it in place and never make it longer.

// Removes the trailing blanks (' ' only). A null or empty text is left alone.
void TrimRight(char* text);
// Removes the leading blanks (' ' only), moving the rest to the start of the text.
void TrimLeft(char* text);
// Removes every blank of the text and returns the text.
char* RemoveSpaces(char* text);

// Copies of a text without its trailing blanks, and without the blanks at both ends.
std::string TrimmedRight(std::string_view text);
std::string Trimmed(std::string_view text);

// Upper-cases every character (Windows-1252 letters included). False, and nothing changed, for a
// null text or one longer than 1024 characters.
bool MakeUpper(char* text);
// "A" for 1 up to "Z" for 26, " " for anything else.
const char* LetterOfIndex(int n);
// Turns a typed number into the program's form: with the Italian separators on, and mode 0 or
// negative or a comma in the text, ',' and '.' are exchanged; then every character other than '-',
// the digits and '.' is dropped ("1.234,56" becomes "1234.56").
void NormalizeNumberText(char* text, int mode);
// True when the effect type (its first character) is '1', '2', '6', '7' or '9'; the flag for 'F'.
bool IsEffectTypeInGroup(const char* code, bool flag);
// Copies the label of an effect type ('0'-'9', 'A'-'D', 'F') from the message catalogue into
// out (size bytes, cut to fit); any other code gives an empty text.
void EffectTypeLabel(char code, char* out, size_t size);
