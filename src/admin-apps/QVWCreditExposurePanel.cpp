#include "QVWCreditExposurePanel.h"

#include "QVObjMOVCOCreditLimit.h"
#include "db/CompanyModeSettings.h"
#include "db/MessageCatalogue.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"
#include "framework/QVButtonOKAlt.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCharRect.h"
#include "framework/QVFixedLabel.h"
#include "framework/QVGroupFrame.h"
#include "framework/QVLabel.h"
#include "framework/QVTextField.h"

namespace {
constexpr long WindowAttributes = 147;
constexpr int TitleMessage = 39100;
constexpr int ResidualMessage = 39107;
constexpr int UnlimitedLimitMessage = 39108;
constexpr int UnlimitedResidualMessage = 39109;
constexpr int FigureWidth = 18;
const char* const EmptyFigure = "                  ";
const char* const ResidualMask = "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX";
constexpr long ResidualAttributes = 8320;

// Label message and row of each figure row.
struct RowLayout {
    int message;
    float row;
};
constexpr RowLayout Layout[QVWCreditExposurePanel::RowCount] = {
    {39101, 2}, {39102, 4}, {39103, 6}, {39105, 8}, {39104, 10}, {39106, 12}};

std::string Text(int number) { return GetMessageText(static_cast<unsigned short>(number)); }
}

QVWCreditExposurePanel::QVWCreditExposurePanel(CWindow* /*owner: the caller places and tracks the panel*/, const std::string& accountKind,
                                               const std::string& accountCode, const std::string& name,
                                               QVObjMOVCOCreditLimit& calculator, const Switches& switches,
                                               bool euroYear)
    : QVWindow(QVCharRect(0, 2, 57, 24), Text(TitleMessage), WindowAttributes, 1, ProgramMenuBar),
      // A company with one currency keeps its amounts in the national columns only.
      national_(euroYear || !DualCurrencyMode) {
    SetLayoutInProgress(true);
    SetTitle(Text(TitleMessage) + ": " + name);
    new QVGroupFrame(this, QVCharRect(1, 1, 55, 14));
    const bool supplier = accountKind.empty() || accountKind[0] != 'C';
    BuildRows(supplier, switches);
    residual_ = new QVTextField(this, QVCharPoint(2, 16), 53, ResidualMask, ResidualAttributes);
    residual_->Disable();

    const char* code = accountCode.c_str();
    double limitNational = 0;
    double limitEuro = 0;
    calculator.SetAccountKind(accountKind.c_str());
    calculator.GetCreditLimit(code, limitNational, limitEuro);
    const bool unlimited = limitNational == QVObjMOVCOCreditLimit::Unlimited;
    double limit = unlimited ? QVObjMOVCOCreditLimit::Unlimited : (national_ ? limitNational : limitEuro);
    values_[LimitRow]->SetText(unlimited ? Text(UnlimitedLimitMessage) : Figure(limit));

    calculator.SetAccountKind(accountKind.c_str());
    double exposureNational = 0;
    double exposureEuro = 0;
    calculator.GetExposure(code, exposureNational, exposureEuro);
    const double amounts[RowCount] = {
        0,
        national_ ? calculator.OrderedNational() : calculator.OrderedEuro(),
        national_ ? calculator.ShippedNational() : calculator.ShippedEuro(),
        national_ ? calculator.OpenItemsNational() : calculator.OpenItemsEuro(),
        national_ ? calculator.BalanceNational() : calculator.BalanceEuro(),
        0};
    double total = 0;
    for (int row = OrderedRow; row <= BalanceRow; ++row) {
        if (!values_[row]) continue;
        values_[row]->SetText(Figure(amounts[row]));
        total += amounts[row];
    }
    values_[TotalRow]->SetText(Figure(total));
    std::string residual = unlimited ? Text(UnlimitedResidualMessage) : Figure(limit - total);
    residual_->SetText(" " + Text(ResidualMessage) + "           " + residual);

    new QVButtonOKAlt(this, QVCharRect(23, 18, 33, 20));
    ResetForm();
    SetLayoutInProgress(false);
    Show();
}

void QVWCreditExposurePanel::BuildRows(bool supplier, const Switches& switches) {
    const bool shown[RowCount] = {true, switches.ordered, switches.shipped, switches.openItems && !supplier,
                                  switches.balance, true};
    for (int row = 0; row < RowCount; ++row) {
        if (!shown[row]) continue;
        new QVLabel(this, QVCharPoint(2, Layout[row].row), Text(Layout[row].message));
        values_[row] = new QVFixedLabel(this, QVCharPoint(36, Layout[row].row), EmptyFigure);
    }
}

std::string QVWCreditExposurePanel::Figure(double amount) const {
    char text[FigureWidth + 1];
    FormatAmount(amount, FigureWidth, national_ ? NationalDecimals : EuroDecimals, text);
    return text;
}

void QVWCreditExposurePanel::DoCommand(int id, long) {
    if (id == OkCommand) Close();
}

std::string QVWCreditExposurePanel::RowText(Row row) const {
    return values_[row] ? values_[row]->GetText() : std::string();
}

std::string QVWCreditExposurePanel::ResidualText() const { return residual_->GetText(); }
