#pragma once
#include <array>
#include <functional>

class CMenuBar;
class CSubmenu;
class MenuFacts;
class QVDbase;

// The reports menu 20875: up to five of the user's graphical reports (commands 7000 to 7004, by
// code, those with a short description, an accelerator and a layout the report link holds), then
// the report designer 5270 and the report run 5271 on their rights. It stands before the
// financial-year menu, and only when it holds a command. The menu keeps the report of each command;
// a command without a report of this build runs nothing.
class ReportsMenu {
public:
    static constexpr long Tag = 20875;
    static constexpr long YearMenu = 20000;
    static constexpr long FirstCommand = 7000;
    static constexpr int Slots = 6;
    static constexpr int MaxReports = 5;
    // The report link's command that runs a user report.
    static constexpr int RunCommand = 400;

    // Builds the menu for the user's report privilege (a digit) from the company's reports and
    // keeps the report of each of its commands.
    // The designer and the run are greyed while their windows cannot be built (available).
    using Available = std::function<bool(long command)>;
    CSubmenu Build(QVDbase* company, const char* privilege, const MenuFacts& facts, const Available& available = nullptr);
    // Builds the menu and puts it into the bar when it holds a command; false when it does not.
    bool Add(CMenuBar& bar, QVDbase* company, const char* privilege, const MenuFacts& facts,
             const Available& available = nullptr);
    static void Remove(CMenuBar& bar);

    // The report of a command 7000-7005; 0 when it has none.
    long ReportId(long command) const;
    // Runs the report of the command through the report link (RunCommand with the report's command
    // text); false when the command has no report or the report is no longer there.
    bool Run(long command, QVDbase* company, void* window) const;

private:
    std::array<long, Slots> ids_{};
};
