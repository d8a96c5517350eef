#include "MenuBuilder.h"

#include "db/MessageCatalogue.h"

namespace {

std::string Message(int number) {
    const char* text = GetMessageText(static_cast<unsigned short>(number));
    return text ? text : "";
}

}  // namespace

MenuBuilder::MenuBuilder(const MenuFacts& facts, Available available)
    : facts_(facts), available_(std::move(available)) {}

std::string MenuBuilder::TitleOf(const MenuEntry& entry) const {
    if (entry.title == 0) return entry.fixedTitle;
    std::string title = Message(entry.title);
    if (entry.secondTitle == 0) return title;
    bool first = entry.secondTitleElse == 0 || entry.secondCondition.Holds(facts_);
    return title + Message(first ? entry.secondTitle : entry.secondTitleElse);
}

CSubmenu MenuBuilder::Build(const MenuDescription& description) const {
    CSubmenu menu(Message(description.Title()), description.Tag(), description.Key());
    Fill(menu, description.Entries(), description);
    return menu;
}

int MenuBuilder::Fill(CSubmenu& menu, const std::vector<MenuEntry>& entries,
                      const MenuDescription& description) const {
    int count = 0;
    int counted = 0;
    for (const MenuEntry& entry : entries) {
        if (entry.kind == MenuEntry::Kind::Separator) {
            if (count == 0 || !entry.condition.Holds(facts_)) continue;
            menu.Append(CMenuItem::MakeSeparator());
            if (!entry.keepsCount) count = 0;
            continue;
        }
        if (!entry.condition.Holds(facts_)) continue;
        if (entry.countResetBefore) count = 0;
        if (entry.kind == MenuEntry::Kind::Submenu) {
            CSubmenu child(TitleOf(entry), entry.tag, entry.key);
            const std::vector<MenuEntry>* childEntries = description.SubmenuEntries(entry.tag);
            int received = childEntries ? Fill(child, *childEntries, description) : 0;
            if (received == 0 && !entry.alwaysAppended) continue;
            menu.AppendSubmenu(child);
            if (received == 0 || entry.uncounted) continue;
        } else {
            bool enabled = !entry.createdDisabled && (!available_ || available_(entry.tag));
            menu.Append(CMenuItem(TitleOf(entry), entry.tag, entry.key, enabled ? CMenuItem::Enabled : 0));
            if (entry.uncounted) continue;
        }
        ++count;
        ++counted;
    }
    return counted;
}
