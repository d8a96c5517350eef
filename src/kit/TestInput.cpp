#include "TestInput.h"
#include "CWindow.h"
#include "KeyTranslator.h"
#include "QtText.h"
#include "ViewEvents.h"
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace {
Qt::MouseButton QtButton(int button) {
    return button == CView::RightButton ? Qt::RightButton : button == CView::MiddleButton ? Qt::MiddleButton : Qt::LeftButton;
}

bool Linked(QWidget* widget) {
    auto* link = dynamic_cast<ViewLink*>(widget);
    return widget && link && link->view;
}

void SendMouse(QWidget* widget, QEvent::Type type, const QPointF& local, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, local, widget->mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}
}  // namespace

void TestInput::PressKey(CWindow& window, int key, bool shift, bool control) {
    int qtKey = 0;
    int modifiers = 0;
    std::string text;
    KeyTranslator::ToQt(key, shift, control, qtKey, modifiers, text);
    CView* focused = window.GetFocusedView();
    QWidget* target = focused ? focused->Native() : window.Native();
    QKeyEvent event(QEvent::KeyPress, qtKey, Qt::KeyboardModifiers(modifiers), QtText::ToQt(text));
    QApplication::sendEvent(target, &event);
}

bool TestInput::PressNamedKey(CWindow& window, const std::string& name) {
    const QKeySequence sequence = QKeySequence::fromString(QString::fromStdString(name), QKeySequence::PortableText);
    if (sequence.isEmpty()) {
        return false;
    }
    const QKeyCombination combination = sequence[0];
    int key = combination.key();
    Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    // Shift+Tab reaches widgets as Backtab, as the desktop sends it.
    if (key == Qt::Key_Tab && modifiers.testFlag(Qt::ShiftModifier)) {
        key = Qt::Key_Backtab;
    }
    QString text;
    if (!modifiers.testFlag(Qt::ControlModifier) && key >= 0x20 && key < 0x7F) {
        text = QChar(key);
        if (!modifiers.testFlag(Qt::ShiftModifier)) {
            text = text.toLower();
        }
    }
    CView* focused = window.GetFocusedView();
    QWidget* target = focused ? focused->Native() : window.Native();
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &event);
    return true;
}

void TestInput::Type(CWindow& window, const std::string& text) {
    for (char c : text) {
        PressKey(window, static_cast<unsigned char>(c));
    }
}

bool TestInput::Click(CView& view, int button) {
    const PixelRect frame = view.GetPixelFrame();
    return ClickAt(view, CPoint(frame.Width() / 2.0f, frame.Height() / 2.0f), button);
}

bool TestInput::ClickAt(CView& view, const CPoint& where, int button) {
    if (!view.IsVisible()) {
        return false;
    }
    QPointer<QWidget> widget = view.Host();
    const QPointF local(where.h, where.v);
    const Qt::MouseButton qtButton = QtButton(button);
    SendMouse(widget, QEvent::MouseButtonPress, local, qtButton, qtButton);
    if (widget && Linked(widget)) {
        SendMouse(widget, QEvent::MouseButtonRelease, local, qtButton, Qt::NoButton);
    }
    return true;
}

void TestInput::MoveMouse(CView& view, const CPoint& where) {
    SendMouse(view.Host(), QEvent::MouseMove, QPointF(where.h, where.v), Qt::NoButton, Qt::NoButton);
}

bool TestInput::ChooseMenuItem(CWindow& window, int command) {
    QAction* action = window.MenuAction(command);
    if (!action || !action->isEnabled()) {
        return false;
    }
    action->trigger();
    return true;
}

std::string TestInput::MenuItemTitle(CWindow& window, int command) {
    QAction* action = window.MenuAction(command);
    return action ? QtText::FromQt(action->text()) : std::string();
}

bool TestInput::MenuItemChecked(CWindow& window, int command) {
    QAction* action = window.MenuAction(command);
    return action && action->isCheckable() && action->isChecked();
}

void TestInput::PressCloseBox(CWindow& window) {
    QCloseEvent close;
    QApplication::sendEvent(window.Native()->window(), &close);
}

void TestInput::ResizeWindow(CWindow& window, int width, int height) {
    QWidget* native = window.Native();
    const int menuHeight = native->height() - window.GetPixelFrame().Height();
    native->resize(width, height + menuHeight);
    // A hidden window gets its resize event only when shown: the window learns its size now.
    if (!native->isVisible()) {
        window.NativeResized(width, height + menuHeight);
    }
    QApplication::processEvents();
}
