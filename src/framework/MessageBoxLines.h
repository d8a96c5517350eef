#pragma once
#include <string>
#include <vector>

// The lines of a message box: each line holds at most a fixed number of bytes. Texts that fit keep
// their lines as given; when one is longer, all texts are wrapped at blanks into lines that fit, and
// what does not fit in the box's lines is cut. Nothing ever runs past a line.
class MessageBoxLines {
public:
    static std::vector<std::string> Fit(const std::vector<const char*>& texts, int lines, size_t width);
};
