#include "QVButtonAggiungi.h"

QVButtonAggiungi::QVButtonAggiungi(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Aggiungi", 7031, 8031}, Command) {}
