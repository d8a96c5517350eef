// The print job on the printer (the recording device: 10-point text is 20 pixels high, so a page of
// 1220 pixels holds 60 lines): page breaks, page ranges, copies, shading, refused pages.
#include "PrintTestFixture.h"

#include <algorithm>

namespace {

std::vector<std::vector<std::string>> Rows(int count, const char* prefix = "riga ") {
    std::vector<std::vector<std::string>> rows;
    for (int i = 1; i <= count; ++i) rows.push_back({prefix + std::to_string(i)});
    return rows;
}

int Count(const std::vector<std::string>& ops, const std::string& prefix) {
    return static_cast<int>(std::count_if(ops.begin(), ops.end(), [&](const std::string& op) { return op.rfind(prefix, 0) == 0; }));
}

class PrintJobPrinterTest : public PrintTest {};

TEST_F(PrintJobPrinterTest, APageHoldsFiftySixLinesWithHeadingsAndSixtyWithout) {
    PrintLinesRecord withHeadings(Rows(60));
    capture.job.SetHeadings(1, "TITOLO", "H2", "H3");
    auto pages = capture.PrintPages(withHeadings);
    ASSERT_EQ(pages.size(), 2u);
    // Six heading lines (two of them blank, so not drawn) and fifty lines of text.
    EXPECT_EQ(pages[0].front(), "0,20 [Pag.     1   Ditta: 00001   Esercizio: 2026   TITOLO]");
    EXPECT_EQ(pages[0][1], "0,40 [17/12/2026    DITTA PROVA SRL]");
    EXPECT_EQ(pages[0].back(), "0,1120 [riga 50]");
    EXPECT_EQ(pages[1].front(), "0,20 [Pag.     2   Ditta: 00001   Esercizio: 2026   TITOLO]");
    EXPECT_EQ(pages[1][4], "0,140 [riga 51]");

    PrintLinesRecord plain(Rows(61));
    capture.job.SetHeadings(0, "", "", "");
    pages = capture.PrintPages(plain);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].size(), 60u);
    EXPECT_EQ(pages[0].back(), "0,1200 [riga 60]");
    EXPECT_EQ(pages[1], (std::vector<std::string>{"0,20 [riga 61]"}));

    PrintLinesRecord margin(Rows(57));
    capture.job.SetHeadings(0, "", "", "", 0, 1);
    pages = capture.PrintPages(margin);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].size(), 56u) << "the bottom margin keeps four lines free";
}

TEST_F(PrintJobPrinterTest, APageNeverHoldsMoreThan120Lines) {
    capture.pageHeight = 20000;
    PrintLinesRecord record(Rows(121));
    capture.job.SetHeadings(0, "", "", "");
    const auto pages = capture.PrintPages(record);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].size(), 120u);
    EXPECT_EQ(pages[1], (std::vector<std::string>{"0,20 [riga 121]"}));
}

// Form documents lay out their own pages: no automatic break, but never past the 120 lines.
TEST_F(PrintJobPrinterTest, AFixedLayoutBreaksOnlyAtFormFeedsAndAt120Lines) {
    PrintLinesRecord record(Rows(130));
    capture.job.SetHeadings(1, "T", "", "");
    capture.job.SetFixedFontSize(1);
    const auto pages = capture.PrintPages(record);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].back(), "0,2400 [riga 114]");  // six heading lines and 114 lines of the document
    EXPECT_EQ(capture.job.fixedLayout, 0) << "fixed layout is a setting of one print";
}

TEST_F(PrintJobPrinterTest, AFormFeedEndsThePageAndTrailingSpacesAreNotPrinted) {
    PrintLinesRecord record({{"uno   "}, {"\fresto ignorato"}, {""}, {"due"}});
    capture.job.SetHeadings(0, "", "", "");
    EXPECT_EQ(capture.PrintPages(record),
              (std::vector<std::vector<std::string>>{{"0,20 [uno]"}, {"0,40 [due]"}}));
}

TEST_F(PrintJobPrinterTest, OnlyThePagesOfTheRangeArePrinted) {
    PrintLinesRecord record(Rows(300));
    capture.job.SetHeadings(0, "", "", "");
    capture.job.firstPage = 3;
    capture.job.lastPage = 4;
    const std::vector<std::string> ops = capture.PrintOperations(record);
    EXPECT_EQ(Count(ops, "open"), 2);
    EXPECT_EQ(Count(ops, "close"), 2);
    EXPECT_EQ(ops.back(), "finish");
    std::vector<std::string> texts;
    for (const std::string& op : ops)
        if (op.rfind("text", 0) == 0) texts.push_back(op);
    ASSERT_EQ(texts.size(), 120u);
    EXPECT_EQ(texts.front(), "text 0,20 [riga 121]");
    EXPECT_EQ(texts.back(), "text 0,1200 [riga 240]");
    EXPECT_EQ(capture.job.firstPage, 0);
    EXPECT_EQ(capture.job.lastPage, 30000);
}

TEST_F(PrintJobPrinterTest, ThreeCopiesOfTwoPagesOpenSixPages) {
    PrintLinesRecord record({{"a"}, {"\f"}, {"b"}});
    capture.job.SetHeadings(0, "", "", "");
    capture.job.copies = 3;
    const std::vector<std::string> ops = capture.PrintOperations(record);
    EXPECT_EQ(Count(ops, "open"), 6);
    EXPECT_EQ(Count(ops, "close"), 6);
    record.Restart();
    const auto pages = capture.PrintPages(record);  // copies are a setting of one print
    EXPECT_EQ(pages.size(), 2u);
}

TEST_F(PrintJobPrinterTest, NoCopiesPrintNothing) {
    PrintLinesRecord record({{"a"}});
    capture.job.SetHeadings(0, "", "", "");
    capture.job.copies = 0;
    EXPECT_EQ(Count(capture.PrintOperations(record), "text"), 0);
}

TEST_F(PrintJobPrinterTest, ShadingPaintsEveryOtherLineGrey) {
    PrintLinesRecord record(Rows(4));
    capture.job.SetHeadings(0, "", "", "");
    capture.job.SetShading(1);
    const auto pages = capture.PrintPages(record);
    capture.job.SetShading(0);
    EXPECT_EQ(pages[0], (std::vector<std::string>{"0,20 [riga 1] bg ffffff", "0,40 [riga 2] bg c0c0c0",
                                                  "0,60 [riga 3] bg ffffff", "0,80 [riga 4] bg c0c0c0"}));
}

TEST_F(PrintJobPrinterTest, TheTextFontFollowsTheSwitchesAndTheOverride) {
    PrintLinesRecord record({{"a"}});
    capture.job.SetHeadings(0, "", "", "");
    capture.job.bold = 1;
    capture.job.italic = 1;
    capture.job.fontSizeOverride = 12;
    const std::vector<std::string> ops = capture.PrintOperations(record);
    EXPECT_EQ(ops[1], "font 1 b1 i1 12");
    EXPECT_NE(std::find(ops.begin(), ops.end(), "text 0,24 [a]"), ops.end());
    EXPECT_EQ(capture.job.fontSizeOverride, 0);
}

TEST_F(PrintJobPrinterTest, ARefusedPageCancelsThePrintWithOneErrorBox) {
    capture.refusedPage = 2;
    PrintLinesRecord record(Rows(200));
    capture.job.SetHeadings(0, "", "", "");
    EXPECT_EQ(capture.job.Start(nullptr, &record, 0, 0), 1);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{
                           "La stampante registrazione ha rifiutato la pagina: carta esaurita\nStampa annullata."}));
    EXPECT_FALSE(capture.job.Cancelled()) << "the next print starts afresh";
    EXPECT_EQ(record.linesMade, 200) << "the rows are still walked";

    ModalScript::Begin();
    capture.refusedPage = 1;
    PrintLinesRecord again(Rows(3));
    EXPECT_EQ(capture.job.Start(nullptr, &again, 0, 0), 0);
    EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(PrintJobPrinterTest, AnEmptySelectionPrintsOnlyTheHeadings) {
    PrintLinesRecord record({});
    capture.job.SetHeadings(1, "TITOLO", "", "");
    const auto pages = capture.PrintPages(record);
    EXPECT_EQ(pages, (std::vector<std::vector<std::string>>{
                         {"0,20 [Pag.     1   Ditta: 00001   Esercizio: 2026   TITOLO]",
                          "0,40 [17/12/2026    DITTA PROVA SRL]"}}));
}

TEST_F(PrintJobPrinterTest, TheCarryLineFollowsTheHeadingsOfEveryPage) {
    PrintLinesRecord record({{"a"}, {"\f"}, {"b"}});
    capture.job.SetHeadings(1, "T", "", "");
    capture.job.SetCarryLine("A RIPORTARE 10,00", 1);
    const auto pages = capture.PrintPages(record);
    capture.job.SetCarryLine("", 0);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[1][2], "0,140 [A RIPORTARE 10,00]");
    EXPECT_EQ(pages[1][3], "0,180 [b]");
}

}  // namespace
