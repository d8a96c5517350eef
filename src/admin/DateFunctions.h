#pragma once

// Dates are texts of at least 8 characters, YYYYMMDD. Functions that change a date write it back
// in place as eight digits. A date whose month is not 1 to 12 is left unchanged (and counts as
// day 0 of its year), so that no table is read outside its bounds.
//
// Results marked "shared buffer" live in a buffer of the calling thread that the next call of the
// same function overwrites: copy them at once.

bool IsLeapYear(int year);
// Days of a month (1 to 12) of a year; 0 for another month number.
int DaysInMonth(int month, int year);

// Adds n days, or whole months when n is a multiple of 30, with the suite's end-of-month rule.
// A negative n leaves the date unchanged.
void AddDaysOrMonthsToDate(char* date, int n);
// Adds n months, the day cut to the length of the result month. A negative n leaves it unchanged.
void AddMonthsToDate(char* date, int n);
// The next date of a periodic schedule (kind "0" yearly, "1" half-yearly, "2" quarterly,
// "3" monthly, "4" weekly, "5" daily, "6" every two months), or "99999999" when there is none or
// it lies after the end date (a blank end date: no end). Shared buffer.
const char* NextPeriodicDate(const char* date, const char* kind, const char* endDate, int passOn);

// Days from the first date to the second; negative when the second is earlier.
int DaysBetweenDates(const char* from, const char* to);
// Days from the first date to the second, both counted.
int CountDaysInclusive(const char* from, const char* to);
int DayOfYear(const char* date);
int MonthOfDate(const char* date);
int QuarterOfDate(const char* date);
int YearOfDate(const char* date);
// Whole weeks from 1 January of the date's year (1 to 7 January give 0).
int WeekOfYear(const char* date);

// Copies the Italian name of the month (9 characters, blank-padded) into out (10 bytes);
// another number leaves out unchanged.
void GetMonthName(int month, char* out);
// The name of the month whose number is in the first two characters. Shared buffer, unchanged
// for a number outside 1 to 12.
const char* MonthNameOfDate(const char* month);
// Mode 0: the last day of the date's quarter; mode 1: the 15th of the next month. Shared buffer.
const char* QuarterEndOrMidMonth(const char* date, int mode);

// Interest of a capital for a number of days at a yearly rate in percent, rounded to the cent,
// on a year of 365 days or of 360.
double ComputeInterest(int days, double capital, double rate, bool year365);
