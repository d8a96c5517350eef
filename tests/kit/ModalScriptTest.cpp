#include "CApplication.h"
#include "CDesktop.h"
#include "CText.h"
#include "ErrorBox.h"
#include "Key.h"
#include "KitFixtures.h"
#include "ModalScript.h"
#include <gtest/gtest.h>

namespace {
class Box : public CModal {
public:
    explicit Box(int* answer) : CModal(nullptr, CRect(100, 100, 400, 250), "Domanda", 0), answer_(answer) {
        new CText(this, CPoint(10, 10), "Confermi?");
        auto* yes = new CButtonIcon(this, CRect(10, 100, 90, 130));
        yes->SetCommand(20003);
        yes->SetId(20003);
        Show();
    }
    void DoCommand(int id, long) override {
        if (id == 20003) {
            *answer_ = 1;
            Close();
        }
    }
    void DoKey(int key, bool, bool) override {
        if (key == Key::Escape) {
            *answer_ = 0;
            Close();
        }
    }

private:
    int* answer_;
};

class ModalScriptTest : public ::testing::Test {
protected:
    void SetUp() override { ModalScript::Begin(); }
    void TearDown() override {
        ModalScript::End();
        CApplication::ProcessEvents();
    }
};

TEST_F(ModalScriptTest, AnswersByButtonAndRecordsTheTexts) {
    int answer = -1;
    ModalScript::Answer({ModalAction::Button(20003)});
    CDesktop::RunModal(new Box(&answer));
    EXPECT_EQ(answer, 1);
    ASSERT_EQ(ModalScript::Shown().size(), 1u);
    EXPECT_EQ(ModalScript::Shown()[0].title, "Domanda");
    EXPECT_TRUE(ModalScript::Shown()[0].Shows("Confermi?"));
    EXPECT_TRUE(ModalScript::Shown()[0].answered);
    EXPECT_FALSE(ModalScript::Shown()[0].leftOpen);
}

TEST_F(ModalScriptTest, AnswersByKey) {
    int answer = -1;
    ModalScript::Answer({ModalAction::KeyPress(Key::Escape)});
    CDesktop::RunModal(new Box(&answer));
    EXPECT_EQ(answer, 0);
}

TEST_F(ModalScriptTest, ABoxLeftOpenByItsAnswerIsClosedAndReported) {
    int answer = -1;
    ModalScript::Answer({ModalAction::KeyPress(Key::Enter)});
    CDesktop::RunModal(new Box(&answer));
    EXPECT_EQ(answer, -1);
    ASSERT_EQ(ModalScript::Shown().size(), 1u);
    EXPECT_TRUE(ModalScript::Shown()[0].leftOpen);
}

TEST_F(ModalScriptTest, ABoxWithoutAnswerIsClosedAndReported) {
    int answer = -1;
    CDesktop::RunModal(new Box(&answer));
    ASSERT_EQ(ModalScript::Shown().size(), 1u);
    EXPECT_FALSE(ModalScript::Shown()[0].answered);
}

TEST_F(ModalScriptTest, NestedBoxesAreAnsweredInOrder) {
    int outer = -1;
    int inner = -1;
    ModalScript::Answer({ModalAction::Do([&](CModal&) { CDesktop::RunModal(new Box(&inner)); }),
                         ModalAction::Button(20003)});
    ModalScript::Answer({ModalAction::KeyPress(Key::Escape)});
    CDesktop::RunModal(new Box(&outer));
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(outer, 1);
    EXPECT_EQ(ModalScript::Shown().size(), 2u);
}

TEST_F(ModalScriptTest, ErrorBoxIsRecorded) {
    ErrorBox::Show("Errore esecuzione SQL");
    ASSERT_EQ(ModalScript::Shown().size(), 1u);
    EXPECT_TRUE(ModalScript::Shown()[0].Shows("Errore esecuzione SQL"));
}

// A caption of its own replaces the program's title; an empty one keeps it.
TEST_F(ModalScriptTest, ErrorBoxCarriesItsCaption) {
    ErrorBox::SetTitle("Programma");
    ErrorBox::Show("Error", "ShellExecute failed! ");
    ErrorBox::Show("", "Errore esecuzione SQL");
    ErrorBox::SetTitle("");
    ASSERT_EQ(ModalScript::Shown().size(), 2u);
    EXPECT_EQ(ModalScript::Shown()[0].title, "Error");
    EXPECT_TRUE(ModalScript::Shown()[0].Shows("ShellExecute failed! "));
    EXPECT_EQ(ModalScript::Shown()[1].title, "Programma");
}
}  // namespace
