#include "QVButtonOKAlt.h"

QVButtonOKAlt::QVButtonOKAlt(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "OK", 7078, 8078}, Command) {}
