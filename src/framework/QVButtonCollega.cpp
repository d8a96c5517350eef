#include "QVButtonCollega.h"

QVButtonCollega::QVButtonCollega(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Collega", 7049, 8049}, Command) {}
