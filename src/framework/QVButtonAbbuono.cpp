#include "QVButtonAbbuono.h"

QVButtonAbbuono::QVButtonAbbuono(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Abbuono", 7076, 8076}, Command) {}
