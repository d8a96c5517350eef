#include "QVButtonTaglie.h"

QVButtonTaglie::QVButtonTaglie(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Taglie", 7033, 8033}, Command) {}
