#include "QVStartWindow.h"

#include "CImage.h"

QVStartWindow::QVStartWindow(const std::string& productTitle)
    : CWindow(nullptr, CRect(85, 90, 535, 373), "", 0),
      productTitle_(productTitle),
      picture_(CImage::Load(PictureFor(false))) {
    Show();
}

QVStartWindow::~QVStartWindow() = default;

void QVStartWindow::Draw(CPainter& painter) {
    PixelRect frame = GetPixelFrame();
    PixelRect area{0, 0, frame.Width(), frame.Height()};
    if (picture_)
        painter.DrawImage(*picture_, area);
    else
        DrawOwnPicture(painter, area);
}

// A dark blue card with a lighter band at the foot, a thin frame inside its edge, a row of ruled
// lines like a ledger's, and the product's name in large white letters.
void QVStartWindow::DrawOwnPicture(CPainter& painter, const PixelRect& area) const {
    const KColor card = CPainter::Rgb(31, 63, 104);
    const KColor band = CPainter::Rgb(58, 104, 158);
    const KColor rule = CPainter::Rgb(88, 130, 180);
    painter.FillRect(area, card);
    int bandTop = area.top + area.Height() * 3 / 4;
    painter.FillRect(PixelRect{area.left, bandTop, area.right, area.bottom}, band);
    painter.SetPen(rule);
    for (int y = area.top + area.Height() / 2 + 12; y < bandTop - 6; y += 10)
        painter.DrawLine(area.left + 40, y, area.right - 40, y);
    painter.SetPen(CPainter::White);
    painter.SetNoBrush();
    painter.DrawRect(PixelRect{area.left + 8, area.top + 8, area.right - 9, area.bottom - 9});
    painter.SetFont(CFont(CFont::ProportionalFamily, CFont::BoldStyle, 28));
    painter.SetTextColor(CPainter::White);
    int width = painter.TextWidth(productTitle_);
    int baseline = area.top + area.Height() / 2 - 8;
    painter.DrawText(area.left + (area.Width() - width) / 2, baseline, productTitle_);
}
