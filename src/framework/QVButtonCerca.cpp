#include "QVButtonCerca.h"

QVButtonCerca::QVButtonCerca(CView* parent, const CRect& rect)
    : QVSearchButton(QVButtonDescription{parent, rect, "Cerca", 7001, 8001}, Command) {}
