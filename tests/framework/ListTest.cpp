// The one-column list and the column list: keys, scrolling (the last row reachable by the bar as by
// the keys), mouse selection and double click, type-ahead, row colours and marks within their
// table, drawing of long rows.
#include "CPainter.h"
#include "FormFixture.h"
#include "Key.h"
#include "QVColumnList.h"
#include "QVListBox.h"
#include "QVListButton.h"
#include "QVButton.h"
#include "QVTextField.h"
#include "TestInput.h"
#include "WindowSnapshot.h"
#include <algorithm>
#include <cstdio>

namespace {
std::vector<std::string> Rows(int count) {
    std::vector<std::string> rows;
    for (int i = 0; i < count; ++i) {
        char text[32];
        std::snprintf(text, sizeof text, "Riga %04d", i);
        rows.emplace_back(text);
    }
    return rows;
}

// A point in the middle of a visible row of a list.
CPoint RowPoint(int visibleRow) { return CPoint(20, 3 + visibleRow * CellHeight + CellHeight / 2.0f); }

class ListTest : public FormTest {
protected:
    // A window with a 10-row column list (id 15005, double-click command 15010) and a text field.
    QVColumnList* MakeList(int rows, bool horizontalBar = false) {
        window = new FormWindow;
        field = new QVTextField(window, QVCharPoint(2, 1), 10, "XXXXXXXXXX");
        field->SetId(101);
        auto* list = new QVColumnList(window, QVCharRect(2, 3, 60, horizontalBar ? 14 : 13), Rows(rows), horizontalBar);
        list->SetId(15005);
        list->SetDoubleClickCommand(15010);
        window->Show();
        window->SetFocusedView(list);
        return list;
    }
    int Events(int id) const {
        int n = 0;
        for (const auto& c : window->commands) {
            n += c.first == id ? 1 : 0;
        }
        return n;
    }
    FormWindow* window = nullptr;
    QVTextField* field = nullptr;
};

TEST_F(ListTest, TenVisibleRowsOfTwentyFiveEndAndHome) {
    QVColumnList* list = MakeList(25);
    ASSERT_EQ(list->GetVisibleRows(), 10);
    TestInput::PressKey(*window, Key::End);
    EXPECT_EQ(list->GetSelection(), 24);
    EXPECT_EQ(list->GetTopRow(), 15);
    EXPECT_EQ(list->VerticalBar()->GetMaximum(), 15);
    EXPECT_EQ(list->VerticalBar()->GetPosition(), 15);
    TestInput::PressKey(*window, Key::Home);
    EXPECT_EQ(list->GetSelection(), 0);
    EXPECT_EQ(list->GetTopRow(), 0);
    EXPECT_EQ(Events(15005), 2);
}

TEST_F(ListTest, TheBarReachesTheLastRowAfterEveryChange) {
    QVColumnList* list = MakeList(25);
    struct Step {
        const char* what;
        std::function<void()> action;
        int count;
    };
    const Step steps[] = {
        {"filled", [] {}, 25},
        {"selection", [&] { list->SetSelection(3); }, 25},
        {"insertion", [&] { list->InsertItem("Nuova", -1); }, 26},
        {"deletion", [&] { list->DeleteItem(0); }, 25},
        {"refill", [&] { list->SetItems(Rows(40)); }, 40},
    };
    for (const Step& step : steps) {
        step.action();
        EXPECT_EQ(list->GetCount(), step.count) << step.what;
        EXPECT_EQ(list->VerticalBar()->GetMaximum(), step.count - 10) << step.what;
        list->OnVScroll(NScrollBar::Scroll::ThumbTrack, list->VerticalBar()->GetMaximum());
        EXPECT_EQ(list->GetTopRow() + list->GetVisibleRows(), step.count) << step.what << ": last row shown";
        list->OnVScroll(NScrollBar::Scroll::LineDown, 0);
        EXPECT_EQ(list->GetTopRow(), step.count - 10) << step.what << ": never past the end";
        list->OnVScroll(NScrollBar::Scroll::PageUp, 0);
        list->OnVScroll(NScrollBar::Scroll::PageUp, 0);
        list->OnVScroll(NScrollBar::Scroll::PageUp, 0);
        list->OnVScroll(NScrollBar::Scroll::PageUp, 0);
        EXPECT_EQ(list->GetTopRow(), 0) << step.what;
    }
}

TEST_F(ListTest, ARefillThatFitsSwitchesScrollingOff) {
    QVColumnList* list = MakeList(25);
    list->SetItems(Rows(4));
    EXPECT_FALSE(list->IsScrollingOn());
    list->OnVScroll(NScrollBar::Scroll::PageDown, 0);
    EXPECT_EQ(list->GetTopRow(), 0);
    EXPECT_EQ(list->VerticalBar()->GetMaximum(), 0);
}

struct KeyCase {
    const char* name;
    int rows;
    int selection;  // -1 none; set before the key with the top row shown by SetSelection
    int top;        // top row to scroll to first
    int key;
    bool control;
    int wantSelection;
    int wantTop;
    int wantEvents;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class ListKeys : public ListTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ListKeys, MoveSelectionAndScroll) {
    const KeyCase& c = GetParam();
    QVColumnList* list = MakeList(c.rows);
    if (c.selection >= 0) {
        list->SetSelection(c.selection);
    }
    if (c.top >= 0) {
        list->OnVScroll(NScrollBar::Scroll::ThumbTrack, c.top);
    }
    window->commands.clear();
    TestInput::PressKey(*window, c.key, false, c.control);
    EXPECT_EQ(list->GetSelection(), c.wantSelection);
    EXPECT_EQ(list->GetTopRow(), c.wantTop);
    EXPECT_EQ(Events(15005), c.wantEvents);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ListKeys,
    ::testing::Values(
        KeyCase{"EmptyListDown", 0, -1, -1, Key::Down, false, -1, 0, 0},
        KeyCase{"EmptyListEnd", 0, -1, -1, Key::End, false, -1, 0, 0},
        KeyCase{"EmptyListPageDown", 0, -1, -1, Key::PageDown, false, -1, 0, 0},
        KeyCase{"DownWithoutSelectionTakesTheTopRow", 25, -1, 5, Key::Down, false, 5, 5, 1},
        KeyCase{"DownInsideThePage", 25, 3, -1, Key::Down, false, 4, 0, 1},
        KeyCase{"DownOnTheLastVisibleRowScrollsOneLine", 25, 9, -1, Key::Down, false, 10, 1, 1},
        KeyCase{"CtrlDownOnTheLastVisibleRowScrollsAPage", 25, 9, -1, Key::Down, true, 9, 10, 0},
        KeyCase{"DownOnTheLastRowDoesNothing", 25, 24, -1, Key::Down, false, 24, 15, 0},
        KeyCase{"DownInAShortListStopsAtTheLastRow", 4, 3, -1, Key::Down, false, 3, 0, 0},
        KeyCase{"UpOnTheTopRow", 25, -1, 6, Key::Up, false, 6, 6, 1},
        KeyCase{"UpOffThePageBringsTheSelectionBack", 25, 2, 12, Key::Up, false, 2, 2, 0},
        KeyCase{"PageDownInsideGoesToTheLastVisibleRow", 25, 2, -1, Key::PageDown, false, 9, 0, 1},
        KeyCase{"PageDownOnTheLastVisibleRowTurnsThePage", 25, 9, -1, Key::PageDown, false, 19, 10, 1},
        KeyCase{"PageDownNearTheEndStopsAtTheLastRow", 25, 19, -1, Key::PageDown, false, 24, 15, 1},
        KeyCase{"PageUpInsideGoesToTheTopRow", 25, 7, -1, Key::PageUp, false, 0, 0, 1},
        KeyCase{"EnterWithoutSelectionSendsNothing", 25, -1, -1, Key::Enter, false, -1, 0, 0}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(ListTest, UpOnTheTopRowMovesUpOneAndScrolls) {
    QVColumnList* list = MakeList(25);
    list->SetSelection(15);  // rows 6 to 15 shown
    list->OnVScroll(NScrollBar::Scroll::ThumbTrack, 15);
    window->commands.clear();
    TestInput::PressKey(*window, Key::Up);
    EXPECT_EQ(list->GetSelection(), 14);
    EXPECT_EQ(list->GetTopRow(), 14);
    EXPECT_EQ(Events(15005), 1);
}

TEST_F(ListTest, EnterAndDoubleClickSendTheDoubleClickCommand) {
    QVColumnList* list = MakeList(25);
    list->SetSelection(2);
    TestInput::PressKey(*window, Key::Enter);
    EXPECT_EQ(Events(15010), 1);
    DoubleClickFlag = 0;
    list->OnDoubleClick(RowPoint(4), CView::LeftButton, false, false);
    EXPECT_EQ(list->GetSelection(), 4);
    EXPECT_EQ(Events(15010), 2);
    EXPECT_EQ(DoubleClickFlag, 1);
    list->OnDoubleClick(CPoint(20, 3 + 30 * CellHeight), CView::LeftButton, false, false);
    EXPECT_EQ(Events(15010), 2) << "a double click below the rows does nothing";
    DoubleClickFlag = 0;
}

TEST_F(ListTest, AClickSendsTheFieldExitFirstAndSelectsTheRow) {
    QVColumnList* list = MakeList(5);
    window->SetFocusedView(field);
    window->commands.clear();
    ASSERT_TRUE(TestInput::ClickAt(*list, RowPoint(3)));
    ASSERT_GE(window->commands.size(), 2u);
    EXPECT_EQ(window->commands[0].first, 101);
    EXPECT_EQ(window->commands[1].first, 15005);
    EXPECT_EQ(list->GetSelection(), 3);
    EXPECT_EQ(list->leftButtonClick, 0) << "the release clears the button flags";
}

TEST_F(ListTest, AClickIsDroppedWhenTheFieldBeingLeftRefusesItsValue) {
    QVColumnList* list = MakeList(5);
    window->refused.insert(101);
    window->SetFocusedView(field);
    TestInput::ClickAt(*list, RowPoint(3));
    EXPECT_EQ(list->GetSelection(), -1);
    EXPECT_EQ(window->GetFocusedView(), field);
}

TEST_F(ListTest, ARightClickMarksTheButtonWhileTheWindowHandlesTheEvent) {
    QVColumnList* list = MakeList(5);
    list->OnMouseDown(RowPoint(1), CView::RightButton, false, false);
    EXPECT_EQ(list->GetSelection(), 1);
    EXPECT_EQ(list->rightButtonClick, 1);
    EXPECT_EQ(list->leftButtonClick, 0);
    list->OnMouseUp(RowPoint(1), CView::RightButton, false, false);
    EXPECT_EQ(list->rightButtonClick, 0);
}

TEST_F(ListTest, TypeAheadWalksTheRowsThatBeginWithTheLetter) {
    window = new FormWindow;
    auto* list = new QVColumnList(window, QVCharRect(2, 3, 60, 13), {"Alfa", "Beta", "bravo", "Charlie"}, false);
    window->Show();
    window->SetFocusedView(list);
    const std::pair<int, int> steps[] = {{'b', 1}, {'B', 2}, {'b', 2}, {'z', 0}, {'c', 3}};
    for (const auto& [key, want] : steps) {
        TestInput::PressKey(*window, key);
        EXPECT_EQ(list->GetSelection(), want) << static_cast<char>(key);
    }
}

TEST_F(ListTest, ListBoxHandsTabToTheWindowWhileALineIsSelected) {
    window = new FormWindow;
    auto* list = new QVListBox(window, QVCharRect(2, 3, 40, 8), {"Alfa", "Beta"}, false);
    list->SetId(14001);
    window->Show();
    window->SetFocusedView(list);
    auto* after = new QVTextField(window, QVCharPoint(2, 10), 10, "XXXXXXXXXX");
    after->SetId(102);
    window->Show();
    window->SetFocusedView(list);
    list->SetSelection(1);
    TestInput::PressKey(*window, Key::Tab);
    EXPECT_EQ(list->GetSelection(), 1) << "no type-ahead";
    EXPECT_EQ(window->GetFocusedView(), after);
}

TEST_F(ListTest, ListBoxOfExactlyAPageScrollsOnlyWithOneMoreLine) {
    window = new FormWindow;
    auto* list = new QVListBox(window, QVCharRect(2, 3, 40, 8), Rows(5), false);
    ASSERT_EQ(list->GetVisibleRows(), 5);
    EXPECT_FALSE(list->IsScrollingOn());
    list->InsertItem("Ultima", -1);
    EXPECT_TRUE(list->IsScrollingOn());
    EXPECT_EQ(list->VerticalBar()->GetMaximum(), 1);
    list->OnVScroll(NScrollBar::Scroll::ThumbTrack, 1);
    EXPECT_EQ(list->GetTopRow(), 1);
    list->DeleteItem(5);
    EXPECT_FALSE(list->IsScrollingOn());
    EXPECT_EQ(list->GetSelection(), 0) << "a list that fits again selects line 0";
    EXPECT_EQ(list->GetTopRow(), 0);
}

TEST_F(ListTest, ColoursAndMarksMoveWithInsertedAndDeletedRows) {
    QVColumnList* list = MakeList(3);
    list->SetRowColor(0, 0x07FF0000);
    list->SetRowMark(1, 1);
    list->InsertItem("Prima", 0);
    EXPECT_EQ(list->GetRowColor(0), CPainter::Black);
    EXPECT_EQ(list->GetRowColor(1), 0x07FF0000u);
    EXPECT_EQ(list->GetRowMark(2), 1);
    list->DeleteItem(0);
    EXPECT_EQ(list->GetRowColor(0), 0x07FF0000u);
    EXPECT_EQ(list->GetRowMark(1), 1);
    list->Clear();
    EXPECT_EQ(list->GetRowColor(0), CPainter::Black);
    EXPECT_EQ(list->GetRowMark(1), 0);
}

TEST_F(ListTest, ColoursPastTheTableAreRefusedNotWritten) {
    QVColumnList* list = MakeList(0);
    std::vector<std::string> rows = Rows(QVColumnList::MaxStyledRows + 5);
    list->SetItems(rows);
    EXPECT_EQ(list->SetRowColor(QVColumnList::MaxStyledRows - 1, 0x07112233), 1);
    EXPECT_EQ(list->SetRowColor(QVColumnList::MaxStyledRows, 0x07112233), 0);
    EXPECT_EQ(list->SetRowMark(QVColumnList::MaxStyledRows + 3, 1), 0);
    EXPECT_EQ(list->SetRowColor(-1, 0x07112233), 0);
    EXPECT_EQ(list->GetRowColor(QVColumnList::MaxStyledRows + 2), CPainter::Black);
    list->InsertItem("In cima", 0);
    list->InsertItem("In fondo", -1);
    EXPECT_EQ(list->GetCount(), QVColumnList::MaxStyledRows + 7);
    EXPECT_EQ(list->GetRowColor(QVColumnList::MaxStyledRows - 1), CPainter::Black) << "the last entry fell off";
}

TEST_F(ListTest, ALongRowShowsItsFirst315CharactersAtTheLastOffset) {
    QVColumnList* list = MakeList(0, true);
    std::string row(400, 'a');
    row[314] = 'Z';
    row[315] = 'Q';
    list->SetItems({row});
    const int last = QVColumnList::LineWidth - list->GetVisibleColumns();
    EXPECT_EQ(list->HorizontalBar()->GetMaximum(), last);
    for (int i = 0; i < 400; ++i) {
        TestInput::PressKey(*window, Key::Right, false, true);
    }
    EXPECT_EQ(list->GetOffset(), last);
    CPainter::StartRecording();
    WindowSnapshot::SaveAs(*window, ::testing::TempDir() + "list.png");
    const std::vector<std::string> drawn = CPainter::StopRecording();
    bool found = false;
    for (const std::string& text : drawn) {
        if (text.size() == static_cast<size_t>(list->GetVisibleColumns()) && text.back() == 'Z') {
            found = true;
            EXPECT_EQ(text.find('Q'), std::string::npos);
        }
    }
    EXPECT_TRUE(found) << "the visible part ends with the 315th character";
}

// The bars keep their own state, but on screen they go and come back with their list: a list hidden
// with its page leaves no bar over the page shown instead.
TEST_F(ListTest, TheBarsGoAndComeBackWithTheirList) {
    QVColumnList* list = MakeList(25, true);
    for (NScrollBar* bar : {list->VerticalBar(), list->HorizontalBar()}) {
        const PixelRect p = list->GetPixelFrame();
        const PixelRect b = bar->GetPixelFrame();
        const int x = p.left + (b.left + b.right) / 2;
        const int y = p.top + (b.top + b.bottom) / 2;
        const std::uint32_t shown = WindowSnapshot::ClientPixel(*window, x, y);
        list->Hide();
        EXPECT_NE(WindowSnapshot::ClientPixel(*window, x, y), shown) << "a bar stayed on screen";
        EXPECT_TRUE(bar->IsVisible()) << "the bar's own state is left as it was";
        list->Show();
        EXPECT_EQ(WindowSnapshot::ClientPixel(*window, x, y), shown);
    }
}

// The darkest pixel inside the rows of a list (the black frame left out).
int DarkestInRows(CWindow& window, const CView& list, int rows) {
    const PixelRect p = list.GetPixelFrame();
    int darkest = 255;
    for (int y = p.top + 4; y < p.top + 3 + rows * CellHeight; ++y) {
        for (int x = p.left + 3; x < p.right - 25; ++x) {
            const std::uint32_t c = WindowSnapshot::ClientPixel(window, x, y);
            darkest = std::min(darkest, static_cast<int>(std::max({(c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF})));
        }
    }
    return darkest;
}

// Disabling a list turns its text grey at once and enabling turns it black again.
TEST_F(ListTest, ADisabledListDrawsItsTextGrey) {
    window = new FormWindow;
    auto* box = new QVListBox(window, QVCharRect(2, 2, 30, 6), {"MMMMMMMMMM", "WWWWWWWWWW"}, false);
    auto* columns = new QVColumnList(window, QVCharRect(2, 8, 30, 12), {"MMMMMMMMMM", "WWWWWWWWWW"}, false);
    window->Show();
    for (CView* list : {static_cast<CView*>(box), static_cast<CView*>(columns)}) {
        EXPECT_LT(DarkestInRows(*window, *list, 2), 0x40) << "black text while enabled";
        list->Disable();
        EXPECT_GE(DarkestInRows(*window, *list, 2), 0x70) << "grey text while disabled";
        list->Enable();
        EXPECT_LT(DarkestInRows(*window, *list, 2), 0x40);
    }
}

TEST_F(ListTest, ListButtonPassesTheWindowKeysOn) {
    window = new FormWindow;
    auto* choice = new QVListButton(window, QVCharRect(2, 2, 20, 8), {"Uno", "Due"}, 1);
    choice->SetId(16000);
    auto* after = new QVTextField(window, QVCharPoint(2, 10), 10, "XXXXXXXXXX");
    after->SetId(102);
    window->Show();
    EXPECT_EQ(choice->GetSelected(), 1);
    EXPECT_FLOAT_EQ(choice->GetFrame().top, QVCharRect(2, 2, 20, 8).top - 5);
    EXPECT_EQ(choice->GetFieldHeight(), CellHeight + QVListButton::ItemMargin + QVListButton::FieldEdges)
        << "the closed field is one item high, not the rows the open list may reach";
    window->SetFocusedView(choice);
    window->commands.clear();
    TestInput::PressKey(*window, Key::Tab);
    EXPECT_EQ(window->GetFocusedView(), after);
    EXPECT_FALSE(window->Saw(16000)) << "Tab leaves the list button without its field exit";
}
// The attributes given to the list button reach the kit's list: disabled, hidden, or neither.
TEST_F(ListTest, ListButtonHonoursItsAttributes) {
    window = new FormWindow;
    struct Case { long attributes; bool enabled; bool visible; };
    const Case cases[] = {{0, true, true},
                          {NListButton::DisabledAttribute, false, true},
                          {NListButton::InvisibleAttribute, true, false},
                          {NListButton::DisabledAttribute | NListButton::InvisibleAttribute | 0x100, false, false}};
    std::vector<QVListButton*> choices;
    for (const Case& c : cases) {
        choices.push_back(new QVListButton(window, QVCharRect(2, 2, 20, 8), {"Uno", "Due"}, 0, c.attributes));
    }
    window->Show();
    for (size_t i = 0; i < choices.size(); ++i) {
        EXPECT_EQ(choices[i]->GetAttributes(), cases[i].attributes) << i;
        EXPECT_EQ(choices[i]->IsEnabled(), cases[i].enabled) << i;
        EXPECT_EQ(choices[i]->IsVisible(), cases[i].visible) << i;
    }
}
}  // namespace
