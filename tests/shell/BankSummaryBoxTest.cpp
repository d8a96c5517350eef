// The bank list and bank file summary boxes: the rows they show and the answer of the file box.
#include "Bell.h"
#include "CDesktop.h"
#include "ModalScript.h"
#include "db/CompanyModeSettings.h"
#include "db/MessageCatalogue.h"
#include "db/RecordSettings.h"
#include "framework/FormFixture.h"
#include "shell/QVWBankFileSummaryBox.h"
#include "shell/QVWBankListSummaryBox.h"
#include "support/GuiTestApplication.h"

#include <gtest/gtest.h>

#include <string>

namespace {
std::string Message(int number) { return GetMessageText(static_cast<unsigned short>(number)); }
}

class BankSummaryBoxTest : public FormTest {
protected:
    void TearDown() override {
        DualCurrencyMode = false;
        NationalDecimals = 0;
        FormTest::TearDown();
    }
    // Runs the list box, answered with Ok, and returns what it showed.
    static ShownModal ListBox(const std::string& number, int count, double total, bool euro, bool itemKind) {
        ModalScript::Answer({ModalAction::Button(QVWBankListSummaryBox::OkCommand)});
        CDesktop::RunModal(new QVWBankListSummaryBox(nullptr, number, count, total, euro, itemKind));
        EXPECT_EQ(ModalScript::Shown().size(), 1u);
        return ModalScript::Shown().back();
    }
};

TEST_F(BankSummaryBoxTest, ListBoxShowsOnlyTheRowsWithSomethingToSay) {
    struct Case {
        const char* number;
        int count;
        double total;
        bool numberShown, countShown, totalShown;
    } cases[] = {
        {"       ", 0, 0, false, false, false},
        {"12", 3, -0.0, true, true, false},
        {"", 0, 1500, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        ModalScript::Begin();
        ShownModal shown = ListBox(c.number, c.count, c.total, false, true);
        EXPECT_TRUE(shown.answered);
        EXPECT_FALSE(shown.leftOpen);
        EXPECT_EQ(shown.title, Message(14160));
        EXPECT_EQ(shown.Shows(Message(14161)), c.numberShown);
        EXPECT_EQ(shown.Shows(Message(14162)), c.countShown);
        EXPECT_EQ(shown.Shows(Message(14163)), c.totalShown);
    }
    ModalScript::Begin();
    ShownModal full = ListBox("123456789", 7, 1234.5, false, false);
    EXPECT_TRUE(full.Shows("1234567"));
    EXPECT_TRUE(full.Shows(Message(14164)));
    EXPECT_TRUE(full.Shows("7"));
    EXPECT_TRUE(full.Shows("          1,235"));
}

TEST_F(BankSummaryBoxTest, EuroAmountsOfATwoCurrencyCompanyTakeTwoDecimals) {
    DualCurrencyMode = true;
    EXPECT_TRUE(ListBox("1", 1, 1234.5, true, true).Shows("       1,234.50"));
    ModalScript::Begin();
    EXPECT_TRUE(ListBox("1", 1, 1234.5, false, true).Shows("          1,235"));
}

TEST_F(BankSummaryBoxTest, FileBoxAlwaysShowsItsRowsAndAnswersZero) {
    const int rings = Bell::Count();
    for (int press : {QVWBankFileSummaryBox::OkCommand, QVWBankFileSummaryBox::YesCommand}) {
        ModalScript::Begin();
        BankFileSummaryAnswer = 1;
        ModalScript::Answer({ModalAction::Button(press)});
        EXPECT_EQ(ShowBankFileSummary(nullptr, "0000042", 0, 0, "/srv/banca", "RIBA0042.DAT", true, false), 0);
        const ShownModal& shown = ModalScript::Shown().back();
        EXPECT_EQ(shown.title, Message(4470));
        for (int message : {4471, 4472, 4478, 4474, 4475}) EXPECT_TRUE(shown.Shows(Message(message))) << message;
        EXPECT_TRUE(shown.Shows("              0"));
        EXPECT_TRUE(shown.Shows("RIBA0042.DAT"));
        EXPECT_TRUE(shown.Shows("/srv/banca" + std::string(40, ' ')));
    }
    EXPECT_EQ(Bell::Count(), rings + 2);
}
