// The options dialog of a print to the printer, opened by the job itself: the page range, its
// refusal when reversed, all pages, and the copies.
#include "print-windows/PrintWindowLinks.h"
#include "print-windows/QVWPrintOptions.h"
#include "framework/QVNumberField.h"
#include "print/PrintTestFixture.h"

namespace {

class PrintOptionsTest : public PrintTest {
protected:
    void SetUp() override {
        PrintTest::SetUp();
        RegisterPrintWindows();
    }
    // Prints three pages with the options dialog answered by the steps.
    std::vector<std::vector<std::string>> PrintThreePages(std::vector<ModalAction> steps) {
        ModalScript::Answer(std::move(steps));
        PrintLinesRecord record({{"a"}, {"\f"}, {"b"}, {"\f"}, {"c"}});
        capture.job.SetHeadings(0, "", "", "");
        capture.job.optionsDialog = 1;
        auto pages = capture.PrintPages(record);
        capture.job.optionsDialog = 0;
        return pages;
    }
    static QVWPrintOptions& Options(CModal& modal) { return dynamic_cast<QVWPrintOptions&>(modal); }
    static ModalAction Range(double from, double to, double copies) {
        return ModalAction::Do([=](CModal& modal) {
            QVWPrintOptions& options = Options(modal);
            options.DoCommand(10002, 0);
            EXPECT_TRUE(options.FromPage()->IsEnabled());
            EXPECT_TRUE(options.FromPage()->HasFocus());
            options.FromPage()->SetNumber(from);
            options.ToPage()->SetNumber(to);
            options.Copies()->SetNumber(copies);
        });
    }
};

TEST_F(PrintOptionsTest, AReversedRangeIsRefusedAndTheDialogStays) {
    bool stayed = false;
    const auto pages = PrintThreePages({Range(5, 3, 1), ModalAction::Button(20001), ModalAction::Do([&](CModal& modal) {
                                            stayed = true;
                                            EXPECT_TRUE(Options(modal).FromPage()->HasFocus());
                                            Options(modal).FromPage()->SetNumber(2);
                                            Options(modal).ToPage()->SetNumber(3.7);
                                        }),
                                        ModalAction::Button(20001)});
    EXPECT_TRUE(stayed);
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(ModalScript::Shown()[0].title, "Opzioni di stampa");
    EXPECT_NE(boxes[1].find("La pagina iniziale \xe8 successiva alla pagina finale:"), std::string::npos) << boxes[1];
    EXPECT_NE(boxes[1].find("correggere l'intervallo delle pagine da stampare."), std::string::npos) << boxes[1];
    // Pages 2 to 3 (the fraction dropped), once.
    EXPECT_EQ(pages, (std::vector<std::vector<std::string>>{{"0,20 [b]"}, {"0,20 [c]"}}));
}

TEST_F(PrintOptionsTest, AllPagesGivesZeroAndThirtyThousandWhateverThePageFieldsHold) {
    QVPrintJob& job = capture.job;
    const auto pages = PrintThreePages({Range(5, 3, 2), ModalAction::Do([](CModal& modal) {
                                            Options(modal).DoCommand(10001, 0);
                                            EXPECT_FALSE(Options(modal).FromPage()->IsEnabled());
                                            EXPECT_FALSE(Options(modal).ToPage()->IsEnabled());
                                        }),
                                        ModalAction::Button(20001)});
    EXPECT_EQ(pages.size(), 6u) << "three pages, two copies";
    // The job's values as the dialog set them are seen by a stand-in that only runs the dialog.
    PrintOutputLinks().runOptionsDialog = [](QVWindow* parent, QVPrintJob& j) { QVWPrintOptions::Run(parent, j); };
    job.firstPage = 7;
    job.lastPage = 9;
    ModalScript::Answer({ModalAction::Button(20001)});
    QVWPrintOptions::Run(nullptr, job);
    EXPECT_EQ(job.firstPage, 0);
    EXPECT_EQ(job.lastPage, 30000);
    EXPECT_EQ(job.copies, 1) << "the copies field starts with the job's copies";
}

TEST_F(PrintOptionsTest, NoCopiesPrintNoPage) {
    const auto pages = PrintThreePages({Range(1, 3, 0), ModalAction::Button(20001)});
    // The printer's first page is opened before any line; nothing is drawn on it (the printer device
    // sends no sheet for a page without drawing).
    for (const auto& page : pages) EXPECT_TRUE(page.empty());
}

}  // namespace
