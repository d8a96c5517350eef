#pragma once
#include <cstddef>

// Dates are YYYYMMDD texts; functions that change one write it back in place as eight digits.

// The period kind of the periodic work: 'S' half-years, 'T' quarters. The window working on
// periods sets it before it asks for period ends.
extern char PeriodKind;

// Adds a signed number of days (Gregorian calendar). A date whose year, month or day is no number,
// or whose month is not 1 to 12, is left unchanged.
void AddDaysToDate(char* date, int days);
// Replaces the first date of a year by the last date of its period number (of PeriodKind); the
// last period of the year gives the year-end date. date holds at least 9 bytes.
void GetPeriodEndDate(char* date, int period, const char* yearEnd);
// 0 Sunday to 6 Saturday; days and months out of range carry over (30 February is 2 March);
// -1 when the text is no date.
int GetWeekday(const char* date);
// Now as "%Y.%m.%dT%H.%M.%S" followed by "." and the milliseconds without leading zeros.
void GetTimestampWithMilliseconds(char* out, size_t size);
// Now as "%Y-%m-%dT%H:%M:%S" into both buffers.
void GetCurrentDateTimeText(char* out1, char* out2, size_t size);
