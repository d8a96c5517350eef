#include "QVButtonMappaGeo.h"

QVButtonMappaGeo::QVButtonMappaGeo(CView* parent, const CRect& rect) : QVButtonMappa(parent, rect) {}

void QVButtonMappaGeo::OnMouseDown(const CPoint& where, int button, bool shift, bool control) {
    doubleClick_ = false;
    if (IsEnabled()) {
        otherButton_ = button != LeftButton;
        firstButton_ = button == LeftButton;
    }
    // The press of either button is the press of the first one.
    if (!IsShownPressed()) QVButtonMappa::OnMouseDown(where, LeftButton, shift, control);
}

void QVButtonMappaGeo::OnMouseUp(const CPoint& where, int, bool shift, bool control) {
    if (!doubleClick_) QVButtonMappa::OnMouseUp(where, LeftButton, shift, control);
    doubleClick_ = false;
}

void QVButtonMappaGeo::OnDoubleClick(const CPoint&, int, bool, bool) { doubleClick_ = true; }
