#pragma once
#include "CMenuItem.h"

#include <vector>

// A menu of the menu bar: its own title, tag and key, and its entries in order.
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
    // Puts the entry before the entry of the tag, or at the end when there is none.
    void InsertBefore(long tag, const CMenuItem& item);
    bool Remove(long tag);
    CMenuItem* Find(long tag);
    const CMenuItem* Find(long tag) const;

private:
    CMenuItem head_;
    std::vector<CMenuItem> items_;
};
