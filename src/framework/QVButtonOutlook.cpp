#include "QVButtonOutlook.h"

QVButtonOutlook::QVButtonOutlook(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Outlook", 7171, 8171}, Command) {}
