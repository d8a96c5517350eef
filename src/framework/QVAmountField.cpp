#include "QVAmountField.h"
#include "CPainter.h"
#include "LaunchOptions.h"

QVAmountField::QVAmountField(CView* parent, const CPoint& origin, long, int digits, int decimals)
    : QVNumberField(parent, origin, static_cast<float>(digits), digits, decimals), digits_(digits),
      currencySwitch_(CurrencyDecimalsSwitch) {
    SetFormat(digits, currencySwitch_ && decimals < 2 ? 2 : decimals);
}

int QVAmountField::SetCurrencyDecimals(short priceSwitch, int kind) {
    currencySwitch_ = priceSwitch && kind != 1 ? 1 : 0;
    if (kind != 1) {
        int decimals = 0;
        if (kind == 0) {
            decimals = currencySwitch_ ? 2 : PriceDecimals;
        } else {
            decimals = currencySwitch_ ? EuroDecimals : NationalDecimals;
        }
        const std::string help = GetHelpText();
        SetFormat(digits_, decimals);
        SetHelpText(help);
    }
    if (IsVisible()) {
        Invalidate();
    }
    return 0;
}

void QVAmountField::Draw(CPainter& painter) {
    QVNumberField::Draw(painter);
    if (!currencySwitch_) {
        return;
    }
    const PixelRect box = BoxRect();
    const int x = box.right - 11;
    const int y = box.top + 2;
    for (int pass = 0; pass < 2; ++pass) {
        painter.SetPen(pass == 0 ? CPainter::White : 0x030000FF, 1);
        painter.SetNoBrush();
        const int s = pass;
        painter.DrawOval(PixelRect{x + s, y + s, x + 8 + s, y + 8 + s});
        painter.DrawLine(x + 1 + s, y + 3 + s, x + 6 + s, y + 3 + s);
        painter.DrawLine(x + 1 + s, y + 5 + s, x + 6 + s, y + 5 + s);
    }
}
