#pragma once
#include <cstdint>
#include <string>

// The font of printed text: family 1 is the fixed-pitch face, any other family the proportional one.
struct PrintFont {
    int family = 1;
    bool bold = false;
    bool italic = false;
    int points = 10;
};

// A colour of the printed page as red, green and blue (0xRRGGBB).
using PrintColor = std::uint32_t;
inline constexpr PrintColor PrintRgb(int red, int green, int blue) {
    return (static_cast<PrintColor>(red & 0xFF) << 16) | (static_cast<PrintColor>(green & 0xFF) << 8) |
           static_cast<PrintColor>(blue & 0xFF);
}

// Where printed pages go: a printer, a PDF file, or a recording for tests. Coordinates are pixels of
// the device with (0, 0) at the top left of the printable area. Texts are Windows-1252 bytes.
class PrintDevice {
public:
    virtual ~PrintDevice() = default;

    // Starts the next page; false when the device refuses it (Error() then says why).
    virtual bool OpenPage() = 0;
    // Ends the page being drawn.
    virtual void ClosePage() = 0;
    // The orientation of the pages opened from now on; a device of one fixed sheet ignores it.
    virtual void SetLandscape(bool landscape) { (void)landscape; }
    // Ends the document: the printer receives the job, the PDF file is complete. False on failure.
    virtual bool Finish() = 0;

    // The font of the texts that follow, and its measures on this device: the width of "A" and
    // the line height (leading + ascent + descent).
    virtual void SetFont(const PrintFont& font) = 0;
    virtual int CharWidth() const = 0;
    virtual int LineHeight() const = 0;
    // The printable area in pixels.
    virtual int PageWidth() const = 0;
    virtual int PageHeight() const = 0;

    // The whole text with its left end at x and its baseline at y; with a background, the text's
    // cell is painted in that colour first.
    virtual void DrawText(int x, int baseline, const std::string& text) = 0;
    virtual void DrawText(int x, int baseline, const std::string& text, PrintColor background) = 0;
    // A solid black line of the pen width (0 is the thinnest line the device draws).
    virtual void DrawLine(int x1, int y1, int x2, int y2, int penWidth) = 0;
    // A rectangle filled with the colour, outlined with a solid black pen of the width when asked.
    virtual void DrawRect(int left, int top, int right, int bottom, PrintColor fill, bool outline, int penWidth) = 0;
    // The image file (BMP or PNG) stretched into the rectangle; false, drawing nothing, when the
    // file cannot be read.
    virtual bool DrawImage(const std::string& path, int left, int top, int right, int bottom) = 0;

    // The device's name for messages (the printer's name, the PDF file's path) and the reason of
    // the last failure.
    virtual std::string Name() const = 0;
    virtual std::string Error() const = 0;
};
