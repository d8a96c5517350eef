#include "QVButtonAnnulla.h"

QVButtonAnnulla::QVButtonAnnulla(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Annulla", 7012, 8012}, Command) {}
