#include "QVButtonScollega.h"

QVButtonScollega::QVButtonScollega(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Scollega", 7074, 8074}, Command) {}
