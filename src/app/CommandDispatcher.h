#pragma once
#include "LauncherValue.h"

#include <functional>
#include <string>
#include <vector>

class CommandRights;
class CSubmenu;
class LauncherRegistry;
class MenuFacts;

// The way from a command to its program window: the rights check, the outside libraries' gates,
// the budget of statements and windows, then the window's launcher. A gate that refuses ends the
// command; the rights check and a command whose window is not built here yet end it with a beep.
class CommandDispatcher {
public:
    static constexpr int StatementLimit = 1500;
    static constexpr int WindowLimit = 40;

    // What the dispatcher reads and does outside itself; the program's hooks go to the connections,
    // the framework's window count, the bell, the logging library and the refusal box.
    struct Hooks {
        std::function<int()> commonStatements;
        std::function<int()> companyStatements;
        std::function<int()> openWindows;
        std::function<bool(long command)> outsideGates;   // the framework library and the plug-in
        std::function<void()> beep;
        std::function<void(const std::string& text, int code)> log;
        std::function<void()> tooManyWindows;
        // Whether a command the dispatcher carries out itself can run here (its program or service).
        std::function<bool(long command)> ownCommandAvailable;
    };
    static constexpr int OverBudgetEvent = -1000;
    static constexpr int RefusedEvent = -1001;

    enum class Outcome { Opened, Refused, Stopped, OverBudget, NotBuilt, NoWindow };

    CommandDispatcher(const LauncherRegistry& registry, const CommandRights& rights, const MenuFacts& facts,
                      Hooks hooks);

    // The rights check: whether the signed-in user may run the command.
    bool CommandAllowed(long command) const;
    // Whether the budget lets the command through; when not, logs the counts and shows the refusal.
    bool WithinBudget(long command) const;
    static bool BudgetExempt(long command);
    // Whether the command's window can be built here, or the program or service of a command the
    // dispatcher carries out itself is there.
    bool CanRun(long command) const;

    // Runs a command that opens a program window through its launcher, with the launcher's own
    // parameters.
    Outcome Run(long command, const std::vector<LauncherValue>& parameters = {}) const;
    // Runs a command that the dispatcher carries out itself, through the same gates; the action
    // answers whether it did anything.
    Outcome RunOwn(long command, const std::function<bool()>& action) const;

    // The year before the current one: the last entry of the year menu, in menu order, whose
    // four-character code sorts before it; empty when there is none.
    static std::string PreviousYear(const CSubmenu* years, const std::string& current);

private:
    // The rights, the outside gates and the budget; Opened when the command may go on.
    Outcome Gates(long command) const;

    const LauncherRegistry& registry_;
    const CommandRights& rights_;
    const MenuFacts& facts_;
    Hooks hooks_;
};
