#include "QVButtonViewer.h"

QVButtonViewer::QVButtonViewer(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Viewer", 7025, 7026}, Command) {}
