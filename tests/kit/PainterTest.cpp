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

#include "CLine.h"
#include "CRectangle.h"

namespace {
struct PassiveCase {
    const char* name;
    std::function<CView*(CView*)> make;
    std::vector<std::pair<int, int>> covered;     // pixels in the pen colour
    std::vector<std::pair<int, int>> untouched;   // pixels left in the background
};

void PrintTo(const PassiveCase& c, std::ostream* os) { *os << c.name; }

class PassiveViews : public ::testing::TestWithParam<PassiveCase> {};

TEST_P(PassiveViews, DrawTheirShapeInTheirPen) {
    auto* window = new RecordingWindow;
    window->SetBackground(CPainter::LightGrey);
    GetParam().make(window);
    window->Show();
    for (const auto& [x, y] : GetParam().covered) {
        EXPECT_EQ(WindowSnapshot::ClientPixel(*window, x, y), Red) << x << "," << y;
    }
    for (const auto& [x, y] : GetParam().untouched) {
        EXPECT_EQ(WindowSnapshot::ClientPixel(*window, x, y), Background) << x << "," << y;
    }
    window->Close();
}

CView* Horizontal(CView* parent) { return new CLine(parent, CPoint(10, 50), CPoint(90, 50), CPainter::Rgb(255, 0, 0)); }
CView* Vertical(CView* parent) { return new CLine(parent, CPoint(30, 80), CPoint(30, 20), CPainter::Rgb(255, 0, 0)); }
CView* Outline(CView* parent) { return new CRectangle(parent, CRect(10, 10, 60, 40), CPainter::Rgb(255, 0, 0)); }
CView* Filled(CView* parent) {
    auto* r = new CRectangle(parent, CRect(10, 10, 60, 40), CPainter::Rgb(255, 0, 0));
    r->SetFill(CPainter::Rgb(255, 0, 0));
    return r;
}
CView* Rounded(CView* parent) {
    auto* r = new CRectangle(parent, CRect(10, 10, 60, 70), CPainter::Rgb(255, 0, 0));
    r->SetCorners(15, 15);
    return r;
}

INSTANTIATE_TEST_SUITE_P(
    Views, PassiveViews,
    ::testing::Values(PassiveCase{"horizontal_line", Horizontal, {{10, 50}, {50, 50}, {90, 50}}, {{50, 49}, {50, 51}, {91, 50}}},
                      PassiveCase{"vertical_line_drawn_upwards", Vertical, {{30, 20}, {30, 50}, {30, 80}}, {{31, 50}, {30, 81}}},
                      PassiveCase{"rectangle", Outline, {{10, 25}, {59, 25}, {35, 10}, {35, 39}}, {{35, 25}, {60, 25}}},
                      PassiveCase{"filled", Filled, {{35, 25}, {59, 39}}, {{60, 40}}},
                      PassiveCase{"rounded_corners", Rounded, {{10, 40}, {59, 40}, {35, 10}, {35, 69}}, {{10, 10}, {59, 69}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

#include "CImageView.h"

namespace {
// Pixels of the area from (20, 20) to (44, 44) that differ from the background, outside the first
// four by four.
int DrawnBeyondTheCorner(CWindow& window) {
    int drawn = 0;
    for (int y = 20; y < 44; ++y) {
        for (int x = 20; x < 44; ++x) {
            if ((x >= 24 || y >= 24) && WindowSnapshot::ClientPixel(window, x, y) != Background) {
                ++drawn;
            }
        }
    }
    return drawn;
}

// An image is shown whole at its own size, even from a view smaller than the image; a missing image
// shows nothing.
TEST(ImageView, ShowsTheWholeImageWhateverTheViewSize) {
    auto* window = new RecordingWindow;
    window->SetBackground(CPainter::LightGrey);
    auto* view = new CImageView(window, CRect(20, 20, 24, 24), 7017);
    window->Show();
    ASSERT_TRUE(view->HasImage());
    EXPECT_GT(DrawnBeyondTheCorner(*window), 0);
    window->Close();

    auto* empty = new RecordingWindow;
    empty->SetBackground(CPainter::LightGrey);
    auto* missing = new CImageView(empty, CRect(20, 20, 24, 24), 1);
    empty->Show();
    EXPECT_FALSE(missing->HasImage());
    EXPECT_EQ(DrawnBeyondTheCorner(*empty), 0);
    empty->Close();
}
}  // namespace
