#include "QVButtonInfo.h"

QVButtonInfo::QVButtonInfo(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Info", 7102, 8102}, Command) {}
