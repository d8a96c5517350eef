#include "QVButtonC20108.h"

QVButtonC20108::QVButtonC20108(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "C", 7240, 7240}, Command) {
    SetImageOnly(true);
}
