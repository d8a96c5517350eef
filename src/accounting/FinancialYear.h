#pragma once

// The financial year in which a date of a journal entry falls, as found in the window's list of
// years: its code, its three dates and its flags. A blank code means no year is placed yet.
class FinancialYear {
public:
    FinancialYear() { Clear(); }

    // Every text empty, the open flag and the index 0.
    void Clear();
    bool IsFree() const { return code[0] == '\0'; }

    char code[5];
    char beginDate[9];
    char endDate[9];
    char lastConsolidation[9];
    bool open;
    int index;
    char euroFlag[2];
    char accrualsFlag[2];
};
