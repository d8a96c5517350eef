#include "CPainter.h"
#include "KitFixtures.h"
#include "WindowSnapshot.h"
#include <functional>
#include <gtest/gtest.h>

namespace {
constexpr std::uint32_t Red = 0xFF0000;
constexpr std::uint32_t Background = 0xC0C0C0;

// A 41 x 21 pixel view at (20, 20) of its window that outlines its whole area in red.
class OutlinedView : public CView {
public:
    OutlinedView(CView* parent, std::function<void(CPainter&, const PixelRect&)> shape)
        : CView(parent, CRect(20, 20, 61, 41)), shape_(std::move(shape)) {}
    void Draw(CPainter& painter) override {
        painter.SetPen(CPainter::Rgb(255, 0, 0));
        painter.SetNoBrush();
        const PixelRect f = GetPixelFrame();
        shape_(painter, PixelRect{0, 0, f.Width() - 1, f.Height() - 1});
    }

private:
    std::function<void(CPainter&, const PixelRect&)> shape_;
};

struct OutlineCase {
    const char* name;
    std::function<void(CPainter&, const PixelRect&)> shape;
    // Pixels of the window's client area that the outline must cover: on each of the four edges.
    std::vector<std::pair<int, int>> covered;
};

void PrintTo(const OutlineCase& c, std::ostream* os) { *os << c.name; }

class Outlines : public ::testing::TestWithParam<OutlineCase> {};

// The right and bottom edges of an outline fall on the last pixels named, inside the view: drawn one
// pixel further they were cut off and a frame round a group of fields lost two of its sides.
TEST_P(Outlines, ReachTheLastPixelOfTheViewOnEverySide) {
    auto* window = new RecordingWindow;
    window->SetBackground(CPainter::LightGrey);
    new OutlinedView(window, GetParam().shape);
    window->Show();
    for (const auto& [x, y] : GetParam().covered) {
        EXPECT_EQ(WindowSnapshot::ClientPixel(*window, x, y), Red) << x << "," << y;
    }
    EXPECT_EQ(WindowSnapshot::ClientPixel(*window, 61, 30), Background) << "nothing beyond the view";
    window->Close();
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, Outlines,
    ::testing::Values(
        OutlineCase{"rectangle", [](CPainter& p, const PixelRect& r) { p.DrawRect(r); },
                    {{20, 30}, {40, 20}, {60, 30}, {40, 40}, {60, 40}}},
        OutlineCase{"rounded", [](CPainter& p, const PixelRect& r) { p.DrawRoundRect(r, 6, 6); },
                    {{20, 30}, {40, 20}, {60, 30}, {40, 40}}},
        OutlineCase{"oval", [](CPainter& p, const PixelRect& r) { p.DrawOval(r); },
                    {{20, 30}, {40, 20}, {60, 30}, {40, 40}}}),
    [](const auto& info) { return std::string(info.param.name); });
}  // namespace
