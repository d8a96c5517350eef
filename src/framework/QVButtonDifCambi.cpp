#include "QVButtonDifCambi.h"

QVButtonDifCambi::QVButtonDifCambi(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Dif.Cambi", 7075, 8075}, Command) {}
