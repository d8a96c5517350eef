#pragma once
#include <cstddef>
#include <functional>
#include <string>

// The one error box of the program. The database layer reports failed statements from deep inside
// its calls, and the framework's system services (shell, folders, system errors) report theirs;
// neither shows a window itself, both post the text here, the services with the box's caption.
// The GUI side installs a handler that shows the text in a modal box; tests install one that
// records it. Without a handler the text goes to the standard error stream.
class ErrorSink {
public:
    // Receives the caption (empty for the plain error box of the database layer) and the text.
    using Handler = std::function<void(const std::string& caption, const std::string& text)>;
    using TextHandler = std::function<void(const std::string& text)>;

    // Shows (or records) one error text in the plain error box.
    static void Post(const std::string& text);
    // The same in a box with its own caption.
    static void Post(const std::string& caption, const std::string& text);
    // Replaces the handler; returns the one that was installed before. A handler of the text alone
    // leaves captions out.
    static Handler SetHandler(Handler handler);
    static Handler SetHandler(TextHandler handler);
    static Handler SetHandler(std::nullptr_t);
};
