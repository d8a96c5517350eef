#include "FinancialYearTable.h"

#include <cstdio>
#include <cstring>

namespace {

void CopyText(char* out, size_t size, const char* text, int width)
{
    std::snprintf(out, size, "%.*s", width, text != nullptr ? text : "");
}

} // namespace

FinancialYearTable& FinancialYearTable::Application()
{
    static FinancialYearTable table;
    return table;
}

void FinancialYearTable::SetLoader(Loader loader)
{
    loader_ = std::move(loader);
    Clear();
}

bool FinancialYearTable::Add(const char* code, const char* start, const char* end, const char* lastConsolidation,
                             const char* euro)
{
    if (count_ >= Capacity)
        return false;
    Year& year = years_[count_++];
    CopyText(year.code, sizeof year.code, code, 4);
    CopyText(year.start, sizeof year.start, start, 8);
    CopyText(year.end, sizeof year.end, end, 8);
    CopyText(year.lastConsolidation, sizeof year.lastConsolidation, lastConsolidation, 8);
    CopyText(year.euro, sizeof year.euro, euro, 1);
    return true;
}

void FinancialYearTable::Clear()
{
    count_ = 0;
    loaded_ = false;
}

bool FinancialYearTable::Load()
{
    if (loaded_)
        return true;
    if (!loader_)
        return false;
    count_ = 0;
    bool read = loader_(*this);
    loaded_ = count_ > 0;
    return read && loaded_;
}

int FinancialYearTable::Find(const char* date, char* code)
{
    if (code != nullptr)
        code[0] = '\0';
    Load();
    if (date == nullptr)
        return -1;
    for (int i = 0; i < count_; ++i) {
        const Year& year = years_[i];
        if (std::strncmp(year.start, date, 8) <= 0 && std::strncmp(date, year.end, 8) <= 0) {
            if (code != nullptr)
                std::snprintf(code, 5, "%-4.4s", year.code);
            return std::strncmp(year.start, year.end, 4) != 0 ? 1 : 0;
        }
    }
    return -1;
}

bool LoadFinancialYears()
{
    return FinancialYearTable::Application().Load();
}

int FindFinancialYear(const char* date, char* code)
{
    return FinancialYearTable::Application().Find(date, code);
}
