#include "BankCodes.h"

#include "CheckCharacterTables.h"
#include "TextFunctions.h"
#include "db/TextAndAmount.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

char Upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsLetterOrDigit(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Letters and digits only, upper-cased.
std::string LettersAndDigits(const std::string& text)
{
    std::string out;
    for (char c : text)
        if (IsLetterOrDigit(c))
            out += Upper(c);
    return out;
}

// The text right-aligned in 12 characters padded with zeros, or its first 12 characters.
std::string ZeroPadded12(const std::string& text)
{
    if (text.size() >= 12)
        return text.substr(0, 12);
    return std::string(12 - text.size(), '0') + text;
}

// MOD 97 of the number written by the text (digits, and letters as two digits each).
int Mod97(const std::string& text)
{
    int remainder = 0;
    for (char c : text) {
        int value = c >= 'A' && c <= 'Z' ? c - 'A' + 10 : c - '0';
        remainder = value >= 10 ? (remainder * 100 + value) % 97 : (remainder * 10 + value) % 97;
    }
    return remainder;
}

} // namespace

char ComputeCin(const char* abi, const char* cab, const char* account)
{
    if (IsBlank(abi) || IsBlank(cab) || IsBlank(account))
        return ' ';
    char joined[64];
    std::snprintf(joined, sizeof joined, "%5.5s%5.5s%s", abi, cab,
                  ZeroPadded12(LettersAndDigits(TrimmedRight(account))).c_str());
    int sum = 0;
    for (int i = 0; i < 22; ++i) {
        char c = Upper(joined[i]);
        int value = i % 2 == 0 ? CheckCharacterTables::OddValue(c) : CheckCharacterTables::EvenValue(c);
        sum += value > 0 ? value : 0;
    }
    return static_cast<char>('A' + sum % 26);
}

bool IsValidIban(char* iban)
{
    if (iban == nullptr)
        return false;
    std::string text = TrimmedRight(iban);
    if (text.size() < 5 || text.size() > 34)
        return false;
    for (char c : text)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    int check = 98 - Mod97(text.substr(4) + text.substr(0, 2) + "00");
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", check);
    std::string expected = text.substr(0, 2) + digits + text.substr(4);
    bool unset = text.compare(2, 2, "00") == 0;
    bool valid = unset || text == expected;
    std::memcpy(iban, expected.c_str(), expected.size() + 1);
    return valid;
}

bool MakeIban(char* out, char cin, const char* abi, const char* cab, const char* account)
{
    if (out == nullptr || cin < 'A' || cin > 'Z' || IsBlank(abi) || IsBlank(cab) ||
        IsBlank(account) || std::strlen(account) != 12)
        return false;
    char iban[64];
    std::snprintf(iban, sizeof iban, "IT00%c%5.5s%5.5s%12.12s", cin, abi, cab, account);
    if (!IsValidIban(iban) || std::strlen(iban) != 27)
        return false;
    std::memcpy(out, iban, 28);
    return true;
}

void NormalizeBankAccount(char* account, size_t size)
{
    if (IsBlank(account) || size < 13)
        return;
    std::string digits = LettersAndDigits(TrimmedRight(account));
    if (digits.size() > 12)
        return;
    std::memcpy(account, ZeroPadded12(digits).c_str(), 13);
}
