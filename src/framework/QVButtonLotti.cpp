#include "QVButtonLotti.h"

QVButtonLotti::QVButtonLotti(CView* parent, const CRect& rect)
    : QVButton(QVButtonDescription{parent, rect, "Lotti", 7104, 8103}, Command) {}

void QVButtonLotti::OnMouseDown(const CPoint& where, int button, bool shift, bool control) {
    if (!IsEnabled()) {
        return;
    }
    left_ = button == LeftButton ? 1 : 0;
    other_ = button == LeftButton ? 0 : 1;
    CButtonIcon::OnMouseDown(where, button, shift, control);
}
