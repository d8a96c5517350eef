#pragma once
#include <functional>
#include <string>

class CommandRights;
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
    // Whether the command's window can be built here.
    bool CanRun(long command) const;

    // Runs a command that opens a program window (opener: the launcher with its own arguments;
    // empty: the registry's launcher).
    Outcome Run(long command, const std::function<bool()>& opener = nullptr) const;

private:
    const LauncherRegistry& registry_;
    const CommandRights& rights_;
    const MenuFacts& facts_;
    Hooks hooks_;
};
