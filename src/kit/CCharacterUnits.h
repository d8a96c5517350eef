#pragma once
#include "CFont.h"

// The size of one character cell of a font, in pixels, as the windows lay out their controls on a grid
// of cells. The width is the advance of a character of the font, the height the line height.
class CCharacterUnits {
public:
    explicit CCharacterUnits(const CFont& font, float scaleH = 1.0f, float scaleV = 1.0f);
    float CharWidth() const { return width_; }
    float CharHeight() const { return height_; }

private:
    float width_ = 0;
    float height_ = 0;
};
