#include "QVButtonScan.h"

QVButtonScan::QVButtonScan(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Scan", 7028, 8028}, Command) {}
