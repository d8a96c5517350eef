#include "QVButtonC20106.h"

QVButtonC20106::QVButtonC20106(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "C", 7250, 7250}, Command) {
    SetImageOnly(true);
}
