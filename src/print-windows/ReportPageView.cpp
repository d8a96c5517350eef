#include "ReportPageView.h"
#include "kit/CPainter.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr size_t KeptImages = 8;
int Px(double points, double zoom) { return static_cast<int>(std::lround(points * zoom)); }
}  // namespace

ReportPageView::ReportPageView(CView* parent, const CRect& frame) : CView(parent, frame) {}

void ReportPageView::SetPage(const ReportPage* page, double zoom) {
    page_ = page;
    zoom_ = zoom;
    Invalidate();
}

void ReportPageView::SetOffset(int x, int y) {
    offsetX_ = x;
    offsetY_ = y;
    Invalidate();
}

int ReportPageView::PageWidth() const { return page_ ? Px(page_->Width(), zoom_) : 0; }

int ReportPageView::PageHeight() const { return page_ ? Px(page_->Height(), zoom_) : 0; }

int ReportPageView::X(double points) const { return Px(points, zoom_) - offsetX_; }

int ReportPageView::Y(double points) const { return Px(points, zoom_) - offsetY_; }

bool ReportPageView::Visible(const PixelRect& area) const {
    const PixelRect frame = GetPixelFrame();
    return area.right >= 0 && area.bottom >= 0 && area.left < frame.Width() && area.top < frame.Height();
}

void ReportPageView::Draw(CPainter& painter) {
    const PixelRect frame = GetPixelFrame();
    painter.FillRect(PixelRect{0, 0, frame.Width(), frame.Height()}, CPainter::Grey);
    if (!page_) return;
    painter.FillRect(PixelRect{X(0), Y(0), X(page_->Width()), Y(page_->Height())}, CPainter::White);
    for (const PageItem& item : page_->items) {
        if (const auto* text = std::get_if<PageText>(&item)) {
            DrawText(painter, *text);
        } else if (const auto* line = std::get_if<PageLine>(&item)) {
            const PixelRect box{std::min(X(line->x1), X(line->x2)), std::min(Y(line->y1), Y(line->y2)),
                                std::max(X(line->x1), X(line->x2)), std::max(Y(line->y1), Y(line->y2))};
            if (!Visible(box)) continue;
            painter.SetPen(CPainter::Black, std::max(1, Px(line->thickness, zoom_)));
            painter.DrawLine(X(line->x1), Y(line->y1), X(line->x2), Y(line->y2));
        } else if (const auto* rect = std::get_if<PageRect>(&item)) {
            const PixelRect r{X(rect->x), Y(rect->y), X(rect->x + rect->width), Y(rect->y + rect->height)};
            if (!Visible(r)) continue;
            if (rect->filled) painter.FillRect(r, CPainter::LightGrey);
            if (rect->thickness > 0) {
                painter.SetPen(CPainter::Black, std::max(1, Px(rect->thickness, zoom_)));
                painter.SetNoBrush();
                painter.DrawRect(r);
            }
        } else if (const auto* image = std::get_if<PageImage>(&item)) {
            DrawImage(painter, *image);
        }
    }
}

void ReportPageView::DrawText(CPainter& painter, const PageText& text) const {
    // Screen fonts are sized in points of 96 pixels an inch; the page's points are pixels at zoom 1.
    const int points = std::max(1, static_cast<int>(std::lround(text.font.size * zoom_ * 72.0 / 96.0)));
    painter.SetFont(CFont(text.font.fixedPitch ? CFont::FixedFamily : CFont::ProportionalFamily,
                          text.font.bold ? CFont::BoldStyle : CFont::NormalStyle, points));
    int x = X(text.x);
    const int width = painter.TextWidth(text.text);
    if (text.align == TextAlign::Right) x += Px(text.width, zoom_) - width;
    else if (text.align == TextAlign::Center) x += (Px(text.width, zoom_) - width) / 2;
    const int top = Y(text.y);
    if (!Visible(PixelRect{x, top, x + width, top + 2 * painter.Ascent()})) return;
    painter.SetTextColor(CPainter::Black);
    painter.DrawText(x, top + painter.Ascent(), text.text);
}

void ReportPageView::DrawImage(CPainter& painter, const PageImage& image) {
    const PixelRect area{X(image.x), Y(image.y), X(image.x + image.width), Y(image.y + image.height)};
    if (!Visible(area)) return;
    if (const CImage* read = Image(image.path)) {
        painter.DrawImage(*read, area);
        return;
    }
    // An image that cannot be read shows as its frame.
    painter.SetPen(CPainter::Grey, 1);
    painter.SetNoBrush();
    painter.DrawRect(area);
}

const CImage* ReportPageView::Image(const std::string& path) {
    auto found = images_.find(path);
    if (found == images_.end()) {
        if (images_.size() >= KeptImages) images_.clear();
        found = images_.emplace(path, CImage::LoadFile(path)).first;
    }
    return found->second.get();
}
