#include "QVModalWindow.h"
#include "Cursor.h"
#include "ExternalWindowTableType.h"
#include "Key.h"
#include "NLineText.h"
#include "QVAppearance.h"
#include <initializer_list>

namespace {
struct Shortcut {
    int key;
    std::initializer_list<int> buttons;
};

const Shortcut Shortcuts[] = {
    {1, {20021}},  {2, {20055}},  {4, {20026}},  {5, {20008}},  {7, {20011}},
    {10, {20009, 20001, 20054, 20003}},          {13, {20013}}, {14, {20007}},
    {15, {20022}}, {16, {20012}}, {18, {20010}}, {19, {20053}}, {20, {20023}},
};
}  // namespace

QVModalWindow::QVModalWindow(CWindow* parent, const CRect& rect, const std::string& title, long attributes)
    : CModal(parent, rect, title, attributes), QVForm(static_cast<CWindow&>(*this)) {
    SetBackground(Appearance.GetBackgroundColor());
    CreateStatusPanes(22, 1, 22, 1, 22);
    HelpPane()->Hide();
    ModePane()->Hide();
    SetLayoutInProgress(false);
}

QVModalWindow::~QVModalWindow() { ExternalWindowTable.MarkClosed(this); }

bool QVModalWindow::ClickButton(int id) { return PressControl(id, false); }

void QVModalWindow::OnMouseMove(const CPoint& where, int, bool, bool) {
    const PixelRect f = GetPixelFrame();
    if (where.h >= 0 && where.v >= 0 && where.h <= static_cast<float>(f.Width()) && where.v <= static_cast<float>(f.Height())) {
        Cursor::Set(this, Cursor::Arrow);
    }
}

void QVModalWindow::MoveFocusTo(CView* target) {
    if (target) {
        SetFocusedView(target);
    }
}

void QVModalWindow::MoveForward(int key, bool control) {
    SetCurrentField(nullptr);
    CView* focused = GetFocusedView();
    if (!focused) {
        return;
    }
    if (focused->GetId() == 14001 && key == Key::Enter) {
        DoCommand(14000, 0);
        return;
    }
    SetCurrentField(NeighbourOf(focused, true));
    if (!control) {
        DoCommand(focused->GetId(), 0);
    }
    MoveFocusTo(GetCurrentField());
}

void QVModalWindow::MoveBackward() {
    SetCurrentField(nullptr);
    CView* focused = GetFocusedView();
    if (!focused) {
        return;
    }
    SetCurrentField(NeighbourOf(focused, false));
    MoveFocusTo(GetCurrentField());
}

void QVModalWindow::DoKey(int key, bool shift, bool control) {
    if (control && key >= 1 && key <= 20) {
        for (const Shortcut& s : Shortcuts) {
            if (s.key == key) {
                for (int id : s.buttons) {
                    if (ClickButton(id)) {
                        break;
                    }
                }
                return;
            }
        }
    }
    switch (key) {
    case Key::Escape:
        for (int id : {20006, 20005, 20004}) {
            if (ClickButton(id)) {
                break;
            }
        }
        return;
    case Key::Enter:
    case Key::Tab:
    case Key::Down: MoveForward(key, control); return;
    case Key::Up:
    case Key::BackTab: MoveBackward(); return;
    default: CModal::DoKey(key, shift, control); return;
    }
}
