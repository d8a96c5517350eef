#include "QVVatCodeAmounts.h"

#include "EntryText.h"

int QVVatCodeAmounts::Add(const std::string& code, double taxable, double vat)
{
    if (GetCount() >= Capacity)
        return -1;
    entries_.push_back({code, taxable, vat});
    return GetCount() - 1;
}

int QVVatCodeAmounts::GetEntry(int index, std::string& code, double& taxable, double& vat) const
{
    if (index < 0 || index >= GetCount())
        return -1;
    const Entry& entry = entries_[static_cast<size_t>(index)];
    code = entry.code;
    taxable = entry.taxable;
    vat = entry.vat;
    return 0;
}

int QVVatCodeAmounts::Find(const std::string& code) const
{
    // Codes are compared without the blanks that pad them to their width.
    std::string wanted = EntryText::TrimRight(code);
    for (int i = 0; i < GetCount(); ++i)
        if (EntryText::TrimRight(entries_[static_cast<size_t>(i)].code) == wanted)
            return i;
    return -1;
}
