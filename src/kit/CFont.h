#pragma once

class QFont;

// A font as the windows name it: a family code (1 fixed pitch, any other code proportional), a style
// code (1 bold, 2 italic, 3 bold italic, any other code normal) and a size in points.
class CFont {
public:
    static constexpr int FixedFamily = 1;
    static constexpr int ProportionalFamily = 8;
    static constexpr int BoldStyle = 1;
    static constexpr int ItalicStyle = 2;
    static constexpr int BoldItalicStyle = 3;
    static constexpr int NormalStyle = 8;

    CFont() = default;
    CFont(int family, int style, int points) : family_(family), style_(style), points_(points) {}
    int Family() const { return family_; }
    int Style() const { return style_; }
    int Points() const { return points_; }
    bool IsFixed() const { return family_ == FixedFamily; }
    bool IsBold() const { return style_ == BoldStyle || style_ == BoldItalicStyle; }
    bool IsItalic() const { return style_ == ItalicStyle || style_ == BoldItalicStyle; }
    // The style code of a choice of bold and italic.
    static int StyleOf(bool bold, bool italic) {
        return bold ? (italic ? BoldItalicStyle : BoldStyle) : (italic ? ItalicStyle : NormalStyle);
    }
    // Width in pixels of a text of Windows-1252 bytes in this font.
    int TextWidth(const char* text) const;
    // The distance in pixels between two lines of this font (leading, ascent and descent).
    int LineHeight() const;
    // The Qt font of this descriptor (used inside the kit only).
    QFont ToQt() const;

private:
    int family_ = ProportionalFamily;
    int style_ = NormalStyle;
    int points_ = 10;
};
