#include "QVButtonNo.h"

QVButtonNo::QVButtonNo(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "No", 7011, 8011}, Command) {}
