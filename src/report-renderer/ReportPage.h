#pragma once
#include <string>
#include <variant>
#include <vector>

// One laid-out page as a display list of our own: texts with their font and place, lines,
// rectangles and images, in drawing order. Places are in points (1/72 inch) from the top left
// corner of the page; a text's y is the top of its line. Texts are program text (Windows-1252).
// The output devices (printer, PDF, preview) replay these lists.
struct PageFont {
    bool fixedPitch = false;  // grids and documents; else proportional
    double size = 9;
    bool bold = false;
    bool operator==(const PageFont&) const = default;
};

enum class TextAlign { Left, Right, Center };

struct PageText {
    double x = 0;
    double y = 0;
    double width = 0;  // the box the alignment refers to
    std::string text;
    PageFont font;
    TextAlign align = TextAlign::Left;
};

struct PageLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double thickness = 0.5;
};

struct PageRect {
    double x = 0, y = 0, width = 0, height = 0;
    double thickness = 0.5;
    bool filled = false;  // light grey
};

struct PageImage {
    double x = 0, y = 0, width = 0, height = 0;
    std::string path;
};

using PageItem = std::variant<PageText, PageLine, PageRect, PageImage>;

struct ReportPage {
    static constexpr double A4Short = 595.0;
    static constexpr double A4Long = 842.0;

    bool landscape = false;
    std::vector<PageItem> items;

    double Width() const { return landscape ? A4Long : A4Short; }
    double Height() const { return landscape ? A4Short : A4Long; }
    // The texts of the page in drawing order (for tests and text searches).
    std::vector<std::string> Texts() const;
};

// Where laid-out pages go, one at a time, so that a report of any length holds one page at once.
class ReportPageSink {
public:
    virtual ~ReportPageSink() = default;
    virtual void Page(const ReportPage& page) = 0;
};
