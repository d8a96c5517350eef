#include "QVButtonMappa.h"

QVButtonMappa::QVButtonMappa(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Mappa", 7110, 8110}, Command) {}
