#include "QVButtonC20040.h"

QVButtonC20040::QVButtonC20040(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "C", 7166, 7166}, Command) {}
