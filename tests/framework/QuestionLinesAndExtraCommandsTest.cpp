#include "CDesktop.h"
#include "FormFixture.h"
#include "Key.h"
#include "QVListBox.h"
#include "QVWExtraCommands.h"
#include "QVWQuestionLines.h"

#include <string>
#include <vector>

namespace {

struct LinesCase {
    const char* name;
    std::vector<ModalAction> steps;
    int answer;
};

void PrintTo(const LinesCase& c, std::ostream* os) { *os << c.name; }

class QuestionLinesAnswers : public FormTest, public ::testing::WithParamInterface<LinesCase> {};

int Ask(CWindow* parent, const char* const texts[6], std::vector<std::string>* lines = nullptr) {
    int answer = -1;
    auto* question = new QVWQuestionLines(parent, texts, &answer);
    EXPECT_EQ(answer, 2) << "Annulla until a button says otherwise";
    if (lines) lines->assign(question->Lines().begin(), question->Lines().end());
    CDesktop::RunModal(question);
    return answer;
}

TEST_P(QuestionLinesAnswers, ScriptedAnswer) {
    const LinesCase& c = GetParam();
    auto* window = new FormWindow;
    const char* texts[6] = {"Il documento ha righe non evase.", "Vuoi chiuderle?", nullptr, nullptr, nullptr, nullptr};
    if (!c.steps.empty()) ModalScript::Answer(c.steps);
    EXPECT_EQ(Ask(window, texts), c.answer);
    ASSERT_EQ(ModalScript::Shown().size(), 1u);
    EXPECT_EQ(ModalScript::Shown()[0].title, "Domanda");
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, QuestionLinesAnswers,
    ::testing::Values(LinesCase{"si", {ModalAction::Button(20003)}, 0}, LinesCase{"no", {ModalAction::Button(20004)}, 1},
                      LinesCase{"annulla", {ModalAction::Button(20005)}, 2},
                      LinesCase{"escape", {ModalAction::KeyPress(Key::Escape)}, 2},
                      LinesCase{"space_on_si_the_focus", {ModalAction::KeyPress(Key::Space)}, 0},
                      LinesCase{"closed_without_a_button", {}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormTest, QuestionLinesAreCutAndPaddedToFortyCharacters) {
    auto* window = new FormWindow;
    const std::string longer(45, 'x');
    const char* texts[6] = {"Breve", longer.c_str(), "", nullptr, "\xE0 capo", "0123456789012345678901234567890123456789"};
    std::vector<std::string> lines;
    ModalScript::Answer({ModalAction::Button(20004)});
    EXPECT_EQ(Ask(window, texts, &lines), 1);
    const std::string blank(40, ' ');
    EXPECT_EQ(lines, (std::vector<std::string>{"Breve" + blank.substr(5), std::string(40, 'x'), blank, blank,
                                               "\xE0 capo" + blank.substr(6),
                                               "0123456789012345678901234567890123456789"}));
    EXPECT_TRUE(ModalScript::Shown()[0].Shows(std::string(40, 'x')));
}

TEST_F(FormTest, OkWithoutAChosenCommandKeepsTheListOpen) {
    auto* main = new FormWindow("Principale");
    auto* window = new FormWindow;
    window->AddExtraCommand("Scadenzario", 1004);
    bool stillOpen = false;
    ModalScript::Answer({ModalAction::Button(20001), ModalAction::Do([&stillOpen](CModal& modal) {
                             stillOpen = true;
                             auto& list = dynamic_cast<QVWExtraCommands&>(modal);
                             EXPECT_EQ(list.List()->GetSelection(), -1);
                             list.List()->SetSelection(0);
                             list.DoCommand(14000, 0);
                         })});
    auto* list = new QVWExtraCommands(window, window);
    list->AddCommand("Scadenzario", 1004);
    list->Show();
    CDesktop::RunModal(list);
    EXPECT_TRUE(stillOpen);
    EXPECT_FALSE(ModalScript::Shown()[0].leftOpen) << "the double click closed it";
    EXPECT_EQ(main->menuCommands, (std::vector<int>{1004}));
}

TEST_F(FormTest, TheListTakesAHundredCommands) {
    auto* window = new FormWindow;
    auto* list = new QVWExtraCommands(window, window);
    for (int i = 0; i < 101; ++i) list->AddCommand("Comando " + std::to_string(i), 1000 + i);
    EXPECT_EQ(list->List()->GetCount(), 100);
    EXPECT_EQ(list->Commands().back(), 1099);
    list->Close();
}

}  // namespace
