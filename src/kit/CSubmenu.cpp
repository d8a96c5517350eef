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
    items_.erase(at);
    return true;
}

CMenuItem* CSubmenu::Find(long tag) {
    for (CMenuItem& item : items_)
        if (!item.IsSeparator() && item.Tag() == tag) return &item;
    return nullptr;
}

const CMenuItem* CSubmenu::Find(long tag) const {
    return const_cast<CSubmenu*>(this)->Find(tag);
}
