#include "FileDialog.h"
#include "Key.h"
#include "KitFixtures.h"
#include "NListButton.h"
#include "NScrollBar.h"
#include "NTextEdit.h"
#include "TestInput.h"
#include <gtest/gtest.h>

namespace {
class RecordingBar : public NScrollBar {
public:
    RecordingBar(CView* parent) : NScrollBar(parent, CRect(350, 10, 366, 210), true) {
        SetRange(0, 100);
        SetPageSize(10);
    }
    void OnScroll(Scroll kind, int position) override { events.emplace_back(kind, position); }
    std::vector<std::pair<Scroll, int>> events;
};

TEST(ScrollBar, ArrowAndTroughClicksGiveLineAndPageEvents) {
    auto* window = new RecordingWindow;
    auto* bar = new RecordingBar(window);
    window->Show();
    TestInput::ClickAt(*bar, CPoint(8, 195));  // the lower arrow
    ASSERT_FALSE(bar->events.empty());
    EXPECT_EQ(bar->events[0].first, NScrollBar::Scroll::LineDown);
    EXPECT_EQ(bar->events[0].second, 1);
    EXPECT_EQ(bar->GetPosition(), 1);
    bar->events.clear();
    TestInput::ClickAt(*bar, CPoint(8, 150));  // the trough below the thumb
    ASSERT_FALSE(bar->events.empty());
    EXPECT_EQ(bar->events[0].first, NScrollBar::Scroll::PageDown);
    EXPECT_EQ(bar->GetPosition(), 11);
    window->Close();
}

TEST(ListButton, UserChoiceTellsTheWindowSetSelectedDoesNot) {
    auto* window = new RecordingWindow;
    auto* list = new NListButton(window, CRect(10, 10, 200, 35));
    list->SetId(14010);
    for (const char* item : {"Italia", "Francia", "Citt\xE0"}) {
        list->AddItem(item);
    }
    window->Show();
    list->SetSelected(2);
    EXPECT_TRUE(window->commands.empty());
    EXPECT_EQ(list->GetItem(2), "Citt\xE0");
    window->SetFocusedView(list);
    TestInput::PressKey(*window, Key::Up);
    EXPECT_EQ(list->GetSelected(), 1);
    ASSERT_EQ(window->commands.size(), 1u);
    EXPECT_EQ(window->commands[0].first, 14010);
    TestInput::PressKey(*window, Key::Tab);
    ASSERT_FALSE(window->keys.empty());
    EXPECT_EQ(window->keys.back().key, Key::Tab);
    TestInput::Click(*list);
    EXPECT_TRUE(list->IsOpen());
    list->CloseList();
    window->Close();
}

TEST(TextEdit, FilteredKeysAndLineEnds) {
    auto* window = new RecordingWindow;
    auto* edit = new NTextEdit(window, CRect(10, 10, 300, 100));
    window->SetFocusedView(edit);
    TestInput::Type(*window, "ab");
    TestInput::PressKey(*window, Key::Enter);
    TestInput::Type(*window, "c\xE8");
    EXPECT_EQ(edit->GetText(), "ab\nc\xE8");
    TestInput::PressKey(*window, Key::Ctrl('A'), false, true);
    EXPECT_FALSE(edit->HasSelection()) << "no select-all shortcut of Qt";
    edit->SetMaxLength(6);
    TestInput::Type(*window, "xyz");
    EXPECT_EQ(edit->GetText(), "ab\nc\xE8x");
    EXPECT_EQ(window->keys.size(), 9u) << "every key went on to the window";
    window->Close();
}

TEST(FileDialogScript, AnswersFromTheScript) {
    ModalScript::Begin();
    ModalScript::AnswerFile("/tmp/fattura.pdf");
    std::string path;
    EXPECT_TRUE(FileDialog::Open(nullptr, "Apri documento", "/tmp", "", path));
    EXPECT_EQ(path, "/tmp/fattura.pdf");
    EXPECT_FALSE(FileDialog::Open(nullptr, "Apri documento", "/tmp", "", path));
    ASSERT_EQ(ModalScript::Shown().size(), 2u);
    EXPECT_EQ(ModalScript::Shown()[0].title, "Apri documento");
    ModalScript::End();
}
}  // namespace
