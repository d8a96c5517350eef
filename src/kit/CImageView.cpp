#include "CImageView.h"
#include "CPainter.h"
#include <algorithm>

CImageView::CImageView(CView* parent, const CRect& frame, int imageId)
    : CView(parent, frame), imageId_(imageId), image_(CImage::Load(imageId)) {
    MakeBackdrop();
    if (image_) {
        const CRect f = GetFrame();
        SetFrame(CRect(f.left, f.top, std::max(f.right, f.left + static_cast<float>(image_->Width())),
                       std::max(f.bottom, f.top + static_cast<float>(image_->Height()))));
    }
}

void CImageView::Draw(CPainter& painter) {
    if (image_) {
        painter.DrawImage(*image_, 0, 0);
    }
}
