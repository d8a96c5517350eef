#include "QVButtonPaint.h"
#include "QVDisplayApplication.h"

namespace {
QVButtonDescription PaintDescription(CView* parent, const CRect& rect) {
    const bool small = rect.ToPixels().Width() == 5 * CellWidth;
    return QVButtonDescription{parent, rect, "Paint", small ? 9311 : 7027, small ? 9311 : 8027};
}
}  // namespace

QVButtonPaint::QVButtonPaint(CView* parent, const CRect& rect) : QVButton(PaintDescription(parent, rect), Command) {}
