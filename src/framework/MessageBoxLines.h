#pragma once
#include <cstddef>
#include <string>
#include <vector>

class CFont;

// The lines of a message box: each line holds at most a fixed number of bytes and, when a font is
// given, at most a width in pixels of that font (the room between the box's left margin and its
// frame). Texts that fit keep their lines as given; when one is longer, all texts are wrapped at
// blanks into lines that fit, and what does not fit in the box's lines is cut. Nothing ever runs past
// a line or out of the box.
class MessageBoxLines {
public:
    static std::vector<std::string> Fit(const std::vector<const char*>& texts, int lines, size_t width,
                                        const CFont* font = nullptr, int pixels = 0);
};
