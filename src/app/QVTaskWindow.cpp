#include "QVTaskWindow.h"

#include "MainMenuBar.h"
#include "QVApplication.h"

QVTaskWindow::QVTaskWindow(QVApplication& application, const std::string& title)
    : CWindow(nullptr, CRect(0, 0, 1024, 700), title, SizeBox | CloseBox), application_(application) {}

void QVTaskWindow::DoMenuCommand(int command) {
    application_.DoMenuCommand(command);
}

void QVTaskWindow::Close() {
    application_.DoMenuCommand(MainMenuBar::Exit);
}
