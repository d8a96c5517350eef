#pragma once
#include "MenuCondition.h"

#include <map>
#include <string>
#include <vector>

// One top-level menu written as data, in the notation the menus are specified in. The text holds
// sections; a section starts with "@" and its menu id (for the top-level menu also its title
// message and key) and a colon, followed by its entries joined by " · ":
//   @20200 270 'n': 271:5022 '/' R116 · — · submenu 278:21134 'd' C10019 *count reset before it*
//   @21134: 1788:3004 'D' R123 · 1261:5121 'L' R262
// An entry is a command (title:command 'key' condition), a separator (— with an optional condition
// in parentheses) or a nested submenu (submenu title:menu 'key' condition), whose entries are in
// the section of its menu id. A title is a message number, a fixed text in double quotes, or two
// messages joined (64167+64166, or 64167+{C10340?64165:64164} for a second message chosen by a
// condition). Marks in asterisks: *uncounted*, *keeps the count*, *count reset before it*,
// *always appended*, *created disabled*.
struct MenuEntry {
    enum class Kind { Command, Separator, Submenu };
    Kind kind = Kind::Command;
    int title = 0;              // message; 0 with a fixed title
    std::string fixedTitle;
    int secondTitle = 0;        // the message joined after the title; 0: none
    int secondTitleElse = 0;    // the one joined when secondCondition fails
    MenuCondition secondCondition;
    long tag = 0;               // command or menu id
    int key = 0;
    MenuCondition condition;
    bool uncounted = false;
    bool keepsCount = false;
    bool countResetBefore = false;
    bool alwaysAppended = false;
    bool createdDisabled = false;
};

class MenuDescription {
public:
    // Reads the text; false with Error() when any part of it is not well formed.
    bool Parse(const std::string& text);
    const std::string& Error() const { return error_; }

    long Tag() const { return tag_; }
    int Title() const { return title_; }
    int Key() const { return key_; }
    const std::vector<MenuEntry>& Entries() const { return entries_; }
    // The entries of a nested submenu of this menu; null when the text has no section for it.
    const std::vector<MenuEntry>* SubmenuEntries(long tag) const;

private:
    bool ParseEntry(const std::string& text, MenuEntry& entry);

    long tag_ = 0;
    int title_ = 0;
    int key_ = 0;
    std::vector<MenuEntry> entries_;
    std::map<long, std::vector<MenuEntry>> submenus_;
    std::string error_;
};
