#pragma once
#include "CSubmenu.h"

#include <vector>

// The menu bar of a window as data: menus in order, each found by its tag; entries found by their
// tag in any menu. CWindow::InstallMenuBar shows it.
class CMenuBar {
public:
    // Puts the menu before the menu of the tag, or at the end when there is none; a menu of the same
    // tag is replaced.
    void InsertBefore(long tag, const CSubmenu& menu);
    void Append(const CSubmenu& menu) { InsertBefore(0, menu); }
    bool Remove(long tag);
    CSubmenu* FindMenu(long tag);
    const CSubmenu* FindMenu(long tag) const;
    // The entry of the tag in any menu.
    CMenuItem* FindItem(long tag);
    const CMenuItem* FindItem(long tag) const;
    // False when no entry has the tag.
    bool Enable(long tag, bool on);
    bool Check(long tag, bool on);
    bool SetTitle(long tag, const std::string& title);
    const std::vector<CSubmenu>& Menus() const { return menus_; }

private:
    std::vector<CSubmenu> menus_;
};
