#pragma once
#include "db/MessageCatalogue.h"
#include "db/TextAndAmount.h"
#include "vat-settlement/SettlementPeriodTotals.h"
#include "vat-settlement/SettlementRateTables.h"

#include <cstdio>
#include <string>
#include <vector>

namespace settlement_test {
// A message hook that shows every message as its number.
inline bool NumberAsText(char*) { return false; }

// The text with runs of blanks squeezed to one and the blanks at its ends removed.
inline std::string Squeezed(const std::string& text) {
    std::string out;
    for (char ch : text)
        if (ch != ' ' || (!out.empty() && out.back() != ' ')) out += ch;
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// Italian amounts and messages shown as their numbers (or as the hook gives them) while the object
// lives.
class NumberedMessages {
public:
    explicit NumberedMessages(MessageTextHook hook = NumberAsText) : italian_(ItalianNumberFormat) {
        ItalianNumberFormat = true;
        SetMessageTextHook(hook);
    }
    ~NumberedMessages() {
        SetMessageTextHook(nullptr);
        ItalianNumberFormat = italian_;
    }
    NumberedMessages(const NumberedMessages&) = delete;
    NumberedMessages& operator=(const NumberedMessages&) = delete;

private:
    bool italian_;
};

// A VAT code as the settlement sees it, described "Codice <code>".
inline SettlementPeriodTotals::VatCode Code(const char* code, double rate, bool deductible, char intraType = ' ',
                                            bool annexed = false, bool excluded = false) {
    SettlementPeriodTotals::VatCode c;
    c.found = true;
    c.code = code;
    c.description = std::string("Codice ") + code;
    c.rate = rate;
    c.deductible = deductible;
    c.intraType = intraType;
    c.annexed = annexed;
    c.excluded = excluded;
    return c;
}

// "code rate taxable tax [ND]" of each entry.
inline std::vector<std::string> Entries(const std::vector<SettlementRateTables::DetailEntry>& table) {
    std::vector<std::string> texts;
    for (const auto& e : table) {
        char text[96];
        std::snprintf(text, sizeof text, "%s %.0f %.2f %.2f%s", e.code.c_str(), e.rate, e.taxable, e.tax,
                      e.nonDeductible ? " ND" : "");
        texts.push_back(text);
    }
    return texts;
}
}  // namespace settlement_test
