#include "QVButtonNuovo.h"

QVButtonNuovo::QVButtonNuovo(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Nuovo", 7013, 7014}, Command) {}
