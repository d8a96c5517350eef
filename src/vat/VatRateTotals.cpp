#include "VatRateTotals.h"

#include <cstdlib>
#include <cstring>

void VatRateTotals::Clear() {
    rates_.clear();
    competence_ = false;
}

namespace {
std::string Cut(const char* text, size_t width) {
    return text ? std::string(text, strnlen(text, width)) : std::string();
}
}  // namespace

bool VatRateTotals::Add(const char* code, const char* competenceMonth, const char* competenceYear,
                        const char* printYear, const char* printMonth, double taxable, double tax) {
    const std::string key = Cut(code, 4);
    Rate* rate = nullptr;
    for (Rate& candidate : rates_)
        if (candidate.code == key) {
            rate = &candidate;
            break;
        }
    if (!rate) {
        rates_.emplace_back();
        rate = &rates_.back();
        rate->code = key;
    }
    rate->taxable[0] += taxable;
    rate->tax[0] += tax;
    const std::string month = Cut(competenceMonth, 2);
    if (month == Cut(printMonth, 2)) return false;
    competence_ = true;
    int column = std::atoi(month.c_str());
    const int order = Cut(competenceYear, 4).compare(Cut(printYear, 4));
    if (order == 0) column += 12;
    else if (order > 0) column += 24;
    // A month outside 1..12 has no competence column.
    if (column < 1 || column >= Columns || std::atoi(month.c_str()) < 1 || std::atoi(month.c_str()) > 12) return true;
    rate->taxable[column] += taxable;
    rate->tax[column] += tax;
    return true;
}

int VatRateTotals::NextCompetenceColumn(int from) const {
    for (int column = from < 1 ? 1 : from; column < Columns; ++column)
        for (const Rate& rate : rates_)
            if (rate.taxable[column] != 0.0) return column;
    return 0;
}

int VatRateTotals::NextRateIn(int column, int from) const {
    for (int index = from < 0 ? 0 : from; index < Count(); ++index)
        if (rates_[static_cast<size_t>(index)].taxable[column] != 0.0) return index;
    return Count();
}
