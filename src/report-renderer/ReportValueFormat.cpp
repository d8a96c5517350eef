#include "ReportValueFormat.h"

#include "ReportDatasetSummary.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {
std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

bool AllDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}
}  // namespace

bool ReportValueFormat::ReadNumber(std::string_view text, double& value) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && std::isfinite(value);
}

bool ReportValueFormat::IsZero(std::string_view value) {
    double number = 0;
    return ReadNumber(value, number) && number == 0;
}

bool ReportValueFormat::IsNumeric(const DatasetColumn& column) { return column.type == 'D' || column.type == 'I'; }

std::string ReportValueFormat::Number(double value, int decimals) {
    if (decimals < 0) decimals = 0;
    if (decimals > 9) decimals = 9;
    // Halves away from zero, as amounts are rounded, on the number as its 15 digits show it (so
    // that 1.005 is 1,01 although its double lies just below).
    char text[400];
    const double scale = std::pow(10.0, decimals);
    std::snprintf(text, sizeof text, "%.15g", std::fabs(value) * scale);
    double scaled = std::fabs(value) * scale;
    ReadNumber(text, scaled);
    std::snprintf(text, sizeof text, "%.*f", decimals, std::round(scaled) / scale);
    std::string_view digits(text);
    const size_t point = digits.find('.');
    const std::string_view whole = digits.substr(0, point);
    std::string out;
    const bool negative = value < 0 && digits.find_first_not_of("0.") != std::string_view::npos;
    if (negative) out += '-';
    for (size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) out += '.';
        out += whole[i];
    }
    if (point != std::string_view::npos) out += ',' + std::string(digits.substr(point + 1));
    return out;
}

std::string ReportValueFormat::Date(std::string_view value) {
    const std::string_view text = Trim(value);
    if (text.size() == 8 && AllDigits(text))
        return std::string(text.substr(6, 2)) + "/" + std::string(text.substr(4, 2)) + "/" + std::string(text.substr(0, 4));
    if (text.size() >= 10 && text[4] == '-' && text[7] == '-')  // a timestamp YYYY-MM-DD...
        return std::string(text.substr(8, 2)) + "/" + std::string(text.substr(5, 2)) + "/" + std::string(text.substr(0, 4));
    return std::string(value);
}

std::string ReportValueFormat::Time(std::string_view value) {
    const std::string_view text = Trim(value);
    if ((text.size() == 4 || text.size() == 6) && AllDigits(text))
        return std::string(text.substr(0, 2)) + ":" + std::string(text.substr(2, 2));
    if (text.size() >= 5 && text[2] == ':') return std::string(text.substr(0, 5));
    return std::string(value);
}

// "1234.500000" as 1234,5 and "2024.000000" as 2024: a record double keeps its digits, without
// grouping, since it may be a year or a number of a code as well as an amount.
std::string ReportValueFormat::RecordDouble(std::string_view value) {
    const size_t point = value.find('.');
    if (point == std::string_view::npos || value.size() - point != 7) return std::string(value);
    double number = 0;
    if (!ReadNumber(value, number)) return std::string(value);
    std::string text(value);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    else text[point] = ',';
    return text == "-0" ? "0" : text;
}

std::string ReportValueFormat::Format(char type, int decimals, std::string_view value) {
    double number = 0;
    switch (type) {
    case 'D':
        if (!ReadNumber(value, number)) return std::string(value);
        return Number(number, decimals >= 0 ? decimals : 2);
    case 'I':
        if (!ReadNumber(value, number) || std::fabs(number) > 9e15) return std::string(value);
        return std::to_string(std::llround(number));
    case 'A': return Date(value);
    case 'H': return Time(value);
    case '\0': return RecordDouble(value);
    default: return std::string(value);
    }
}

std::string ReportValueFormat::Format(const DatasetColumn& column, std::string_view value) {
    return Format(column.type, column.decimals, value);
}
