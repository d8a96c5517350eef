#include "QVSearchButton.h"
#include "CWindow.h"

QVSearchButton::QVSearchButton(const QVButtonDescription& description, int command) : QVButton(description, command) {}

void QVSearchButton::PressByKey(CView* focused) {
    remembered_ = focused;
    GetCWindow()->DoCommand(GetCommand(), 0);
    remembered_ = nullptr;
    AfterPress(focused);
}

void QVSearchButton::OnMouseDown(const CPoint& where, int button, bool shift, bool control) {
    if (button == LeftButton && GetCWindow()) {
        remembered_ = GetCWindow()->GetFocusedView();
    }
    QVButton::OnMouseDown(where, button, shift, control);
}

void QVSearchButton::OnMouseUp(const CPoint& where, int button, bool shift, bool control) {
    const bool pressed = IsTrackingPress() && button == LeftButton;
    QVButton::OnMouseUp(where, button, shift, control);
    CView* remembered = remembered_;
    remembered_ = nullptr;
    if (pressed) {
        AfterPress(remembered);
    }
}
