#pragma once
#include <string>

// Message boxes of the framework's system services (shell failures, folder errors, system errors).
// The services themselves do not depend on the GUI: the window layer installs the box that shows
// the messages; without one they go to the standard error stream.
class ServiceMessages {
public:
    enum class Icon { Error, Warning, Information };
    // Shows a box and returns its result (the button chosen; 1 for OK).
    using Sink = int (*)(const char* caption, const char* text, Icon icon);

    static void SetSink(Sink sink);
    static int Show(const std::string& caption, const std::string& text, Icon icon = Icon::Error);
    // The system's own text of an error number.
    static std::string SystemErrorText(int error);
};
