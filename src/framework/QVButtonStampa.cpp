#include "QVButtonStampa.h"

QVButtonStampa::QVButtonStampa(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Stampa", 7022, 8022}, Command) {}
