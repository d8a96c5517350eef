#include "QVButtonEcoCalc.h"

QVButtonEcoCalc::QVButtonEcoCalc(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "EcoCalc", 7220, 8220}, Command) {}
