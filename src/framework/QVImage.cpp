#include "QVImage.h"
#include "QVLabel.h"

QVImage::QVImage(CView* parent, const CRect& frame, int imageId) : CImageView(parent, frame, imageId) {
    SetId(QVLabel::LabelId);
}
