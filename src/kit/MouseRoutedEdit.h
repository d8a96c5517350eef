#pragma once
#include "ViewEvents.h"

#include <QMouseEvent>

// A Qt edit widget of a kit view whose mouse presses, moves and releases go to its view first.
// While the view handles one of them, current holds the event, so that the view can hand it on
// to the edit's own handling (NativePress and the like); outside a routed event they do nothing.
template <class Edit>
class MouseRoutedEdit : public Edit, public ViewLink {
public:
    QMouseEvent* current = nullptr;
    void NativePress() {
        if (current) Edit::mousePressEvent(current);
    }
    void NativeMove() {
        if (current) Edit::mouseMoveEvent(current);
    }
    void NativeRelease() {
        if (current) Edit::mouseReleaseEvent(current);
    }
    void NativeDoubleClick() {
        if (current) Edit::mouseDoubleClickEvent(current);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override { Route(e, &ViewEvents::MousePress); }
    void mouseMoveEvent(QMouseEvent* e) override { Route(e, &ViewEvents::MouseMove); }
    void mouseReleaseEvent(QMouseEvent* e) override { Route(e, &ViewEvents::MouseRelease); }

    // The event to the view's handler, with current set for the handler's time.
    void Route(QMouseEvent* e, void (*handler)(CView*, QMouseEvent*)) {
        QMouseEvent* saved = current;
        current = e;
        handler(view, e);
        current = saved;
    }
};
