#include "QVImageCheckBox.h"
#include "CPainter.h"

QVImageCheckBox::QVImageCheckBox(CView* parent, const CRect& frame, const std::string& caption, long)
    : QVToggleButton(parent, frame, caption, 0, 7192, 7193) {}

void QVImageCheckBox::Draw(CPainter& painter) {
    if (!IsVisible()) {
        return;
    }
    QVToggleButton::Draw(painter);
    if (!IsEnabled()) {
        const PixelRect f = GetPixelFrame();
        const int side = std::min(f.Height(), 16);
        painter.SetPen(CPainter::LightGrey, 1);
        for (int x = 0; x <= side; x += 4) {
            painter.DrawLine(x, 0, x, side);
        }
        for (int y = 0; y <= side; y += 4) {
            painter.DrawLine(0, y, side, y);
        }
    }
    if (focusMark_ && HasFocus()) {
        const PixelRect f = GetPixelFrame();
        painter.SetPen(CPainter::Grey, 1);
        painter.SetNoBrush();
        painter.DrawRect(PixelRect{0, 0, f.Width() - 1, f.Height() - 1});
    }
}
