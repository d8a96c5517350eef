#include "NListButton.h"
#include "CWindow.h"
#include "EventDispatch.h"
#include "Key.h"
#include "QtText.h"
#include "ViewEvents.h"
#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {
class ListWidget : public QComboBox, public ViewLink {
public:
    ListWidget() {
        setFocusPolicy(Qt::TabFocus);
        setContextMenuPolicy(Qt::NoContextMenu);
        setEditable(false);
        connect(this, QOverload<int>::of(&QComboBox::activated), [this](int) {
            if (ViewLink::view && ViewLink::view->GetCWindow()) {
                EventDispatch guard;
                ViewLink::view->GetCWindow()->DoCommand(ViewLink::view->GetId(), 0);
            }
        });
    }
    bool open = false;
    void showPopup() override {
        open = true;
        QComboBox::showPopup();
    }
    void hidePopup() override {
        open = false;
        QComboBox::hidePopup();
    }
    void NativeKey(QKeyEvent* e) { QComboBox::keyPressEvent(e); }
    QKeyEvent* current = nullptr;

protected:
    bool event(QEvent* e) override {
        current = e->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(e) : nullptr;
        const bool handled = ViewEvents::KeyboardEvent(ViewLink::view, e);
        current = nullptr;
        if (handled) {
            return true;
        }
        return QComboBox::event(e);
    }
    void mousePressEvent(QMouseEvent* e) override { ViewEvents::MousePress(ViewLink::view, e); }
    void wheelEvent(QWheelEvent* e) override { e->ignore(); }
};

ListWidget* List(QWidget* w) { return static_cast<ListWidget*>(w); }
}  // namespace

NListButton::NListButton(CView* parent, const CRect& frame, long attributes)
    : CView(parent, frame, new ListWidget), attributes_(attributes) {
    if (attributes & DisabledAttribute) {
        Disable();
    }
    if (attributes & InvisibleAttribute) {
        Hide();
    }
}

void NListButton::AddItem(const std::string& text) { List(Native())->addItem(QtText::ToQt(text)); }

void NListButton::Clear() { List(Native())->clear(); }

int NListButton::Count() const { return List(Native())->count(); }

std::string NListButton::GetItem(int index) const { return QtText::FromQt(List(Native())->itemText(index)); }

int NListButton::GetSelected() const { return List(Native())->currentIndex(); }

void NListButton::SetSelected(int index) {
    QComboBox* list = List(Native());
    const QSignalBlocker quiet(list);
    list->setCurrentIndex(index);
}

void NListButton::SetFont(const CFont& font) { Native()->setFont(font.ToQt()); }

void NListButton::SetFieldHeight(int pixels) {
    fieldHeight_ = pixels;
    SetFrame(GetFrame());
}

int NListButton::GetFieldHeight() const { return Native()->height(); }

void NListButton::SetFrame(const CRect& frame) {
    CView::SetFrame(frame);
    if (fieldHeight_ > 0) {
        const PixelRect p = frame.ToPixels();
        Native()->setGeometry(p.left, p.top, p.Width(), fieldHeight_);
    }
}

bool NListButton::IsOpen() const { return List(Native())->open; }

void NListButton::Open() { List(Native())->showPopup(); }

void NListButton::CloseList() { List(Native())->hidePopup(); }

void NListButton::OnMouseDown(const CPoint&, int button, bool, bool) {
    if (button == LeftButton && IsEnabled()) {
        Open();
    }
}

void NListButton::OnKey(int key, bool shift, bool control) {
    // The cursor keys move the choice inside the list; everything else is the window's.
    ListWidget* list = List(Native());
    if (!control && (key == Key::Up || key == Key::Down) && list->current) {
        // Qt's list reports the choice (activated), which tells the window.
        list->NativeKey(list->current);
        return;
    }
    CView::OnKey(key, shift, control);
}
