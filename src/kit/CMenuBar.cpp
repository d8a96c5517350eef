#include "CMenuBar.h"

#include <algorithm>

void CMenuBar::InsertBefore(long tag, const CSubmenu& menu) {
    Remove(menu.Tag());
    auto at = std::find_if(menus_.begin(), menus_.end(), [tag](const CSubmenu& each) { return each.Tag() == tag; });
    menus_.insert(at, menu);
}

bool CMenuBar::Remove(long tag) {
    auto at = std::find_if(menus_.begin(), menus_.end(), [tag](const CSubmenu& each) { return each.Tag() == tag; });
    if (at == menus_.end()) return false;
    menus_.erase(at);
    return true;
}

CSubmenu* CMenuBar::FindMenu(long tag) {
    for (CSubmenu& menu : menus_)
        if (menu.Tag() == tag) return &menu;
    return nullptr;
}

const CSubmenu* CMenuBar::FindMenu(long tag) const {
    return const_cast<CMenuBar*>(this)->FindMenu(tag);
}

CMenuItem* CMenuBar::FindItem(long tag) {
    for (CSubmenu& menu : menus_)
        if (CMenuItem* item = menu.Find(tag)) return item;
    return nullptr;
}

const CMenuItem* CMenuBar::FindItem(long tag) const {
    return const_cast<CMenuBar*>(this)->FindItem(tag);
}

bool CMenuBar::Enable(long tag, bool on) {
    CMenuItem* item = FindItem(tag);
    if (item) item->Enable(on);
    return item != nullptr;
}

bool CMenuBar::Check(long tag, bool on) {
    CMenuItem* item = FindItem(tag);
    if (item) item->Check(on);
    return item != nullptr;
}

bool CMenuBar::SetTitle(long tag, const std::string& title) {
    CMenuItem* item = FindItem(tag);
    if (item) item->SetTitle(title);
    return item != nullptr;
}
