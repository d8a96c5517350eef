#include "QVGroupFrame.h"
#include "CPainter.h"
#include "Cursor.h"
#include "QVAppearance.h"
#include "QVLabel.h"

QVGroupFrame::QVGroupFrame(CView* parent, const CRect& frame) : CView(parent, frame), flat_(Appearance.IsFlat()) {
    SetId(QVLabel::LabelId);
    MakeBackdrop();
}

void QVGroupFrame::Draw(CPainter& painter) {
    const PixelRect f = GetPixelFrame();
    const int r = f.Width() - 1;
    const int b = f.Height() - 1;
    if (flat_) {
        painter.SetPen(CPainter::Grey, 1);
        painter.SetNoBrush();
        painter.DrawRoundRect(PixelRect{0, 0, r, b}, 15, 15);
        return;
    }
    struct Line {
        int x1, y1, x2, y2;
        KColor color;
    };
    const Line lines[] = {
        {0, 0, 0, b, CPainter::Grey},          {0, 0, r, 0, CPainter::Grey},
        {r, 0, r, b, CPainter::White},         {0, b, r, b, CPainter::White},
        {1, 1, 1, b - 1, CPainter::White},     {1, 1, r - 1, 1, CPainter::White},
        {r - 1, 1, r - 1, b - 1, CPainter::Grey}, {1, b - 1, r - 1, b - 1, CPainter::Grey},
    };
    for (const Line& line : lines) {
        painter.SetPen(line.color);
        painter.DrawLine(line.x1, line.y1, line.x2, line.y2);
    }
}

void QVGroupFrame::OnMouseMove(const CPoint&, int, bool, bool) { Cursor::Set(this, Cursor::Arrow); }
