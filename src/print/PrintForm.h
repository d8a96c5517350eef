#pragma once
#include <string>
#include <vector>

class PrintDevice;

// A form drawn under every printed page: the lines of a ".SRC" file in the form-description
// language, checked once when loaded. Commands (columns count from 0, numbers of four characters,
// coordinates in tenths of the character width and of the line height):
//   B/b  bitmap     x1 2-5, y1 7-10, x2 12-15, y2 17-20, file name from 22
//   L/l  line       pen width 1-2, x1 4-7, y1 9-12, x2 14-17, y2 19-22
//   R/r  rectangle  fill code 1-2, then as L (0-15 grey with outline, 20-35 grey without)
//   T/t  text       size 1-2, x 4-7, y 9-12, text from 14 (T bold, t plain)
// Any other first character makes a comment. A faulty line is reported once and never drawn.
class PrintForm {
public:
    // Forgets the loaded form.
    void Clear();
    // Takes the lines of a form (as read, without line ends) and checks them.
    void Load(const std::vector<std::string>& lines);
    // Reads the form file (its name in any letter case); a missing file gives an empty form.
    void LoadFile(const std::string& path);
    int LineCount() const { return lineCount_; }
    bool IsEmpty() const { return commands_.empty(); }
    // The fault texts of the loaded form, one per faulty line, with its line number.
    const std::vector<std::string>& Faults() const { return faults_; }

    // Draws the form with the given measures; relative bitmap names are found in the folder. The
    // device's font is left as the last text command set it.
    void Draw(PrintDevice& device, int charWidth, int lineHeight, const std::string& folder) const;

private:
    enum class Kind { Bitmap, Line, Rectangle, Text };
    struct Command {
        Kind kind;
        int parameter;  // pen width, fill code or font size
        int x1, y1, x2, y2;
        bool bold;
        std::string text;  // text or bitmap file name
    };
    void Check(const std::string& line, int number);
    void Fault(int message, int number);

    std::vector<Command> commands_;
    std::vector<std::string> faults_;
    int lineCount_ = 0;
};
