#pragma once
#include "CImageView.h"

// The icon of a window or a box: one resource image at its own size from the view's top-left corner.
// Id 29900, as the other passive controls.
class QVImage : public CImageView {
public:
    QVImage(CView* parent, const CRect& frame, int imageId);
};
