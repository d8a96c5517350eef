#include "QVImage.h"
#include "CPainter.h"
#include "QVLabel.h"

QVImage::QVImage(CView* parent, const CRect& frame, int imageId)
    : CView(parent, frame), imageId_(imageId), image_(CImage::Load(imageId)) {
    SetId(QVLabel::LabelId);
    if (image_) {
        // Drawn whole: the view grows to the image when the image is larger.
        const CRect f = GetFrame();
        SetFrame(CRect(f.left, f.top, std::max(f.right, f.left + static_cast<float>(image_->Width())),
                       std::max(f.bottom, f.top + static_cast<float>(image_->Height()))));
    }
}

void QVImage::Draw(CPainter& painter) {
    if (image_) {
        painter.DrawImage(*image_, 0, 0);
    }
}
