#include "DateFunctions.h"

#include "QVCurrency.h"
#include "db/TextAndAmount.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int MonthLengths[2][12] = {{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
                                     {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}};

constexpr const char* MonthNames[12] = {"Gennaio  ", "Febbraio ", "Marzo    ", "Aprile   ",
                                        "Maggio   ", "Giugno   ", "Luglio   ", "Agosto   ",
                                        "Settembre", "Ottobre  ", "Novembre ", "Dicembre "};

const char* const NoDate = "99999999";

// The number in count characters of the text starting at start (digits only; others end it).
int Digits(const char* text, int start, int count)
{
    int value = 0;
    for (int i = start; i < start + count && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

struct Date {
    int year;
    int month;
    int day;
};

bool Split(const char* text, Date& date)
{
    if (text == nullptr || std::strlen(text) < 8)
        return false;
    date = {Digits(text, 0, 4), Digits(text, 4, 2), Digits(text, 6, 2)};
    return date.month >= 1 && date.month <= 12;
}

void Write(char* text, const Date& date)
{
    char out[40];
    std::snprintf(out, sizeof out, "%04d%02d%02d", date.year % 10000, date.month % 100, date.day % 100);
    std::memcpy(text, out, 8);
}

int DaysInYear(int year)
{
    return IsLeapYear(year) ? 366 : 365;
}

// Days of the years from the first up to the one before the last.
int DaysOfYears(int first, int last)
{
    int days = 0;
    for (int year = first; year < last; ++year)
        days += DaysInYear(year);
    return days;
}

int DaysBeforeMonth(int month, int year)
{
    int days = 0;
    for (int m = 1; m < month; ++m)
        days += DaysInMonth(m, year);
    return days;
}

// The month step of the periodic schedule: the same day, or the last day when the date is the
// last of its month, cut to the length of the target month.
void AddMonthsKeepingMonthEnd(Date& date, int months)
{
    bool lastDay = date.day >= 28 && date.day == DaysInMonth(date.month, date.year);
    date.month += months;
    while (date.month > 12) {
        date.month -= 12;
        ++date.year;
    }
    int length = DaysInMonth(date.month, date.year);
    if (lastDay || date.day > length)
        date.day = length;
}

thread_local char periodicBuffer[9];
thread_local char monthNameBuffer[10];
thread_local char quarterBuffer[9];

const char* Keep(char (&buffer)[9], const char* text)
{
    std::snprintf(buffer, sizeof buffer, "%.8s", text);
    return buffer;
}

} // namespace

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int month, int year)
{
    if (month < 1 || month > 12)
        return 0;
    return MonthLengths[IsLeapYear(year) ? 1 : 0][month - 1];
}

void AddDaysOrMonthsToDate(char* text, int n)
{
    Date date{};
    if (n < 0 || !Split(text, date))
        return;
    bool februaryEnd = date.month == 2 && (date.day == 28 || date.day == 29);
    int months = n / 30;
    bool monthMode = n % 30 == 0;
    if (monthMode) {
        date.month += months;
        while (date.month > 12) {
            ++date.year;
            date.month -= 12;
        }
    } else {
        // Walk the months from January of the date's year with the day number of the year.
        int t = date.day + DaysBeforeMonth(date.month, date.year) + n;
        int month = 1;
        while (t > DaysInMonth(month, date.year)) {
            t -= DaysInMonth(month, date.year);
            if (month == 12) {
                ++date.year;
                month = 1;
            } else {
                ++month;
            }
        }
        date.month = month;
        date.day = t;
    }
    int length = DaysInMonth(date.month, date.year);
    if (date.day > length)
        date.day = length;
    if ((date.day == 30 || februaryEnd) && (monthMode || n == 15))
        date.day = length;
    Write(text, date);
}

void AddMonthsToDate(char* text, int n)
{
    Date date{};
    if (n < 0 || !Split(text, date))
        return;
    date.month += n;
    date.year += (date.month - 1) / 12;
    date.month = (date.month - 1) % 12 + 1;
    int length = DaysInMonth(date.month, date.year);
    if (date.day > length)
        date.day = length;
    Write(text, date);
}

const char* NextPeriodicDate(const char* text, const char* kind, const char* endDate, int passOn)
{
    Date date{};
    if (!Split(text, date))
        return Keep(periodicBuffer, NoDate);
    char next[9] = {};
    switch (std::atoi(kind != nullptr ? kind : "")) {
    case 0:
        ++date.year;
        if (date.month == 2 && date.day == 29)
            date.day = 28;
        else if (date.month == 2 && date.day == 28 && IsLeapYear(date.year))
            date.day = 29;
        break;
    case 1:
        AddMonthsKeepingMonthEnd(date, 6);
        break;
    case 2:
        AddMonthsKeepingMonthEnd(date, 3);
        break;
    case 3:
        AddMonthsKeepingMonthEnd(date, 1);
        break;
    case 4:
    case 5: {
        std::snprintf(next, sizeof next, "%.8s", text);
        AddDaysOrMonthsToDate(next, std::atoi(kind) == 4 ? 7 : 1);
        Split(next, date);
        break;
    }
    case 6: {
        std::snprintf(next, sizeof next, "%s", NextPeriodicDate(text, "3", endDate, passOn));
        if (std::strcmp(next, NoDate) == 0)
            return periodicBuffer;
        return NextPeriodicDate(next, "3", endDate, passOn);
    }
    default:
        return Keep(periodicBuffer, NoDate);
    }
    Write(next, date);
    next[8] = '\0';
    if (!IsBlank(endDate) && std::strncmp(next, endDate, 8) > 0)
        return Keep(periodicBuffer, NoDate);
    return Keep(periodicBuffer, next);
}

int DayOfYear(const char* text)
{
    Date date{};
    if (!Split(text, date))
        return 0;
    return date.day + DaysBeforeMonth(date.month, date.year);
}

int MonthOfDate(const char* text)
{
    return text != nullptr && std::strlen(text) >= 6 ? Digits(text, 4, 2) : 0;
}

int YearOfDate(const char* text)
{
    return text != nullptr && std::strlen(text) >= 4 ? Digits(text, 0, 4) : 0;
}

int QuarterOfDate(const char* text)
{
    return (MonthOfDate(text) - 1) / 3 + 1;
}

int DaysBetweenDates(const char* from, const char* to)
{
    int first = YearOfDate(from);
    int second = YearOfDate(to);
    int days = DayOfYear(to) - DayOfYear(from);
    return second >= first ? days + DaysOfYears(first, second) : days - DaysOfYears(second, first);
}

int CountDaysInclusive(const char* from, const char* to)
{
    return DaysBetweenDates(from, to) + 1;
}

int WeekOfYear(const char* text)
{
    char january[16];
    std::snprintf(january, sizeof january, "%04d0101", YearOfDate(text) % 10000);
    return DaysBetweenDates(january, text) / 7;
}

void GetMonthName(int month, char* out)
{
    if (month >= 1 && month <= 12 && out != nullptr)
        std::memcpy(out, MonthNames[month - 1], 10);
}

const char* MonthNameOfDate(const char* month)
{
    if (month != nullptr && std::strlen(month) >= 2)
        GetMonthName(Digits(month, 0, 2), monthNameBuffer);
    return monthNameBuffer;
}

const char* QuarterEndOrMidMonth(const char* text, int mode)
{
    Date date{};
    if (!Split(text, date))
        return Keep(quarterBuffer, text != nullptr ? text : "");
    if (mode == 0) {
        date.month = (date.month - 1) / 3 * 3 + 3;
        date.day = DaysInMonth(date.month, date.year);
    } else {
        date.day = 15;
        if (++date.month > 12) {
            date.month = 1;
            ++date.year;
        }
    }
    char out[9];
    Write(out, date);
    out[8] = '\0';
    return Keep(quarterBuffer, out);
}

double ComputeInterest(int days, double capital, double rate, bool year365)
{
    return QVCurrency::Round(days * capital * rate / (year365 ? 36500 : 36000), 2);
}
