#include "Environment.h"
#include "FormFixture.h"
#include "Folders.h"
#include "Key.h"
#include "SampleWindow.h"
#include "TestInput.h"
#include "WindowSnapshot.h"
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace {
// Builds the sample window, fills it as a clerk would and saves what it shows as a PNG into the
// folder named by TELVO_SNAPSHOTS (a temporary folder when the variable is not set).
TEST_F(FormTest, SampleWindowIsSavedAsPng) {
    const bool named = Environment::IsSet("TELVO_SNAPSHOTS");
    std::string folder = Environment::Get("TELVO_SNAPSHOTS");
    if (!named) {
        char templ[] = "/tmp/telvo-snapshots-XXXXXX";
        ASSERT_NE(mkdtemp(templ), nullptr);
        folder = templ;
        setenv("TELVO_SNAPSHOTS", folder.c_str(), 1);
    }
    auto* window = new SampleWindow;
    window->Show();
    window->SetFocusedView(window->code);
    TestInput::Type(*window, "c0042");
    TestInput::PressKey(*window, Key::Tab);
    TestInput::Type(*window, "Rossi & Figli S.r.l.");
    window->opened->SetDate("20261217");
    window->credit->SetNumber(15000);
    EXPECT_EQ(window->code->GetText(), "C0042     ");
    EXPECT_EQ(window->IsModified(), 1);
    EXPECT_TRUE(WindowSnapshot::Save(*window, "sample-window"));
    const std::string path = folder + "/sample-window.png";
    std::ifstream png(path, std::ios::binary);
    char signature[8] = {};
    png.read(signature, 8);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    window->Close();
    // The same window in the classic look (3-D frames, images on the buttons).
    Appearance.SetFlat(false);
    auto* classic = new SampleWindow;
    classic->Show();
    classic->SetFocusedView(classic->name);
    EXPECT_TRUE(WindowSnapshot::Save(*classic, "sample-window-classic"));
    if (!named) {
        unlink((folder + "/sample-window-classic.png").c_str());
        unlink(path.c_str());
        rmdir(folder.c_str());
        unsetenv("TELVO_SNAPSHOTS");
    }
}
}  // namespace
