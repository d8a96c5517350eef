#include "TextAndAmount.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

bool ItalianNumberFormat = false;

bool IsBlank(const char* text) {
    if (!text) return true;
    for (; *text; ++text) {
        if (*text != ' ') return false;
    }
    return true;
}

void PadWithSpaces(char* text, int n) {
    if (!text || n < 0) return;
    int i = 0;
    while (i < n && text[i] != '\0') ++i;
    for (; i < n; ++i) text[i] = ' ';
    text[n] = '\0';
}

namespace {

// The plain printed amount without blanks: sign, digits, '.' and decimals.
// Half away from zero, as amounts are rounded everywhere else (printf rounds an exact half to
// even, so 1000.5 showed as 1000, and a half just below its binary value down, so 2.345 showed as
// 2.34); a millionth of the last place absorbs the binary fraction.
double RoundHalfAway(double value, int decimals) {
    if (!std::isfinite(value) || decimals > 12) return value;
    const double scale = std::pow(10.0, decimals);
    const double magnitude = std::fabs(value) * scale;
    if (magnitude >= 4503599627370496.0) return value;  // 2^52: no fraction left to round
    const double rounded = std::floor(magnitude + 0.5 + 1e-6) / scale;
    return value < 0 ? -rounded : rounded;
}

std::string Plain(double value, int decimals) {
    double threshold = 0.5 * std::pow(10.0, -(decimals + 1));
    if (std::fabs(value) < threshold) value = 0.0;
    value = RoundHalfAway(value, decimals);
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string plain = buffer;
    if (!plain.empty() && plain[0] == '-' && plain.find_first_of("123456789") == std::string::npos) plain.erase(0, 1);
    return plain;
}

std::string Grouped(const std::string& plain, int decimals, char thousands, char point) {
    size_t start = plain[0] == '-' ? 1 : 0;
    size_t dot = decimals > 0 ? plain.find('.') : std::string::npos;
    std::string digits = plain.substr(start, (dot == std::string::npos ? plain.size() : dot) - start);
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped.push_back(thousands);
        grouped.push_back(digits[i]);
    }
    std::string out = plain.substr(0, start) + grouped;
    if (dot != std::string::npos) out += point + plain.substr(dot + 1);
    return out;
}

}  // namespace

void FormatAmount(double value, int width, int decimals, char* output) {
    if (!output || width < 0) return;
    if (decimals < 0) decimals = 0;
    const char thousands = ItalianNumberFormat ? '.' : ',';
    const char point = ItalianNumberFormat ? ',' : '.';
    std::string plain = Plain(value, decimals);
    std::string shown;
    if (!std::isfinite(value)) {
        shown = plain;
    } else {
        shown = Grouped(plain, decimals, thousands, point);
        if (shown.size() > static_cast<size_t>(width)) {
            shown = plain;  // no room for the separators: the amount without them
            if (ItalianNumberFormat && decimals > 0) shown[shown.find('.')] = ',';
        }
    }
    if (shown.size() > static_cast<size_t>(width)) shown.assign(static_cast<size_t>(width), '*');
    std::memset(output, ' ', static_cast<size_t>(width));
    std::memcpy(output + width - static_cast<int>(shown.size()), shown.data(), shown.size());
    output[width] = '\0';
}

double ToDouble(double value) {
    volatile double stored = value;  // through memory: a wider intermediate is rounded to a double
    return stored;
}

double ToDoubleValue(double value) {
    return ToDouble(value);
}
