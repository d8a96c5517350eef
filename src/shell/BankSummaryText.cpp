#include "BankSummaryText.h"

#include "db/CompanyModeSettings.h"
#include "db/MessageCatalogue.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"

#include <cstdio>

namespace {
constexpr int AmountWidth = 15;
}

std::string BankSummaryText::Message(int number) { return GetMessageText(static_cast<unsigned short>(number)); }

bool BankSummaryText::IsBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

std::string BankSummaryText::ListNumber(const std::string& number) {
    char text[16];
    std::snprintf(text, sizeof text, "%7.7s", number.c_str());
    return text;
}

std::string BankSummaryText::Count(int count) { return std::to_string(count); }

std::string BankSummaryText::Amount(double amount, bool euro) {
    char text[AmountWidth + 1];
    FormatAmount(amount, AmountWidth, DualCurrencyMode && euro ? 2 : NationalDecimals, text);
    return text;
}
