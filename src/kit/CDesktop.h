#pragma once

class CModal;
class CWindow;

// The desktop: runs dialogs modally and keeps the order of the windows.
class CDesktop {
public:
    // Shows the dialog, runs it modally and returns when it has closed. The kit destroys the dialog;
    // the caller must not touch it afterwards. Under a test's modal script the script answers it.
    static void RunModal(CModal* modal);
    static void BringToFront(CWindow* window);
    // The window most recently brought to the front that is still open, or null.
    static CWindow* FrontWindow();
    static void Forget(CWindow* window);
};
