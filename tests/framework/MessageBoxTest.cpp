#include "FormFixture.h"
#include "Key.h"
#include "MessageBoxLines.h"
#include "MessageFunctions.h"
#include "QVWMessageBox.h"
#include "QVWQuestionBox.h"
#include "Cursor.h"
#include <cstring>

namespace {
struct AnswerCase {
    const char* name;
    std::vector<ModalAction> steps;
    short answer;
    bool leftOpen;
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class QuestionAnswers : public FormTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(QuestionAnswers, ScriptedAnswer) {
    const AnswerCase& c = GetParam();
    auto* window = new FormWindow;
    ModalScript::Answer(c.steps);
    EXPECT_EQ(AskConfirmation(window, "Confermi la cancellazione?"), c.answer);
    ASSERT_EQ(ModalScript::Shown().size(), 1u);
    EXPECT_EQ(ModalScript::Shown()[0].title, "Attenzione");
    EXPECT_TRUE(ModalScript::Shown()[0].Shows("Confermi la cancellazione?"));
    EXPECT_EQ(ModalScript::Shown()[0].leftOpen, c.leftOpen);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, QuestionAnswers,
    ::testing::Values(AnswerCase{"si_button", {ModalAction::Button(20003)}, 1, false},
                      AnswerCase{"no_button", {ModalAction::Button(20004)}, 0, false},
                      AnswerCase{"escape_is_no", {ModalAction::KeyPress(Key::Escape)}, 0, false},
                      AnswerCase{"space_on_si", {ModalAction::KeyPress(Key::Space)}, 1, false},
                      AnswerCase{"ctrl_j_is_si", {ModalAction::KeyPress(Key::Ctrl('J'), false, true)}, 1, false},
                      AnswerCase{"enter_does_nothing", {ModalAction::KeyPress(Key::Enter)}, 0, true},
                      AnswerCase{"tab_then_space_is_no",
                                 {ModalAction::KeyPress(Key::Tab), ModalAction::KeyPress(Key::Space)}, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormTest, ASecondQuestionStartsFromNo) {
    auto* window = new FormWindow;
    ModalScript::Answer({ModalAction::Button(20003)});
    EXPECT_EQ(AskConfirmation(window, "Prima?"), 1);
    ModalScript::Answer({ModalAction::Do([](CModal&) { EXPECT_EQ(QuestionBoxAnswer, 0); }), ModalAction::KeyPress(Key::Escape)});
    EXPECT_EQ(AskConfirmation(window, "Seconda?"), 0);
}

struct MessageKeyCase {
    const char* name;
    ModalAction step;
    bool leftOpen;
};

void PrintTo(const MessageKeyCase& c, std::ostream* os) { *os << c.name; }

class MessageBoxKeys : public FormTest, public ::testing::WithParamInterface<MessageKeyCase> {};

TEST_P(MessageBoxKeys, OnlyOkClosesIt) {
    auto* window = new FormWindow;
    ModalScript::Answer({GetParam().step});
    ShowMessage(window, "Riga uno", nullptr, "Riga tre");
    ASSERT_EQ(ModalScript::Shown().size(), 1u);
    const ShownModal& shown = ModalScript::Shown()[0];
    EXPECT_TRUE(shown.Shows("Riga uno"));
    EXPECT_TRUE(shown.Shows("Riga tre"));
    EXPECT_EQ(shown.leftOpen, GetParam().leftOpen);
    EXPECT_EQ(Bell::Count(), 1) << "a box beeps once when it opens";
}

INSTANTIATE_TEST_SUITE_P(Keys, MessageBoxKeys,
                         ::testing::Values(MessageKeyCase{"escape", ModalAction::KeyPress(Key::Escape), true},
                                           MessageKeyCase{"enter", ModalAction::KeyPress(Key::Enter), true},
                                           MessageKeyCase{"space", ModalAction::KeyPress(Key::Space), false},
                                           MessageKeyCase{"ctrl_j", ModalAction::KeyPress(Key::Ctrl('J'), false, true), false},
                                           MessageKeyCase{"ok_click", ModalAction::Button(20001), false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormTest, EmptyMessageBoxStillHasItsOkButton) {
    auto* window = new FormWindow;
    ModalScript::Answer({ModalAction::Button(20001)});
    ShowMessage(window, nullptr, nullptr, nullptr);
    ASSERT_EQ(ModalScript::Shown().size(), 1u);
    EXPECT_FALSE(ModalScript::Shown()[0].leftOpen);
}

TEST_F(FormTest, LongCatalogueTextsAreWrappedIntoTheLinesNeverPastThem) {
    std::string text;
    while (text.size() < 255) {
        text += "parola ";
    }
    text.resize(255);
    const auto lines = MessageBoxLines::Fit({text.c_str(), nullptr, nullptr}, 3, QVWMessageBox::LineBytes);
    ASSERT_EQ(lines.size(), 3u);
    for (const auto& line : lines) {
        EXPECT_LE(line.size(), 63u);
        EXPECT_FALSE(line.empty());
    }
    EXPECT_EQ(lines[0].substr(0, 6), "parola");
    const std::string unbroken(200, 'x');
    const auto cut = MessageBoxLines::Fit({unbroken.c_str(), "breve", nullptr}, 3, 63);
    EXPECT_EQ(cut[0], std::string(63, 'x'));
    EXPECT_EQ(cut[2], std::string(63, 'x')) << "what does not fit the three lines is cut";
    const auto kept = MessageBoxLines::Fit({"uno", nullptr, "tre"}, 3, 63);
    EXPECT_EQ(kept, (std::vector<std::string>{"uno", "", "tre"}));

}

struct RoomCase {
    const char* name;
    bool fixedLook;
    std::string text;
    std::string firstLine;
};

void PrintTo(const RoomCase& c, std::ostream* os) { *os << c.name; }

class MessageBoxRoom : public FormTest, public ::testing::WithParamInterface<RoomCase> {};

// Every line drawn in a box stays inside its frame in the box's font, whatever the look: 63 bytes of
// a proportional font ran past the frame and out of the box.
TEST_P(MessageBoxRoom, LinesStayInsideTheFrame) {
    const RoomCase& c = GetParam();
    Appearance.SetFixed(c.fixedLook);
    auto* window = new FormWindow;
    ModalScript::Answer({ModalAction::Button(20001)});
    ShowMessage(window, c.text.c_str());
    const auto& texts = ModalScript::Shown().at(0).texts;
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0], c.firstLine);
    const CFont font = QVWMessageBox::TextFont();
    for (const auto& shown : texts) {
        EXPECT_LE(shown.size(), 63u);
        EXPECT_LE(font.TextWidth(shown.c_str()), 34 * CellWidth) << shown;
    }
}

std::string Words(const char* word, size_t bytes) {
    std::string text;
    while (text.size() < bytes) {
        text += word;
    }
    text.resize(bytes);
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MessageBoxRoom,
    ::testing::Values(RoomCase{"catalogue_text", false, Words("parola ", 255), "parola parola parola parola parola parola parola"},
                      RoomCase{"wide_letters", false, Words("MWMW ", 63), "MWMW MWMW MWMW MWMW MWMW MWMW"},
                      RoomCase{"fixed_look", true, Words("parola ", 63), "parola parola parola parola parola"},
                      RoomCase{"short_kept", false, "Registrazione salvata", "Registrazione salvata"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormTest, IconsFollowTheColourSchema) {
    EXPECT_EQ(QVWMessageBox::IconFor(5, false), 7197);
    EXPECT_EQ(QVWMessageBox::IconFor(5, true), 7196);
    EXPECT_EQ(QVWMessageBox::IconFor(0, true), 7003);
}

TEST_F(FormTest, BoxesAreNotCountedAsWindows) {
    auto* window = new FormWindow;
    const int count = OpenWindowCount;
    ModalScript::Answer({ModalAction::Do([count](CModal&) { EXPECT_EQ(OpenWindowCount, count); }),
                         ModalAction::Button(20001)});
    ShowMessage(window, "Testo");
    EXPECT_EQ(OpenWindowCount, count);
}

TEST_F(FormTest, BusyCursorUntilSetBack) {
    auto* window = new FormWindow;
    SetWindowCursor(window, 4);
    EXPECT_EQ(Cursor::Get(window), 4);
    SetWindowCursor(window, 0);
    EXPECT_EQ(Cursor::Get(window), 0);
}
}  // namespace

#include "QVGroupFrame.h"

namespace {
int FramesIn(CModal& box) {
    int frames = 0;
    for (CView* view : box.GetViews()) {
        frames += dynamic_cast<QVGroupFrame*>(view) ? 1 : 0;
    }
    return frames;
}

TEST_F(FormTest, FlatBoxesDrawTheirRoundedFrameClassicBoxesHaveAFrameControl) {
    auto* window = new FormWindow;
    int flatFrames = -1;
    int classicFrames = -1;
    ModalScript::Answer({ModalAction::Do([&](CModal& box) { flatFrames = FramesIn(box); }), ModalAction::Button(20001)});
    ShowMessage(window, "Piatto");
    Appearance.SetFlat(false);
    ModalScript::Answer({ModalAction::Do([&](CModal& box) { classicFrames = FramesIn(box); }), ModalAction::Button(20001)});
    ShowMessage(window, "Classico");
    EXPECT_EQ(flatFrames, 0);
    EXPECT_EQ(classicFrames, 1);
}
}  // namespace
