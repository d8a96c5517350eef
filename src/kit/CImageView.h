#pragma once
#include "CImage.h"
#include "CView.h"
#include <memory>

// A passive view that shows one image, loaded by its resource id, at the image's own size with its
// top-left corner at the view's; a view smaller than its image grows to it, so that the image is never
// cut or scaled. Without the image (a missing resource) it shows nothing. It takes no input.
class CImageView : public CView {
public:
    CImageView(CView* parent, const CRect& frame, int imageId);
    int GetImageId() const { return imageId_; }
    bool HasImage() const { return image_ != nullptr; }
    void Draw(CPainter& painter) override;

private:
    int imageId_;
    std::unique_ptr<CImage> image_;
};
