#include "QVSearchButton.h"
#include "CWindow.h"

QVSearchButton::QVSearchButton(const QVButtonDescription& description, int command) : QVButton(description, command) {}

void QVSearchButton::PressByKey(CView* focused) {
    remembered_ = focused;
    GetCWindow()->DoCommand(GetCommand(), 0);
    remembered_ = nullptr;
}

void QVSearchButton::OnMouseDown(const CPoint& where, int button, bool shift, bool control) {
    if (button == LeftButton && GetCWindow()) {
        remembered_ = GetCWindow()->GetFocusedView();
    }
    QVButton::OnMouseDown(where, button, shift, control);
}

void QVSearchButton::OnMouseUp(const CPoint& where, int button, bool shift, bool control) {
    QVButton::OnMouseUp(where, button, shift, control);
    remembered_ = nullptr;
}
