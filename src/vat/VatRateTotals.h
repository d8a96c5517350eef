#pragma once
#include <string>
#include <vector>

// The totals of a VAT register print by VAT code: per code, column 0 the period's total and columns
// 1 to 36 the competence months around the print year (1-12 an earlier year, 13-24 the print year,
// 25-36 a later year). Codes keep the order in which they first appeared; the table grows with
// the codes met, however many.
class VatRateTotals {
public:
    static constexpr int Columns = 37;

    struct Rate {
        std::string code;
        double taxable[Columns] = {};
        double tax[Columns] = {};
    };

    void Clear();
    // Adds one VAT row. The competence month goes into its column when its two month characters
    // differ from the print month (the year is not compared); true in that case.
    bool Add(const char* code, const char* competenceMonth, const char* competenceYear, const char* printYear,
             const char* printMonth, double taxable, double tax);

    int Count() const { return static_cast<int>(rates_.size()); }
    const Rate& At(int index) const { return rates_[static_cast<size_t>(index)]; }
    // True when the competence switch is set: some row went into a competence column.
    bool HasCompetence() const { return competence_; }
    // The first column from `from` up to 36 in which some code has a non-zero taxable; 0 if none.
    int NextCompetenceColumn(int from) const;
    // The first code from `from` with a non-zero taxable in the column; Count() if none.
    int NextRateIn(int column, int from) const;

private:
    std::vector<Rate> rates_;
    bool competence_ = false;
};
