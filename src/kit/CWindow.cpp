#include "CWindow.h"
#include "CImage.h"
#include "CMenuBar.h"
#include "CDesktop.h"
#include "EventDispatch.h"
#include "QtText.h"
#include "ViewEvents.h"
#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QImage>
#include <QPixmap>
#include <QIcon>
#include <QPainter>
#include <QResizeEvent>
#include <QWidget>
#include <algorithm>
#include <map>

namespace {
// The open windows by handle.
std::map<std::uintptr_t, CWindow*>& Handles() {
    static std::map<std::uintptr_t, CWindow*> handles;
    return handles;
}

std::uintptr_t NewHandle(CWindow* window) {
    static std::uintptr_t last = 0;
    Handles()[++last] = window;
    return last;
}

// The top-level widget of a window: the keys typed while no control has the focus, and the window
// manager's close box. It holds the menu bar (when there is one) and the client area below it.
class WindowWidget : public QWidget, public ViewLink {
public:
    WindowWidget(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {
        setFocusPolicy(Qt::StrongFocus);
        setContextMenuPolicy(Qt::NoContextMenu);
    }

protected:
    bool event(QEvent* e) override {
        if (ViewEvents::KeyboardEvent(view, e)) {
            return true;
        }
        return QWidget::event(e);
    }
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        if (view) {
            static_cast<CWindow*>(view)->NativeResized(e->size().width(), e->size().height());
        }
    }
    // The window manager's close box closes the window the program's way.
    void closeEvent(QCloseEvent* e) override {
        e->ignore();
        if (view) {
            EventDispatch guard;
            static_cast<CWindow*>(view)->CloseRequested();
        }
    }
};

// The client area: the window's background, its Draw and its mouse events; the controls live in it.
class ClientWidget : public QWidget, public ViewLink {
public:
    explicit ClientWidget(QWidget* parent) : QWidget(parent) {
        setMouseTracking(true);
        setContextMenuPolicy(Qt::NoContextMenu);
    }
    KColor background = CPainter::LightGrey;

protected:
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
      title_(title), attributes_(attributes), menuBarId_(menuBarId), parentWindow_(parent), handle_(NewHandle(this)) {
    CreateClient(frame);
    SetTitle(title);
}

CWindow::CWindow(DialogTag, CWindow* parent, const CRect& frame, const std::string& title, long attributes)
    : CView(this, new WindowWidget(NativeOf(parent), FlagsFor(attributes, true)), frame),
      title_(title), attributes_(attributes & ~SizeBox), menuBarId_(0), parentWindow_(parent),
      handle_(NewHandle(this)) {
    CreateClient(frame);
    SetTitle(title);
}

namespace {
int& NextIcon() {
    static int icon = 0;
    return icon;
}
}  // namespace

void CWindow::SetNextWindowIcon(int id) {
    NextIcon() = id;
}

int CWindow::NextWindowIcon() {
    return NextIcon();
}

void CWindow::CreateClient(const CRect& frame) {
    if (NextIcon() != 0) {
        if (std::unique_ptr<CImage> icon = CImage::Load(NextIcon())) {
            Native()->setWindowIcon(QIcon(QPixmap::fromImage(icon->ToQt())));
            icon_ = NextIcon();
        }
    }
    auto* client = new ClientWidget(Native());
    client->view = this;
    SetHost(client);
    SetFrame(frame);
}

void CWindow::SetFrame(const CRect& frame) {
    const PixelRect before = GetPixelFrame();
    CView::SetFrame(frame);
    if (Host() == Native()) {
        return;
    }
    const PixelRect p = frame.ToPixels();
    menuHeight_ = menuBar_ ? menuBar_->sizeHint().height() : 0;
    const int menuHeight = menuHeight_;
    PlaceClient(p);
    Native()->setGeometry(p.left, p.top, p.Width(), p.Height() + menuHeight);
    if (!(attributes_ & SizeBox)) {
        Native()->setFixedSize(p.Width(), p.Height() + menuHeight);
    }
    if (before.Width() != p.Width() || before.Height() != p.Height()) {
        NotifyResize();
    }
}

// The height the menu bar was given when the program last set the frame: its size hint may change
// once it is shown, and a resize must not read that as a change of the client area.
int CWindow::MenuHeight() const { return menuHeight_; }

void CWindow::PlaceClient(const PixelRect& client) {
    const int menuHeight = MenuHeight();
    if (menuBar_) {
        menuBar_->setGeometry(0, 0, client.Width(), menuHeight);
    }
    Host()->setGeometry(0, menuHeight, client.Width(), client.Height());
}

void CWindow::NativeResized(int width, int height) {
    // The program's own frames arrive here already recorded; only a size from outside is new.
    const PixelRect before = GetPixelFrame();
    const int clientHeight = std::max(0, height - MenuHeight());
    if (Host() == Native() || (before.Width() == width && before.Height() == clientHeight)) {
        return;
    }
    const float left = static_cast<float>(before.left);
    const float top = static_cast<float>(before.top);
    StoreFrame(CRect(left, top, left + static_cast<float>(width), top + static_cast<float>(clientHeight)));
    PlaceClient(GetPixelFrame());
    NotifyResize();
}

void CWindow::NotifyResize() {
    if (destroying_) {
        return;
    }
    EventDispatch guard;
    const PixelRect p = GetPixelFrame();
    OnResize(p.Width(), p.Height());
}

void CWindow::OnResize(int, int) {}

int CWindow::AddMenu(const std::string& title) {
    if (!menuBar_) {
        menuBar_ = new QMenuBar(Native());
        menuBar_->show();
        SetFrame(GetFrame());
    }
    menus_.push_back(menuBar_->addMenu(QtText::ToQt(title)));
    return static_cast<int>(menus_.size()) - 1;
}

void CWindow::AddMenuItem(int menu, const std::string& text, int command) {
    if (menu < 0 || menu >= static_cast<int>(menus_.size())) {
        return;
    }
    QAction* action = menus_[static_cast<size_t>(menu)]->addAction(QtText::ToQt(text));
    action->setData(command);
    QObject::connect(action, &QAction::triggered, [this, command] {
        EventDispatch guard;
        DoMenuCommand(command);
    });
}

void CWindow::AddMenuSeparator(int menu) {
    if (menu >= 0 && menu < static_cast<int>(menus_.size())) {
        menus_[static_cast<size_t>(menu)]->addSeparator();
    }
}

namespace {

QAction* FindMenuAction(const QMenu* menu, int command) {
    for (QAction* action : menu->actions()) {
        if (action->menu() != nullptr) {
            if (QAction* found = FindMenuAction(action->menu(), command)) return found;
        } else if (!action->isSeparator() && action->data().toInt() == command) {
            return action;
        }
    }
    return nullptr;
}

}  // namespace

QAction* CWindow::MenuAction(int command) const {
    for (QMenu* menu : menus_) {
        if (QAction* action = FindMenuAction(menu, command)) return action;
    }
    return nullptr;
}

QMenu* CWindow::NativeMenu(int index) const {
    return index >= 0 && index < static_cast<int>(menus_.size()) ? menus_[static_cast<size_t>(index)] : nullptr;
}

void CWindow::EnableMenuItem(int command, bool enabled) {
    if (QAction* action = MenuAction(command)) {
        action->setEnabled(enabled);
    }
}

bool CWindow::IsMenuItemEnabled(int command) const {
    QAction* action = MenuAction(command);
    return action && action->isEnabled();
}

void CWindow::InstallMenuBar(const CMenuBar& bar) {
    if (menuBar_) {
        menuBar_->hide();
        menuBar_->deleteLater();
        menuBar_ = nullptr;
    }
    menus_.clear();
    for (const CSubmenu& submenu : bar.Menus()) {
        AddMenu(submenu.Head().Title());
        menus_.back()->setEnabled(submenu.Head().IsEnabled());
        FillMenu(menus_.back(), submenu);
    }
    if (!menuBar_) {
        menuBar_ = new QMenuBar(Native());
        menuBar_->show();
    }
    SetFrame(GetFrame());
}

void CWindow::FillMenu(QMenu* menu, const CSubmenu& submenu) {
    for (const CMenuItem& item : submenu.Items()) {
        if (item.IsSeparator()) {
            menu->addSeparator();
            continue;
        }
        if (item.IsSubmenu()) {
            QMenu* nested = menu->addMenu(QtText::ToQt(item.Title()));
            nested->setEnabled(item.IsEnabled());
            if (const CSubmenu* child = submenu.Child(item.Tag())) FillMenu(nested, *child);
            continue;
        }
        QAction* action = menu->addAction(QtText::ToQt(item.Title()));
        const int command = static_cast<int>(item.Tag());
        action->setData(command);
        QObject::connect(action, &QAction::triggered, [this, command] {
            EventDispatch guard;
            DoMenuCommand(command);
        });
        action->setEnabled(item.IsEnabled());
        action->setCheckable(item.IsCheckable() || item.IsChecked());
        action->setChecked(item.IsChecked());
    }
}

void CWindow::DoMenuCommand(int) {}

CWindow::~CWindow() {
    destroying_ = true;
    Handles().erase(handle_);
    if (auto* client = dynamic_cast<ViewLink*>(Host())) {
        client->view = nullptr;
    }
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

CWindow* CWindow::FromNativeHandle(void* handle) {
    auto found = Handles().find(reinterpret_cast<std::uintptr_t>(handle));
    return found != Handles().end() ? found->second : nullptr;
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
    static_cast<ClientWidget*>(Host())->background = color;
    Host()->update();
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

long CWindow::DoMessage(int message, long first, long) {
    DoCommand(message, first);
    return 0;
}

void CWindow::Minimize() { Native()->showMinimized(); }

void CWindow::Restore() { Native()->showNormal(); }

bool CWindow::IsMinimized() const { return Native()->isMinimized(); }
