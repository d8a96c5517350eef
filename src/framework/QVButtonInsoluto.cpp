#include "QVButtonInsoluto.h"

QVButtonInsoluto::QVButtonInsoluto(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Insoluto", 7087, 8087}, Command) {}
