#include "QVButtonMatricole.h"

QVButtonMatricole::QVButtonMatricole(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Matricole", 7117, 7117}, Command) {}
