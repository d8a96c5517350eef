#include "QVButtonOk.h"

QVButtonOk::QVButtonOk(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Ok", 7009, 8009}, Command) {}
