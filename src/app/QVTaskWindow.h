#pragma once
#include "CWindow.h"

class QVApplication;

// The main window of the program: it holds the menu bar, program windows open over it, and closing
// it is the exit command.
class QVTaskWindow : public CWindow {
public:
    QVTaskWindow(QVApplication& application, const std::string& title);

    void DoMenuCommand(int command) override;
    // The user closes the window: the exit command.
    void Close() override;
    // The window goes at the end of the run.
    void Dispose() { CWindow::Close(); }

private:
    QVApplication& application_;
};
