// The module list: its rows in order, and the help page each row opens through the desktop.
#include "CApplication.h"
#include "Folders.h"
#include "ProcessLauncher.h"
#include "db/MessageCatalogue.h"
#include "framework/FormFixture.h"
#include "framework/QVListBox.h"
#include "shell/QVWModuleInfo.h"
#include "support/GuiTestApplication.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class ModuleInfoTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        // The desktop's opener is a script that writes down what it was asked to open.
        script_ = scratch_.File("opener.sh");
        std::ofstream(script_) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> " << scratch_.File("opened") << "\n";
        std::filesystem::permissions(script_, std::filesystem::perms::owner_all);
        ProcessLauncher::SetDesktopOpener(script_);
    }
    void TearDown() override {
        ProcessLauncher::SetDesktopOpener("xdg-open");
        FormTest::TearDown();
    }
    std::string Opened() const {
        std::ifstream in(scratch_.File("opened"));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    ScratchFolder scratch_;
    std::string script_;
};

TEST_F(ModuleInfoTest, RowsOpenTheirHelpPagesWithTheAnchor) {
    auto* window = new QVWModuleInfo(nullptr);
    EXPECT_EQ(window->GetTitle(), GetMessageText(50675));
    ASSERT_EQ(window->List().GetCount(), QVWModuleInfo::RowCount);
    EXPECT_EQ(window->List().GetItemText(0), GetMessageText(50655));
    EXPECT_EQ(window->List().GetItemText(14), "Indicatori Rischio d'Impresa");
    EXPECT_EQ(window->List().GetItemText(20), GetMessageText(50670));
    EXPECT_EQ(window->PageOf(21), "");
    EXPECT_EQ(window->PageOf(24), "");

    window->DoCommand(QVWModuleInfo::ListId, 0);  // nothing selected
    EXPECT_EQ(Opened(), "");
    window->List().SetSelection(0);
    window->DoCommand(QVWModuleInfo::ListId, 0);
    window->List().SetSelection(2);
    window->DoCommand(QVWModuleInfo::ListId, 0);
    const std::string help = "file://" + Folders::Program() + "/help/";
    EXPECT_EQ(Opened(), help + "funzava.html#OTTICA\n" + help + "base.html\n");

    const int open = OpenWindowCount;
    window->ClickButton(QVWModuleInfo::FineCommand);
    CApplication::ProcessEvents();
    EXPECT_EQ(OpenWindowCount, open - 1);
}
