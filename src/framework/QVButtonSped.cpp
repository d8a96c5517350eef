#include "QVButtonSped.h"

QVButtonSped::QVButtonSped(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Sped.", 7105, 8105}, Command) {}
