#pragma once
#include <string>
#include <vector>

// The VAT amounts of a registration under VAT on a cash basis, one entry per VAT code: the code,
// the euro taxable amount and the euro VAT. It holds at most 49 entries.
class QVVatCodeAmounts {
public:
    static constexpr int Capacity = 49;

    void Clear() { entries_.clear(); }
    // Appends an entry; its index, or -1 when the list is full.
    int Add(const std::string& code, double taxable, double vat);
    int GetCount() const { return static_cast<int>(entries_.size()); }
    // Copies entry index; -1 when there is none, else 0.
    int GetEntry(int index, std::string& code, double& taxable, double& vat) const;
    // The index of a code's entry, -1 when the list has none.
    int Find(const std::string& code) const;

private:
    struct Entry {
        std::string code;
        double taxable;
        double vat;
    };
    std::vector<Entry> entries_;
};
