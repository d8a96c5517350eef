#include "CSubmenu.h"

#include <algorithm>

void CSubmenu::InsertBefore(long tag, const CMenuItem& item) {
    auto at = std::find_if(items_.begin(), items_.end(),
                           [tag](const CMenuItem& each) { return !each.IsSeparator() && each.Tag() == tag; });
    items_.insert(at, item);
}

bool CSubmenu::Remove(long tag) {
    auto at = std::find_if(items_.begin(), items_.end(),
                           [tag](const CMenuItem& each) { return !each.IsSeparator() && each.Tag() == tag; });
    if (at == items_.end()) return false;
    if (at->IsSubmenu())
        children_.erase(std::find_if(children_.begin(), children_.end(),
                                     [tag](const CSubmenu& each) { return each.Tag() == tag; }));
    items_.erase(at);
    return true;
}

void CSubmenu::AppendSubmenu(const CSubmenu& child) {
    CMenuItem head = child.Head();
    head = CMenuItem(head.Title(), head.Tag(), head.Key(), head.Flags() | CMenuItem::Submenu);
    items_.push_back(head);
    children_.push_back(child);
    children_.back().Head() = head;
}

CSubmenu* CSubmenu::Child(long tag) {
    for (CSubmenu& child : children_)
        if (child.Tag() == tag) return &child;
    return nullptr;
}

const CSubmenu* CSubmenu::Child(long tag) const {
    return const_cast<CSubmenu*>(this)->Child(tag);
}

CMenuItem* CSubmenu::Find(long tag) {
    for (CMenuItem& item : items_)
        if (!item.IsSeparator() && item.Tag() == tag) return &item;
    for (CSubmenu& child : children_)
        if (CMenuItem* item = child.Find(tag)) return item;
    return nullptr;
}

const CMenuItem* CSubmenu::Find(long tag) const {
    return const_cast<CSubmenu*>(this)->Find(tag);
}
