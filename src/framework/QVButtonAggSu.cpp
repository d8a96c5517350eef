#include "QVButtonAggSu.h"

QVButtonAggSu::QVButtonAggSu(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Agg. Su", 7082, 8082}, Command) {}
