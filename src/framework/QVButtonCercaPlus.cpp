#include "QVButtonCercaPlus.h"

QVButtonCercaPlus::QVButtonCercaPlus(CView* parent, const CRect& rect)
    : QVSearchButton(QVButtonDescription{parent, rect, "Cerca+", 7018, 8018}, Command) {}
