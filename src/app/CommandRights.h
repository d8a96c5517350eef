#pragma once
#include "MenuDescription.h"
#include "MenuFacts.h"

#include <map>
#include <vector>

// Which rights a command needs, read from the menus that offer it: a command that a menu entry
// offers needs the rights of one of those entries (company and application options are no part of
// the check); a command that no menu offers needs none. The object hand-over commands need what the
// window they open needs. The check holds on every path to a window: menu, extra commands,
// navigator, plug-in, hand-over and outside calls.
class CommandRights {
public:
    // The rights of the program's module menus.
    static const CommandRights& Program();

    // The menus must live as long as the object.
    explicit CommandRights(const std::vector<MenuDescription>& menus);

    bool Allowed(long command, const MenuFacts& facts) const;
    // Whether a menu offers the command.
    bool Offered(long command) const { return offers_.count(Target(command)) != 0; }
    // The command whose rights a hand-over command takes (the command itself for any other).
    static long Target(long command);

private:
    void Collect(const std::vector<MenuEntry>& entries, const MenuDescription& menu);

    std::map<long, std::vector<const MenuCondition*>> offers_;
};
