#pragma once
#include "CFont.h"
#include "PixelRect.h"
#include <cstdint>
#include <string>
#include <vector>

class QPainter;
class CImage;

// Colours as the windows write them: an index byte above red, green and blue (0x0BFFFFFF white).
using KColor = std::uint32_t;

// Drawing on a view during its Draw event. Coordinates are pixels of the view.
class CPainter {
public:
    static constexpr KColor Black = 0x07000000;
    static constexpr KColor White = 0x0BFFFFFF;
    static constexpr KColor Grey = 0x09808080;
    static constexpr KColor LightGrey = 0x0AC0C0C0;
    static KColor Rgb(int red, int green, int blue) {
        return (static_cast<KColor>(red & 0xFF) << 16) | (static_cast<KColor>(green & 0xFF) << 8) |
               static_cast<KColor>(blue & 0xFF);
    }

    explicit CPainter(QPainter& painter);
    void SetPen(KColor color, int width = 1);
    void SetNoPen();
    void SetBrush(KColor color);
    void SetNoBrush();
    void SetFont(const CFont& font);
    void SetTextColor(KColor color);
    void DrawLine(int x1, int y1, int x2, int y2);
    // Outline with the pen, filled with the brush; the outline runs over the pixels from left to right
    // and from top to bottom, both included (a view's last pixel is its width less one).
    void DrawRect(const PixelRect& rect);
    void DrawRoundRect(const PixelRect& rect, int radiusH, int radiusV);
    void DrawOval(const PixelRect& rect);
    void FillRect(const PixelRect& rect, KColor color);
    // Text of Windows-1252 bytes, its baseline at y; length -1 draws the whole text.
    void DrawText(int x, int baseline, const std::string& text);
    // Text centred horizontally in a rectangle, with its baseline at y.
    int TextWidth(const std::string& text) const;
    int Ascent() const;
    // The whole image at its own size with its top-left corner at (x, y), clipped to the clip rectangle
    // when one is given.
    void DrawImage(const CImage& image, int x, int y, const PixelRect* clip = nullptr);
    // The whole image scaled into the rectangle (right and bottom excluded).
    void DrawImage(const CImage& image, const PixelRect& target);

    // Tests read which texts were drawn while recording was on.
    static void StartRecording();
    static std::vector<std::string> StopRecording();

private:
    QPainter& painter_;
    KColor textColor_ = Black;
};
