#pragma once
#include "CRect.h"
#include <string>

class CView;

// What a button is built from: its parent, its frame in pixels, its caption (may be empty) and the
// resource ids of its normal and pressed images (0 = none).
struct QVButtonDescription {
    CView* parent = nullptr;
    CRect frame;
    std::string caption;
    int imageId = 0;
    int alternateImageId = 0;
};
