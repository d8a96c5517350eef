#include "CRectangle.h"

CRectangle::CRectangle(CView* parent, const CRect& frame, KColor color, int width)
    : CView(parent, frame), color_(color), width_(width) {
    MakeBackdrop();
}

void CRectangle::SetPen(KColor color, int width) {
    color_ = color;
    width_ = width;
    Invalidate();
}

void CRectangle::SetFill(KColor color) {
    filled_ = true;
    fill_ = color;
    Invalidate();
}

void CRectangle::SetNoFill() {
    filled_ = false;
    Invalidate();
}

void CRectangle::SetCorners(int radiusH, int radiusV) {
    radiusH_ = radiusH;
    radiusV_ = radiusV;
    Invalidate();
}

void CRectangle::Draw(CPainter& painter) {
    const PixelRect f = GetPixelFrame();
    const PixelRect outline{0, 0, f.Width() - 1, f.Height() - 1};
    painter.SetPen(color_, width_);
    if (filled_) {
        painter.SetBrush(fill_);
    } else {
        painter.SetNoBrush();
    }
    if (radiusH_ > 0 || radiusV_ > 0) {
        painter.DrawRoundRect(outline, radiusH_, radiusV_);
    } else {
        painter.DrawRect(outline);
    }
}
