#include "DateUtilities.h"

#include "admin/DateFunctions.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <ctime>

char PeriodKind = 'T';

namespace {
// The first length characters of text as a number; false when one of them is no digit.
bool Number(const char* text, int length, int& value) {
    value = 0;
    for (int i = 0; i < length; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

bool SplitDate(const char* date, int& year, int& month, int& day) {
    return date && std::strlen(date) >= 8 && Number(date, 4, year) && Number(date + 4, 2, month) &&
           Number(date + 6, 2, day);
}

int DaysInYear(int year) {
    return IsLeapYear(year) ? 366 : 365;
}
}  // namespace

void AddDaysToDate(char* date, int days) {
    int year, month, day;
    if (!SplitDate(date, year, month, day) || month < 1 || month > 12) return;
    long remaining = day + static_cast<long>(days);
    for (int m = 1; m < month; ++m) remaining += DaysInMonth(m, year);
    while (remaining <= 0) remaining += DaysInYear(--year);
    month = 1;
    while (remaining > DaysInMonth(month, year)) {
        remaining -= DaysInMonth(month, year);
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    if (year < 0 || year > 9999) return;
    char text[32];
    std::snprintf(text, sizeof text, "%4d%02d%02d", year, month, static_cast<int>(remaining));
    std::memcpy(date, text, 9);
}

void GetPeriodEndDate(char* date, int period, const char* yearEnd) {
    int months = PeriodKind == 'S' ? 6 : 3;
    int last = PeriodKind == 'S' ? 2 : 4;
    if (period >= last) {
        std::snprintf(date, 9, "%.8s", yearEnd ? yearEnd : "");
        return;
    }
    AddMonthsToDate(date, period * months);
    AddDaysToDate(date, -1);
}

// The calendar conversion at noon UTC, with the 64-bit time of this platform: every year from 1
// to 9999 converts.
int GetWeekday(const char* date) {
    int year, month, day;
    if (!SplitDate(date, year, month, day)) return -1;
    std::tm moment{};
    moment.tm_year = year - 1900;
    moment.tm_mon = month - 1;
    moment.tm_mday = day;
    moment.tm_hour = 12;
    std::time_t seconds = timegm(&moment);
    std::tm converted{};
    if (seconds == static_cast<std::time_t>(-1)) return -1;
    if (!gmtime_r(&seconds, &converted)) return -1;
    return converted.tm_wday;
}

void GetTimestampWithMilliseconds(char* out, size_t size) {
    if (!out || size == 0) return;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y.%m.%dT%H.%M.%S", &local);
    std::snprintf(out, size, "%s.%u", text, static_cast<unsigned>(now.tv_nsec / 1000000));
}

void GetCurrentDateTimeText(char* out1, char* out2, size_t size) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    if (out1 && size) std::snprintf(out1, size, "%s", text);
    if (out2 && size) std::snprintf(out2, size, "%s", text);
}
