#include "Clipboard.h"
#include "FormFixture.h"
#include "Key.h"
#include "QVInputMask.h"
#include "QVNumberField.h"
#include "QVTextField.h"
#include "TestInput.h"

namespace {
struct MaskCase {
    const char* mask;
    unsigned char c;
    bool accepted;
};

class InputMaskAccepts : public ::testing::TestWithParam<MaskCase> {};

TEST_P(InputMaskAccepts, FirstPosition) {
    const MaskCase& c = GetParam();
    EXPECT_EQ(QVInputMask(c.mask).Accepts(0, c.c), c.accepted) << c.mask << " '" << c.c << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Codes, InputMaskAccepts,
    ::testing::Values(MaskCase{"9", '5', true}, MaskCase{"9", '-', true}, MaskCase{"9", '.', false},
                      MaskCase{"9", 'a', false}, MaskCase{"#", '.', true}, MaskCase{"#", '-', true},
                      MaskCase{"#", ',', false}, MaskCase{"X", '%', true}, MaskCase{"X", ' ', true},
                      MaskCase{"X", 0xE8, true}, MaskCase{"X", 0xD7, false}, MaskCase{"X", 0xF7, false},
                      MaskCase{"X", 0xB0, true}, MaskCase{"A", 'q', true}, MaskCase{"A", ' ', true},
                      MaskCase{"A", '7', false}, MaskCase{"A", 0xE0, true}, MaskCase{"/", '/', true},
                      MaskCase{"/", '1', false}));

TEST(InputMask, RemoveShiftsEnteredCharactersOverLiterals) {
    QVInputMask mask("99-999");
    EXPECT_EQ(mask.BlankText(), "  -   ");
    EXPECT_EQ(mask.RemoveAt("12-345", 1), "13-45 ");
    EXPECT_EQ(mask.RemoveAt("12-345", 3), "12-45 ");
    EXPECT_EQ(mask.CodeBefore(3), 1);
    EXPECT_EQ(mask.CodeAtOrAfter(2), 3);
}

struct TypingCase {
    const char* name;
    const char* mask;
    std::vector<int> keys;
    bool allCapitals;
    const char* expected;
    int caret;
    int beeps;
};

void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.mask << ' ' << int(c.c); }

void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }

class TextFieldTyping : public FormTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(TextFieldTyping, KeystrokesGiveTextCaretAndBeeps) {
    const TypingCase& c = GetParam();
    AllCapitalsInput = c.allCapitals;
    auto* window = new FormWindow;
    auto* field = new QVTextField(window, QVCharPoint(2, 2), 10, c.mask);
    field->SetId(100);
    window->SetLayoutInProgress(false);
    window->SetFocusedView(field);
    for (int key : c.keys) {
        TestInput::PressKey(*window, key);
    }
    EXPECT_EQ(field->GetText(), c.expected);
    EXPECT_EQ(field->GetCaret(), c.caret);
    EXPECT_EQ(Bell::Count(), c.beeps);
}

INSTANTIATE_TEST_SUITE_P(
    Masks, TextFieldTyping,
    ::testing::Values(
        TypingCase{"literal_skipped", "99-999", {'1', '2', '3'}, false, "12-3  ", 4, 0},
        TypingCase{"backspace_keeps_literal", "99-999", {'1', '2', '3', Key::Backspace}, false, "12-   ", 3, 0},
        TypingCase{"backspace_over_literal_removes_before_it", "99-999", {'1', '2', Key::Backspace}, false, "1 -   ", 1, 0},
        TypingCase{"delete_moves_later_digits_back", "99-999", {'1', '2', '3', '4', Key::Left, Key::Left, Key::Delete}, false, "12-4  ", 3, 0},
        TypingCase{"left_skips_literals", "99-999", {'1', '2', '3', Key::Left, Key::Left}, false, "12-3  ", 1, 0},
        TypingCase{"capital_mask", "!!!", {'a', 'b'}, false, "AB", 2, 0},
        TypingCase{"all_capitals_setting", "XXX", {'a', 'b'}, true, "AB", 2, 0},
        TypingCase{"letters_only_refuse_digits", "AAA", {'a', '1'}, false, "a", 1, 1},
        TypingCase{"digits_refuse_letters_and_point", "999", {'x', '.', '-', '4'}, false, "-4", 2, 2},
        TypingCase{"hash_takes_point", "###", {'1', '.', '5'}, false, "1.5", 3, 0},
        TypingCase{"apostrophe_becomes_grave", "XXX", {'\''}, false, "`", 1, 0},
        TypingCase{"window_keys_insert_nothing", "XXX", {Key::Tab, Key::Escape, Key::Enter, 'a'}, false, "a", 1, 0},
        TypingCase{"field_full", "99", {'1', '2', '3'}, false, "12", 2, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormTest, OverwriteModeReplacesAndInsertTogglesIt) {
    auto* window = new FormWindow;
    auto* field = new QVTextField(window, QVCharPoint(2, 2), 10, "XXXXX");
    window->SetFocusedView(field);
    EXPECT_TRUE(field->IsOverwrite()) << "fields start in overwrite mode (attribute 0x2000)";
    TestInput::Type(*window, "abc");
    field->SetCaret(0);
    TestInput::Type(*window, "Z");
    EXPECT_EQ(field->GetText(), "Zbc");
    TestInput::PressKey(*window, Key::Insert);
    TestInput::Type(*window, "Y");
    EXPECT_EQ(field->GetText(), "ZYbc");
}

struct PasteCase {
    const char* mask;
    const char* clipboard;
    const char* expected;
    int beeps;
};

void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.mask << ' ' << c.clipboard; }

class TextFieldPaste : public FormTest, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(TextFieldPaste, CtrlVPastesThroughTheMask) {
    const PasteCase& c = GetParam();
    auto* window = new FormWindow;
    auto* field = new QVTextField(window, QVCharPoint(2, 2), 10, c.mask);
    window->SetFocusedView(field);
    field->SetCaret(0);
    Clipboard::SetText(c.clipboard);
    TestInput::PressKey(*window, 8, false, true);
    EXPECT_EQ(field->GetText(), c.expected);
    EXPECT_EQ(Bell::Count(), c.beeps);
    EXPECT_EQ(window->IsModified(), std::string(c.expected).find_first_not_of(" /") != std::string::npos ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Clipboard, TextFieldPaste,
                         ::testing::Values(PasteCase{"99/99", "12345", "12/34", 0}, PasteCase{"999", "1a", "1", 1},
                                           PasteCase{"999", "x", "", 1}, PasteCase{"!!!!", "ab'c", "AB`C", 0}));

TEST_F(FormTest, CtrlCCopiesTheSelection) {
    auto* window = new FormWindow;
    auto* field = new QVTextField(window, QVCharPoint(2, 2), 10, "XXXXX");
    window->SetFocusedView(field);
    field->SetText("hello");
    field->SetSelection(1, 3);
    TestInput::PressKey(*window, 11, false, true);
    EXPECT_EQ(Clipboard::GetText(), "el");
}

TEST_F(FormTest, ShiftArrowSelectsInTextFieldsButNotInNumberFields) {
    auto* window = new FormWindow;
    auto* text = new QVTextField(window, QVCharPoint(2, 2), 10, "XXXXX");
    auto* number = new QVNumberField(window, QVCharPoint(2, 4), 10, 5, 0);
    window->SetFocusedView(text);
    TestInput::Type(*window, "abc");
    TestInput::PressKey(*window, Key::Left, true);
    EXPECT_EQ(text->GetSelectedText(), "c");
    window->SetFocusedView(number);
    TestInput::Type(*window, "123");
    TestInput::PressKey(*window, Key::Left, true);
    EXPECT_FALSE(number->HasSelection());
    EXPECT_EQ(number->GetCaret(), 2);
}

TEST_F(FormTest, FocusLostFillsTheTextToTheMaskLength) {
    auto* window = new FormWindow;
    auto* field = new QVTextField(window, QVCharPoint(2, 2), 10, "XXXXX");
    auto* other = new QVTextField(window, QVCharPoint(2, 4), 10, "XXXXX");
    window->SetFocusedView(field);
    TestInput::Type(*window, "ab");
    window->SetFocusedView(other);
    EXPECT_EQ(field->GetText(), "ab   ");
}

TEST_F(FormTest, ModifiedBySomeoneTypingNeverByCode) {
    auto* window = new FormWindow;
    auto* field = new QVTextField(window, QVCharPoint(2, 2), 10, "XXXXX");
    auto* number = new QVNumberField(window, QVCharPoint(2, 4), 10, 8, 2);
    window->SetFocusedView(field);
    field->SetText("abc");
    number->SetNumber(12.5);
    EXPECT_EQ(window->IsModified(), 0);
    TestInput::PressKey(*window, 'x');
    EXPECT_EQ(window->IsModified(), 1);
    window->ResetForm();
    EXPECT_EQ(window->IsModified(), 0);
    TestInput::PressKey(*window, '9');  // refused by nothing: text field takes it
    EXPECT_EQ(window->IsModified(), 1);
}

TEST_F(FormTest, RefusedKeyDoesNotMarkModified) {
    auto* window = new FormWindow;
    auto* field = new QVTextField(window, QVCharPoint(2, 2), 10, "999");
    window->SetFocusedView(field);
    TestInput::PressKey(*window, 'x');
    EXPECT_EQ(window->IsModified(), 0);
    EXPECT_EQ(Bell::Count(), 1);
}
}  // namespace
