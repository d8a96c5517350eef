#include "QVButtonC20102.h"

QVButtonC20102::QVButtonC20102(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "C", 7188, 7188}, Command) {}
