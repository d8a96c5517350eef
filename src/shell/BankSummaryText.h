#pragma once
#include <string>

// The texts the two bank summary boxes show: catalogue captions, the list number, the item count
// and the amount (15 characters, at 2 decimals for euro amounts of a two-currency company, else at
// the national decimals).
class BankSummaryText {
public:
    static std::string Message(int number);
    static bool IsBlank(const std::string& text);
    static std::string ListNumber(const std::string& number);
    static std::string Count(int count);
    static std::string Amount(double amount, bool euro);
};
