#pragma once
#include "CPoint.h"
#include "PixelRect.h"

// A rectangle in pixels, held as floats in the order left, top, right, bottom. Right and bottom are
// positions, not sizes. Whole pixels are taken by truncating each coordinate toward zero.
class CRect {
public:
    constexpr CRect() = default;
    constexpr CRect(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    float Width() const { return right - left; }
    float Height() const { return bottom - top; }
    PixelRect ToPixels() const {
        return PixelRect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
                         static_cast<int>(bottom)};
    }
    bool Contains(const CPoint& p) const { return p.h >= left && p.h <= right && p.v >= top && p.v <= bottom; }
};
