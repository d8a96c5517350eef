#include "QVButtonSi.h"

QVButtonSi::QVButtonSi(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Si", 7010, 8010}, Command) {}
