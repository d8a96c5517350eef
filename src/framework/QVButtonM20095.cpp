#include "QVButtonM20095.h"

QVButtonM20095::QVButtonM20095(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "M", 7177, 7177}, Command) {}
