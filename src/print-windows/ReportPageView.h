#pragma once
#include "kit/CView.h"
#include "report-renderer/ReportPage.h"

// The image of one laid-out page at a zoom (1 = one pixel a point): white sheet, then the page's
// texts, lines, rectangles and images in drawing order, clipped to the view.
class ReportPageView : public CView {
public:
    ReportPageView(CView* parent, const CRect& frame);

    void SetPage(const ReportPage* page, double zoom);
    void Draw(CPainter& painter) override;

private:
    void DrawText(CPainter& painter, const PageText& text) const;

    const ReportPage* page_ = nullptr;
    double zoom_ = 1;
};
