#include "TextUtilities.h"

#include "admin/TextFunctions.h"

#include <cstring>
#include <langinfo.h>
#include <locale.h>
#include <string>

void NormalizeNumberTextWith(char* text, const char* thousands, const char* decimal) {
    if (!text) return;
    size_t length = strnlen(text, LocaleNumberTextMax);
    std::string source(text, length), result;
    size_t thousandsLength = thousands ? std::strlen(thousands) : 0;
    size_t decimalLength = decimal ? std::strlen(decimal) : 0;
    for (size_t at = 0; at < source.size();) {
        if (thousandsLength && source.compare(at, thousandsLength, thousands) == 0) {
            at += thousandsLength;
        } else if (decimalLength && source.compare(at, decimalLength, decimal) == 0) {
            result.push_back('.');
            at += decimalLength;
        } else {
            result.push_back(source[at++]);
        }
    }
    // Never longer than the text read: separators are removed or become one character.
    std::memcpy(text, result.c_str(), result.size() + 1);
}

void NormalizeLocaleNumberText(char* text) {
    locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (user == static_cast<locale_t>(0)) user = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0));
    if (user == static_cast<locale_t>(0)) return;
    std::string thousands = nl_langinfo_l(THOUSEP, user), decimal = nl_langinfo_l(RADIXCHAR, user);
    freelocale(user);
    NormalizeNumberTextWith(text, thousands.c_str(), decimal.c_str());
}

char FindForbiddenChar(const char* text) {
    if (!text) return 0;
    const char* found = std::strpbrk(text, "*&|\\/:\"<>?%'");
    return found ? *found : 0;
}

void ReplaceBlanks(char* text, char replacement) {
    if (!text) return;
    TrimLeft(text);
    TrimRight(text);
    for (char* at = text; *at; ++at)
        if (*at == ' ') *at = replacement;
}
