#pragma once
#include <string>
#include <vector>

// What a test's modal script saw of one dialog: its title, the texts it drew (in drawing order), and
// how the script ended it.
struct ShownModal {
    std::string title;
    std::vector<std::string> texts;
    // The script had an answer for it.
    bool answered = false;
    // Still open after the answer's last step (the script then closed it).
    bool leftOpen = false;
    bool Shows(const std::string& text) const {
        for (const auto& t : texts) {
            if (t == text) {
                return true;
            }
        }
        return false;
    }
};
