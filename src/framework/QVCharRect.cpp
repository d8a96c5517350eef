#include "QVCharRect.h"
#include "QVDisplayApplication.h"

QVCharRect::QVCharRect(float left, float top, float right, float bottom)
    : CRect(left * static_cast<float>(CellWidth), top * static_cast<float>(CellHeight),
            right * static_cast<float>(CellWidth), bottom * static_cast<float>(CellHeight)) {}
