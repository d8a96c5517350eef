// The style codes of the kit's fonts: bold, italic, both, and every other code normal; each drawn
// in its own way.
#include "CFont.h"
#include "CPainter.h"
#include "KitFixtures.h"
#include "WindowSnapshot.h"
#include <gtest/gtest.h>

namespace {

// A view that writes a text in one font.
class TextView : public CView {
public:
    TextView(CView* parent, const CFont& font) : CView(parent, CRect(10, 10, 210, 50)), font_(font) {}
    void Draw(CPainter& painter) override {
        painter.SetFont(font_);
        painter.SetTextColor(CPainter::Black);
        painter.DrawText(0, painter.Ascent(), "MIAMI lilla");
    }

private:
    CFont font_;
};

// The pixels of a window that shows the text in the style.
std::vector<std::uint32_t> Drawn(int style) {
    auto* window = new RecordingWindow;
    window->SetBackground(CPainter::White);
    new TextView(window, CFont(CFont::FixedFamily, style, 12));
    window->Show();
    const std::vector<std::uint32_t> pixels = WindowSnapshot::ClientPixels(*window, 10, 10, 210, 50);
    window->Close();
    return pixels;
}

TEST(Font, StyleCodesGiveBoldAndItalic) {
    struct Case {
        int style;
        bool bold;
        bool italic;
    };
    const Case cases[] = {{CFont::NormalStyle, false, false}, {CFont::BoldStyle, true, false},
                          {CFont::ItalicStyle, false, true}, {CFont::BoldItalicStyle, true, true},
                          {0, false, false},                 {4, false, false}};
    for (const Case& c : cases) {
        const CFont font(CFont::FixedFamily, c.style, 10);
        EXPECT_EQ(font.IsBold(), c.bold) << c.style;
        EXPECT_EQ(font.IsItalic(), c.italic) << c.style;
        EXPECT_EQ(CFont::StyleOf(c.bold, c.italic), c.bold || c.italic ? c.style : CFont::NormalStyle);
    }
}

TEST(Font, EachStyleDrawsDifferentlyAndOtherCodesDrawNormal) {
    const std::vector<std::uint32_t> normal = Drawn(CFont::NormalStyle);
    ASSERT_FALSE(normal.empty());
    const std::vector<std::uint32_t> bold = Drawn(CFont::BoldStyle);
    const std::vector<std::uint32_t> italic = Drawn(CFont::ItalicStyle);
    const std::vector<std::uint32_t> both = Drawn(CFont::BoldItalicStyle);
    EXPECT_NE(italic, normal);
    EXPECT_NE(italic, bold);
    EXPECT_NE(both, bold);
    EXPECT_NE(both, italic);
    EXPECT_EQ(Drawn(0), normal);
    EXPECT_EQ(Drawn(4), normal);
}

TEST(Font, AnItalicFixedFontKeepsTheCharacterCell) {
    const CFont normal(CFont::FixedFamily, CFont::NormalStyle, 10);
    const CFont italic(CFont::FixedFamily, CFont::ItalicStyle, 10);
    EXPECT_EQ(italic.TextWidth("ABCDEFGHIJ"), normal.TextWidth("ABCDEFGHIJ"));
    EXPECT_EQ(italic.LineHeight(), normal.LineHeight());
}

}  // namespace
