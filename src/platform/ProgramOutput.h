#pragma once
#include <cstddef>
#include <string>
#include <vector>

// Runs a program with an argument vector (never through a shell) and collects what it writes on its
// standard output, for short questions to system tools.
class ProgramOutput {
public:
    struct Result {
        bool started = false;   // the program could be started
        bool finished = false;  // it ended within the wait (else it was stopped)
        int exitCode = -1;      // its exit code when it ended normally
        std::string output;     // its standard output, at most the limit given
    };

    // Starts argv[0] (looked up along PATH when it holds no '/'), reads its output until it ends or
    // the wait runs out, when it is killed. Output past the limit is read and dropped.
    static Result Run(const std::vector<std::string>& argv, int waitMilliseconds, size_t limit = 65536);
};
