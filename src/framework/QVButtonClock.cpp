#include "QVButtonClock.h"

QVButtonClock::QVButtonClock(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Clock", 7116, 7116}, Command) {}
