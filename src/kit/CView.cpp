#include "CView.h"
#include "CWindow.h"
#include "ViewEvents.h"
#include <QMouseEvent>
#include <QWidget>

namespace {
// The widget of a plain view: everything it shows comes from the view's Draw.
class ViewWidget : public QWidget, public ViewLink {
public:
    explicit ViewWidget(QWidget* parent) : QWidget(parent) {
        setFocusPolicy(Qt::TabFocus);
        setMouseTracking(true);
        setContextMenuPolicy(Qt::NoContextMenu);
    }

protected:
    bool event(QEvent* e) override {
        if (ViewEvents::KeyboardEvent(view, e)) {
            return true;
        }
        return QWidget::event(e);
    }
    void paintEvent(QPaintEvent*) override { ViewEvents::Paint(view, this); }
    void mousePressEvent(QMouseEvent* e) override { ViewEvents::MousePress(view, e); }
    void mouseMoveEvent(QMouseEvent* e) override { ViewEvents::MouseMove(view, e); }
    void mouseReleaseEvent(QMouseEvent* e) override { ViewEvents::MouseRelease(view, e); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { ViewEvents::DoubleClick(view, e); }
};
}  // namespace

CView::CView(CView* parent, const CRect& frame)
    : CView(parent, frame, new ViewWidget(parent ? parent->Host() : nullptr)) {}

CView::CView(CView* parent, const CRect& frame, QWidget* widget)
    : widget_(widget), parent_(parent), window_(parent ? parent->GetCWindow() : nullptr) {
    if (parent && widget_->parentWidget() != parent->Host()) {
        widget_->setParent(parent->Host());
    }
    Attach(frame);
    if (window_) {
        window_->Register(this);
    }
    widget_->show();
}

CView::CView(CWindow* self, QWidget* widget, const CRect& frame) : widget_(widget), window_(self) {
    Attach(frame);
}

void CView::Attach(const CRect& frame) {
    host_ = widget_;
    if (auto* link = dynamic_cast<ViewLink*>(widget_)) {
        link->view = this;
    }
    SetFrame(frame);
}

CView::~CView() {
    if (window_ && static_cast<CView*>(window_) != this) {
        window_->Unregister(this);
    }
    if (auto* link = dynamic_cast<ViewLink*>(widget_)) {
        link->view = nullptr;
    }
    widget_->hide();
    widget_->deleteLater();
}

void CView::SetFrame(const CRect& frame) {
    frame_ = frame;
    const PixelRect p = frame.ToPixels();
    widget_->setGeometry(p.left, p.top, p.Width(), p.Height());
}

void CView::Show() { widget_->show(); }

void CView::Hide() {
    if (HasFocus()) {
        window_->DropFocus(this);
    }
    widget_->hide();
}

bool CView::IsVisible() const { return !widget_->isHidden(); }

void CView::Enable() {
    enabled_ = true;
    widget_->setEnabled(true);
}

void CView::Disable() {
    enabled_ = false;
    widget_->setEnabled(false);
}

void CView::MakeBackdrop() {
    widget_->lower();
    widget_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

bool CView::HasFocus() const { return window_ && window_->GetFocusedView() == this; }

void CView::Invalidate() { host_->update(); }

void CView::Invalidate(const PixelRect& area) {
    host_->update(QRect(QPoint(area.left, area.top), QPoint(area.right, area.bottom)));
}

void CView::Draw(CPainter&) {}

void CView::OnMouseDown(const CPoint&, int, bool, bool) {}

void CView::OnMouseMove(const CPoint&, int, bool, bool) {}

void CView::OnMouseUp(const CPoint&, int, bool, bool) {}

void CView::OnDoubleClick(const CPoint&, int, bool, bool) {}

void CView::OnKey(int key, bool shift, bool control) {
    if (window_ && static_cast<CView*>(window_) != this) {
        window_->DoKey(key, shift, control);
    }
}
