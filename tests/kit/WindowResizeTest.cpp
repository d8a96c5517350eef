// A window learns its new client size whether the user drags its border or the program sets its
// frame, with and without a menu bar, and only when the size really changes.
#include "CWindow.h"
#include "KitFixtures.h"
#include "TestInput.h"
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {
class SizedWindow : public CWindow {
public:
    explicit SizedWindow(long attributes = CWindow::SizeBox | CWindow::CloseBox, bool menu = false)
        : CWindow(nullptr, CRect(10, 20, 410, 320), "Prova", attributes) {
        if (menu) {
            AddMenuItem(AddMenu("File"), "Apri", 1);
        }
    }
    void OnResize(int width, int height) override { sizes.push_back({width, height}); }
    std::vector<std::pair<int, int>> sizes;
};

using Sizes = std::vector<std::pair<int, int>>;

TEST(WindowResize, TheUserResizingTheWindowGivesTheNewClientSizeOnce) {
    for (bool menu : {false, true}) {
        SCOPED_TRACE(menu ? "with a menu bar" : "without a menu bar");
        auto* window = new SizedWindow(CWindow::SizeBox | CWindow::CloseBox, menu);
        window->Show();
        EXPECT_EQ(window->sizes, Sizes{}) << "showing the window is no resize";
        TestInput::ResizeWindow(*window, 600, 450);
        EXPECT_EQ(window->sizes, (Sizes{{600, 450}}));
        const PixelRect frame = window->GetPixelFrame();
        EXPECT_EQ(frame.Width(), 600);
        EXPECT_EQ(frame.Height(), 450);
        EXPECT_EQ(frame.left, 10) << "the window keeps its place";
        TestInput::ResizeWindow(*window, 600, 450);
        EXPECT_EQ(window->sizes.size(), 1u) << "the same size again is no resize";
        window->Close();
    }
}

TEST(WindowResize, ANewFrameOfAnotherSizeIsAResizeAndAMoveIsNot) {
    auto* window = new SizedWindow;
    window->Show();
    window->SetFrame(CRect(50, 60, 450, 360));
    EXPECT_EQ(window->sizes, Sizes{}) << "moved, same size";
    window->SetFrame(CRect(50, 60, 350, 260));
    EXPECT_EQ(window->sizes, (Sizes{{300, 200}}));
    window->Close();
}

TEST(WindowResize, AHiddenWindowLearnsItsSizeAtOnce) {
    auto* window = new SizedWindow;
    TestInput::ResizeWindow(*window, 500, 400);
    EXPECT_EQ(window->sizes, (Sizes{{500, 400}}));
    window->Show();
    EXPECT_EQ(window->sizes.size(), 1u);
    window->Close();
}
}  // namespace
