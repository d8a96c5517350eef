#include "QVButtonEsplodi.h"

QVButtonEsplodi::QVButtonEsplodi(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Esplodi", 7037, 8037}, Command) {}
