#include "QVButtonGuida.h"

QVButtonGuida::QVButtonGuida(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Guida", 7020, 8020}, Command) {}

void QVButtonGuida::OnMouseDown(const CPoint& where, int button, bool shift, bool control) {
    if (IsEnabled() && button == LeftButton && !IsTrackingPress()) {
        SetShownPressed(true);
        SetTracking(true);
        RequestRedraw();
    }
    CButtonIcon::OnMouseDown(where, button, shift, control);
}

void QVButtonGuida::OnMouseUp(const CPoint& where, int button, bool shift, bool control) {
    if (button == LeftButton) {
        SetShownPressed(false);
        SetTracking(false);
        RequestRedraw();
    }
    CButtonIcon::OnMouseUp(where, button, shift, control);
}
