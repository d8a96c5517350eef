#pragma once

// A position in pixels, held as floats (horizontal first).
class CPoint {
public:
    constexpr CPoint() = default;
    constexpr CPoint(float h, float v) : h(h), v(v) {}
    float h = 0;
    float v = 0;
};
