#include "QVButtonSalva.h"

QVButtonSalva::QVButtonSalva(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Salva", 7017, 8017}, Command) {}
