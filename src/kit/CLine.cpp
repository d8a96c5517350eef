#include "CLine.h"
#include <algorithm>

namespace {
// The box of the line's pixels: from the smaller to the larger coordinate, as wide as the pen.
CRect BoxOf(const CPoint& from, const CPoint& to, int width) {
    const float pen = static_cast<float>(std::max(1, width));
    return CRect(std::min(from.h, to.h), std::min(from.v, to.v), std::max(from.h, to.h) + pen,
                 std::max(from.v, to.v) + pen);
}
}  // namespace

CLine::CLine(CView* parent, const CPoint& from, const CPoint& to, KColor color, int width)
    : CView(parent, BoxOf(from, to, width)), from_(from), to_(to), color_(color), width_(width) {
    MakeBackdrop();
}

void CLine::SetPen(KColor color, int width) {
    color_ = color;
    width_ = width;
    SetFrame(BoxOf(from_, to_, width));
    Invalidate();
}

void CLine::Draw(CPainter& painter) {
    const PixelRect box = GetPixelFrame();
    const PixelRect from = CRect(from_.h, from_.v, from_.h, from_.v).ToPixels();
    const PixelRect to = CRect(to_.h, to_.v, to_.h, to_.v).ToPixels();
    painter.SetPen(color_, width_);
    painter.DrawLine(from.left - box.left, from.top - box.top, to.left - box.left, to.top - box.top);
}
