#pragma once
#include "CPoint.h"
#include <string>

class CView;
class CWindow;

// For tests: keys and clicks sent through Qt's events, so that the real key and mouse paths run.
class TestInput {
public:
    // A key to the view that holds the window's focus (the window itself when none).
    static void PressKey(CWindow& window, int key, bool shift = false, bool control = false);
    // A physical key as the desktop names it ("Ctrl+V", "Shift+Tab", "Ctrl+PgDown", "F6"), sent as
    // Qt would send it. False when the name is not a key.
    static bool PressNamedKey(CWindow& window, const std::string& name);
    // Each byte of a Windows-1252 text as a key.
    static void Type(CWindow& window, const std::string& text);
    // Press and release of a mouse button at a point of the view (its middle by default). False when
    // the view is hidden.
    static bool Click(CView& view, int button = 0);
    static bool ClickAt(CView& view, const CPoint& where, int button = 0);
    static void MoveMouse(CView& view, const CPoint& where);
    // Chooses a menu item of the window as the user would; false when it is missing or disabled.
    static bool ChooseMenuItem(CWindow& window, int command);
    // A menu item as the window shows it: its title in Windows-1252 (with its '&' mnemonic), empty
    // when it is missing; and whether it shows a check mark.
    static std::string MenuItemTitle(CWindow& window, int command);
    static bool MenuItemChecked(CWindow& window, int command);
    // The window's border dragged until its client area is this size in pixels (below the menu bar),
    // as the window manager resizes it; the events it causes are handled before this returns.
    static void ResizeWindow(CWindow& window, int width, int height);
    // The window's close box, as the window manager closes it.
    static void PressCloseBox(CWindow& window);
};
