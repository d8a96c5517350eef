#include "QVButtonNuovaRiga.h"

QVButtonNuovaRiga::QVButtonNuovaRiga(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Nuova Riga", 7169, 8169}, Command) {}
