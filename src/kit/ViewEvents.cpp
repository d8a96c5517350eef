#include "ViewEvents.h"
#include "CPainter.h"
#include "CView.h"
#include "CWindow.h"
#include "Cursor.h"
#include "EventDispatch.h"
#include "KeyTranslator.h"
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace {
int ButtonOf(const QMouseEvent* event) {
    switch (event->button()) {
    case Qt::RightButton: return CView::RightButton;
    case Qt::MiddleButton: return CView::MiddleButton;
    default: return CView::LeftButton;
    }
}

CPoint PointOf(const QMouseEvent* event) {
    const QPointF p = event->position();
    return CPoint(static_cast<float>(p.x()), static_cast<float>(p.y()));
}

bool Shift(const QMouseEvent* e) { return e->modifiers().testFlag(Qt::ShiftModifier); }
bool Control(const QMouseEvent* e) { return e->modifiers().testFlag(Qt::ControlModifier); }
}  // namespace

void ViewEvents::Paint(CView* view, QWidget* widget) {
    if (!view) {
        return;
    }
    EventDispatch guard;
    QPainter painter(widget);
    CPainter kitPainter(painter);
    view->Draw(kitPainter);
}

void ViewEvents::MousePress(CView* view, QMouseEvent* event) {
    if (!view) {
        return;
    }
    EventDispatch guard;
    view->OnMouseDown(PointOf(event), ButtonOf(event), Shift(event), Control(event));
}

void ViewEvents::MouseMove(CView* view, QMouseEvent* event) {
    if (!view) {
        return;
    }
    EventDispatch guard;
    Cursor::ClearBusy();
    view->OnMouseMove(PointOf(event), ButtonOf(event), Shift(event), Control(event));
}

void ViewEvents::MouseRelease(CView* view, QMouseEvent* event) {
    if (!view) {
        return;
    }
    EventDispatch guard;
    view->OnMouseUp(PointOf(event), ButtonOf(event), Shift(event), Control(event));
}

void ViewEvents::DoubleClick(CView* view, QMouseEvent* event) {
    if (!view) {
        return;
    }
    EventDispatch guard;
    view->OnDoubleClick(PointOf(event), ButtonOf(event), Shift(event), Control(event));
}

bool ViewEvents::KeyboardEvent(CView* view, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        if (static_cast<QKeyEvent*>(event)->modifiers().testFlag(Qt::AltModifier)) {
            return false;
        }
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        Key(view, static_cast<QKeyEvent*>(event));
        return true;
    }
    return false;
}

void ViewEvents::Key(CView* view, QKeyEvent* event) {
    if (!view) {
        return;
    }
    int key = 0;
    bool shift = false;
    bool control = false;
    if (!KeyTranslator::FromQt(*event, key, shift, control)) {
        return;
    }
    EventDispatch guard;
    CView* target = view;
    if (CWindow* window = view->GetCWindow()) {
        if (CView* focused = window->GetFocusedView()) {
            target = focused;
        }
    }
    target->OnKey(key, shift, control);
}
