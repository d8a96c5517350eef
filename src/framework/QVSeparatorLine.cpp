#include "QVSeparatorLine.h"
#include "CPainter.h"
#include "QVAppearance.h"
#include "QVLabel.h"

QVSeparatorLine::QVSeparatorLine(CView* parent, const CRect& rect, bool vertical)
    : CView(parent, rect), vertical_(vertical), companion_(!Appearance.IsFlat()) {
    SetId(QVLabel::LabelId);
    MakeBackdrop();
    Disable();
}

void QVSeparatorLine::Draw(CPainter& painter) {
    const PixelRect f = GetPixelFrame();
    painter.SetPen(CPainter::Grey);
    if (vertical_) {
        painter.DrawLine(0, 0, 0, f.Height() - 1);
    } else {
        painter.DrawLine(0, 0, f.Width() - 1, 0);
    }
    if (companion_) {
        painter.SetPen(CPainter::White);
        if (vertical_) {
            painter.DrawLine(1, 0, 1, f.Height() - 1);
        } else {
            painter.DrawLine(0, 1, f.Width() - 1, 1);
        }
    }
}
