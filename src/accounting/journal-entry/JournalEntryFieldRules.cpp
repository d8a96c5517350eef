#include "JournalEntryFieldRules.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace {

std::string Trimmed(const std::string& text)
{
    size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

} // namespace

std::string JournalEntryFieldRules::NormalizeSettlementReference(const std::string& text)
{
    std::string trimmed = Trimmed(text).substr(0, 7);
    if (trimmed.empty())
        return text;
    char result[32];
    unsigned char first = static_cast<unsigned char>(trimmed[0]);
    if (std::isdigit(first)) {
        std::snprintf(result, sizeof result, "%07.0f", std::atof(trimmed.c_str()));
    } else if (trimmed[0] == 'Z') {
        int width = 7 - static_cast<int>(trimmed.size());
        std::snprintf(result, sizeof result, "Z%*.*s%s", width, width, "000000", trimmed.c_str() + 1);
    } else {
        std::snprintf(result, sizeof result, "%1.1s%06.0f", trimmed.c_str(), std::atof(trimmed.c_str() + 1));
    }
    return std::string(result).substr(0, 7);
}

int JournalEntryFieldRules::ExpandYear(const std::string& text)
{
    int year = std::atoi(text.substr(0, 4).c_str());
    if (year >= 0 && year <= 99)
        year += year > 50 ? 1900 : 2000;
    return year;
}
