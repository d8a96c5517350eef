#include "QVButtonOrdini.h"

QVButtonOrdini::QVButtonOrdini(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Ordini", 7036, 8036}, Command) {}
