#include "CApplication.h"
#include "CCharacterUnits.h"
#include "CDesktop.h"
#include "Cursor.h"
#include "EventDispatch.h"
#include "Key.h"
#include "KitFixtures.h"
#include "TestInput.h"
#include <clocale>
#include <cstring>
#include "CMenuBar.h"

#include <gtest/gtest.h>
#include <vector>

namespace {
class Button : public CButtonIcon {
public:
    Button(CView* parent, float left, int command) : CButtonIcon(parent, CRect(left, 200, left + 80, 230)) {
        SetCommand(command);
        SetId(command);
    }
};

TEST(Application, NumericLocaleIsC) {
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
}

TEST(CharacterUnits, TenPointFixedCellIsEightByFifteen) {
    CCharacterUnits units(CFont(CFont::FixedFamily, CFont::NormalStyle, 10));
    EXPECT_EQ(units.CharWidth(), 8.0f);
    EXPECT_EQ(units.CharHeight(), 15.0f);
}

TEST(Window, AClickDoesNotMoveTheFocusAndTheButtonCommandReachesTheWindow) {
    auto* window = new RecordingWindow;
    auto* first = new FilteredEdit(window, 10);
    auto* second = new FilteredEdit(window, 40);
    first->SetId(1);
    second->SetId(2);
    auto* ok = new Button(window, 10, 20001);
    window->Show();
    window->SetFocusedView(first);
    EXPECT_TRUE(TestInput::Click(*second));
    EXPECT_TRUE(first->HasFocus()) << "Qt must not move the focus on a click";
    EXPECT_TRUE(TestInput::Click(*ok));
    ASSERT_EQ(window->commands.size(), 1u);
    EXPECT_EQ(window->commands[0].first, 20001);
    window->Close();
}

TEST(Window, FocusChangeTellsTheOldViewFirst) {
    auto* window = new RecordingWindow;
    auto* first = new FilteredEdit(window, 10);
    auto* second = new FilteredEdit(window, 40);
    window->SetFocusedView(first);
    window->SetFocusedView(second);
    EXPECT_EQ(first->events, (std::vector<std::string>{"gained", "lost"}));
    EXPECT_EQ(second->events, (std::vector<std::string>{"gained"}));
    EXPECT_EQ(window->GetFocusedView(), second);
    window->Close();
}

TEST(Window, ADisabledButtonSendsNothing) {
    auto* window = new RecordingWindow;
    auto* ok = new Button(window, 10, 20001);
    ok->Disable();
    TestInput::Click(*ok);
    EXPECT_TRUE(window->commands.empty());
    window->Close();
}

TEST(Window, ClosedFromOutsideAnEventIsDestroyedAtOnce) {
    int alive = 0;
    auto* window = new RecordingWindow(&alive);
    EXPECT_EQ(alive, 1);
    window->Close();
    EXPECT_EQ(alive, 0);
}

TEST(Window, ClosedByItsOwnButtonIsDestroyedWhenTheClickIsOver) {
    int alive = 0;
    auto* window = new RecordingWindow(&alive);
    window->closeCommand = 20006;
    auto* end = new Button(window, 10, 20006);
    window->Show();
    EXPECT_EQ(CDesktop::FrontWindow(), window);
    TestInput::Click(*end);
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(CDesktop::FrontWindow(), nullptr);
    CApplication::ProcessEvents();
}

// The exit frees the connections only once the windows it closed during the event are gone.
TEST(Window, WorkAfterAnEventRunsOnceTheWindowsClosedInItAreGone) {
    int alive = 0;
    std::vector<int> seen;
    auto* first = new RecordingWindow(&alive);
    auto* second = new RecordingWindow(&alive);
    {
        EventDispatch outer;
        {
            EventDispatch inner;
            first->Close();
            EventDispatch::AfterEvent([&] { seen.push_back(alive); });
            second->Close();
        }
        EXPECT_TRUE(seen.empty()) << "not before the outermost event is over";
        EXPECT_EQ(alive, 2);
    }
    EXPECT_EQ(seen, std::vector<int>{0});
    EventDispatch::AfterEvent([&] { seen.push_back(-1); });
    EXPECT_EQ(seen, (std::vector<int>{0, -1})) << "outside any event at once";
}

TEST(Window, TabAndCtrlKeysReachTheWindowWithoutFocus) {
    auto* window = new RecordingWindow;
    TestInput::PressKey(*window, Key::Tab);
    TestInput::PressKey(*window, Key::NextPage);
    TestInput::PressKey(*window, Key::PreviousWindow);
    TestInput::PressKey(*window, Key::Ctrl('J'), false, true);
    TestInput::PressKey(*window, 8, false, true);
    ASSERT_EQ(window->keys.size(), 5u);
    EXPECT_EQ(window->keys[0].key, Key::Tab);
    EXPECT_EQ(window->keys[1].key, Key::NextPage);
    EXPECT_FALSE(window->keys[1].control);
    EXPECT_EQ(window->keys[2].key, Key::PreviousWindow);
    EXPECT_EQ(window->keys[3].key, 10);
    EXPECT_TRUE(window->keys[3].control);
    EXPECT_EQ(window->keys[4].key, 8);
    EXPECT_TRUE(window->keys[4].control);
    window->Close();
}

struct MetronomeCase {
    const char* name;
    bool loaded;
    int code;
    int shown;
};

void PrintTo(const MetronomeCase& c, std::ostream* os) { *os << c.name; }

class MetronomeCursor : public ::testing::TestWithParam<MetronomeCase> {
protected:
    void TearDown() override {
        Cursor::DestroyMetronome();
        Cursor::ClearBusy();
    }
};

// The metronome positions show only while their images are loaded; they replace the busy cursor and
// one another, and destroying the images gives the arrow back.
TEST_P(MetronomeCursor, ShowsOnlyWhileLoaded) {
    const MetronomeCase& c = GetParam();
    auto* window = new RecordingWindow;
    window->Show();
    if (c.loaded) {
        Cursor::LoadMetronome();
    }
    Cursor::Set(window, Cursor::Busy);
    Cursor::Set(nullptr, c.code);
    EXPECT_EQ(Cursor::Get(window), c.shown);
    Cursor::DestroyMetronome();
    EXPECT_EQ(Cursor::Get(window), c.loaded ? Cursor::Arrow : Cursor::Busy);
    window->Close();
}

INSTANTIATE_TEST_SUITE_P(Codes, MetronomeCursor,
                         ::testing::Values(MetronomeCase{"upright", true, Cursor::Metronome0, Cursor::Metronome0},
                                           MetronomeCase{"left", true, Cursor::Metronome1, Cursor::Metronome1},
                                           MetronomeCase{"right", true, Cursor::Metronome2, Cursor::Metronome2},
                                           MetronomeCase{"not_loaded", false, Cursor::Metronome1, Cursor::Busy}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Cursor, MetronomeSwingsFromOnePositionToTheNext) {
    auto* window = new RecordingWindow;
    window->Show();
    Cursor::LoadMetronome();
    for (int code : {Cursor::Metronome1, Cursor::Metronome0, Cursor::Metronome2, Cursor::Metronome0}) {
        Cursor::Set(nullptr, code);
        EXPECT_EQ(Cursor::Get(window), code);
    }
    Cursor::ClearBusy();
    EXPECT_EQ(Cursor::Get(window), Cursor::Arrow) << "one restore undoes the whole swing";
    Cursor::DestroyMetronome();
    window->Close();
}

TEST(Desktop, MinimisedWindowsLineUpAlongTheBottomOfTheirParent) {
    auto* parent = new RecordingWindow;
    parent->SetFrame(CRect(0, 0, 500, 400));
    parent->Show();
    std::vector<CWindow*> children;
    for (int i = 0; i < 4; ++i) {
        auto* child = new CWindow(parent, CRect(50, 50, 250, 150), "Figlia", CWindow::CloseBox);
        child->Show();
        children.push_back(child);
    }
    children[1]->Minimize();
    children[2]->Minimize();
    children[3]->Minimize();
    EXPECT_EQ(CDesktop::ArrangeMinimized(parent), 3);
    const PixelRect open = children[0]->GetPixelFrame();
    EXPECT_EQ(open.left, 50) << "a window that is not minimised stays";
    EXPECT_EQ(open.top, 50);
    const PixelRect area = parent->GetPixelFrame();
    const PixelRect first = children[1]->GetPixelFrame();
    const PixelRect second = children[2]->GetPixelFrame();
    const PixelRect third = children[3]->GetPixelFrame();
    EXPECT_EQ(first.left, area.left);
    EXPECT_EQ(first.bottom, area.bottom);
    EXPECT_EQ(first.Width(), 200) << "the size is kept";
    EXPECT_EQ(second.left, first.right) << "side by side";
    EXPECT_EQ(second.bottom, area.bottom);
    EXPECT_EQ(third.left, area.left) << "a full row starts another above it";
    EXPECT_EQ(third.bottom, first.top);
    EXPECT_TRUE(children[1]->IsMinimized());
    EXPECT_EQ(CDesktop::ArrangeMinimized(nullptr), 0);
    for (CWindow* child : children) {
        child->Close();
    }
    parent->Close();
}

TEST(Window, AMessageReachesDoCommandWithItsFirstParameter) {
    auto* window = new RecordingWindow;
    EXPECT_EQ(window->DoMessage(1234, 56, 78), 0);
    ASSERT_EQ(window->commands.size(), 1u);
    EXPECT_EQ(window->commands[0], (std::pair<int, long>{1234, 56}));
    window->Close();
}

TEST(Cursor, BusyLastsUntilTheMouseMoves) {
    auto* window = new RecordingWindow;
    window->Show();
    Cursor::Set(window, Cursor::Busy);
    EXPECT_EQ(Cursor::Get(window), Cursor::Busy);
    TestInput::MoveMouse(*window, CPoint(5, 5));
    EXPECT_EQ(Cursor::Get(window), Cursor::Arrow);
    window->Close();
}
}  // namespace

namespace {
class MenuWindow : public RecordingWindow {
public:
    void DoMenuCommand(int command) override { menuCommands.push_back(command); }
    std::vector<int> menuCommands;
};

TEST(Window, TheNextWindowsTakeTheIconSetForThem) {
    CWindow::SetNextWindowIcon(0);
    auto* plain = new MenuWindow;
    EXPECT_EQ(plain->IconId(), 0);
    CWindow::SetNextWindowIcon(2115);
    auto* first = new MenuWindow;
    auto* second = new MenuWindow;
    EXPECT_EQ(first->IconId(), 2115);
    EXPECT_EQ(second->IconId(), 2115) << "it stays for the next windows";
    CWindow::SetNextWindowIcon(99999);
    auto* missing = new MenuWindow;
    EXPECT_EQ(missing->IconId(), 0) << "an icon without its image leaves the window without one";
    missing->Close();
    CWindow::SetNextWindowIcon(0);
    for (CWindow* window : {static_cast<CWindow*>(plain), static_cast<CWindow*>(first), static_cast<CWindow*>(second)})
        window->Close();
}

TEST(Window, NestedSubmenusOfAMenuBarReachDoMenuCommand) {
    auto* window = new MenuWindow;
    CSubmenu file("Archivio", 20200, 'A');
    file.Append(CMenuItem("Clienti", 5022, 'C'));
    CSubmenu prints("Stampe", 21117, 'S');
    prints.Append(CMenuItem("Etichette", 5041, 'E'));
    prints.Append(CMenuItem("Rubrica", 5093, 'R', 0));
    CSubmenu deeper("Altre", 21118, 'l');
    deeper.Append(CMenuItem("Listini", 4011, 'L'));
    prints.AppendSubmenu(deeper);
    file.AppendSubmenu(prints);
    CMenuBar bar;
    bar.Append(file);
    EXPECT_EQ(bar.FindItem(4011)->Title(), "Listini") << "entries are found in nested submenus";
    window->InstallMenuBar(bar);
    window->Show();
    EXPECT_TRUE(TestInput::ChooseMenuItem(*window, 5041));
    EXPECT_TRUE(TestInput::ChooseMenuItem(*window, 4011));
    EXPECT_FALSE(TestInput::ChooseMenuItem(*window, 5093)) << "created disabled";
    window->EnableMenuItem(5093, true);
    EXPECT_TRUE(TestInput::ChooseMenuItem(*window, 5093));
    EXPECT_EQ(window->menuCommands, (std::vector<int>{5041, 4011, 5093}));
    ASSERT_TRUE(bar.FindMenu(20200)->Remove(21117));
    EXPECT_EQ(bar.FindItem(5041), nullptr) << "a removed submenu takes its entries";
    window->Close();
}

TEST(Window, MenuItemsReachDoMenuCommandAndTheClientAreaKeepsItsCoordinates) {
    auto* window = new MenuWindow;
    auto* button = new Button(window, 10, 20001);
    const PixelRect before = button->GetPixelFrame();
    const int file = window->AddMenu("Archivio");
    window->AddMenuItem(file, "Clienti", 1001);
    window->AddMenuSeparator(file);
    window->AddMenuItem(file, "Fornitori", 1002);
    window->EnableMenuItem(1002, false);
    window->Show();
    EXPECT_TRUE(TestInput::ChooseMenuItem(*window, 1001));
    EXPECT_FALSE(TestInput::ChooseMenuItem(*window, 1002));
    EXPECT_FALSE(window->IsMenuItemEnabled(1002));
    EXPECT_EQ(window->menuCommands, std::vector<int>{1001});
    EXPECT_EQ(button->GetPixelFrame().top, before.top);
    EXPECT_EQ(window->GetFrame().Height(), 300.0f) << "the frame is the client area";
    TestInput::Click(*button);
    ASSERT_EQ(window->commands.size(), 1u);
    window->Close();
}
}  // namespace

namespace {
struct PhysicalKey {
    const char* name;
    int key;
    bool shift;
    bool control;
};

void PrintTo(const PhysicalKey& k, std::ostream* os) { *os << k.name; }

class PhysicalKeys : public ::testing::TestWithParam<PhysicalKey> {};

// The keys of this desktop behind the kit's codes, as listed in the README.
TEST_P(PhysicalKeys, GiveTheKitCodes) {
    const PhysicalKey& k = GetParam();
    auto* window = new RecordingWindow;
    ASSERT_TRUE(TestInput::PressNamedKey(*window, k.name));
    ASSERT_EQ(window->keys.size(), 1u);
    EXPECT_EQ(window->keys[0].key, k.key);
    EXPECT_EQ(window->keys[0].shift, k.shift);
    EXPECT_EQ(window->keys[0].control, k.control);
    window->Close();
}

INSTANTIATE_TEST_SUITE_P(
    Desktop, PhysicalKeys,
    ::testing::Values(PhysicalKey{"Tab", Key::Tab, false, false}, PhysicalKey{"Shift+Tab", Key::BackTab, true, false},
                      PhysicalKey{"Return", Key::Enter, false, false}, PhysicalKey{"Enter", Key::Enter, false, false},
                      PhysicalKey{"Esc", Key::Escape, false, false}, PhysicalKey{"Up", Key::Up, false, false},
                      PhysicalKey{"Down", Key::Down, false, false}, PhysicalKey{"PgUp", Key::PageUp, false, false},
                      PhysicalKey{"Ctrl+PgDown", Key::NextPage, false, false},
                      PhysicalKey{"Ctrl+PgUp", Key::PreviousPage, false, false},
                      PhysicalKey{"Ctrl+Tab", Key::NextWindow, false, false},
                      PhysicalKey{"Ctrl+Shift+Tab", Key::PreviousWindow, true, false},
                      PhysicalKey{"Ins", Key::Insert, false, false}, PhysicalKey{"Home", Key::Home, false, false},
                      PhysicalKey{"Del", Key::Delete, false, false}, PhysicalKey{"Backspace", Key::Backspace, false, false},
                      PhysicalKey{"Ctrl+V", 8, false, true}, PhysicalKey{"Ctrl+C", 11, false, true},
                      PhysicalKey{"Ctrl+F", 6, false, true}, PhysicalKey{"Ctrl+J", 10, false, true},
                      PhysicalKey{"Ctrl+Shift+N", 14, true, true}, PhysicalKey{"Ctrl+M", 13, false, true},
                      PhysicalKey{"A", 'a', false, false}, PhysicalKey{"Shift+A", 'A', true, false},
                      PhysicalKey{"Space", ' ', false, false}));
}  // namespace

#include "CImage.h"
#include "CTimer.h"
#include <chrono>
#include <thread>

namespace {
TEST(Timer, RunsItsActionFromTheEventLoop) {
    int fired = 0;
    CTimer timer(5, [&fired] { ++fired; });
    timer.Start();
    EXPECT_TRUE(timer.IsRunning());
    for (int i = 0; i < 50 && fired < 2; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        CApplication::ProcessEvents();
    }
    timer.Stop();
    EXPECT_GE(fired, 2);
}

TEST(Image, LoadedByResourceIdFromTheImageFolder) {
    auto save = CImage::Load(7017);
    ASSERT_NE(save, nullptr) << "the build copies the icons beside the tests";
    EXPECT_EQ(save->Width(), 24);
    EXPECT_EQ(CImage::Load(1), nullptr);
    EXPECT_EQ(CImage::Load(0), nullptr);
}
}  // namespace
