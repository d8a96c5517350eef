#include "QVButtonDuplica.h"

QVButtonDuplica::QVButtonDuplica(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Duplica", 7083, 8083}, Command) {}
