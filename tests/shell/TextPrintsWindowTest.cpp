// The text print settings window: the job's switches and font size stored by Ok, the text or
// graphical mode with the frame title's mark, and the mode change refused while other windows are
// open.
#include "db/MessageCatalogue.h"
#include "db/RecordSettings.h"
#include "framework/FormFixture.h"
#include "framework/QVCheckBox.h"
#include "framework/QVListButton.h"
#include "print/QVPrintJob.h"
#include "shell/QVWTextPrints.h"

#include <string>

namespace {

class TextPrintsWindowTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        QVWTextPrints::ProgramSwitches() = QVWTextPrints::Switches{true, true, true, false, 'S', 'S'};
        GraphicalReports = true;
    }
    void TearDown() override
    {
        GraphicalReports = false;
        QVWTextPrints::ProgramSwitches() = QVWTextPrints::Switches();
        FormTest::TearDown();
    }
    QVPrintJob job;
};

TEST_F(TextPrintsWindowTest, OkStoresTheBoxesAndTheFontSize)
{
    job.defaultFontSize = 7;
    job.preview = 1;
    auto* window = new QVWTextPrints(job, nullptr);
    EXPECT_EQ(window->SizeList()->GetSelected(), 2);
    EXPECT_EQ(window->TemporaryBox()->GetValue(), 1);
    EXPECT_TRUE(window->OneShotBox()->IsEnabled());
    window->TemporaryBox()->SetValue(0);
    window->SetupBox()->SetValue(1);
    window->DialogBox()->SetValue(1);
    window->DoCommand(QVWTextPrints::OkId, 0);
    EXPECT_EQ(job.defaultFontSize, 10);
    EXPECT_EQ(job.preview, 0);
    EXPECT_EQ(job.printerDialog, 1);
    EXPECT_EQ(job.optionsDialog, 1);
    EXPECT_EQ(OpenWindowList[0], nullptr);
}

TEST_F(TextPrintsWindowTest, TextModeAndBack)
{
    auto* window = new QVWTextPrints(job, nullptr);
    window->TextPrintsBox()->SetValue(1);
    window->DoCommand(QVWTextPrints::TextPrintsId, 0);
    EXPECT_FALSE(window->OneShotBox()->IsEnabled());
    window->DoCommand(QVWTextPrints::OkId, 0);
    EXPECT_FALSE(GraphicalReports);
    EXPECT_EQ(QVWTextPrints::ProgramSwitches().companion, 0);
    window = new QVWTextPrints(job, nullptr);
    EXPECT_EQ(window->TextPrintsBox()->GetValue(), 1);
    window->TextPrintsBox()->SetValue(0);
    window->DoCommand(QVWTextPrints::OkId, 0);
    EXPECT_TRUE(GraphicalReports);
    EXPECT_EQ(QVWTextPrints::ProgramSwitches().companion, 'S');

    struct Case {
        const char* title;
        const char* marked;
    };
    for (const Case& c : {Case{"Telvo [Ditta 001 ]", "Telvo [Ditta 001 Stampe Testo]"},
                          Case{"Telvo [Ditta 001 Stampe Testo]", "Telvo [Ditta 001 Stampe Testo]"},
                          Case{"Telvo", "Telvo"}}) {
        EXPECT_EQ(QVWTextPrints::MarkedTitle(c.title), c.marked);
    }
    EXPECT_EQ(QVWTextPrints::UnmarkedTitle(QVWTextPrints::MarkedTitle("Telvo [Ditta 001 ]")), "Telvo [Ditta 001 ]");
}

TEST_F(TextPrintsWindowTest, ModeChangeRefusedWhileOtherWindowsAreOpen)
{
    QVPrintJob other;
    new QVWTextPrints(other, nullptr);
    auto* window = new QVWTextPrints(job, nullptr);
    window->TextPrintsBox()->SetValue(1);
    window->DoCommand(QVWTextPrints::TextPrintsId, 0);
    EXPECT_EQ(window->TextPrintsBox()->GetValue(), 0);
    EXPECT_TRUE(ModalScript::Shown().back().Shows(GetMessageText(QVWTextPrints::OtherWindows1)));
    window->TextPrintsBox()->SetValue(1);
    job.preview = 1;
    window->TemporaryBox()->SetValue(0);
    window->DoCommand(QVWTextPrints::OkId, 0);
    EXPECT_TRUE(GraphicalReports);
    EXPECT_EQ(job.preview, 1) << "nothing stored";
    EXPECT_NE(OpenWindowList[1], nullptr) << "the window stays open";
}

TEST_F(TextPrintsWindowTest, WithoutTheChoiceTheOneShotBoxMovesUp)
{
    QVWTextPrints::ProgramSwitches().choiceOffered = false;
    QVWTextPrints::ProgramSwitches().oneShotOffered = false;
    job.oneShotReport = 1;
    auto* window = new QVWTextPrints(job, nullptr);
    EXPECT_EQ(window->TextPrintsBox(), nullptr);
    EXPECT_FALSE(window->OneShotBox()->IsEnabled());
    EXPECT_EQ(job.oneShotReport, 0);
}

} // namespace
