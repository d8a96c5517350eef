#include "QVButtonCerca.h"
#include "CWindow.h"

QVButtonCerca::QVButtonCerca(CView* parent, const CRect& rect) : QVButton(QVButtonDescription{parent, rect, "Cerca", 7001, 8001}) {
    SetCommand(Command);
    SetId(Command);
}

void QVButtonCerca::PressByKey(CView* focused) {
    remembered_ = focused;
    GetCWindow()->DoCommand(Command, 0);
    remembered_ = nullptr;
}

void QVButtonCerca::OnMouseDown(const CPoint& where, int button, bool shift, bool control) {
    if (button == LeftButton && GetCWindow()) {
        remembered_ = GetCWindow()->GetFocusedView();
    }
    QVButton::OnMouseDown(where, button, shift, control);
}

void QVButtonCerca::OnMouseUp(const CPoint& where, int button, bool shift, bool control) {
    QVButton::OnMouseUp(where, button, shift, control);
    remembered_ = nullptr;
}
