#pragma once
#include <string>

// The error box: a modal message with one button, for failures that the program reports at once
// (database errors among them). Under a test's modal script it is recorded instead of shown.
class ErrorBox {
public:
    static void Show(const std::string& text);
    // The same under its own caption (an empty caption keeps the program's title).
    static void Show(const std::string& caption, const std::string& text);
    // The title of the box (the program sets it from its catalogue; empty until then).
    static void SetTitle(const std::string& title);
};
