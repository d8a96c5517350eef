#include "QVButtonRiscadenza.h"

QVButtonRiscadenza::QVButtonRiscadenza(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Riscadenza", 7077, 8077}, Command) {}
