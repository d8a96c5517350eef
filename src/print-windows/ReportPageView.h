#pragma once
#include "kit/CImage.h"
#include "kit/CView.h"
#include "report-renderer/ReportPage.h"

#include <map>
#include <memory>
#include <string>

// The image of one laid-out page at a zoom (1 = one pixel a point): white sheet, then the page's
// texts, lines, rectangles and images in drawing order, from a scroll offset (the pixel of the page
// at the view's top left corner) and clipped to the view. Items wholly outside the view are skipped.
class ReportPageView : public CView {
public:
    ReportPageView(CView* parent, const CRect& frame);

    void SetPage(const ReportPage* page, double zoom);
    void SetOffset(int x, int y);
    // The page's size in pixels at the zoom; 0 without a page.
    int PageWidth() const;
    int PageHeight() const;
    void Draw(CPainter& painter) override;

private:
    int X(double points) const;
    int Y(double points) const;
    bool Visible(const PixelRect& area) const;
    void DrawText(CPainter& painter, const PageText& text) const;
    void DrawImage(CPainter& painter, const PageImage& image);
    const CImage* Image(const std::string& path);

    const ReportPage* page_ = nullptr;
    double zoom_ = 1;
    int offsetX_ = 0;
    int offsetY_ = 0;
    // The images already read (a report repeats its logo on every page); null: unreadable.
    std::map<std::string, std::unique_ptr<CImage>> images_;
};
