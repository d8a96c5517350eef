#include "QVButtonSuccessivi.h"

QVButtonSuccessivi::QVButtonSuccessivi(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Successivi", 7050, 8050}, Command) {}
