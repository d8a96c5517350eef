#pragma once

// Checks of the Italian VAT number (11 digits, Luhn check digit) and fiscal code (16 characters
// with a check letter, or a VAT number for companies).

// An empty text, or one that begins with eleven blanks, is valid; otherwise, trailing blanks cut,
// exactly 11 digits whose check digit is right.
bool IsValidVatNumber(const char* text);
// An empty text, or one that begins with sixteen blanks, is valid; a text that begins with a digit
// is checked as a VAT number; otherwise, trailing blanks cut, 16 characters whose sixteenth is
// the check letter of the first fifteen (a lower-case letter adds nothing to the sum).
bool IsValidFiscalCode(const char* text);

// The check of the company table: like the two above, but in the VAT number a character that is
// not a digit counts as 0. A text shorter than 11 (VAT) or 16 (fiscal code) characters is not
// valid.
bool HasValidVatCheckDigit(const char* text);
bool HasValidFiscalCheckLetter(const char* text);
