#include "QVCharPoint.h"
#include "QVDisplayApplication.h"

QVCharPoint::QVCharPoint(float column, float row)
    : CPoint(column * static_cast<float>(CellWidth), row * static_cast<float>(CellHeight)) {}
