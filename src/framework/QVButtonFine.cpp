#include "QVButtonFine.h"

QVButtonFine::QVButtonFine(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Fine", 7015, 7016}, Command) {}
