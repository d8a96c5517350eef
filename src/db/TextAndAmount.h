#pragma once

// Small text and amount functions shared by the database layer and the programs. Texts are
// fixed-width character arrays with a terminating NUL: a width of n is n characters and the NUL.

// Thousands and decimal separators of amounts: on, "." between thousands and "," before the
// decimals; off, "," and ".". Set when a company is opened.
extern bool ItalianNumberFormat;

// True when the text is empty (or null) or holds only spaces.
bool IsBlank(const char* text);
// Makes the text exactly n characters: spaces from its end up to n, or cut to n.
void PadWithSpaces(char* text, int n);
// Writes the amount right-aligned in width characters with the given decimals and thousands
// separators into output (width + 1 bytes). Residues too small to show, and amounts that print as
// zero, never show a minus sign. An amount whose separators do not fit is shown without them; one
// that does not fit at all fills the width with '*', never with digits cut off.
void FormatAmount(double value, int width, int decimals, char* output);
// Brings an intermediate floating-point result to double precision.
double ToDouble(double value);
double ToDoubleValue(double value);
