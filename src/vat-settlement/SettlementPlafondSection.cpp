#include "SettlementPlafondSection.h"

#include "db/MessageCatalogue.h"
#include "platform/PrintfFormat.h"

#include <cstdio>

namespace {
constexpr const char* Stars = "*----------------------------------------------------------------------*";
const std::string DetailIndent(57, ' ');

std::string Text(int number) {
    return GetMessageText(static_cast<unsigned short>(number));
}

// The message formatted with a blank and the amount.
std::string WithAmount(int number, const std::string& amount) {
    return PrintfFormat::Format(GetMessageText(static_cast<unsigned short>(number)), std::string(" "), amount);
}

std::string MonthName(int month) {
    const std::string names = Text(24074);
    const size_t at = static_cast<size_t>(month - 1) * 3;
    return month >= 1 && month <= 12 && at < names.size() ? names.substr(at, 3) : std::string();
}

void Add(std::vector<SettlementPrintLayout::Line>& lines, const std::string& text, bool datasetRow = true) {
    char buffer[133];
    std::snprintf(buffer, sizeof buffer, "%-132.132s", text.c_str());
    lines.push_back({buffer, "01", datasetRow});
}

// The first entry on the message's line, the others on lines of their own under it.
void AddWithDetail(std::vector<SettlementPrintLayout::Line>& lines, std::string line,
                   const std::vector<std::string>& detail) {
    if (detail.empty()) {
        Add(lines, line);
        return;
    }
    line += Text(24067);
    for (size_t i = 0; i < detail.size(); ++i) Add(lines, (i == 0 ? line : DetailIndent) + detail[i]);
}
}

std::vector<std::string> SettlementPlafondSection::MonthDetail(const double (&totals)[13], int monthFrom,
                                                              bool monthlyPayer) const {
    std::vector<std::string> detail;
    const int step = monthlyPayer ? 1 : 3;
    for (int first = 1; first < monthFrom; first += step) {
        double total = 0;
        for (int month = first; month < first + step && month <= 12; ++month) total += totals[month];
        if (total == 0) continue;
        std::string entry = " " + Amount(total) + " " + MonthName(first);
        if (!monthlyPayer) entry += "/" + MonthName(first + 2);
        detail.push_back(entry);
    }
    return detail;
}

void SettlementPlafondSection::Lines(std::vector<SettlementPrintLayout::Line>& lines, const std::vector<Row>& rows,
                                     double initialPlafond, int monthFrom, int monthTo, bool monthlyPayer) const {
    Add(lines, "\f", false);
    Add(lines, Stars);
    if (amounts_.EuroAccounts())
    {
        // A company of one currency with cents keeps euro.
        const bool euro = amounts_.EuroAmounts() || (!amounts_.DualCurrency() && amounts_.HasCents());
        Add(lines, PrintfFormat::Format(GetMessageText(24075), std::string(euro ? "Euro" : "Lit.")));
    }
    else
        Add(lines, Text(24064));
    Add(lines, Stars);
    Add(lines, "");
    Add(lines, "");
    Add(lines, WithAmount(24065, Amount(initialPlafond)));
    Add(lines, "");

    double monthTotals[13] = {};
    double usedBefore = 0;
    for (const Row& row : rows) {
        if (row.month < 1 || row.month >= monthFrom) continue;
        monthTotals[row.month] += row.taxable;
        usedBefore += row.taxable;
    }
    AddWithDetail(lines, WithAmount(24066, Amount(usedBefore)), MonthDetail(monthTotals, monthFrom, monthlyPayer));
    Add(lines, "");
    Add(lines, WithAmount(24068, Amount(initialPlafond - usedBefore)));
    Add(lines, "");

    std::vector<Row> byCode;
    double usedInPeriod = 0;
    for (const Row& row : rows) {
        if (row.month < monthFrom || row.month > monthTo) continue;
        usedInPeriod += row.taxable;
        bool found = false;
        for (Row& entry : byCode)
            if (entry.code == row.code) {
                entry.taxable += row.taxable;
                found = true;
            }
        if (!found) byCode.push_back(row);
    }
    std::vector<std::string> detail;
    for (const Row& entry : byCode) {
        char text[128];
        std::snprintf(text, sizeof text, " %s %-4.4s %-50.50s", Amount(entry.taxable).c_str(), entry.code.c_str(),
                      entry.description.c_str());
        detail.push_back(text);
    }
    AddWithDetail(lines, WithAmount(24069, Amount(usedInPeriod)), detail);
    Add(lines, "");
    Add(lines, WithAmount(24070, Amount(initialPlafond - usedBefore - usedInPeriod)));
}
