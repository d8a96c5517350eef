#include "QVButtonSuoni.h"

QVButtonSuoni::QVButtonSuoni(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Suoni", 7030, 8030}, Command) {}
