#pragma once
#include "MenuDescription.h"
#include "MenuFacts.h"

#include "kit/CSubmenu.h"

#include <functional>

// Builds a menu from its description for the user and company that the facts describe:
//  - an entry is created only when its condition holds; a command entry is enabled unless it is
//    marked created disabled or its command cannot run here yet (the availability test);
//  - a separator is appended only when the count of entries appended since the last separator is
//    not zero and its own condition holds; it then sets the count back to zero unless it keeps it;
//  - a nested submenu is filled by the same rules with a count of its own, and appended when one of
//    its counted entries was (or always, when so marked); once appended with entries it counts one
//    in its parent;
//  - an uncounted entry adds to no count; a count reset sets the count to zero before the entry.
// Titles are catalogue messages (two joined for a few commands) or fixed texts.
class MenuBuilder {
public:
    using Available = std::function<bool(long command)>;

    MenuBuilder(const MenuFacts& facts, Available available);

    CSubmenu Build(const MenuDescription& description) const;
    // Fills the menu with the entries; returns how many counted entries were appended.
    int Fill(CSubmenu& menu, const std::vector<MenuEntry>& entries, const MenuDescription& description) const;

    std::string TitleOf(const MenuEntry& entry) const;

private:
    const MenuFacts& facts_;
    Available available_;
};
