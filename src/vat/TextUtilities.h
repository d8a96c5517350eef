#pragma once

// The longest text NormalizeLocaleNumberText works on; a longer one is cut there.
constexpr int LocaleNumberTextMax = 511;

// In place: removes every thousands separator and turns the decimal separator into '.', both
// those of the user's locale (LC_NUMERIC of the environment; the process's own stays "C").
void NormalizeLocaleNumberText(char* text);
// The same with the separators given (a character equal to the thousands separator is removed
// even when it is also the decimal separator).
void NormalizeNumberTextWith(char* text, const char* thousands, const char* decimal);
// The first character of the text that a file name may not hold (* & | \ / : " < > ? % '); 0 when
// there is none or the text is null.
char FindForbiddenChar(const char* text);
// Trims the blanks at both ends, then replaces every blank left by the character, in place.
void ReplaceBlanks(char* text, char replacement);
