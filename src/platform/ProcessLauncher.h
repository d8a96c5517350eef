#pragma once
#include <string>
#include <vector>

// Starts programs with an argument vector, never through a shell, so no text handed in is ever
// read as a command.
class ProcessLauncher {
public:
    struct Result {
        bool started = false;   // the program could be started
        bool finished = false;  // it ended within the wait
        int exitCode = -1;      // its exit code when it ended normally
        int error = 0;          // the system error when it could not be started
    };

    // Starts argv[0] (looked up along PATH when it holds no '/') with the arguments, and waits up
    // to waitMilliseconds for it to end (0: does not wait; a program still running is left to run
    // and its end collected later).
    static Result Run(const std::vector<std::string>& argv, int waitMilliseconds);
    // Opens a document, folder or link with the desktop's own handler (xdg-open), waiting briefly
    // for the handler's answer. The program run for it can be replaced (tests).
    static Result OpenWithDesktop(const std::string& target);
    static void SetDesktopOpener(const std::string& program);
    // Collects programs started earlier that have ended since.
    static void Reap();
};
