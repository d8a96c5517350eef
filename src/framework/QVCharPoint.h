#pragma once
#include "CPoint.h"

// A point given in character cells (column, row), held in pixels: column x CellWidth, row x
// CellHeight, kept as floats.
class QVCharPoint : public CPoint {
public:
    QVCharPoint(float column, float row);
};
