#include "QVButtonPagSu.h"

QVButtonPagSu::QVButtonPagSu(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Pag. Su", 7085, 8085}, Command) {}
