// The print job through the outside printing library (a stand-in PrintFile), the printer set-up
// cancelled, and the reprint of a kept spool file that the print dialog asks for.
#include "PrintTestFixture.h"
#include "framework/LogBridge.h"
#include "platform/DynamicLibrary.h"
#include "support/LogStandIn.h"

#include <fstream>
#include <cstring>
#include <iterator>

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class PrintLibraryTest : public PrintTest {
protected:
    void SetUp() override {
        PrintTest::SetUp();
        LogStandIn::Register();
        ASSERT_TRUE(LogLoad());
        LogStandIn::lines.clear();
        PrintState().printingLibrary = true;
        PrintOutputLinks().printFile = [this](const PrintFileRequest& request) {
            requests.push_back(request);
            printed = ReadFile(request.printFile);
            return result;
        };
    }
    void TearDown() override {
        for (const PrintFileRequest& request : requests) std::remove(request.printFile.c_str());
        LogUnload();
        LogStandIn::Remove();
        PrintTest::TearDown();
    }
    std::vector<PrintFileRequest> requests;
    std::string printed;
    int result = 0;
};

TEST_F(PrintLibraryTest, WithoutAFormTheSpoolFileGoesToTheLibraryWithRowLength220) {
    PrintLinesRecord record({{"uno"}, {"due"}});
    capture.job.SetHeadings(0, "", "", "");
    capture.job.copies = 2;
    capture.job.italic = 1;
    capture.job.printerDialog = 0;
    EXPECT_EQ(capture.job.Start(nullptr, &record, 0, 0), 1);
    ASSERT_EQ(requests.size(), 1u);
    const PrintFileRequest& request = requests[0];
    EXPECT_EQ(request.formPath, folder.File("void.src"));
    EXPECT_EQ(request.rowLength, 220);
    EXPECT_EQ(request.fontSize, 10);
    EXPECT_EQ(request.fontType, 2);
    EXPECT_EQ(request.copies, 2);
    EXPECT_EQ(request.pad, " ");
    EXPECT_EQ(printed, "uno" + Spaces(217) + " due" + Spaces(217) + " ");
    EXPECT_TRUE(std::ifstream(request.printFile).good()) << "the library keeps its file";
    EXPECT_EQ(LogStandIn::lines, (std::vector<std::string>{
                            "-10 " + request.printFile, "-9 " + folder.File("void.src"),
                            "-8 fontsize=<10> fonttype=<2> rowlen=<220> ncop=<2> printdlg=<N> options=<N>", "-7 0"}));
    EXPECT_EQ(capture.job.preview, 0) << "the preview forced for the library is off again";
    EXPECT_TRUE(capture.previews.empty());
    EXPECT_TRUE(Boxes().empty());
    capture.job.italic = 0;
}

TEST_F(PrintLibraryTest, WithAFormTheSpoolFileBecomesTextLinesWithFormFeedLines) {
    PrintLinesRecord record({{"r1"}, {"r2"}, {"r3"}, {"r4"}, {"\f"}, {"r6"}, {"r7"}, {"r8"}, {"r9"}, {"r10"}});
    capture.job.SetHeadings(0, "", "", "");
    capture.job.formName = "FATTURA.SRC";
    capture.job.fontSizeOverride = 8;
    capture.job.bold = 1;
    EXPECT_EQ(capture.job.Start(nullptr, &record, 0, 0), 1);
    capture.job.bold = 0;
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].formPath, folder.File("FATTURA.SRC"));
    EXPECT_EQ(requests[0].rowLength, 0);
    EXPECT_EQ(requests[0].fontSize, 8);
    EXPECT_EQ(requests[0].fontType, 1);
    std::string expected;
    for (const char* line : {"r1", "r2", "r3", "r4", "\f", "r6", "r7", "r8", "r9", "r10"})
        expected += (line[0] == '\f' ? std::string("\f") : line + Spaces(220 - std::strlen(line))) + "\r\n";
    EXPECT_EQ(printed, expected);
    EXPECT_NE(requests[0].printFile.find("/TMPKM"), std::string::npos);
    EXPECT_TRUE(capture.job.formName.empty());
}

TEST_F(PrintLibraryTest, CancelsAndErrorsDeleteThePrintFile) {
    struct Case {
        int result;
        std::vector<std::string> boxes;
        int returned;
    };
    const Case cases[] = {
        {-10, {"Stampa annullata!"}, 1},
        {-5, {"Errore QVKPPPRN(-5), impossibile stampare il documento!"}, 1},
        {-1000, {}, 1},
    };
    for (const Case& c : cases) {
        ModalScript::Begin();
        requests.clear();
        result = c.result;
        PrintLinesRecord record({{"x"}});
        capture.job.SetHeadings(0, "", "", "");
        EXPECT_EQ(capture.job.Start(nullptr, &record, 0, 0), c.returned) << c.result;
        ASSERT_EQ(requests.size(), 1u);
        std::vector<std::string> boxes;
        for (const std::string& box : Boxes()) boxes.push_back(box.substr(box.find('|') + 1));
        EXPECT_EQ(Boxes().size(), c.boxes.size()) << c.result;
        if (!c.boxes.empty() && !Boxes().empty()) EXPECT_NE(Boxes()[0].find(c.boxes[0]), std::string::npos) << Boxes()[0];
        EXPECT_FALSE(std::ifstream(requests[0].printFile).good()) << c.result;
        EXPECT_EQ(capture.job.preview, 0);
    }
}

TEST_F(PrintLibraryTest, ACollectOnlyRunLeavesThePreviewSwitchAlone) {
    PrintLinesRecord record({{"x"}});
    EXPECT_EQ(capture.job.Start(nullptr, &record, 0, 1), 1);
    EXPECT_EQ(capture.job.preview, 0);
    EXPECT_TRUE(requests.empty());
}

class ReprintTest : public PrintTest, public PrintDialogLink {
protected:
    void PrintingEnded() override { ++ended; }
    int ended = 0;
};

TEST_F(ReprintTest, TheKeptSpoolFileIsPrintedAgainWithHeadingsMadeAnew) {
    PrintLinesRecord record({{"a"}, {"\f"}, {"b"}});
    capture.job.SetHeadings(1, "TITOLO", "", "");
    capture.job.SetCarryLine("RIPORTO", 1);
    capture.PreviewSpool(record);
    ASSERT_EQ(capture.previews.size(), 1u);

    // The dialog restores its print and hands its file over.
    capture.job.SetHeadings(1, "TITOLO", "", "");
    capture.job.workLines[0] = "Pag.     1   Ditta: 00001   Esercizio: 2026   KEPT";
    capture.job.SetCarryLine("", 1);
    capture.job.outputStream = std::fopen(capture.previews[0].file.c_str(), "rb");
    capture.job.reprint = 1;
    capture.job.printDialog = this;
    const auto pages = capture.PrintPages(record);
    std::fclose(capture.job.outputStream);
    capture.job.outputStream = nullptr;
    capture.job.SetCarryLine("", 0);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0][0], "0,20 [Pag.     1   Ditta: 00001   Esercizio: 2026   KEPT]");
    EXPECT_EQ(pages[0].back(), "0,180 [a]");
    EXPECT_EQ(pages[1][0], "0,20 [Pag.     2   Ditta: 00001   Esercizio: 2026   KEPT]");
    EXPECT_EQ(pages[1][2], "0,140 [RIPORTO]") << "the carry line comes back from the page end";
    EXPECT_EQ(pages[1].back(), "0,180 [b]");
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(capture.job.reprint, 0);
}

TEST_F(ReprintTest, ACancelledPrinterSetUpShowsTheNoteAndResetsThePrint) {
    PrintLinesRecord record({{"a"}});
    capture.job.SetTitle("Elenco clienti");
    capture.job.printerDialog = 1;
    capture.job.copies = 3;
    const std::vector<std::string> ops = capture.PrintOperations(record);
    capture.job.printerDialog = 0;
    EXPECT_TRUE(ops.empty());
    const std::vector<std::string> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].substr(0, 8), "printer=");
    EXPECT_NE(boxes[1].find("Stampa \"Elenco clienti\" annullata!"), std::string::npos) << boxes[1];
    EXPECT_EQ(capture.job.copies, 1);
    EXPECT_EQ(record.linesMade, 0);
}

TEST_F(ReprintTest, TheLibrarysPrinterSetUpCancelledEndsTheDialogsReprint) {
    PrintState().printingLibrary = true;
    std::vector<std::string> setUps;
    PrintOutputLinks().setUpPrinter = [&](int a, int b) {
        setUps.push_back(std::to_string(a) + "," + std::to_string(b));
        return 100;
    };
    capture.job.preview = 1;
    capture.job.printerDialog = 1;
    capture.job.reprint = 1;
    capture.job.printDialog = this;
    EXPECT_EQ(capture.job.Start(nullptr, nullptr, 0, 0), 1);
    capture.job.printerDialog = 0;
    capture.job.preview = 0;
    EXPECT_EQ(setUps, (std::vector<std::string>{"1,0"}));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(capture.job.reprint, 0);
    ASSERT_EQ(Boxes().size(), 1u);
}

TEST_F(ReprintTest, TheOptionsDialogSetsTheRangeAndCopiesOfOnePrint) {
    int asked = 0;
    PrintOutputLinks().runOptionsDialog = [&](QVWindow*, QVPrintJob& job) {
        ++asked;
        job.firstPage = 2;
        job.lastPage = 2;
        job.copies = 2;
    };
    PrintLinesRecord record({{"a"}, {"\f"}, {"b"}, {"\f"}, {"c"}});
    capture.job.SetHeadings(0, "", "", "");
    capture.job.optionsDialog = 1;
    const auto pages = capture.PrintPages(record);
    capture.job.optionsDialog = 0;
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(pages, (std::vector<std::vector<std::string>>{{"0,20 [b]"}, {"0,20 [b]"}}));
    EXPECT_EQ(capture.job.copies, 1);
}

}  // namespace
