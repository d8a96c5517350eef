#pragma once
#include <string>
#include <vector>

// A command that a launcher adds to the extra-command menu of the window it opened: the caption
// message (0: the fixed text), the menu command it runs, the right the user must hold (-1: none)
// and a further condition in launcher terms or menu terms (empty: none).
struct LauncherExtraCommand {
    int message = 0;
    int command = 0;
    int right = -1;
    std::string condition;
    std::string text;
};

// One row of the launcher table: the menu command, the window class it opens, the help context
// (the window's icon) handed over before the window is built, the help topic stored in it
// afterwards (0: none), the further constructor arguments as launcher terms, the extra commands, and
// the behaviour of a launcher that does more than build its window (empty for the plain ones):
// "single window", "modal", "key", "two keys", "previous year", "variant by Cn", "no window",
// "no action", "own".
struct LauncherRow {
    int command = 0;
    std::string windowClass;
    int helpContext = 0;
    int helpTopic = 0;
    std::vector<std::string> arguments;
    std::vector<LauncherExtraCommand> extraCommands;
    std::string behaviour;
};
