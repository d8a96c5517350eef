#include "CommandRights.h"

#include "ModuleMenus.h"

#include <utility>

const CommandRights& CommandRights::Program() {
    static const CommandRights rights(ModuleMenus());
    return rights;
}

CommandRights::CommandRights(const std::vector<MenuDescription>& menus) {
    for (const MenuDescription& menu : menus) Collect(menu.Entries(), menu);
}

void CommandRights::Collect(const std::vector<MenuEntry>& entries, const MenuDescription& menu) {
    for (const MenuEntry& entry : entries) {
        if (entry.kind == MenuEntry::Kind::Command) {
            offers_[entry.tag].push_back(&entry.condition);
        } else if (entry.kind == MenuEntry::Kind::Submenu) {
            if (const std::vector<MenuEntry>* nested = menu.SubmenuEntries(entry.tag)) Collect(*nested, menu);
        }
    }
}

long CommandRights::Target(long command) {
    static const std::pair<long, long> handOvers[] = {{5560, 5022}, {5570, 3001}, {5580, 5046},
                                                      {5590, 4500}, {5600, 5204}, {5601, 5210}};
    for (const auto& [handOver, target] : handOvers)
        if (command == handOver) return target;
    return command;
}

bool CommandRights::Allowed(long command, const MenuFacts& facts) const {
    auto found = offers_.find(Target(command));
    if (found == offers_.end()) return true;
    for (const MenuCondition* condition : found->second)
        if (condition->RightsHold(facts)) return true;
    return false;
}
