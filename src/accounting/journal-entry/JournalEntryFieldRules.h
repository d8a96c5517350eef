#pragma once
#include <string>

// The rules of the journal entry's fields that stand on their text alone: the settlement reference
// in the registration-number form, the years typed with two digits and the months of the VAT
// competence and plafond.
class JournalEntryFieldRules {
public:
    // "12" gives "0000012", "Z1A" gives "Z00001A", "A12" gives "A000012"; a blank text stays blank.
    static std::string NormalizeSettlementReference(const std::string& text);
    // The year of the first four characters; 0 to 99 are read as 19xx above 50, else 20xx.
    static int ExpandYear(const std::string& text);
    static bool IsAcceptedYear(int year) { return year > 1900 && year < 2050; }
    static bool IsAcceptedMonth(int month) { return month > 0 && month <= 12; }
};
