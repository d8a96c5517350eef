#include "CDesktop.h"
#include "CPanel.h"
#include "ErrorSink.h"
#include "FormFixture.h"
#include "Key.h"
#include "QVButtonFine.h"
#include "QVLookupButton.h"
#include "QVTextField.h"
#include "QVListBox.h"
#include "QVWExtraCommands.h"
#include "TestInput.h"

namespace {
// A window of three pages, two fields on each, and a panel per page.
struct PagedWindow : FormWindow {
    PagedWindow() {
        for (int page = 0; page < 3; ++page) {
            AddTab(std::string("Pagina ") + char('1' + page));
            panels[page] = new CPanel(this, QVCharRect(0, 1, 1, 2));
            AddToPage(page, panels[page]);
            AttachPagePanel(page, panels[page]);
            for (int i = 0; i < 2; ++i) {
                auto* field = new QVTextField(this, QVCharPoint(2, 3 + 2 * i), 10, "XXXXX");
                field->SetId(100 * (page + 1) + i);
                fields[page][i] = field;
                AddToPage(page, field);
            }
        }
        SetLayoutInProgress(false);
    }
    CPanel* panels[3];
    QVTextField* fields[3][2];
};

TEST_F(FormTest, EnterOnTheLastFieldOfAPageTurnsToTheNext) {
    auto* window = new PagedWindow;
    EXPECT_EQ(window->GetFocusedView(), window->panels[0]);
    EXPECT_FALSE(window->fields[1][0]->IsVisible());
    window->SetFocusedView(window->fields[0][1]);
    TestInput::PressKey(*window, Key::Enter);
    EXPECT_TRUE(window->Saw(101, 0));
    EXPECT_TRUE(window->Saw(20099, 1));
    EXPECT_EQ(window->GetCurrentPage(), 2);
    EXPECT_FALSE(window->fields[0][0]->IsVisible());
    EXPECT_TRUE(window->fields[1][0]->IsVisible());
    EXPECT_EQ(window->GetFocusedView(), window->panels[1]);
}

TEST_F(FormTest, EnterOnTheLastFieldOfTheLastPageStays) {
    auto* window = new PagedWindow;
    window->SetCurrentField(window->fields[2][1]);
    window->FocusCurrentField();
    EXPECT_EQ(window->GetCurrentPage(), 3) << "making a hidden field current turns to its page";
    TestInput::PressKey(*window, Key::Enter);
    EXPECT_TRUE(window->Saw(301, 0));
    EXPECT_EQ(window->GetCurrentPage(), 3);
    EXPECT_TRUE(window->fields[2][1]->HasFocus());
}

TEST_F(FormTest, PageKeysValidateAndARefusalKeepsThePage) {
    auto* window = new PagedWindow;
    window->SetFocusedView(window->fields[0][0]);
    window->refused = {100};
    TestInput::PressKey(*window, Key::NextPage);
    EXPECT_EQ(window->GetCurrentPage(), 1);
    EXPECT_TRUE(window->fields[0][0]->HasFocus());
    window->refused.clear();
    TestInput::PressKey(*window, Key::NextPage);
    EXPECT_EQ(window->GetCurrentPage(), 2);
    TestInput::PressKey(*window, Key::PreviousPage);
    EXPECT_EQ(window->GetCurrentPage(), 1);
    TestInput::PressKey(*window, Key::PreviousPage);
    EXPECT_EQ(window->GetCurrentPage(), 1);
}

TEST_F(FormTest, ClickOnATabTurnsThePage) {
    auto* window = new PagedWindow;
    window->Show();
    const PixelRect third = window->GetTabHitArea(2);
    TestInput::ClickAt(*window, CPoint(static_cast<float>(third.left + 3), static_cast<float>(third.top + 3)));
    EXPECT_EQ(window->GetCurrentPage(), 3);
    EXPECT_TRUE(window->Saw(20099, 2));
    const PixelRect corner = window->GetPageTurnCorner();
    TestInput::ClickAt(*window, CPoint(static_cast<float>(corner.left + 2), static_cast<float>(corner.top + 2)));
    EXPECT_EQ(window->GetCurrentPage(), 2) << "the upper-left triangle of the corner turns back";
    TestInput::ClickAt(*window, CPoint(static_cast<float>(corner.right - 2), static_cast<float>(corner.bottom - 2)));
    EXPECT_EQ(window->GetCurrentPage(), 3);
}

struct ChooserCase {
    const char* name;
    bool withExtras;
    int answer;            // the line the user picks in the list of extra commands, -1 for none (Annulla)
    bool listShown;
    std::vector<int> dispatched;  // menu commands that reach the main window
};

void PrintTo(const ChooserCase& c, std::ostream* os) { *os << c.name; }

class PageCornerChooser : public FormTest, public ::testing::WithParamInterface<ChooserCase> {};

// The right button on the page-turn corner lists the window's extra commands; the one chosen goes
// to the menu dispatch of the main window. The page never turns.
TEST_P(PageCornerChooser, OffersTheExtraCommands) {
    const ChooserCase& c = GetParam();
    auto* main = new FormWindow("Principale");
    auto* window = new PagedWindow;
    if (c.withExtras) {
        window->AddExtraCommand("Scadenzario", 1004);
        window->AddExtraCommand("Estratto conto", 1005);
    }
    window->Show();
    window->SetCurrentField(window->fields[1][0]);
    std::vector<std::string> lines;
    const int answer = c.answer;
    ModalScript::Answer({ModalAction::Do([&lines, answer](CModal& modal) {
                             auto& list = dynamic_cast<QVWExtraCommands&>(modal);
                             list.List()->GetItems(lines);
                             if (answer >= 0) list.List()->SetSelection(answer);
                         }),
                         ModalAction::Button(answer >= 0 ? 20001 : 20005)});
    const PixelRect corner = window->GetPageTurnCorner();
    TestInput::ClickAt(*window, CPoint(static_cast<float>(corner.left + 12), static_cast<float>(corner.top + 12)), CView::RightButton);
    EXPECT_EQ(window->GetCurrentPage(), 2);
    EXPECT_EQ(main->menuCommands, c.dispatched);
    ASSERT_EQ(ModalScript::Shown().size(), c.listShown ? 1u : 0u);
    if (c.listShown) {
        EXPECT_EQ(ModalScript::Shown()[0].title, "Comandi aggiuntivi");
        EXPECT_EQ(lines, (std::vector<std::string>{"Scadenzario", "Estratto conto"}));
        EXPECT_FALSE(ModalScript::Shown()[0].leftOpen);
    }
}

INSTANTIATE_TEST_SUITE_P(Corner, PageCornerChooser,
                         ::testing::Values(ChooserCase{"chosen", true, 1, true, {1005}},
                                           ChooserCase{"closed_without_choice", true, -1, true, {}},
                                           ChooserCase{"no_extra_commands", false, 1, false, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormTest, ResetFormGoesBackToPageOneWithoutEvent) {
    auto* window = new PagedWindow;
    window->SetCurrentField(window->fields[2][0]);
    window->commands.clear();
    window->ResetForm();
    EXPECT_EQ(window->GetCurrentPage(), 1);
    EXPECT_FALSE(window->Saw(20099, 0));
    EXPECT_EQ(window->GetFocusedView(), window->panels[0]);
}

struct LookupPageCase {
    const char* name;
    bool lookupMode;
    bool fieldEnabled;
    bool shown;
};

void PrintTo(const LookupPageCase& c, std::ostream* os) { *os << c.name; }

class LookupButtonOnPage : public FormTest, public ::testing::WithParamInterface<LookupPageCase> {};

// A lookup button of page 2 shows with its page only in lookup mode and while its field is enabled.
TEST_P(LookupButtonOnPage, FollowsTheModeAndItsField) {
    const LookupPageCase& c = GetParam();
    auto* window = new PagedWindow;
    window->SetLookupMode(c.lookupMode);
    QVTextField* field = window->fields[1][0];
    auto* lookup = new QVLookupButton(window, QVCharRect(8, 3, 9, 4), field, field, 0, 0);
    window->AddToPage(1, lookup);
    if (!c.fieldEnabled) {
        field->Disable();
    }
    window->SetCurrentField(window->fields[1][1]);
    ASSERT_EQ(window->GetCurrentPage(), 2);
    EXPECT_EQ(lookup->IsVisible(), c.shown);
    EXPECT_TRUE(window->fields[1][1]->IsVisible());
}

INSTANTIATE_TEST_SUITE_P(Rule, LookupButtonOnPage,
                         ::testing::Values(LookupPageCase{"mode_off", false, true, false},
                                           LookupPageCase{"mode_on", true, true, true},
                                           LookupPageCase{"mode_on_field_disabled", true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FieldStateCase {
    const char* name;
    bool lookupMode;
    bool disable;         // disable the field, else disable it and enable it again
    bool buttonShown;     // its lookup button on the current page
    bool targetEnabled;   // the text target of that button, a field of page 3
};

void PrintTo(const FieldStateCase& c, std::ostream* os) { *os << c.name; }

class LookupButtonFollowsItsField : public FormTest, public ::testing::WithParamInterface<FieldStateCase> {};

// Enabling or disabling a field in lookup mode shows or hides its lookup buttons on the current page
// and enables or disables the targets of its 29997 buttons; buttons of other fields stay as they are.
TEST_P(LookupButtonFollowsItsField, ShowsAndEnablesWithTheField) {
    const FieldStateCase& c = GetParam();
    auto* window = new PagedWindow;
    window->SetLookupMode(c.lookupMode);
    QVTextField* field = window->fields[0][0];
    QVTextField* target = window->fields[2][0];
    auto* own = new QVLookupButton(window, QVCharRect(14, 3, 15, 4), field, target, 0, 1);
    window->AddToPage(0, own);
    auto* other = new QVLookupButton(window, QVCharRect(14, 5, 15, 6), window->fields[0][1], window->fields[0][1], 0, 1);
    window->AddToPage(0, other);
    auto* later = new QVLookupButton(window, QVCharRect(14, 3, 15, 4), window->fields[1][0], window->fields[1][0], 0, 1);
    window->AddToPage(1, later);
    later->Hide();

    field->Disable();
    window->fields[1][0]->Disable();
    if (!c.disable) {
        field->Enable();
        window->fields[1][0]->Enable();
    }
    EXPECT_EQ(own->IsVisible(), c.buttonShown);
    EXPECT_EQ(target->IsEnabled(), c.targetEnabled);
    EXPECT_EQ(other->IsVisible(), c.lookupMode);
    EXPECT_FALSE(later->IsVisible()) << "a button of another page waits for its page";
}

INSTANTIATE_TEST_SUITE_P(Rule, LookupButtonFollowsItsField,
                         ::testing::Values(FieldStateCase{"mode_on_disabled", true, true, false, false},
                                           FieldStateCase{"mode_on_enabled_again", true, false, true, true},
                                           FieldStateCase{"mode_off_disabled", false, true, false, true},
                                           FieldStateCase{"mode_off_enabled_again", false, false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two fields whose 29997 buttons target each other follow one another once, and settle.
TEST_F(FormTest, FieldsTargetingEachOtherSettle) {
    auto* window = new PagedWindow;
    window->SetLookupMode(true);
    QVTextField* a = window->fields[0][0];
    QVTextField* b = window->fields[0][1];
    window->AddToPage(0, new QVLookupButton(window, QVCharRect(14, 3, 15, 4), a, b, 0, 1));
    window->AddToPage(0, new QVLookupButton(window, QVCharRect(14, 5, 15, 6), b, a, 0, 1));
    a->Disable();
    EXPECT_FALSE(a->IsEnabled());
    EXPECT_FALSE(b->IsEnabled());
    b->Enable();
    EXPECT_TRUE(a->IsEnabled());
    EXPECT_TRUE(b->IsEnabled());
}

TEST_F(FormTest, OneTabWindowNeverTurns) {
    auto* window = new FormWindow;
    window->AddTab("Unica");
    auto* hidden = new QVTextField(window, QVCharPoint(2, 2), 5, "XXX");
    hidden->Hide();
    window->SetCurrentField(hidden);
    EXPECT_EQ(window->GetCurrentField(), hidden);
    EXPECT_EQ(window->GetCurrentPage(), 1);
}

TEST_F(FormTest, CheckAllFieldsStopsAtTheFirstRefusal) {
    auto* window = new FormWindow;
    auto* a = new QVTextField(window, QVCharPoint(2, 2), 5, "XXX");
    a->SetId(1);
    auto* b = new QVTextField(window, QVCharPoint(2, 4), 5, "XXX");
    b->SetId(2);
    EXPECT_EQ(window->CheckAllFields(), 1);
    EXPECT_TRUE(window->Saw(1, -1));
    EXPECT_TRUE(window->Saw(2, -1));
    window->commands.clear();
    window->refused = {2};
    EXPECT_EQ(window->CheckAllFields(), 0);
    EXPECT_TRUE(window->Saw(2, -1));
    EXPECT_FALSE(window->Saw(1, -1)) << "fields are checked from the last created back";
}

int Listed() {
    int n = 0;
    while (n < 100 && OpenWindowList[n]) {
        ++n;
    }
    return n;
}

TEST_F(FormTest, WindowsAreCountedAndListedInOpeningOrder) {
    const int before = OpenWindowCount;
    auto* a = new FormWindow("A");
    auto* b = new FormWindow("B");
    auto* c = new FormWindow("C");
    EXPECT_EQ(OpenWindowCount, before + 3);
    EXPECT_EQ(MainWindow, a);
    b->Close();
    EXPECT_EQ(OpenWindowCount, before + 2);
    ASSERT_EQ(Listed(), 2);
    EXPECT_EQ(OpenWindowList[0], a);
    EXPECT_EQ(OpenWindowList[1], c);
    EXPECT_EQ(OpenWindowList[2], nullptr);
}

TEST_F(FormTest, AWindowClosedByItsFineButtonLeavesTheListWhenTheClickIsOver) {
    auto* a = new FormWindow("A");
    auto* b = new FormWindow("B");
    b->closeOnFine = true;
    auto* end = new QVButtonFine(b, QVCharRect(2, 20, 12, 22));
    b->Show();
    TestInput::Click(*end);
    EXPECT_EQ(Listed(), 1);
    EXPECT_EQ(OpenWindowList[0], a);
    EXPECT_EQ(OpenWindowCount, 1);
}

TEST_F(FormTest, EscapeClosesThroughFine) {
    auto* a = new FormWindow("A");
    a->closeOnFine = true;
    new QVButtonFine(a, QVCharRect(2, 20, 12, 22));
    TestInput::PressKey(*a, Key::Escape);
    EXPECT_EQ(OpenWindowCount, 0);
}

TEST_F(FormTest, WindowCyclingWrapsAround) {
    auto* a = new FormWindow("A");
    auto* b = new FormWindow("B");
    auto* c = new FormWindow("C");
    a->Show();
    b->Show();
    c->Show();
    TestInput::PressKey(*a, Key::PreviousWindow);
    EXPECT_EQ(CDesktop::FrontWindow(), c);
    TestInput::PressKey(*c, Key::NextWindow);
    EXPECT_EQ(CDesktop::FrontWindow(), a);
    TestInput::PressKey(*a, Key::NextWindow);
    EXPECT_EQ(CDesktop::FrontWindow(), b);
}

TEST_F(FormTest, ProgramWindowsLoseSizeAndCloseBoxesUnlessResizable) {
    auto* a = new FormWindow;
    EXPECT_EQ(a->GetKitAttributes(), 0x800);
    struct Resizable : QVWindow {
        Resizable() : QVWindow(ResizableTag{}, QVCharRect(0, 0, 40, 10), "R", 0x3, 1, 9001) {}
    };
    auto* r = new Resizable;
    EXPECT_EQ(r->GetKitAttributes(), 0x801);
}

TEST_F(FormTest, NavigatorShiftMovesOnlyThePlainWindows) {
    NavigatorShiftOn = true;
    NavigatorShiftWidth = 200;
    auto* a = new FormWindow;
    struct Resizable : QVWindow {
        Resizable() : QVWindow(ResizableTag{}, QVCharRect(0, 0, 40, 10), "R", 0, 1, 9001) {}
    };
    auto* r = new Resizable;
    NavigatorShiftOn = false;
    EXPECT_EQ(a->GetFrame().left, 200.0f);
    EXPECT_EQ(r->GetFrame().left, 0.0f);
    EXPECT_EQ(LastWindowRect.left, 200.0f);
}

TEST_F(FormTest, ClosingAWindowGivesTheWaitingDocumentWindowItsPanel) {
    auto* waiting = new PagedWindow;
    auto* other = new FormWindow;
    waiting->SetFocusedView(waiting->fields[0][0]);
    WaitingDocEntryWindow = waiting;
    other->Close();
    EXPECT_EQ(WaitingDocEntryWindow, nullptr);
    EXPECT_EQ(waiting->GetFocusedView(), waiting->panels[0]);
}

TEST(CharacterCells, RectanglesStayFloatUntilTruncated) {
    const int w = CellWidth;
    const int h = CellHeight;
    CellWidth = 8;
    CellHeight = 16;
    const QVCharRect r(10, 2, 30, 3);
    EXPECT_EQ(r.left, 80.0f);
    EXPECT_EQ(r.top, 32.0f);
    EXPECT_EQ(r.right, 240.0f);
    EXPECT_EQ(r.bottom, 48.0f);
    EXPECT_EQ(QVCharPoint(2.5f, 0).h, 20.0f);
    CellWidth = 7;
    EXPECT_EQ(QVCharPoint(0.75f, 0).h, 5.25f);
    EXPECT_EQ(QVCharRect(0.75f, 0, 1, 1).ToPixels().left, 5);
    CellWidth = w;
    CellHeight = h;
}

TEST(CharacterCells, TheTenPointScreenFontHasAnEightByFifteenCell) {
    int w = 0;
    int h = 0;
    QVDisplayApplication::MeasureCell(CFont(CFont::FixedFamily, CFont::NormalStyle, 10), w, h);
    EXPECT_EQ(w, 8);
    EXPECT_EQ(h, 15);
}
}  // namespace

namespace {
struct DisplayCase {
    bool bold;
    short size;
    int style;
    int cellWidth;
    int cellHeight;
};

class DisplaySetUp : public FormTest, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(DisplaySetUp, FontsCellAndStandardTexts) {
    const DisplayCase& c = GetParam();
    const ErrorSink::Handler kept = ErrorSink::SetHandler(nullptr);
    Appearance.SetFlat(false);
    Appearance.SetBold(c.bold);
    FontSizeSetting = c.size;
    QVDisplayApplication::SetUpDisplay();
    EXPECT_TRUE(ScreenFont.IsFixed());
    EXPECT_EQ(ScreenFont.Style(), c.style);
    EXPECT_EQ(ScreenFont.Points(), c.size);
    EXPECT_EQ(ProgramFont.IsBold(), c.bold);
    EXPECT_EQ(CellWidth, c.cellWidth);
    EXPECT_EQ(CellHeight, c.cellHeight);
    EXPECT_EQ(StandardTexts[0], "Inserimento");
    EXPECT_EQ(StandardTexts[4], "Confermi la cancellazione?");
    ErrorSink::Post("Errore di prova");
    ASSERT_FALSE(ModalScript::Shown().empty());
    EXPECT_EQ(ModalScript::Shown().back().title, "Attenzione");
    EXPECT_TRUE(ModalScript::Shown().back().Shows("Errore di prova")) << "database errors reach the error box";
    FontSizeSetting = 10;
    Appearance.Reset();
    QVDisplayApplication::SetUpDisplay();
    ErrorSink::SetHandler(kept);
}

INSTANTIATE_TEST_SUITE_P(Settings, DisplaySetUp,
                         ::testing::Values(DisplayCase{false, 10, 8, 8, 15}, DisplayCase{true, 10, 1, 8, 15},
                                           DisplayCase{false, 12, 8, 10, 18}, DisplayCase{false, 8, 8, 7, 12}));
}  // namespace

namespace {
TEST_F(FormTest, WindowActivationIsNoFieldExit) {
    auto* a = new FormWindow("A");
    auto* field = new QVTextField(a, QVCharPoint(2, 2), 10, "XXXXX");
    field->SetId(7);
    auto* b = new FormWindow("B");
    a->Show();
    a->SetFocusedView(field);
    b->Show();
    CApplication::ProcessEvents();
    CDesktop::BringToFront(a);
    CApplication::ProcessEvents();
    EXPECT_FALSE(a->Saw(7));
    EXPECT_TRUE(field->HasFocus());
}
}  // namespace

#include "DynamicLibrary.h"
#include "LogBridge.h"

namespace {
std::vector<std::string> logged;

void LogNothing() {}
void LogCompany(const char*, const char*, const char*, const char*, const char*, const char*, const char*) {}
void LogCode(int) {}
int LogRecord(void*, int) { return 0; }
void LogDeleted(void*, int) {}
int LogText(const char* text, int code) {
    logged.push_back(std::string(text) + " " + std::to_string(code));
    return 0;
}

// Every show of a program window tells the logging library its title with code 1, every close with 2.
TEST_F(FormTest, ShowAndCloseAreLoggedWithTheTitle) {
    DynamicLibrary::RegisterStandIn(
        "KORPPLOG", {{"KMXLogI1", reinterpret_cast<void*>(&LogNothing)}, {"KMXLogF", reinterpret_cast<void*>(&LogNothing)},
                     {"KMXLogI2", reinterpret_cast<void*>(&LogCompany)}, {"KMXLogM", reinterpret_cast<void*>(&LogCode)},
                     {"KMXLogS", reinterpret_cast<void*>(&LogRecord)},   {"KMXLogD", reinterpret_cast<void*>(&LogDeleted)},
                     {"KMXLogT1", reinterpret_cast<void*>(&LogNothing)}, {"KMXLogT2", reinterpret_cast<void*>(&LogNothing)},
                     {"KMXLogT3", reinterpret_cast<void*>(&LogNothing)}, {"KMXLogG", reinterpret_cast<void*>(&LogText)}});
    ASSERT_TRUE(LogLoad());
    logged.clear();
    auto* window = new FormWindow("Clienti");
    window->Show();
    window->Show();
    window->Close();
    EXPECT_EQ(logged, (std::vector<std::string>{"Clienti 1", "Clienti 1", "Clienti 2"}));
    LogUnload();
    DynamicLibrary::RemoveStandIn("KORPPLOG");
}
}  // namespace

#include "WindowSnapshot.h"

namespace {
// In the classic look the current tab is raised (light inside its left edge, shadow inside its
// right one); the other tabs are flat.
TEST_F(FormTest, TheCurrentTabIsRaisedInTheClassicLook) {
    Appearance.SetFlat(false);
    auto* window = new PagedWindow;
    window->Show();
    const PixelRect first = window->GetTabHitArea(0);
    const PixelRect second = window->GetTabHitArea(1);
    const int y = (first.top + first.bottom) / 2 + 2;
    EXPECT_EQ(WindowSnapshot::ClientPixel(*window, first.left + 2, y), 0xFFFFFFu);
    EXPECT_EQ(WindowSnapshot::ClientPixel(*window, first.right - 2, y), 0x808080u);
    EXPECT_NE(WindowSnapshot::ClientPixel(*window, second.left + 2, y), 0xFFFFFFu);
    window->SetCurrentField(window->fields[1][0]);
    EXPECT_EQ(WindowSnapshot::ClientPixel(*window, second.left + 2, y), 0xFFFFFFu);
    EXPECT_NE(WindowSnapshot::ClientPixel(*window, first.left + 2, y), 0xFFFFFFu);
}
}  // namespace
