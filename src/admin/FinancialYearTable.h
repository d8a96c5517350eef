#pragma once
#include <functional>

// The financial years of the opened company, read once from its table of years and kept for the
// life of the program: code, first and last day, date of the last consolidation and, in
// dual-currency mode, whether the year is kept in euro. The table holds up to 100 years.
//
// The table itself knows no database: the company opening installs the loader that reads the
// years (FinancialYearLoader, with the company's record class of the years).
class FinancialYearTable {
public:
    static constexpr int Capacity = 100;
    struct Year {
        char code[5];
        char start[9];
        char end[9];
        char lastConsolidation[9];
        char euro[2];
    };
    // Fills the table; false when the years could not all be read.
    using Loader = std::function<bool(FinancialYearTable&)>;

    // The program's table.
    static FinancialYearTable& Application();

    // Installs the loader and empties the table, so that the next lookup reads the years again.
    void SetLoader(Loader loader);
    // Appends a year; false, and nothing stored, when the table already holds 100.
    bool Add(const char* code, const char* start, const char* end, const char* lastConsolidation, const char* euro);
    void Clear();
    // Reads the years through the loader unless they are already loaded. The table counts as
    // loaded once it holds a year; an empty result is read again at the next lookup. False when
    // the loader failed or is missing.
    bool Load();
    bool IsLoaded() const { return loaded_; }
    int Count() const { return count_; }
    const Year& At(int index) const { return years_[index]; }

    // The code ("%-4.4s") of the first year whose first and last day enclose the date (YYYYMMDD)
    // into code (5 bytes): 0, or 1 when the year spans two calendar years; -1 and an empty code
    // when no year holds the date.
    int Find(const char* date, char* code);

private:
    Year years_[Capacity] = {};
    int count_ = 0;
    bool loaded_ = false;
    Loader loader_;
};

// The lookups of the program's table.
bool LoadFinancialYears();
int FindFinancialYear(const char* date, char* code);
