#pragma once

class CView;
class QWidget;
class QMouseEvent;
class QKeyEvent;
class QEvent;

// The link from a Qt widget of the kit back to its view; cleared when the view is destroyed, so that a
// widget whose deletion Qt has deferred no longer reaches it.
struct ViewLink {
    virtual ~ViewLink() = default;
    CView* view = nullptr;
};

// Hands Qt's events of a kit widget to its view. Every handler runs under an EventDispatch guard.
class ViewEvents {
public:
    static void Paint(CView* view, QWidget* widget);
    static void MousePress(CView* view, QMouseEvent* event);
    static void MouseMove(CView* view, QMouseEvent* event);
    static void MouseRelease(CView* view, QMouseEvent* event);
    static void DoubleClick(CView* view, QMouseEvent* event);
    // The keyboard part of a kit widget's event(): shortcut overrides are taken (no Qt shortcut
    // fires; Alt combinations stay with the menu bar) and key presses go to Key. True when handled.
    static bool KeyboardEvent(CView* view, QEvent* event);
    // Keys go to the view that holds the kit's focus in the window, whatever widget Qt chose.
    static void Key(CView* view, QKeyEvent* event);
};
