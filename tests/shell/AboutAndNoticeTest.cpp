// The about box and the notice box: the lines they draw (an absent one leaves its place empty), the
// image of the colour schema, the frame of the flat style, and Ok or the keyboard closing them.
#include "CDesktop.h"
#include "Key.h"
#include "ModalScript.h"
#include "framework/FormFixture.h"
#include "framework/QVAppearance.h"
#include "shell/QVWAbout.h"
#include "shell/QVWNotice.h"
#include "support/GuiTestApplication.h"

#include <gtest/gtest.h>

namespace {

class AboutAndNoticeTest : public FormTest {
protected:
    void TearDown() override {
        Appearance.SetColorSchema(5);
        Appearance.SetFlat(true);
        FormTest::TearDown();
    }
};

TEST_F(AboutAndNoticeTest, TheNoticeDrawsThePresentLinesAndClosesOnOk) {
    for (bool flat : {true, false}) {
        Appearance.SetFlat(flat);
        ModalScript::Answer({ModalAction::Do([flat](CModal& modal) {
                                 auto& notice = dynamic_cast<QVWNotice&>(modal);
                                 EXPECT_EQ(notice.Line(0).value_or("?"), "Troppe finestre");
                                 EXPECT_FALSE(notice.Line(1).has_value());
                                 EXPECT_EQ(notice.Line(2).value_or("?"), "Chiuderne qualcuna");
                                 EXPECT_EQ(notice.DrawsRoundFrame(), flat);
                             }),
                             ModalAction::Button(20001)});
        CDesktop::RunModal(new QVWNotice(nullptr, "Troppe finestre", nullptr, "Chiuderne qualcuna", "Avviso"));
        ASSERT_FALSE(ModalScript::Shown().empty());
        const ShownModal& shown = ModalScript::Shown().back();
        EXPECT_EQ(shown.title, "Avviso");
        EXPECT_TRUE(shown.Shows("Troppe finestre"));
        EXPECT_TRUE(shown.Shows("Chiuderne qualcuna"));
        EXPECT_TRUE(shown.answered);
        EXPECT_FALSE(shown.leftOpen);
    }
}

TEST_F(AboutAndNoticeTest, TheAboutBoxShowsTheImageOfTheSchemaAndClosesByKeyboard) {
    Appearance.SetColorSchema(3);
    int image = 0;
    size_t terms = 0;
    ModalScript::Answer({ModalAction::Do([&](CModal& modal) {
                             auto& about = dynamic_cast<QVWAbout&>(modal);
                             image = about.ImageId();
                             terms = QVWAbout::Terms().size();
                             EXPECT_FALSE(about.Line(1).has_value());
                         }),
                         ModalAction::KeyPress(Key::Space)});
    CDesktop::RunModal(new QVWAbout(nullptr, "Prodotto", nullptr, "Produttore", "KORMA"));
    EXPECT_EQ(image, 7205);
    EXPECT_EQ(terms, 26u);
    ASSERT_FALSE(ModalScript::Shown().empty());
    EXPECT_TRUE(ModalScript::Shown().back().Shows("Prodotto"));
    EXPECT_FALSE(ModalScript::Shown().back().leftOpen) << "the space bar on the focused Ok closes it";
}

}  // namespace
