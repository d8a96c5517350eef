#include "QVButtonImporta.h"

QVButtonImporta::QVButtonImporta(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Importa", 7112, 8112}, Command) {}
