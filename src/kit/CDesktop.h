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
    // Lines up the minimised windows over the parent, in the order they were made, from the bottom
    // left corner of the parent rightwards (a new row above when one is full), so that each comes back
    // there when restored. The number of windows placed.
    static int ArrangeMinimized(CWindow* parent);
    // The window most recently brought to the front that is still open, or null.
    static CWindow* FrontWindow();
    static void Forget(CWindow* window);
};
