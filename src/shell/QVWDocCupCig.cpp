#include "QVWDocCupCig.h"

#include "PrintfFormat.h"
#include "db/CompanyModeSettings.h"
#include "db/MessageCatalogue.h"
#include "db/RecordSettings.h"
#include "framework/QVButtonOk.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCharRect.h"
#include "framework/QVFixedLabel.h"
#include "framework/QVGroupFrame.h"
#include "framework/QVLabel.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace {
constexpr long BoxStyle = 2066;
constexpr int AmountWidth = 14;

std::string Text(int number) { return GetMessageText(static_cast<unsigned short>(number)); }

std::string Cut(const char* format, const std::string& text) {
    char out[128];
    std::snprintf(out, sizeof out, format, text.c_str());
    return out;
}

std::string Amount(double amount, int decimals) {
    char format[16];
    std::snprintf(format, sizeof format, "%%%d.%df", AmountWidth, decimals);
    char out[64];
    std::snprintf(out, sizeof out, format, amount);
    return out;
}

bool IsBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }
}

std::string QVWDocCupCig::ShownDate(const std::string& date) {
    if (IsBlank(date)) return "  /  /    ";
    std::string padded = date;
    padded.resize(8, ' ');
    return padded.substr(6, 2) + "/" + padded.substr(4, 2) + "/" + padded.substr(0, 4);
}

std::string QVWDocCupCig::TitleFor(const std::string& reference) {
    if (!reference.empty() && std::isdigit(static_cast<unsigned char>(reference[0])))
        return PrintfFormat::Format(GetMessageText(14100), std::strtod(reference.c_str(), nullptr));
    return PrintfFormat::Format(GetMessageText(14113), reference.c_str());
}

QVWDocCupCig::QVWDocCupCig(CWindow* parent, const Item& item, const Display& display)
    : QVModalWindow(parent, QVCharRect(10, 1, 75, 20), "", BoxStyle) {
    SetLayoutInProgress(true);
    SetTitle(TitleFor(item.settlementReference));
    const int decimals = DualCurrencyMode && display.euro ? 2 : NationalDecimals;
    new QVGroupFrame(this, QVCharRect(1, 1, 64, 15.5f));
    new QVLabel(this, QVCharPoint(2, 2), Text(14101));
    Value(10, 2, Cut("%7.7s", item.billNumber));
    new QVLabel(this, QVCharPoint(27, 2), Text(14102));
    Value(33, 2, ShownDate(item.dueDate));
    new QVLabel(this, QVCharPoint(45, 2), Text(14103));
    Value(49, 2, Amount(item.amount, decimals));
    new QVLabel(this, QVCharPoint(2, 4), "D. doc:");
    Value(10, 4, Cut("%-20.20s", item.documentNumber));
    Value(33, 4, ShownDate(item.documentDate));
    new QVLabel(this, QVCharPoint(45, 4), Text(14106));
    Value(49, 4, Amount(item.invoiceAmount, decimals));
    new QVLabel(this, QVCharPoint(2, 6), Text(14107));
    Value(8, 6, Cut("%30.30s", item.additionalDescription));
    new QVLabel(this, QVCharPoint(40, 6), Text(14108));
    char instalment[48];
    std::snprintf(instalment, sizeof instalment, "%d di: %d", item.instalmentNumber, item.instalmentCount);
    new QVLabel(this, QVCharPoint(49, 6), instalment);
    new QVLabel(this, QVCharPoint(2, 8), Text(14109));
    Value(11, 8, item.causalCode);
    Value(15, 8, item.causalDescription);
    if (!IsBlank(item.valueDate)) {
        new QVLabel(this, QVCharPoint(40, 8), Text(14110));
        Value(50, 8, ShownDate(item.valueDate));
    }
    new QVLabel(this, QVCharPoint(2, 10), Text(14111));
    Value(11, 10, Cut("%50.50s", item.accountDescription));
    new QVLabel(this, QVCharPoint(2, 12), Text(14112));
    Value(9, 12, item.bankCode);
    Value(21, 12, Cut("%40.40s", item.bankDescription));
    if (display.cupCig) {
        new QVLabel(this, QVCharPoint(2, 14), "Cig:");
        Value(8, 14, item.cig);
        new QVLabel(this, QVCharPoint(24, 14), "Cup:");
        Value(30, 14, item.cup);
    }
    auto* ok = new QVButtonOk(this, QVCharRect(27, 16, 37, 18));
    SetLayoutInProgress(false);
    Show();
    SetFocusedView(ok);
}

void QVWDocCupCig::Value(float column, float row, const std::string& text) {
    new QVFixedLabel(this, QVCharPoint(column, row), text);
}

void QVWDocCupCig::DoCommand(int id, long) {
    if (id == OkCommand) Close();
}
