#pragma once
#include "CRect.h"

// A rectangle given in character cells, held in pixels. Right and bottom are positions: a control
// over columns 10 to 30 of a row is (10, row, 30, row + 1).
class QVCharRect : public CRect {
public:
    QVCharRect(float left, float top, float right, float bottom);
};
