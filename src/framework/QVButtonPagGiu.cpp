#include "QVButtonPagGiu.h"

QVButtonPagGiu::QVButtonPagGiu(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Pag.Giu", 7086, 8086}, Command) {}
