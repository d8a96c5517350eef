#include "QVButtonExcelBraces.h"

QVButtonExcelBraces::QVButtonExcelBraces(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "{}Excel", 7172, 8172}, Command) {}
