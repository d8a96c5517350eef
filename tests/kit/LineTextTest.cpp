#include "Bell.h"
#include "Key.h"
#include "KitFixtures.h"
#include "TestInput.h"
#include <gtest/gtest.h>

namespace {
struct Typing {
    const char* name;
    std::vector<int> keys;  // typed in order, each without modifiers unless noted below
    bool overwrite;
    int maxLength;
    std::string expected;
    int caret;
};

void PrintTo(const Typing& t, std::ostream* os) { *os << t.name; }

class LineTextTyping : public ::testing::TestWithParam<Typing> {};

TEST_P(LineTextTyping, FilterAndEditingGiveTheText) {
    const Typing& c = GetParam();
    auto* window = new RecordingWindow;
    auto* edit = new FilteredEdit(window, 10);
    edit->SetOverwrite(c.overwrite);
    edit->SetMaxLength(c.maxLength);
    window->SetFocusedView(edit);
    for (int key : c.keys) {
        TestInput::PressKey(*window, key);
    }
    EXPECT_EQ(edit->GetText(), c.expected);
    EXPECT_EQ(edit->GetCaret(), c.caret);
    window->Close();
}

INSTANTIATE_TEST_SUITE_P(
    Keys, LineTextTyping,
    ::testing::Values(
        Typing{"plain", {'1', '2', '3'}, false, 1000, "123", 3},
        Typing{"filter_replaces", {'a', 'b'}, false, 1000, "Ab", 2},
        Typing{"filter_swallows", {'x', 'b', 'x'}, false, 1000, "b", 1},
        Typing{"accented_byte", {0xE8, 0x80}, false, 1000, "\xE8\x80", 2},
        Typing{"backspace", {'1', '2', Key::Backspace}, false, 1000, "1", 1},
        Typing{"delete_after_left", {'1', '2', Key::Left, Key::Delete}, false, 1000, "1", 1},
        Typing{"insert_mode_inserts", {'1', '2', Key::Left, Key::Left, '9'}, false, 1000, "912", 1},
        Typing{"overwrite_replaces", {'1', '2', Key::Left, Key::Left, '9'}, true, 1000, "92", 1},
        Typing{"insert_key_toggles", {'1', '2', Key::Left, Key::Left, Key::Insert, '9'}, false, 1000, "92", 1},
        Typing{"max_length_stops", {'1', '2', '3', '4'}, false, 3, "123", 3},
        Typing{"overwrite_at_end_respects_length", {'1', '2', '3'}, true, 2, "12", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineText, EveryKeyGoesOnToTheWindowAfterTheFilter) {
    auto* window = new RecordingWindow;
    auto* edit = new FilteredEdit(window, 10);
    window->SetFocusedView(edit);
    TestInput::PressKey(*window, 'x');
    TestInput::PressKey(*window, Key::Tab);
    TestInput::PressKey(*window, Key::BackTab, true);
    TestInput::PressKey(*window, Key::Escape);
    ASSERT_EQ(window->keys.size(), 4u);
    EXPECT_EQ(window->keys[0].key, 'x');
    EXPECT_EQ(window->keys[1].key, Key::Tab);
    EXPECT_EQ(window->keys[2].key, Key::BackTab);
    EXPECT_EQ(window->keys[3].key, Key::Escape);
    // Tab did not move the focus: the edit still holds it.
    EXPECT_TRUE(edit->HasFocus());
    window->Close();
}

TEST(LineText, QtShortcutsDoNotEditTheText) {
    auto* window = new RecordingWindow;
    auto* edit = new FilteredEdit(window, 10);
    window->SetFocusedView(edit);
    TestInput::Type(*window, "123");
    TestInput::PressKey(*window, Key::Ctrl('A'), false, true);  // no select-all
    TestInput::PressKey(*window, Key::Ctrl('Z'), false, true);  // no undo
    TestInput::PressKey(*window, Key::Ctrl('X'), false, true);  // no cut
    EXPECT_EQ(edit->GetText(), "123");
    EXPECT_FALSE(edit->HasSelection());
    ASSERT_GE(window->keys.size(), 6u);
    EXPECT_EQ(window->keys[3].key, 1);
    EXPECT_TRUE(window->keys[3].control);
    window->Close();
}

TEST(LineText, ShiftArrowExtendsTheSelection) {
    auto* window = new RecordingWindow;
    auto* edit = new FilteredEdit(window, 10);
    window->SetFocusedView(edit);
    TestInput::Type(*window, "abc");
    TestInput::PressKey(*window, Key::Left, true);
    TestInput::PressKey(*window, Key::Left, true);
    EXPECT_EQ(edit->GetSelectedText(), "bc");
    TestInput::PressKey(*window, 'z');
    EXPECT_EQ(edit->GetText(), "Az");
    window->Close();
}
}  // namespace
