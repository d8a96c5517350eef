// The print choice dialog: the options behave as a pair, and the owner of the mode gets the choice
// before its print runs.
#include "CDesktop.h"
#include "ModalScript.h"
#include "framework/FormFixture.h"
#include "framework/QVRadioButton.h"
#include "shell/PrintChoiceOwner.h"
#include "shell/QVWPrintChoice.h"
#include "support/GuiTestApplication.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// A balance-sheet window in miniature: it writes down what the dialog did to it.
class OwnerStandIn : public PrintChoiceOwner {
public:
    void SetPrintChoice(char choice) override { calls.push_back("choice " + std::to_string(choice)); }
    void RunPrint() override { calls.push_back("print"); }
    std::vector<std::string> calls;
};
}

class PrintChoiceTest : public FormTest {
protected:
    void Run(int mode, std::vector<ModalAction> steps) {
        ModalScript::Answer(std::move(steps));
        CDesktop::RunModal(new QVWPrintChoice(nullptr, &first_, &second_, "Stampa", mode));
        ASSERT_FALSE(ModalScript::Shown().empty());
        EXPECT_FALSE(ModalScript::Shown().back().leftOpen);
    }
    static ModalAction ExpectOptions(bool first, bool second) {
        return ModalAction::Do([=](CModal& modal) {
            auto& dialog = dynamic_cast<QVWPrintChoice&>(modal);
            EXPECT_EQ(dialog.FirstOption()->GetValue() != 0, first);
            EXPECT_EQ(dialog.SecondOption()->GetValue() != 0, second);
        });
    }
    OwnerStandIn first_;
    OwnerStandIn second_;
};

TEST_F(PrintChoiceTest, TheChoiceReachesTheOwnerOfTheModeBeforeItsPrint) {
    using A = ModalAction;
    struct Case {
        int mode;
        std::vector<ModalAction> steps;
        std::vector<std::string> first, second;
    } cases[] = {
        {0, {ExpectOptions(true, false), A::Button(QVWPrintChoice::PrintCommand)}, {"choice 1", "print"}, {}},
        {0,
         {A::Button(QVWPrintChoice::SecondOptionCommand), ExpectOptions(false, true),
          A::Button(QVWPrintChoice::PrintCommand)},
         {"choice 0", "print"},
         {}},
        // Clicking the option that is on leaves it on.
        {1,
         {A::Button(QVWPrintChoice::FirstOptionCommand), ExpectOptions(true, false),
          A::Button(QVWPrintChoice::PrintCommand)},
         {},
         {"choice 1", "print"}},
        {0, {A::Button(QVWPrintChoice::SecondOptionCommand), A::Button(QVWPrintChoice::CancelCommand)}, {}, {}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.mode);
        first_.calls.clear();
        second_.calls.clear();
        Run(c.mode, c.steps);
        EXPECT_EQ(first_.calls, c.first);
        EXPECT_EQ(second_.calls, c.second);
    }
}
