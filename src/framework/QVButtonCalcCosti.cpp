#include "QVButtonCalcCosti.h"

QVButtonCalcCosti::QVButtonCalcCosti(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Calc. Costi", 7080, 8080}, Command) {}
