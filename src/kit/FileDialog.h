#pragma once
#include <string>

class CWindow;

// The desktop's dialogs to choose a file to open or to write. Under a test's modal script the next scripted file
// answer is taken instead (an empty answer is a cancel) and the dialog is recorded.
class FileDialog {
public:
    // True with the chosen path; false when the user cancelled. The filter is in Qt's form
    // ("Documenti (*.pdf *.dcx)"), empty for every file.
    static bool Open(CWindow* parent, const std::string& title, const std::string& folder, const std::string& filter,
                     std::string& path);
    // The desktop's dialog to choose the file to write: true with the path, false when cancelled.
    // Under a test's modal script it takes the next scripted file answer, as Open does.
    static bool Save(CWindow* parent, const std::string& title, const std::string& folder, const std::string& filter,
                     std::string& path);
};
