#pragma once
#include <cstddef>

// The Italian bank coordinates: check character (CIN), IBAN and account number.

// The CIN of ABI, CAB and account; ' ' when any of the three is blank.
char ComputeCin(const char* abi, const char* cab, const char* account);
// The ISO 13616 check (MOD 97-10) of an IBAN of at most 34 characters. A text with "00" as its
// check digits gets them filled in and is valid; a text with wrong check digits gets the right
// ones written in and is not valid. A blank text, one longer than 34 characters, shorter than 5
// or holding a character other than A-Z and 0-9 is not valid and is left unchanged.
bool IsValidIban(char* iban);
// Builds the 27-character Italian IBAN (and a terminator, 28 bytes) from CIN, ABI, CAB and a
// 12-character account. False, and out unchanged, when the CIN is not A-Z, a part is blank or
// the account is not 12 characters long or holds a character other than A-Z and 0-9.
bool MakeIban(char* out, char cin, const char* abi, const char* cab, const char* account);
// Keeps only the letters and digits of the account, upper-cased, right-aligned and zero-padded
// to 12 characters. A blank account, a result longer than 12 characters, or a buffer smaller than
// 13 bytes leaves the account as it was.
void NormalizeBankAccount(char* account, size_t size);
