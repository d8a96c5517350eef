#include "QVButtonCercaPlus.h"
#include "CWindow.h"

QVButtonCercaPlus::QVButtonCercaPlus(CView* parent, const CRect& rect) : QVButton(QVButtonDescription{parent, rect, "Cerca+", 7018, 8018}) {
    SetCommand(Command);
    SetId(Command);
}

void QVButtonCercaPlus::PressByKey(CView* focused) {
    remembered_ = focused;
    GetCWindow()->DoCommand(Command, 0);
    remembered_ = nullptr;
}

void QVButtonCercaPlus::OnMouseDown(const CPoint& where, int button, bool shift, bool control) {
    if (button == LeftButton && GetCWindow()) {
        remembered_ = GetCWindow()->GetFocusedView();
    }
    QVButton::OnMouseDown(where, button, shift, control);
}

void QVButtonCercaPlus::OnMouseUp(const CPoint& where, int button, bool shift, bool control) {
    QVButton::OnMouseUp(where, button, shift, control);
    remembered_ = nullptr;
}
