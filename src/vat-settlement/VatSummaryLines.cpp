#include "VatSummaryLines.h"

#include "db/MessageCatalogue.h"
#include "db/TextAndAmount.h"

#include <cstdio>
#include <utility>

namespace {
std::string Text(int number) {
    return GetMessageText(static_cast<unsigned short>(number));
}

std::string Format(const char* format, const std::string& value) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, value.c_str());
    return buffer;
}
}  // namespace

VatSummaryLines::VatSummaryLines(const SettlementAmounts& amounts, CodeLookup lookup)
    : amounts_(amounts), lookup_(std::move(lookup)) {}

std::string VatSummaryLines::Amount(double value) const {
    return amounts_.Text(value, 17);
}

void VatSummaryLines::Line(const std::string& text, size_t width) {
    std::string line = text.substr(0, width);
    line.resize(width, ' ');
    lines_.push_back(line);
}

void VatSummaryLines::AddSummaryRow(const Row& row) {
    if (open_ && (row.registerType != current_.registerType || row.registerCode != current_.registerCode ||
                  row.vatCode != current_.vatCode)) {
        const bool typeChanged = row.registerType != current_.registerType;
        const bool registerChanged = typeChanged || row.registerCode != current_.registerCode;
        CloseSummaryCode();
        if (registerChanged) CloseSummaryRegister();
        if (typeChanged) {
            CloseSummaryType();
            lines_.push_back(std::string(132, ' '));
        }
    }
    if (!open_ || row.registerType != current_.registerType) {
        const int heading = row.registerType == 'A' ? PurchasesHeading
                            : row.registerType == 'V' ? SalesHeading
                                                      : ReceiptsHeading;
        Line(std::string(45, ' ') + Text(heading), 132);
        Line("", 132);
    }
    open_ = true;
    current_ = row;
    code_.taxable += row.taxable;
    code_.tax += row.tax;
    register_.taxable += row.taxable;
    register_.tax += row.tax;
    type_.taxable += row.taxable;
    type_.tax += row.tax;
}

void VatSummaryLines::CloseSummaryCode() {
    std::string line;
    if (current_.registerCode != lastRegisterPrinted_) {
        line = Format("  %2.2s ", current_.registerCode) + Format("%40.40s  ", current_.registerDescription);
        lastRegisterPrinted_ = current_.registerCode;
    } else {
        line = std::string(47, ' ');
    }
    line += Format(" %4.4s", current_.vatCode);
    if (lookup_) {
        const VatCode code = lookup_(current_.vatCode);
        line += code.found ? Format("  %40.40s", code.description) : Format("%42.42s", Text(UnknownCode));
    } else {
        line += std::string(42, ' ');
    }
    line += "  " + Amount(code_.taxable) + "  " + Amount(code_.tax);
    Line(line, 132);
    code_ = Totals();
}

void VatSummaryLines::CloseSummaryRegister() {
    Line(std::string(96, ' ') + "-----------------  -----------------", 132);
    Line(std::string(76, ' ') + Text(TotalMessage) + Format("%2.2s", current_.registerCode) + "  " +
             Amount(register_.taxable) + "  " + Amount(register_.tax),
         132);
    Line("", 132);
    register_ = Totals();
}

void VatSummaryLines::CloseSummaryType() {
    Line(std::string(96, ' ') + "=================  =================", 132);
    std::string line;
    if (current_.registerType == 'A')
        line = std::string(70, ' ') + Text(TotalMessage) + Text(PurchasesTotal) + "  " + Amount(type_.taxable);
    else if (current_.registerType == 'V')
        line = std::string(70, ' ') + Text(TotalMessage) + Text(SalesTotal) + "   " + Amount(type_.taxable);
    else
        line = std::string(67, ' ') + Text(TotalMessage) + Text(ReceiptsTotal) + Amount(type_.taxable);
    Line(line + "  " + Amount(type_.tax), 132);
    type_ = Totals();
}

std::vector<std::string> VatSummaryLines::FinishSummary() {
    if (open_) {
        CloseSummaryCode();
        CloseSummaryRegister();
        CloseSummaryType();
    }
    open_ = false;
    return std::move(lines_);
}

void VatSummaryLines::AddCheckRow(const Row& row, bool counts) {
    if (open_ && row.registerCode != current_.registerCode) {
        CloseCheckRegister();
    } else if (open_ && row.vatCode != current_.vatCode) {
        // A code without counted rows is dropped without a line.
        CloseCheckCode();
    }
    if (!open_ || row.registerCode != current_.registerCode)
        Line(Format("%2.2s  ", row.registerCode) + Format("%40.40s", row.registerDescription), 220);
    open_ = true;
    current_ = row;
    if (!counts) return;
    code_.taxable += row.taxable;
    code_.tax += row.tax;
    register_.taxable += row.taxable;
    register_.tax += row.tax;
    codeCounted_ = true;
}

void VatSummaryLines::CloseCheckCode() {
    if (!codeCounted_) return;
    const VatCode code = lookup_ ? lookup_(current_.vatCode) : VatCode();
    char taxable[32];
    char tax[32];
    char rate[32];
    FormatAmount(code_.taxable, 18, 2, taxable);
    FormatAmount(code_.tax, 18, 2, tax);
    std::snprintf(rate, sizeof rate, "%4.2f", code.rate);
    char line[400];
    std::snprintf(line, sizeof line, "%44.44s %4.4s    %50.50s %5.5s %-4.4s %18.18s %18.18s", "",
                  current_.vatCode.c_str(), code.description.c_str(), rate, code.nature.c_str(), taxable, tax);
    Line(line, 220);
    if (checkSink_) checkSink_(current_, code, code_.taxable, code_.tax);
    code_ = Totals();
    codeCounted_ = false;
}

// The end of a register: the line of its last code (empty when that code counted no row), the
// separator and the register's totals.
void VatSummaryLines::CloseCheckRegister() {
    if (codeCounted_)
        CloseCheckCode();
    else
        Line("", 220);
    Line(std::string(115, ' ') + " -------------------------------------", 220);
    char taxable[32];
    char tax[32];
    FormatAmount(register_.taxable, 18, 2, taxable);
    FormatAmount(register_.tax, 18, 2, tax);
    char line[400];
    std::snprintf(line, sizeof line, "%112.112s %18.18s %18.18s", "", taxable, tax);
    Line(line, 220);
    register_ = Totals();
}

std::vector<std::string> VatSummaryLines::FinishCheck() {
    if (open_) CloseCheckRegister();
    open_ = false;
    return std::move(lines_);
}
