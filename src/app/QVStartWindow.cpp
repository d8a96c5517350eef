#include "QVStartWindow.h"

QVStartWindow::QVStartWindow(const std::string& title) : CWindow(nullptr, CRect(85, 90, 535, 373), title, 0) {
    Show();
}
