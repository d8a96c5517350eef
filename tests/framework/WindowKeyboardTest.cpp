#include "FormFixture.h"
#include "Key.h"
#include "QVButtonCancella.h"
#include "QVButtonCerca.h"
#include "QVButtonFine.h"
#include "QVButtonNuovo.h"
#include "QVButtonOk.h"
#include "QVButtonSalva.h"
#include "QVButtonAnnulla.h"
#include "QVCheckBox.h"
#include "QVTextField.h"
#include "TestInput.h"
#include "CDesktop.h"

namespace {
QVTextField* Field(QVWindow* window, int id, float row, const char* mask = "XXXXXXXXXX") {
    auto* field = new QVTextField(window, QVCharPoint(2, row), 10, mask);
    field->SetId(id);
    return field;
}

TEST_F(FormTest, ClickOnAButtonSendsTheFieldExitFirst) {
    auto* window = new FormWindow;
    auto* field = Field(window, 1200, 2);
    auto* save = new QVButtonSalva(window, QVCharRect(2, 20, 12, 22));
    window->Show();
    window->SetFocusedView(field);
    TestInput::Click(*save);
    ASSERT_EQ(window->commands.size(), 2u);
    EXPECT_EQ(window->commands[0], std::make_pair(1200, 0L));
    EXPECT_EQ(window->commands[1], std::make_pair(20009, 0L));
    EXPECT_TRUE(save->HasFocus());
}

TEST_F(FormTest, FineAndHighIdFieldsSendNoFieldExit) {
    auto* window = new FormWindow;
    auto* field = Field(window, 1200, 2);
    auto* toggleLike = Field(window, 10500, 4);
    auto* end = new QVButtonFine(window, QVCharRect(2, 20, 12, 22));
    auto* save = new QVButtonSalva(window, QVCharRect(14, 20, 24, 22));
    window->Show();
    window->SetFocusedView(field);
    TestInput::Click(*end);
    EXPECT_FALSE(window->Saw(1200));
    EXPECT_TRUE(window->Saw(20006));
    window->SetFocusedView(toggleLike);
    TestInput::Click(*save);
    EXPECT_FALSE(window->Saw(10500));
    EXPECT_TRUE(window->Saw(20009));
}

TEST_F(FormTest, RefusedFieldExitDropsTheClickAndKeepsTheFocus) {
    auto* window = new FormWindow;
    window->refused = {1200};
    auto* field = Field(window, 1200, 2);
    auto* other = Field(window, 1300, 4);
    auto* save = new QVButtonSalva(window, QVCharRect(2, 20, 12, 22));
    auto* box = new QVCheckBox(window, QVCharRect(2, 6, 20, 7), "Attivo", 0);
    box->SetId(10001);
    window->Show();
    window->SetFocusedView(field);
    TestInput::Click(*save);
    EXPECT_FALSE(window->Saw(20009));
    EXPECT_TRUE(field->HasFocus());
    TestInput::Click(*other);
    EXPECT_TRUE(field->HasFocus());
    TestInput::Click(*box);
    EXPECT_EQ(box->GetValue(), 0) << "the box keeps its value when the field refuses";
    EXPECT_FALSE(window->Saw(10001));
    TestInput::PressKey(*window, Key::Tab);
    EXPECT_TRUE(field->HasFocus());
    window->refused.clear();
    TestInput::Click(*other);
    EXPECT_TRUE(other->HasFocus());
}

TEST_F(FormTest, TabEnterAndCursorKeysMoveBetweenFieldsWithTheFieldExit) {
    auto* window = new FormWindow;
    auto* a = Field(window, 1, 2);
    auto* b = Field(window, 2, 4);
    auto* disabled = Field(window, 3, 6);
    disabled->Disable();
    auto* c = Field(window, 4, 8);
    window->SetFocusedView(a);
    TestInput::PressKey(*window, Key::Tab);
    EXPECT_TRUE(b->HasFocus());
    EXPECT_TRUE(window->Saw(1, 0));
    TestInput::PressKey(*window, Key::Enter);
    EXPECT_TRUE(c->HasFocus()) << "disabled fields are skipped";
    TestInput::PressKey(*window, Key::Up);
    EXPECT_TRUE(b->HasFocus());
    EXPECT_TRUE(window->Saw(4, 0));
    TestInput::PressKey(*window, Key::BackTab, true);
    EXPECT_TRUE(a->HasFocus());
}

TEST_F(FormTest, CheckBoxClickFlipsTellsAndMarksModifiedButSetValueDoesNot) {
    Appearance.SetColorSchema(3);
    auto* window = new FormWindow;
    auto* box = new QVCheckBox(window, QVCharRect(2, 6, 20, 7), "Attivo", 0);
    box->SetId(10001);
    EXPECT_EQ(box->GetOffImageId(), 7152);
    EXPECT_EQ(box->GetOnImageId(), 7156);
    window->Show();
    box->SetValue(1);
    EXPECT_EQ(window->IsModified(), 0);
    EXPECT_FALSE(window->Saw(10001));
    TestInput::Click(*box);
    EXPECT_EQ(box->GetValue(), 0);
    EXPECT_EQ(window->IsModified(), 1);
    EXPECT_TRUE(window->Saw(10001));
    TestInput::PressKey(*window, Key::Space);
    EXPECT_EQ(box->GetValue(), 1);
}

struct ShortcutCase {
    const char* name;
    int key;
    bool shift;
    bool control;
    std::vector<int> buttons;  // present in the window
    int pressed;               // the command that must arrive, 0 for none
};

void PrintTo(const ShortcutCase& c, std::ostream* os) { *os << c.name; }

class WindowShortcuts : public FormTest, public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(WindowShortcuts, PressTheStandardButtons) {
    const ShortcutCase& c = GetParam();
    auto* window = new FormWindow;
    auto* field = Field(window, 1200, 2);
    float column = 2;
    for (int id : c.buttons) {
        QVButton* b = nullptr;
        const QVCharRect r(column, 20, column + 10, 22);
        switch (id) {
        case 20001: b = new QVButtonOk(window, r); break;
        case 20005: b = new QVButtonAnnulla(window, r); break;
        case 20006: b = new QVButtonFine(window, r); break;
        case 20007: b = new QVButtonNuovo(window, r); break;
        case 20008: b = new QVButtonCancella(window, r); break;
        case 20009: b = new QVButtonSalva(window, r); break;
        case 20010: b = new QVButtonCerca(window, r); break;
        }
        ASSERT_NE(b, nullptr);
        column += 11;
    }
    window->SetFocusedView(field);
    TestInput::PressKey(*window, c.key, c.shift, c.control);
    for (int id : {20001, 20005, 20006, 20007, 20008, 20009, 20010}) {
        EXPECT_EQ(window->Saw(id), id == c.pressed) << id;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, WindowShortcuts,
    ::testing::Values(ShortcutCase{"esc_fine", Key::Escape, false, false, {20006, 20005}, 20006},
                      ShortcutCase{"esc_annulla", Key::Escape, false, false, {20005, 20001}, 20005},
                      ShortcutCase{"ctrl_j_salva_before_ok", Key::Ctrl('J'), false, true, {20001, 20009}, 20009},
                      ShortcutCase{"ctrl_j_ok", Key::Ctrl('J'), false, true, {20001}, 20001},
                      ShortcutCase{"ctrl_u_nuovo", Key::Ctrl('U'), false, true, {20007, 20009}, 20007},
                      ShortcutCase{"ctrl_e_cancella", Key::Ctrl('E'), false, true, {20008}, 20008},
                      ShortcutCase{"ctrl_r_cerca", Key::Ctrl('R'), false, true, {20010}, 20010},
                      ShortcutCase{"ctrl_e_without_button", Key::Ctrl('E'), false, true, {20009}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormTest, CtrlJValidatesTheFieldFirstAndARefusalStopsIt) {
    auto* window = new FormWindow;
    window->refused = {1200};
    auto* field = Field(window, 1200, 2);
    new QVButtonSalva(window, QVCharRect(2, 20, 12, 22));
    window->SetFocusedView(field);
    TestInput::PressKey(*window, Key::Ctrl('J'), false, true);
    EXPECT_TRUE(window->Saw(1200, 0));
    EXPECT_FALSE(window->Saw(20009));
    EXPECT_TRUE(field->HasFocus());
    TestInput::PressKey(*window, Key::Ctrl('U'), false, true);  // Nuovo is not validated: absent here
    window->refused.clear();
    TestInput::PressKey(*window, Key::Ctrl('J'), false, true);
    EXPECT_TRUE(window->Saw(20009));
}

TEST_F(FormTest, CercaByKeyRemembersTheFocusedField) {
    struct SearchWindow : FormWindow {
        CView* searchedOn = nullptr;
        QVButtonCerca* cerca = nullptr;
        void DoCommand(int id, long argument) override {
            if (id == 20010) {
                searchedOn = cerca->GetRememberedField();
            }
            FormWindow::DoCommand(id, argument);
        }
    };
    auto* window = new SearchWindow;
    auto* field = Field(window, 1200, 2);
    window->cerca = new QVButtonCerca(window, QVCharRect(2, 20, 12, 22));
    window->SetFocusedView(field);
    TestInput::PressKey(*window, Key::Ctrl('R'), false, true);
    EXPECT_EQ(window->searchedOn, field);
}

TEST_F(FormTest, DoubleClickFlagSuppressesTheReleaseOnce) {
    auto* window = new FormWindow;
    auto* save = new QVButtonSalva(window, QVCharRect(2, 20, 12, 22));
    window->Show();
    DoubleClickFlag = 1;
    save->OnMouseUp(CPoint(5, 5), CView::LeftButton, false, false);
    EXPECT_FALSE(window->Saw(20009));
    EXPECT_EQ(DoubleClickFlag, 0);
    TestInput::Click(*save);
    EXPECT_TRUE(window->Saw(20009));
}

TEST_F(FormTest, IndicatorRedrawsOnlyOnChange) {
    auto* window = new FormWindow;
    auto* save = new QVButtonSalva(window, QVCharRect(2, 20, 12, 22));
    const int before = save->GetRedrawCount();
    save->SetIndicator(1);
    save->SetIndicator(1);
    EXPECT_EQ(save->GetRedrawCount(), before + 1);
    save->SetIndicator(0);
    EXPECT_EQ(save->GetRedrawCount(), before + 2);
    EXPECT_TRUE(save->IsIndicatorMode());
}

struct SuiteCase {
    char letter;
    int imageId;
    const char* caption;
    int image;
    int alternate;
};

void PrintTo(const SuiteCase& c, std::ostream* os) { *os << c.letter << ' ' << c.imageId; }

class OfficeSuiteButtons : public FormTest, public ::testing::WithParamInterface<SuiteCase> {};

TEST_P(OfficeSuiteButtons, ReplaceCaptionAndImages) {
    const SuiteCase& c = GetParam();
    SetOfficeSuiteLetter(c.letter);
    auto* window = new FormWindow;
    auto* b = new QVButton(QVButtonDescription{window, QVCharRect(2, 20, 12, 22), "Word", c.imageId, c.imageId + 1000});
    EXPECT_EQ(b->GetCaption(), c.caption);
    EXPECT_EQ(b->GetImageId(), c.image);
    EXPECT_EQ(b->GetAlternateImageId(), c.alternate);
}

INSTANTIATE_TEST_SUITE_P(Suites, OfficeSuiteButtons,
                         ::testing::Values(SuiteCase{'O', 7024, "StarWrite", 7101, 8101}, SuiteCase{'S', 7023, "Lotus123", 7090, 8090},
                                           SuiteCase{'F', 7040, ">Calc", 7125, 8125}, SuiteCase{' ', 7024, "Word", 7024, 8024}));
}  // namespace

#include "QVButtonGuida.h"
#include "QVModalWindow.h"
#include "QVNumberField.h"

namespace {
TEST_F(FormTest, AReleaseAwayFromTheButtonSendsNothing) {
    auto* window = new FormWindow;
    auto* save = new QVButtonSalva(window, QVCharRect(2, 20, 12, 22));
    window->Show();
    const CPoint inside(5, 5);
    const CPoint outside(-20, 5);
    save->OnMouseDown(inside, CView::LeftButton, false, false);
    EXPECT_TRUE(save->IsShownPressed());
    save->OnMouseMove(outside, CView::LeftButton, false, false);
    EXPECT_FALSE(save->IsShownPressed());
    save->OnMouseUp(outside, CView::LeftButton, false, false);
    EXPECT_FALSE(window->Saw(20009));
    save->OnMouseDown(inside, CView::LeftButton, false, false);
    save->OnMouseMove(outside, CView::LeftButton, false, false);
    save->OnMouseMove(inside, CView::LeftButton, false, false);
    EXPECT_TRUE(save->IsShownPressed());
    save->OnMouseUp(inside, CView::LeftButton, false, false);
    EXPECT_TRUE(window->Saw(20009));
}

TEST_F(FormTest, GuidaOpensWithoutCheckingTheFieldButSalvaChecksIt) {
    auto* window = new FormWindow;
    window->refused = {1200};
    auto* field = Field(window, 1200, 2);
    auto* help = new QVButtonGuida(window, QVCharRect(2, 20, 12, 22));
    auto* save = new QVButtonSalva(window, QVCharRect(14, 20, 24, 22));
    window->Show();
    window->SetFocusedView(field);
    TestInput::Click(*help);
    EXPECT_TRUE(window->Saw(20011));
    EXPECT_FALSE(window->Saw(1200));
    TestInput::Click(*save);
    EXPECT_TRUE(window->Saw(1200));
    EXPECT_FALSE(window->Saw(20009));
}

TEST_F(FormTest, SetNumberWhileFocusedShowsThePrintedForm) {
    ItalianNumberFormat = true;
    auto* window = new FormWindow;
    auto* field = new QVNumberField(window, QVCharPoint(2, 2), 12, 10, 2);
    window->SetFocusedView(field);
    field->SetNumber(1234.5);
    EXPECT_EQ(field->GetText(), "   1234,50");
    EXPECT_DOUBLE_EQ(field->GetNumber(), 1234.5);
    EXPECT_EQ(window->IsModified(), 0);
}

struct Dialog : QVModalWindow {
    Dialog() : QVModalWindow(nullptr, QVCharRect(10, 5, 50, 15), "Ricerca", 0) {
        list = new QVTextField(this, QVCharPoint(2, 2), 10, "XXXXX");
        list->SetId(14001);
        next = new QVTextField(this, QVCharPoint(2, 4), 10, "XXXXX");
        next->SetId(2);
    }
    void DoCommand(int id, long argument) override {
        commands.emplace_back(id, argument);
        QVModalWindow::DoCommand(id, argument);
    }
    QVTextField* list;
    QVTextField* next;
    std::vector<std::pair<int, long>> commands;
};

TEST_F(FormTest, DialogEnterOnTheResultListIsItsCommand) {
    auto* dialog = new Dialog;
    dialog->SetFocusedView(dialog->list);
    TestInput::PressKey(*dialog, Key::Enter);
    EXPECT_EQ(dialog->commands, (std::vector<std::pair<int, long>>{{14000, 0}}));
    EXPECT_TRUE(dialog->list->HasFocus());
    TestInput::PressKey(*dialog, Key::Tab);
    EXPECT_TRUE(dialog->next->HasFocus());
    EXPECT_EQ(dialog->commands.back(), std::make_pair(14001, 0L));
    TestInput::PressKey(*dialog, Key::Up);
    EXPECT_TRUE(dialog->list->HasFocus());
    EXPECT_EQ(dialog->commands.size(), 2u) << "moving back sends no field exit";
    dialog->Close();
}
}  // namespace

#include "QVLabel.h"

namespace {
struct ShiftShortcutCase {
    const char* name;
    int letter;
    std::vector<int> present;  // ids of the views in the window
    bool refuseField;
    int expected;  // the command that arrives, 0 for none
};

void PrintTo(const ShiftShortcutCase& c, std::ostream* os) { *os << c.name; }

class WindowShiftShortcuts : public FormTest, public ::testing::WithParamInterface<ShiftShortcutCase> {};

// Ctrl with Shift presses the lists' and the "Nuovo Doc" commands before the plain Ctrl table.
TEST_P(WindowShiftShortcuts, PressTheirControls) {
    const ShiftShortcutCase& c = GetParam();
    auto* window = new FormWindow;
    auto* field = Field(window, 1200, 2);
    if (c.refuseField) {
        window->refused = {1200};
    }
    float column = 2;
    for (int id : c.present) {
        auto* view = new QVLabel(window, QVCharPoint(column, 10), "x");
        view->SetId(id);
        column += 4;
    }
    window->SetFocusedView(field);
    TestInput::PressKey(*window, Key::Ctrl(static_cast<char>(c.letter)), true, true);
    for (int id : {15100, 15101, 15102, 15103, 15104, 15105, 20085, 20025, 20012}) {
        EXPECT_EQ(window->Saw(id), id == c.expected) << id;
    }
    EXPECT_TRUE(field->HasFocus());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, WindowShiftShortcuts,
    ::testing::Values(ShiftShortcutCase{"f", 'F', {15100}, false, 15100}, ShiftShortcutCase{"l", 'L', {15101}, false, 15101},
                      ShiftShortcutCase{"p_first_present", 'P', {15104, 15103}, false, 15103},
                      ShiftShortcutCase{"r_without_view", 'R', {}, false, 15105},
                      ShiftShortcutCase{"n_nuovo_doc", 'N', {20085, 20025}, false, 20085},
                      ShiftShortcutCase{"n_refused_field", 'N', {20085}, true, 0},
                      ShiftShortcutCase{"f_missing_falls_nowhere", 'F', {20025}, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The main window's handler may drop the next field move: Enter then sends the field exit only.
TEST_F(FormTest, ASuppressedFieldMoveKeepsTheFocusOnce) {
    auto* window = new FormWindow;
    auto* a = Field(window, 1, 2);
    auto* b = Field(window, 2, 4);
    window->SetFocusedView(a);
    SuppressNextFieldMove = true;
    TestInput::PressKey(*window, Key::Enter);
    EXPECT_TRUE(window->Saw(1, 0));
    EXPECT_TRUE(a->HasFocus());
    EXPECT_FALSE(SuppressNextFieldMove);
    TestInput::PressKey(*window, Key::Enter);
    EXPECT_TRUE(b->HasFocus());
}
}  // namespace
