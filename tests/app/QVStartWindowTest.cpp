// The start window's picture: the installed image 8000 stretched over the whole window, or without
// one the program's own card with the product's name; never a blank window.
#include "app/QVStartWindow.h"

#include "kit/CPainter.h"
#include "kit/WindowSnapshot.h"
#include "support/GuiTestApplication.h"
#include "support/ScratchFolder.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {

// A PNG of one red pixel.
const unsigned char RedPixelPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x90, 0x77, 0x53, 0xde, 0x00, 0x00, 0x00,
    0x0c, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0x00, 0x00, 0x03, 0x01, 0x01, 0x00, 0xc9,
    0xfe, 0x92, 0xef, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

constexpr std::uint32_t Red = 0xFF0000;

TEST(QVStartWindowTest, ThePictureIs8000OutsideARemoteSession) {
    EXPECT_EQ(QVStartWindow::PictureFor(false), 8000);
    EXPECT_EQ(QVStartWindow::PictureFor(true), 6000);
}

TEST(QVStartWindowTest, WithoutAnInstalledPictureTheProgramsOwnCardIsDrawn) {
    ScratchFolder images;
    ScopedEnvironment folder("TELVO_IMAGES", images.Path().c_str());
    CPainter::StartRecording();
    auto* window = new QVStartWindow("telvo");
    EXPECT_FALSE(window->HasInstalledPicture());
    EXPECT_EQ(window->GetTitle(), "");
    PixelRect frame = window->GetPixelFrame();
    EXPECT_EQ(frame.Width(), 450);
    EXPECT_EQ(frame.Height(), 283);
    std::vector<std::uint32_t> pixels = WindowSnapshot::ClientPixels(*window, 0, 0, 450, 283);
    std::vector<std::string> texts = CPainter::StopRecording();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "telvo"), texts.end());
    ASSERT_FALSE(pixels.empty());
    // The card fills the window: dark blue at the top, the lighter band at the foot, white letters.
    EXPECT_EQ(WindowSnapshot::ClientPixel(*window, 30, 30), CPainter::Rgb(31, 63, 104));
    EXPECT_EQ(WindowSnapshot::ClientPixel(*window, 30, 270), CPainter::Rgb(58, 104, 158));
    EXPECT_NE(std::count(pixels.begin(), pixels.end(), 0xFFFFFFu), 0);
    WindowSnapshot::Save(*window, "start-window");
    window->Close();
}

TEST(QVStartWindowTest, AnInstalledPictureIsStretchedOverTheWholeWindow) {
    ScratchFolder images;
    {
        std::ofstream png(images.Path() + "/8000.png", std::ios::binary);
        png.write(reinterpret_cast<const char*>(RedPixelPng), sizeof RedPixelPng);
    }
    ScopedEnvironment folder("TELVO_IMAGES", images.Path().c_str());
    auto* window = new QVStartWindow("telvo");
    EXPECT_TRUE(window->HasInstalledPicture());
    for (auto [x, y] : {std::pair{0, 0}, std::pair{449, 282}, std::pair{225, 140}})
        EXPECT_EQ(WindowSnapshot::ClientPixel(*window, x, y), Red) << x << "," << y;
    window->Close();
}

}  // namespace
