#include "QVButtonRimuovi.h"

QVButtonRimuovi::QVButtonRimuovi(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Rimuovi", 7032, 8032}, Command) {}
