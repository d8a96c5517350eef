#include "CWindow.h"
#include "CDesktop.h"
#include "EventDispatch.h"
#include "QtText.h"
#include "ViewEvents.h"
#include <QCloseEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>

namespace {
class WindowWidget : public QWidget, public ViewLink {
public:
    WindowWidget(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {
        setFocusPolicy(Qt::StrongFocus);
        setMouseTracking(true);
        setContextMenuPolicy(Qt::NoContextMenu);
    }
    KColor background = CPainter::LightGrey;

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::ShortcutOverride) {
            e->accept();
            return true;
        }
        if (e->type() == QEvent::KeyPress) {
            ViewEvents::Key(view, static_cast<QKeyEvent*>(e));
            return true;
        }
        return QWidget::event(e);
    }
    void paintEvent(QPaintEvent*) override {
        {
            QPainter painter(this);
            painter.fillRect(rect(), QColor((background >> 16) & 0xFF, (background >> 8) & 0xFF, background & 0xFF));
        }
        ViewEvents::Paint(view, this);
    }
    void mousePressEvent(QMouseEvent* e) override { ViewEvents::MousePress(view, e); }
    void mouseMoveEvent(QMouseEvent* e) override { ViewEvents::MouseMove(view, e); }
    void mouseReleaseEvent(QMouseEvent* e) override { ViewEvents::MouseRelease(view, e); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { ViewEvents::DoubleClick(view, e); }
    // The window manager's close box closes the window the program's way.
    void closeEvent(QCloseEvent* e) override {
        e->ignore();
        if (view) {
            EventDispatch guard;
            static_cast<CWindow*>(view)->Close();
        }
    }
};

Qt::WindowFlags FlagsFor(long attributes, bool dialog) {
    Qt::WindowFlags flags = dialog ? Qt::Dialog : Qt::Window;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint;
    if (attributes & CWindow::CloseBox) {
        flags |= Qt::WindowCloseButtonHint;
    }
    if (attributes & CWindow::SizeBox) {
        flags |= Qt::WindowMaximizeButtonHint;
    }
    return flags;
}

QWidget* NativeOf(CWindow* w) { return w ? w->Native() : nullptr; }
}  // namespace

CWindow::CWindow(CWindow* parent, const CRect& frame, const std::string& title, long attributes, int menuBarId)
    : CView(this, new WindowWidget(NativeOf(parent), FlagsFor(attributes, false)), frame),
      title_(title), attributes_(attributes), menuBarId_(menuBarId), parentWindow_(parent) {
    SetTitle(title);
    if (!(attributes & SizeBox)) {
        Native()->setFixedSize(Native()->size());
    }
}

CWindow::CWindow(DialogTag, CWindow* parent, const CRect& frame, const std::string& title, long attributes)
    : CView(this, new WindowWidget(NativeOf(parent), FlagsFor(attributes, true)), frame),
      title_(title), attributes_(attributes), menuBarId_(0), parentWindow_(parent) {
    SetTitle(title);
    Native()->setFixedSize(Native()->size());
}

CWindow::~CWindow() {
    destroying_ = true;
    focused_ = nullptr;
    // Views are destroyed from the last created back to the first, panels after their contents.
    while (!views_.empty()) {
        CView* view = views_.back();
        views_.pop_back();
        delete view;
    }
    EventDispatch::Forget(this);
    CDesktop::Forget(this);
}

void CWindow::DoCommand(int, long) {}

void CWindow::DoKey(int, bool, bool) {}

void CWindow::OnKey(int key, bool shift, bool control) { DoKey(key, shift, control); }

void CWindow::Close() { RequestClose(); }

void CWindow::RequestClose() {
    Native()->hide();
    EventDispatch::Dispose(this);
}

void CWindow::Show() {
    Native()->show();
    CDesktop::BringToFront(this);
}

void CWindow::Hide() { Native()->hide(); }

void CWindow::SetTitle(const std::string& title) {
    title_ = title;
    Native()->setWindowTitle(QtText::ToQt(title));
}

void CWindow::SetBackground(KColor color) {
    static_cast<WindowWidget*>(Native())->background = color;
    Native()->update();
}

void CWindow::SetFocusedView(CView* view) {
    if (view == focused_) {
        if (view) {
            view->Native()->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    CView* old = focused_;
    focused_ = nullptr;
    if (old) {
        old->OnFocusLost();
    }
    focused_ = view;
    if (view) {
        view->Native()->setFocus(Qt::OtherFocusReason);
        view->OnFocusGained();
    }
}

void CWindow::DropFocus(CView* view) {
    if (focused_ == view && !destroying_) {
        focused_ = nullptr;
        view->OnFocusLost();
    }
}

void CWindow::Register(CView* view) { views_.push_back(view); }

void CWindow::Unregister(CView* view) {
    if (focused_ == view) {
        focused_ = nullptr;
    }
    views_.erase(std::remove(views_.begin(), views_.end(), view), views_.end());
}
