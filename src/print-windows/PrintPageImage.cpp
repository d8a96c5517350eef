#include "PrintPageImage.h"

#include "kit/CPainter.h"

PrintPageImage::PrintPageImage(CView* parent, const CRect& frame, Drawer drawer)
    : CView(parent, frame), drawer_(std::move(drawer)) {}

void PrintPageImage::Draw(CPainter& painter) {
    if (drawer_) drawer_(painter, PixelRect{0, 0, GetPixelFrame().Width(), GetPixelFrame().Height()});
}
