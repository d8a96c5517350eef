#pragma once
#include "CMenuItem.h"

#include <vector>

// A menu of the menu bar: its own title, tag and key, and its entries in order. An entry may be a
// nested submenu: it stands in the entries as its head (marked CMenuItem::Submenu) and its own
// entries are found with Child.
class CSubmenu {
public:
    CSubmenu() = default;
    CSubmenu(std::string title, long tag, int key = 0, uint32_t flags = CMenuItem::Enabled)
        : head_(std::move(title), tag, key, flags) {}

    CMenuItem& Head() { return head_; }
    const CMenuItem& Head() const { return head_; }
    long Tag() const { return head_.Tag(); }
    const std::vector<CMenuItem>& Items() const { return items_; }

    void Append(const CMenuItem& item) { items_.push_back(item); }
    // Appends a copy of the nested submenu at the end.
    void AppendSubmenu(const CSubmenu& child);
    // The nested submenu of the tag among this menu's own entries, null when there is none.
    const CSubmenu* Child(long tag) const;
    CSubmenu* Child(long tag);
    // Puts the entry before the entry of the tag, or at the end when there is none.
    void InsertBefore(long tag, const CMenuItem& item);
    bool Remove(long tag);
    // The command entry or nested submenu head of the tag, here or in a nested submenu.
    CMenuItem* Find(long tag);
    const CMenuItem* Find(long tag) const;

private:
    CMenuItem head_;
    std::vector<CMenuItem> items_;
    std::vector<CSubmenu> children_;
};
