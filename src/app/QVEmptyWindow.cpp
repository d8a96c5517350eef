#include "QVEmptyWindow.h"

#include "CDesktop.h"

QVEmptyWindow::QVEmptyWindow(CWindow* taskWindow) : CWindow(taskWindow, CRect(85, 90, 90, 95), "", 0) {
    CDesktop::BringToFront(this);
    Hide();
}
