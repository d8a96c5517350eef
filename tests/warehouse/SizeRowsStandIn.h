#pragma once
// The size rows of movement rows, kept in memory by movement-row code (NUMERO + RIGA), in place of
// the size table's record class.
#include "warehouse/MovementSizeRows.h"

#include <map>
#include <string>
#include <vector>

class SizeRowsStandIn : public MovementSizeRows {
public:
    bool Find(const char* code) override {
        found_ = code;
        return rows.count(found_) > 0;
    }
    void Lock() override {}
    void Unlock() override {}
    bool Remove() override { return rows.erase(found_) > 0; }
    void Quantities(double (&quantities)[Sizes]) override {
        std::vector<double>& row = rows[found_];
        row.resize(Sizes);
        for (int n = 0; n < Sizes; ++n) quantities[n] = row[static_cast<size_t>(n)];
    }
    bool Write(const char*, const char* number, const char* row, const char*, const double (&quantities)[Sizes],
               const double (&)[Sizes], bool) override {
        found_ = std::string(number) + row;
        rows[found_].assign(quantities, quantities + Sizes);
        return true;
    }

    std::map<std::string, std::vector<double>> rows;

private:
    std::string found_;
};
