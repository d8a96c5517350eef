#include "QVButtonFax.h"

QVButtonFax::QVButtonFax(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Fax", 7038, 8038}, Command) {}
