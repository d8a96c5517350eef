#pragma once
#include <string>

class ConfigOptions;

// What the user's own settings file says at start-up about the windows: whether program windows
// open at a preferred size and which (slot 590), and the window variant of the installation
// (application row 16000, which the user's slot 556 may override). Start-up fills it; the windows
// read it.
class StartupPreferences {
public:
    static StartupPreferences& Current();

    bool preferredWindow = false;
    int preferredWidth = 0;
    int preferredHeight = 0;
    int appValue16000 = 0;

    // Slot 590: character 0 '1' sets the preferred-window flag; characters 1, 2 and 3 '1' choose
    // the size 0 x 0, 776 x 480 and 1000 x 660, a later one winning; without any the size stays.
    void TakeWindowSetting(const std::string& slot590);
    // Row 16000's number when 0 to 3, else 0; with the row present, slot 556 read as a decimal
    // number from 1 to 4 gives its value less 1 instead. Without the row, 0 and the slot unread.
    static int WindowVariant(const ConfigOptions& application, const std::string& slot556);
    void Reset() { *this = StartupPreferences(); }
};
