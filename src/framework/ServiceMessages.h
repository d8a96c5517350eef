#pragma once
#include <string>

// Message boxes of the framework's system services (shell failures, folder errors, system errors).
// The services do not depend on the GUI: their boxes go to the program's one error box (ErrorSink),
// which the window layer shows.
class ServiceMessages {
public:
    // Shows an error box with the caption and returns its result (1, its one button).
    static int Show(const std::string& caption, const std::string& text);
    // The system's own text of an error number.
    static std::string SystemErrorText(int error);
};
