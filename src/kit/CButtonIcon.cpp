#include "CButtonIcon.h"
#include "CWindow.h"

CButtonIcon::CButtonIcon(CView* parent, const CRect& frame) : CView(parent, frame) {}

void CButtonIcon::OnMouseDown(const CPoint&, int button, bool, bool) {
    if (button == LeftButton && IsEnabled()) {
        tracking_ = true;
    }
}

void CButtonIcon::OnMouseUp(const CPoint& where, int button, bool, bool) {
    if (button != LeftButton || !tracking_) {
        return;
    }
    tracking_ = false;
    const PixelRect frame = GetPixelFrame();
    const bool over = where.h >= 0 && where.v >= 0 && where.h < static_cast<float>(frame.Width()) &&
                      where.v < static_cast<float>(frame.Height());
    if (over && IsEnabled() && GetCWindow()) {
        GetCWindow()->DoCommand(command_, 0);
    }
}
