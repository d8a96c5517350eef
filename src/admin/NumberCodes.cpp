#include "NumberCodes.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr char Alphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr long Number7Letters = 10000000L;
constexpr long Number7Z = 35000000L;

int DigitValue(char c)
{
    const char* found = c != '\0' ? std::strchr(Alphabet, c) : nullptr;
    return found != nullptr ? static_cast<int>(found - Alphabet) : -1;
}

} // namespace

bool FormatInBase(long value, int base, int width, char* out)
{
    if (out == nullptr || value < 0 || base < 2 || base > 36 || width < 1 || width > 63)
        return false;
    char digits[64];
    unsigned long rest = static_cast<unsigned long>(value);
    for (int i = width - 1; i >= 0; --i) {
        digits[i] = Alphabet[rest % static_cast<unsigned long>(base)];
        rest /= static_cast<unsigned long>(base);
    }
    if (rest != 0)
        return false;
    std::memcpy(out, digits, static_cast<size_t>(width));
    return true;
}

long ParseInBase(const char* text, int base)
{
    if (text == nullptr || base < 2 || base > 36)
        return 0;
    long value = 0;
    for (const char* c = text; *c != '\0'; ++c) {
        int digit = DigitValue(*c);
        if (digit < 0 || digit >= base)
            return 0;
        if (value > (LONG_MAX - digit) / base)
            return 0;
        value = value * base + digit;
    }
    return value;
}

bool EncodeNumber7(char* out, long value)
{
    if (out == nullptr || value < -999999 || value > Number7Max)
        return false;
    char text[32];
    if (value < Number7Letters) {
        std::snprintf(text, sizeof text, "%07ld", value);
    } else if (value < Number7Z) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%08ld", value);
        text[0] = static_cast<char>('A' + (value / 1000000 - 10));
        std::memcpy(text + 1, digits + 2, 6);
        text[7] = '\0';
    } else {
        text[0] = 'Z';
        FormatInBase(value - Number7Z, 36, 6, text + 1);
        text[7] = '\0';
    }
    std::memcpy(out, text, 8);
    return true;
}

long DecodeNumber7(const char* text)
{
    if (text == nullptr)
        return 0;
    char first = text[0];
    if ((first >= '0' && first <= '9') || first == '-')
        return std::strtol(text, nullptr, 10);
    if (first == 'Z') {
        char digits[8] = {};
        std::snprintf(digits, sizeof digits, "%.6s", text + 1);
        for (size_t length = std::strlen(digits); length > 0 && digits[length - 1] == ' ';)
            digits[--length] = '\0';
        return Number7Z + ParseInBase(digits, 36);
    }
    if (first >= 'A' && first <= 'Y')
        return (first - 'A' + 10) * 1000000L + std::strtol(text + 1, nullptr, 10);
    return 0;
}

bool AdvanceNumber7(char* out, const char* text, long n)
{
    return EncodeNumber7(out, DecodeNumber7(text) + n);
}
