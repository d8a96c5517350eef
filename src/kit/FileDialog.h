#pragma once
#include <string>

class CWindow;

// The desktop's dialog to choose a file to open. Under a test's modal script the next scripted file
// answer is taken instead (an empty answer is a cancel) and the dialog is recorded.
class FileDialog {
public:
    // True with the chosen path; false when the user cancelled. The filter is in Qt's form
    // ("Documenti (*.pdf *.dcx)"), empty for every file.
    static bool Open(CWindow* parent, const std::string& title, const std::string& folder, const std::string& filter,
                     std::string& path);
    // The dialog to choose where a file is saved (a new or an existing file), as Open.
    static bool Save(CWindow* parent, const std::string& title, const std::string& folder, const std::string& filter,
                     std::string& path);
};
