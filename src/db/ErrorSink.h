#pragma once
#include <functional>
#include <string>

// The error box of the database layer. The layer reports failed statements from deep inside its
// calls; it never shows a window itself but posts the text here. The GUI side installs a handler
// that shows the text in a modal box; tests install one that records it. Without a handler the
// text goes to the standard error stream.
class ErrorSink {
public:
    using Handler = std::function<void(const std::string&)>;

    // Shows (or records) one error text.
    static void Post(const std::string& text);
    // Replaces the handler; returns the one that was installed before.
    static Handler SetHandler(Handler handler);
};
