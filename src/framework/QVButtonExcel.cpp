#include "QVButtonExcel.h"

QVButtonExcel::QVButtonExcel(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Excel", 7023, 8023}, Command) {}
