#include "TaxCodes.h"

#include "CheckCharacterTables.h"

#include <cstring>

namespace {

bool IsEmptyOrStartsBlank(const char* text, size_t blanks)
{
    if (text == nullptr || text[0] == '\0')
        return true;
    for (size_t i = 0; i < blanks; ++i)
        if (text[i] != ' ')
            return false;
    return true;
}

size_t LengthWithoutTrailingBlanks(const char* text)
{
    size_t length = std::strlen(text);
    while (length > 0 && text[length - 1] == ' ')
        --length;
    return length;
}

int DigitOrZero(char c)
{
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

// Luhn total of the first eleven characters: odd positions as they are, even positions doubled
// with the digits of the double added, the eleventh as it is.
bool VatTotalEndsInZero(const char* text)
{
    int total = 0;
    for (int i = 0; i < 10; ++i) {
        int digit = DigitOrZero(text[i]);
        if (i % 2 == 0) {
            total += digit;
        } else {
            int twice = digit * 2;
            total += twice / 10 + twice % 10;
        }
    }
    total += DigitOrZero(text[10]);
    return total % 10 == 0;
}

bool FiscalCheckLetterMatches(const char* text)
{
    int sum = 0;
    for (int i = 0; i < 15; ++i) {
        int value = i % 2 == 0 ? CheckCharacterTables::OddValue(text[i])
                               : CheckCharacterTables::EvenValue(text[i]);
        sum += value > 0 ? value : 0;
    }
    return text[15] == 'A' + sum % 26;
}

} // namespace

bool IsValidVatNumber(const char* text)
{
    if (IsEmptyOrStartsBlank(text, 11))
        return true;
    if (LengthWithoutTrailingBlanks(text) != 11)
        return false;
    for (int i = 0; i < 11; ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return VatTotalEndsInZero(text);
}

bool IsValidFiscalCode(const char* text)
{
    if (IsEmptyOrStartsBlank(text, 16))
        return true;
    if (text[0] >= '0' && text[0] <= '9')
        return IsValidVatNumber(text);
    if (LengthWithoutTrailingBlanks(text) != 16)
        return false;
    return FiscalCheckLetterMatches(text);
}

bool HasValidVatCheckDigit(const char* text)
{
    if (IsEmptyOrStartsBlank(text, 11))
        return true;
    if (std::strlen(text) < 11)
        return false;
    return VatTotalEndsInZero(text);
}

bool HasValidFiscalCheckLetter(const char* text)
{
    if (IsEmptyOrStartsBlank(text, 16))
        return true;
    if (text[0] >= '0' && text[0] <= '9')
        return HasValidVatCheckDigit(text);
    if (std::strlen(text) < 16)
        return false;
    return FiscalCheckLetterMatches(text);
}
