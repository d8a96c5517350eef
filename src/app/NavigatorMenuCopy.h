#pragma once
class CMenuBar;
class CSubmenu;
class NavigatorPanel;

// The copy of the finished menu bar into the navigator panel, entry by entry and depth first. The
// file, help and financial-year menus stay out; a top-level menu is labelled with its navigator
// message (cut to 64 characters), a command with its navigator message or its own title; a
// separator goes as 40 dashes. Each entry carries its flag bits 3 to 0 as four characters.
class NavigatorMenuCopy {
public:
    static void CopyMenuBarToNavigator(const CMenuBar& bar, const NavigatorPanel& panel);
    static void CopySubmenuToNavigator(const CSubmenu& submenu, int level, const NavigatorPanel& panel);
};
