#include "QVButtonC20107.h"

QVButtonC20107::QVButtonC20107(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "C", 7230, 7230}, Command) {
    SetImageOnly(true);
}
