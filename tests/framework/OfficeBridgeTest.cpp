#include "OfficeBridge.h"

#include "ProcessLauncher.h"
#include "RtfDocument.h"
#include "support/BoxRecordingTest.h"
#include "support/ScratchFolder.h"
#include "support/StandInProgram.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::vector<std::string> conversions;
int converterAnswer = 0;
int Convert(const char* output, const char* input, const char* kind, const char* folder, int fontSize, int fontCode,
            int rowLength, const char* orientation) {
    conversions.push_back(std::string(output) + "|" + input + "|" + kind + "|" + folder + "|" +
                          std::to_string(fontSize) + "|" + std::to_string(fontCode) + "|" +
                          std::to_string(rowLength) + "|" + orientation);
    return converterAnswer;
}

class OfficeBridgeTest : public BoxRecordingTest {
protected:
    void SetUp() override {
        BoxRecordingTest::SetUp();
        conversions.clear();
        converterAnswer = 0;
    }
    void TearDown() override {
        SetOfficeFileConverter(nullptr);
        ProcessLauncher::SetDesktopOpener("xdg-open");
        BoxRecordingTest::TearDown();
    }
};

}  // namespace

TEST(RtfDocumentTest, PrintTextBecomesCodePage1252Rtf) {
    RtfDocument doc;
    doc.SetLandscape(true);
    doc.SetFont("Courier New", 9, true, false);
    doc.SetHeader("H1", "", "T{1}", "");
    doc.AppendText("AB\\x\t\xE0\x80\x01\r\n\f\r\nC\fD\n\n");
    const char* expected = R"({\rtf1\ansi\ansicpg1252\deff0
{\fonttbl{\f0\fmodern\fcharset0 Courier New;}}
\paperw16838\paperh11906\margl720\margr720\margt720\margb720\landscape
{\header\pard\plain\f0\fs18\b
H1\par
\par
T\{1\}\par
\par
}
\pard\plain\f0\fs18\b
AB\\x\tab \'e0\'80\par
\page
C\par
\page
D\par
\par
}
)";
    EXPECT_EQ(doc.Text(), expected);
    RtfDocument plain;
    plain.SetFont("", 0, false, true);
    plain.AppendText("x");
    EXPECT_EQ(plain.Text(),
              "{\\rtf1\\ansi\\ansicpg1252\\deff0\n{\\fonttbl{\\f0\\fmodern\\fcharset0 Courier New;}}\n"
              "\\paperw11906\\paperh16838\\margl720\\margr720\\margt720\\margb720\n"
              "\\pard\\plain\\f0\\fs20\\i\nx\\par\n}\n");
}

TEST_F(OfficeBridgeTest, OfficeFilesGoThroughTheInstalledConverter) {
    EXPECT_EQ(CreateOfficeFile("o.PDF", "i.txt", "Pdf", "", 10, 1, 0, "L"), -998);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0], "KMXOLE|KMXOLE.DLL non trovata o da aggiornare.");
    EXPECT_TRUE(conversions.empty());

    SetOfficeFileConverter(&Convert);
    EXPECT_EQ(CreateOfficeFile("o.PDF", "i.txt", "Pdf", "/d", 10, 1, 0, "Landscape"), 0);
    EXPECT_EQ(CreateOfficeFile("o.PDF", "s.prn", "Dcx", "", 8, 2, 220, "P"), 0);
    EXPECT_EQ(CreateOfficeFile("o.PDF", "i.txt", "Pdf", "", 10, 1, 0, "x"), 0);
    EXPECT_EQ(CreateOfficeFile("o.PDF", "i.txt", "Pdf", "", 10, 1, 0, nullptr), 0);
    converterAnswer = -5;
    EXPECT_EQ(CreateOfficeFile("o.PDF", "i.txt", "Pdf", "", 10, 1, 0, "L"), -5);
    std::vector<std::string> expected = {"o.PDF|i.txt|Pdf|/d|10|1|0|L", "o.PDF|s.prn|Dcx||8|2|220|P",
                                         "o.PDF|i.txt|Pdf||10|1|0|", "o.PDF|i.txt|Pdf||10|1|0|",
                                         "o.PDF|i.txt|Pdf||10|1|0|L"};
    EXPECT_EQ(conversions, expected);
    ASSERT_EQ(boxes_.size(), 2u);
    EXPECT_EQ(boxes_[1], "KMXOLE|Si e' verificato un errore con codice -5");
}

TEST_F(OfficeBridgeTest, WordProcessorOpensAnRtfThatOutlivesThePrintFile) {
    ScratchFolder dir;
    ScopedEnvironment tmp("TMPDIR", dir.Path().c_str());
    StandInProgram opener(dir, "opener");
    ProcessLauncher::SetDesktopOpener(opener.Path());
    std::string print = dir.Write("print.txt", "RIGA 1 \xE0\r\n\f\r\nRIGA 2\r\n");
    EXPECT_EQ(StartWordProcessor(), 1);
    EXPECT_EQ(SetDocumentOrientation(2), 0);
    EXPECT_EQ(SetDocumentOrientation(1), 1);
    EXPECT_EQ(SetDocumentFont("Courier New", 9, 0, 1, 0), 1);
    EXPECT_EQ(SetDocumentHeader("DITTA", "PAG. 1", "TITOLO", "SOTTO"), 1);
    EXPECT_EQ(AppendDocumentFile(print.c_str()), 1);
    EXPECT_EQ(AppendDocumentFile(dir.File("missing.txt").c_str()), 0);
    std::remove(print.c_str());
    EXPECT_EQ(ShowWordProcessor(), 1);
    std::string rtf = LastWordProcessorFile();
    ASSERT_FALSE(rtf.empty());
    EXPECT_EQ(opener.Arguments(), std::vector<std::string>{rtf});
    EXPECT_EQ(rtf.rfind(dir.Path(), 0), 0u);  // in the private folder below TMPDIR
    std::string text = dir.Read(rtf.substr(dir.Path().size() + 1));
    EXPECT_NE(text.find("\\landscape"), std::string::npos);
    EXPECT_NE(text.find("{\\header\\pard\\plain\\f0\\fs18\\i\nDITTA\\par\nPAG. 1\\par\nTITOLO\\par\nSOTTO\\par\n}"),
              std::string::npos);
    EXPECT_NE(text.find("RIGA 1 \\'e0\\par\n\\page\nRIGA 2\\par\n}"), std::string::npos);
    EXPECT_TRUE(boxes_.empty());

    // A new document starts empty again; a handler that fails shows the shell's box.
    StartWordProcessor();
    ProcessLauncher::SetDesktopOpener("false");
    EXPECT_EQ(ShowWordProcessor(), 0);
    EXPECT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(dir.Read(std::string(LastWordProcessorFile()).substr(dir.Path().size() + 1)).find("RIGA"),
              std::string::npos);
}

TEST_F(OfficeBridgeTest, PdfReaderIsTheDesktopDefault) {
    ScratchFolder dir;
    ScopedEnvironment path("PATH", StandInProgram::OnPath(dir, true).c_str());
    EXPECT_EQ(IsPdfReaderAvailable(0), 0);  // no xdg-mime at all
    StandInProgram named(dir, "xdg-mime", "okular.desktop\n");
    EXPECT_EQ(IsPdfReaderAvailable(0), 1);
    EXPECT_EQ(named.Arguments(), (std::vector<std::string>{"query", "default", "application/pdf"}));
    StandInProgram none(dir, "xdg-mime", "\n");
    EXPECT_EQ(IsPdfReaderAvailable(0), 0);
    StandInProgram failing(dir, "xdg-mime", "okular.desktop\n", 4);
    EXPECT_EQ(IsPdfReaderAvailable(0), 0);
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(OfficeBridgeTest, PdfViewerOpensTheFileWithTheDesktopHandler) {
    ScratchFolder dir;
    StandInProgram opener(dir, "opener");
    ProcessLauncher::SetDesktopOpener(opener.Path());
    EXPECT_EQ(StartPdfViewer(), 1);
    EXPECT_EQ(ViewPdfFile("C:\\stampe\\DOCUM.PDF", 1), 1);
    EXPECT_EQ(opener.Arguments(), std::vector<std::string>{"C:/stampe/DOCUM.PDF"});
    EXPECT_EQ(ViewPdfFile("", 1), 0);
    EXPECT_EQ(StopPdfViewer(), 1);
    EXPECT_TRUE(boxes_.empty());
}
