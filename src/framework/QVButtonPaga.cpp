#include "QVButtonPaga.h"

QVButtonPaga::QVButtonPaga(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Paga", 7073, 8073}, Command) {}
