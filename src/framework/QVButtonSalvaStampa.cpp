#include "QVButtonSalvaStampa.h"

QVButtonSalvaStampa::QVButtonSalvaStampa(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Salva&Stampa", 7041, 8041}, Command) {}
