#pragma once
#include <string>

class CWindow;

// Saves what a window shows as a PNG file, so that a person can look at it: into the folder named by
// the environment variable TELVO_SNAPSHOTS, as "<name>.png". Does nothing when the variable is unset.
class WindowSnapshot {
public:
    static bool Save(CWindow& window, const std::string& name);
    static bool SaveAs(CWindow& window, const std::string& path);
};
