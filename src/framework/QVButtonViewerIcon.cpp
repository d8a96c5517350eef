#include "QVButtonViewerIcon.h"

QVButtonViewerIcon::QVButtonViewerIcon(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Viewer", 7025, 7026}, Command) {}

QVButtonViewerIcon::QVButtonViewerIcon(IconOnly, CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "", 9230, 9230}, Command) {}
