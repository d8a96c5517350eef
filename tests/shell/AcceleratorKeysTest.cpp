// The shortcut list: its lines in their fixed order, and Ok closing the window.
#include "CApplication.h"
#include "db/MessageCatalogue.h"
#include "framework/QVListBox.h"
#include "shell/QVWAcceleratorKeys.h"
#include "support/GuiTestApplication.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

class AcceleratorKeysTest : public ::testing::Test {
protected:
    void SetUp() override { OpenMessageCatalogue(); }
    void TearDown() override { CloseMessageCatalogue(); }
};

TEST_F(AcceleratorKeysTest, ListsEveryShortcutOnceInItsOrderAndOkCloses) {
    const int open = OpenWindowCount;
    auto* window = new QVWAcceleratorKeys(nullptr);
    EXPECT_EQ(OpenWindowCount, open + 1);
    EXPECT_EQ(window->GetTitle(), GetMessageText(50600));
    const QVListBox& lines = window->Lines();
    ASSERT_EQ(lines.GetCount(), QVWAcceleratorKeys::LineCount);
    const int order[] = {50602, 50628, 50603, 50604, 50606, 50623, 50607, 50624, 50608, 50621,
                         50609, 50612, 50611, 50620, 50622, 50605, 50626, 50625, 50615, 50627,
                         50616, 50617, 50614, 50613, 50618, 50610, 50619, 50629, 50630};
    std::set<int> seen;
    for (int row = 0; row < lines.GetCount(); ++row) {
        EXPECT_EQ(lines.GetItemText(row), GetMessageText(static_cast<unsigned short>(order[row]))) << row;
        seen.insert(order[row]);
    }
    EXPECT_EQ(seen.size(), 29u);
    EXPECT_EQ(*seen.begin(), 50602);
    EXPECT_EQ(*seen.rbegin(), 50630);
    window->ClickButton(QVWAcceleratorKeys::OkCommand);
    CApplication::ProcessEvents();
    EXPECT_EQ(OpenWindowCount, open);
}
