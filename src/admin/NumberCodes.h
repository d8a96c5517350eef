#pragma once

// Numbers written in a base up to 36 and the compact writing of large numbers in 7-character
// number fields (digit alphabet 0-9 then A-Z).

// Writes exactly width characters (no terminator) of value in the base, zero-padded on the left.
// False, and out unchanged, for a negative value, a base outside 2 to 36, a width outside 1 to 63
// or a value with more digits than the width.
bool FormatInBase(long value, int base, int width, char* out);
// The value of the text in the base; 0 for an empty text, a character outside the digit
// alphabet (lower-case letters included), a digit not below the base, or a value beyond a long.
long ParseInBase(const char* text, int base);

// The largest value that a 7-character number field holds.
constexpr long Number7Max = 35000000L + 2176782335L;
// Writes the 7-character form of the value and a terminator into out (8 bytes): seven digits up
// to 9,999,999; a letter A-Y for the first two of eight digits up to 34,999,999; above, "Z" and
// six base-36 digits of value - 35,000,000. A negative value is written "%07ld". False, and out
// unchanged, for a value that does not fit in seven characters.
bool EncodeNumber7(char* out, long value);
// The value of a 7-character number field. A blank text, or one that begins with none of a digit,
// '-' or a letter A-Z, gives 0.
long DecodeNumber7(const char* text);
// EncodeNumber7(out, DecodeNumber7(text) + n).
bool AdvanceNumber7(char* out, const char* text, long n);
