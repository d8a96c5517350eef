#include "QVButtonC20097.h"

QVButtonC20097::QVButtonC20097(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "C", 7179, 7179}, Command) {}
