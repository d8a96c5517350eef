#include "Cursor.h"
#include "CWindow.h"
#include <QApplication>
#include <QWidget>

namespace {
bool busy = false;

Qt::CursorShape ShapeOf(int code) { return code == Cursor::Text ? Qt::IBeamCursor : Qt::ArrowCursor; }
}  // namespace

void Cursor::Set(CView* view, int code) {
    if (code == Busy) {
        if (!busy) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            busy = true;
        }
        return;
    }
    ClearBusy();
    if (view) {
        QWidget* target = view->GetCWindow() ? view->GetCWindow()->Native() : view->Native();
        target->setCursor(ShapeOf(code));
    }
}

int Cursor::Get(const CView* view) {
    if (busy) {
        return Busy;
    }
    if (!view) {
        return Arrow;
    }
    const QWidget* target = view->GetCWindow() ? view->GetCWindow()->Native() : view->Native();
    return target->cursor().shape() == Qt::IBeamCursor ? Text : Arrow;
}

void Cursor::ClearBusy() {
    if (busy) {
        QApplication::restoreOverrideCursor();
        busy = false;
    }
}
