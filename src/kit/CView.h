#pragma once
#include "CPoint.h"
#include "CRect.h"
#include "PixelRect.h"

class CPainter;
class CWindow;
class QWidget;

// A view: a rectangle of a window that draws itself and receives the mouse and the keys. Controls,
// panels and passive views derive from it. A view belongs to its parent (a window or a panel), which
// destroys it; the window keeps every view it holds in creation order.
//
// The keyboard focus is the kit's own: a click does not move it (the view decides in its mouse
// handler, after the window has checked the field being left), and Tab and Shift+Tab reach the
// window as keys instead of moving the focus.
class CView {
public:
    static constexpr int LeftButton = 0;
    static constexpr int RightButton = 1;
    static constexpr int MiddleButton = 2;

    CView(CView* parent, const CRect& frame);
    virtual ~CView();
    CView(const CView&) = delete;
    CView& operator=(const CView&) = delete;

    int GetId() const { return id_; }
    void SetId(int id) { id_ = id; }
    CView* GetParent() const { return parent_; }
    // The window that holds this view (the window itself for a window).
    CWindow* GetCWindow() const { return window_; }

    CRect GetFrame() const { return frame_; }
    PixelRect GetPixelFrame() const { return frame_.ToPixels(); }
    virtual void SetFrame(const CRect& frame);

    virtual void Show();
    virtual void Hide();
    // Shown (by itself; a view of a hidden window still counts as shown).
    bool IsVisible() const;
    virtual void Enable();
    virtual void Disable();
    bool IsEnabled() const { return enabled_; }
    // The view holds the keyboard focus of its window.
    bool HasFocus() const;
    // Controls that the user can move to with the keyboard (buttons, edits); passive views cannot.
    virtual bool IsFocusable() const { return false; }

    // Puts the view behind the other views of its parent and lets the mouse through to them (frames
    // drawn round other views).
    void MakeBackdrop();

    // Asks for a redraw of the whole view or of a part (pixels of the view).
    void Invalidate();
    void Invalidate(const PixelRect& area);

    // Events. Keys that a view does not use go to its window's DoKey.
    virtual void Draw(CPainter& painter);
    virtual void OnMouseDown(const CPoint& where, int button, bool shift, bool control);
    virtual void OnMouseMove(const CPoint& where, int button, bool shift, bool control);
    virtual void OnMouseUp(const CPoint& where, int button, bool shift, bool control);
    virtual void OnDoubleClick(const CPoint& where, int button, bool shift, bool control);
    virtual void OnKey(int key, bool shift, bool control);
    virtual void OnFocusGained() {}
    virtual void OnFocusLost() {}

    // The Qt widget behind the view (for the kit's own use), and the one that holds its child views
    // (for a window with a menu bar, the area below the menus).
    QWidget* Native() const { return widget_; }
    QWidget* Host() const { return host_; }

protected:
    void SetHost(QWidget* host) { host_ = host; }
    // Records a frame that the widget already has (a window resized by the user).
    void StoreFrame(const CRect& frame) { frame_ = frame; }
    // For views that bring their own kind of Qt widget; the view takes it over.
    CView(CView* parent, const CRect& frame, QWidget* widget);
    // For windows, which are their own window and have no parent view.
    CView(CWindow* self, QWidget* widget, const CRect& frame);

private:
    void Attach(const CRect& frame);
    QWidget* widget_ = nullptr;
    QWidget* host_ = nullptr;
    CView* parent_ = nullptr;
    CWindow* window_ = nullptr;
    CRect frame_;
    int id_ = 0;
    bool enabled_ = true;
};
