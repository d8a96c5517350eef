#pragma once
#include "CImage.h"
#include "CView.h"
#include <memory>

// A view that shows one resource image at its own size from its top-left corner.
class QVImage : public CView {
public:
    QVImage(CView* parent, const CRect& frame, int imageId);
    int GetImageId() const { return imageId_; }
    void Draw(CPainter& painter) override;

private:
    int imageId_;
    std::unique_ptr<CImage> image_;
};
