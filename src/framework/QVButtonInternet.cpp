#include "QVButtonInternet.h"

QVButtonInternet::QVButtonInternet(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Internet", 7084, 8084}, Command) {}
