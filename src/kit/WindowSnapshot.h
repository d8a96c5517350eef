#pragma once
#include <cstdint>
#include <string>
#include <vector>

class CWindow;

// Saves what a window shows as a PNG file, so that a person can look at it: into the folder named by
// the environment variable TELVO_SNAPSHOTS, as "<name>.png". Does nothing when the variable is unset.
class WindowSnapshot {
public:
    static bool Save(CWindow& window, const std::string& name);
    static bool SaveAs(CWindow& window, const std::string& path);
    // The window with the menu of the index dropped down under its title, as the user sees it when
    // the menu is open; into the snapshot folder like Save.
    static bool SaveWithMenuOpen(CWindow& window, int menu, const std::string& name);
    // The colour (red, green and blue, no index byte) of a pixel of the window's client area as it is
    // drawn now, for tests that check what a control draws.
    static std::uint32_t ClientPixel(CWindow& window, int x, int y);
    // The colours of a rectangle of the client area (right and bottom excluded), row by row, from one
    // drawing of the window; pixels outside the client area are left out.
    static std::vector<std::uint32_t> ClientPixels(CWindow& window, int left, int top, int right, int bottom);
};
