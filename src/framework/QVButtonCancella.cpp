#include "QVButtonCancella.h"

QVButtonCancella::QVButtonCancella(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Cancella", 7019, 8019}, Command) {}
