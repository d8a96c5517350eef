#include "ReportPageView.h"
#include "kit/CPainter.h"

#include <algorithm>
#include <cmath>

namespace {
int Px(double points, double zoom) { return static_cast<int>(std::lround(points * zoom)); }
}

ReportPageView::ReportPageView(CView* parent, const CRect& frame) : CView(parent, frame) {}

void ReportPageView::SetPage(const ReportPage* page, double zoom) {
    page_ = page;
    zoom_ = zoom;
    Invalidate();
}

void ReportPageView::Draw(CPainter& painter) {
    const PixelRect frame = GetPixelFrame();
    painter.FillRect(PixelRect{0, 0, frame.Width(), frame.Height()}, CPainter::Grey);
    if (!page_) return;
    painter.FillRect(PixelRect{0, 0, Px(page_->Width(), zoom_), Px(page_->Height(), zoom_)}, CPainter::White);
    for (const PageItem& item : page_->items) {
        if (const auto* text = std::get_if<PageText>(&item)) {
            DrawText(painter, *text);
        } else if (const auto* line = std::get_if<PageLine>(&item)) {
            painter.SetPen(CPainter::Black, std::max(1, Px(line->thickness, zoom_)));
            painter.DrawLine(Px(line->x1, zoom_), Px(line->y1, zoom_), Px(line->x2, zoom_), Px(line->y2, zoom_));
        } else if (const auto* rect = std::get_if<PageRect>(&item)) {
            const PixelRect r{Px(rect->x, zoom_), Px(rect->y, zoom_), Px(rect->x + rect->width, zoom_),
                              Px(rect->y + rect->height, zoom_)};
            if (rect->filled) painter.FillRect(r, CPainter::LightGrey);
            if (rect->thickness > 0) {
                painter.SetPen(CPainter::Black, std::max(1, Px(rect->thickness, zoom_)));
                painter.SetNoBrush();
                painter.DrawRect(r);
            }
        } else if (const auto* image = std::get_if<PageImage>(&item)) {
            painter.SetPen(CPainter::Grey, 1);
            painter.SetNoBrush();
            painter.DrawRect(PixelRect{Px(image->x, zoom_), Px(image->y, zoom_), Px(image->x + image->width, zoom_),
                                       Px(image->y + image->height, zoom_)});
        }
    }
}

void ReportPageView::DrawText(CPainter& painter, const PageText& text) const {
    // Screen fonts are sized in points of 96 pixels an inch; the page's points are pixels at zoom 1.
    const int points = std::max(1, static_cast<int>(std::lround(text.font.size * zoom_ * 72.0 / 96.0)));
    painter.SetFont(CFont(text.font.fixedPitch ? CFont::FixedFamily : CFont::ProportionalFamily,
                          text.font.bold ? CFont::BoldStyle : CFont::NormalStyle, points));
    painter.SetTextColor(CPainter::Black);
    int x = Px(text.x, zoom_);
    const int width = painter.TextWidth(text.text);
    if (text.align == TextAlign::Right) x += Px(text.width, zoom_) - width;
    else if (text.align == TextAlign::Center) x += (Px(text.width, zoom_) - width) / 2;
    painter.DrawText(x, Px(text.y, zoom_) + painter.Ascent(), text.text);
}
