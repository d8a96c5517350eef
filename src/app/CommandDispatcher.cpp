#include "CommandDispatcher.h"

#include "CommandRights.h"
#include "LauncherRegistry.h"
#include "MenuFacts.h"

#include "kit/CSubmenu.h"

#include <cstdio>

CommandDispatcher::CommandDispatcher(const LauncherRegistry& registry, const CommandRights& rights,
                                     const MenuFacts& facts, Hooks hooks)
    : registry_(registry), rights_(rights), facts_(facts), hooks_(std::move(hooks)) {}

bool CommandDispatcher::CommandAllowed(long command) const {
    return rights_.Allowed(command, facts_);
}

bool CommandDispatcher::BudgetExempt(long command) {
    switch (command) {
    case 9999:
    case 1003:
    case 2001:
    case 2002:
    case 1002:
    case 1001:
        return true;
    default:
        return false;
    }
}

bool CommandDispatcher::WithinBudget(long command) const {
    if (BudgetExempt(command)) return true;
    int common = hooks_.commonStatements ? hooks_.commonStatements() : 0;
    int company = hooks_.companyStatements ? hooks_.companyStatements() : 0;
    int windows = hooks_.openWindows ? hooks_.openWindows() : 0;
    if (common + company <= StatementLimit && windows < WindowLimit) return true;
    char text[200];
    std::snprintf(text, sizeof text,
                  "TooManyHandles - ObjectInUse Comuni: %d Ditta: %d - MaxSQLStmt: %d - NumWin: %d - MaxNum: %d", common,
                  company, StatementLimit, windows, WindowLimit);
    if (hooks_.log) hooks_.log(text, OverBudgetEvent);
    if (hooks_.tooManyWindows) hooks_.tooManyWindows();
    return false;
}

bool CommandDispatcher::CanRun(long command) const {
    return registry_.IsBuilt(static_cast<int>(command)) ||
           (hooks_.ownCommandAvailable && hooks_.ownCommandAvailable(command));
}

CommandDispatcher::Outcome CommandDispatcher::Gates(long command) const {
    if (!CommandAllowed(command)) {
        char text[80];
        std::snprintf(text, sizeof text, "CommandNotAllowed - Command: %ld", command);
        if (hooks_.log) hooks_.log(text, RefusedEvent);
        if (hooks_.beep) hooks_.beep();
        return Outcome::Refused;
    }
    if (hooks_.outsideGates && !hooks_.outsideGates(command)) return Outcome::Stopped;
    if (!WithinBudget(command)) return Outcome::OverBudget;
    return Outcome::Opened;
}

CommandDispatcher::Outcome CommandDispatcher::Run(long command, const std::vector<LauncherValue>& parameters) const {
    Outcome gates = Gates(command);
    if (gates != Outcome::Opened) return gates;
    if (!registry_.IsBuilt(static_cast<int>(command))) {
        if (hooks_.beep) hooks_.beep();
        return Outcome::NotBuilt;
    }
    return registry_.Launch(static_cast<int>(command), parameters) != nullptr ? Outcome::Opened : Outcome::NoWindow;
}

CommandDispatcher::Outcome CommandDispatcher::RunOwn(long command, const std::function<bool()>& action) const {
    Outcome gates = Gates(command);
    if (gates != Outcome::Opened) return gates;
    return action() ? Outcome::Opened : Outcome::NoWindow;
}

std::string CommandDispatcher::PreviousYear(const CSubmenu* years, const std::string& current) {
    std::string previous;
    if (years == nullptr) return previous;
    std::string now = current.substr(0, 4);
    for (const CMenuItem& item : years->Items()) {
        std::string code = item.Title().substr(0, 4);
        if (!item.IsSeparator() && code < now) previous = code;
    }
    return previous;
}
