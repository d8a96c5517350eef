#include "QVButtonEventi.h"

QVButtonEventi::QVButtonEventi(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Eventi", 7170, 8170}, Command) {}
