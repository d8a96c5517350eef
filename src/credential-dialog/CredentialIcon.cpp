#include "CredentialIcon.h"
#include "CPainter.h"

CredentialIcon::CredentialIcon(CView* parent, const CPoint& origin, Picture picture)
    : CView(parent, CRect(origin.h, origin.v, origin.h + Size, origin.v + Size)), picture_(picture) {}

void CredentialIcon::Draw(CPainter& painter) {
    switch (picture_) {
    case Picture::Program: DrawKey(painter); break;
    case Picture::Error: DrawMark(painter, CPainter::Rgb(200, 0, 0), true); break;
    case Picture::Information: DrawMark(painter, CPainter::Rgb(0, 0, 160), false); break;
    }
}

// A gold key lying across the square: a ring at the left, the shaft with two teeth to the right.
void CredentialIcon::DrawKey(CPainter& painter) const {
    const KColor gold = CPainter::Rgb(200, 160, 0);
    painter.SetPen(CPainter::Black);
    painter.SetBrush(gold);
    painter.DrawOval(PixelRect{2, 8, 16, 22});
    painter.SetBrush(CPainter::White);
    painter.DrawOval(PixelRect{6, 12, 12, 18});
    painter.SetBrush(gold);
    painter.DrawRect(PixelRect{15, 13, 30, 17});
    painter.DrawRect(PixelRect{22, 17, 25, 22});
    painter.DrawRect(PixelRect{27, 17, 30, 24});
}

// A coloured disc with a white cross (error) or a white "i" (information).
void CredentialIcon::DrawMark(CPainter& painter, KColor disc, bool cross) const {
    painter.SetPen(CPainter::Black);
    painter.SetBrush(disc);
    painter.DrawOval(PixelRect{1, 1, 30, 30});
    painter.SetPen(CPainter::White, 4);
    if (cross) {
        painter.DrawLine(10, 10, 21, 21);
        painter.DrawLine(21, 10, 10, 21);
        return;
    }
    painter.DrawLine(16, 13, 16, 24);
    painter.SetNoPen();
    painter.SetBrush(CPainter::White);
    painter.DrawOval(PixelRect{14, 6, 19, 11});
}
