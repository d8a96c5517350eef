// Printing over a form into a PDF file, through the PDF device and through the printer's own PDF
// output: pdfinfo counts the pages, and every word of pdftotext -bbox lies at its column (times the
// character width) and on its line.
#include "PrintTestFixture.h"
#include "support/PdfWords.h"
#include "kit/PaintedPrintDevice.h"
#include "print/PrintFileRenderer.h"
#include "platform/Cp1252.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <regex>

namespace {

PrintFileRendering MissingFile(const std::string& path) {
    PrintFileRendering rendering;
    rendering.file = path;
    return rendering;
}

class PdfOutputTest : public PrintTest {
protected:
    // Prints the rows through a device of the factory and returns the PDF's lines, page by page.
    std::vector<std::vector<std::string>> PrintToPdf(const std::function<std::unique_ptr<PrintDevice>(const std::string&)>& make,
                                                     const std::vector<std::vector<std::string>>& rows) {
        const std::string pdf = folder.File("stampa.pdf");
        PrintOutputLinks().openPrinter = [&](const PrintRecord&, const std::string&) { return make(pdf); };
        PrintLinesRecord record(rows);
        capture.job.SetHeadings(0, "", "", "");
        capture.job.formName = "MODULO.SRC";
        capture.job.Start(nullptr, &record, 0, 0);
        pages_ = PdfPages(pdf);
        std::vector<std::vector<std::string>> pages;
        // The printable area starts at the 10 mm margins.
        const double point = 72.0 / resolution_;
        const double margin = 10.0 * 72.0 / 25.4;
        for (const auto& words : PdfWords(pdf))
            pages.push_back(Rebuild(words, margin, margin, capture.job.CharWidth() * point,
                                    capture.job.LineHeight() * point));
        return pages;
    }
    int pages_ = 0;
    int resolution_ = 600;
};

const std::vector<std::vector<std::string>> Rows = {
    {"CODICE  DESCRIZIONE             IMPORTO"},
    {"00001   Citt\xe0 di prova          1.234,56 \x80"},
    {"\f"},
    {""},
    {"        pagina due   \xe0"},
};

TEST_F(PdfOutputTest, TwoPagesOverAFormGiveTheirWordsAtTheirColumnsAndLines) {
    folder.Write("MODULO.SRC", "L01 0000 0050 0800 0050\nT12 0400 0030 FATTURA\n");
    const auto pages = PrintToPdf([](const std::string& path) {
        return std::make_unique<PdfPrintDevice>(path, PrintRecord(), "prova");
    }, Rows);
    EXPECT_EQ(pages_, 2);
    ASSERT_EQ(pages.size(), 2u);
    // The form's text has its baseline on line 3 (0030 tenths) at column 40 (0400 tenths).
    const std::string form = std::string(40, ' ') + "FATTURA";
    EXPECT_EQ(pages[0], (std::vector<std::string>{"CODICE  DESCRIZIONE             IMPORTO",
                                                  "00001   Citt\xe0 di prova          1.234,56 \x80", form}));
    EXPECT_EQ(pages[1], (std::vector<std::string>{"", "        pagina due   \xe0", form}));
}

TEST_F(PdfOutputTest, ThePrinterDeviceGivesTheSameWordsThroughItsOwnPdfOutput) {
    folder.Write("MODULO.SRC", "* nessun disegno\n");
    resolution_ = PrinterPrintDevice(PrintRecord(), "prova", folder.File("prova.pdf")).Resolution();
    const auto pages = PrintToPdf([](const std::string& path) {
        return std::make_unique<PrinterPrintDevice>(PrintRecord(), "prova", path);
    }, Rows);
    EXPECT_EQ(pages_, 2);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0], (std::vector<std::string>{"CODICE  DESCRIZIONE             IMPORTO",
                                                  "00001   Citt\xe0 di prova          1.234,56 \x80"}));
    EXPECT_EQ(pages[1], (std::vector<std::string>{"", "        pagina due   \xe0"}));
}

// A preview spool file rendered to PDF gives back its lines, headings included, at their columns.
TEST_F(PdfOutputTest, ASpoolFileRenderedToPdfGivesBackItsLines) {
    PrintLinesRecord record({{"CODICE  DESCRIZIONE"}, {"00001   Citt\xe0 \x80 12,50"}, {"\f"}, {"seconda pagina"}});
    capture.job.SetHeadings(1, "ELENCO", "", "");
    const std::string spool = capture.PreviewSpool(record);
    const std::vector<std::string> lines = PrintCapture::SpoolLines(spool);
    const std::string pdf = folder.File("spool.pdf");
    PrintFileRendering rendering;
    rendering.file = capture.previews[0].file;
    std::string error;
    ASSERT_TRUE(PrintFileRenderer::ToPdf(rendering, PrintRecord(), pdf, &error)) << error;
    EXPECT_EQ(PdfPages(pdf), 2);
    PdfPrintDevice measure(folder.File("misura.pdf"), PrintRecord(), "");
    const double point = 72.0 / measure.Resolution();
    const double margin = 10.0 * 72.0 / 25.4;
    const auto words = PdfWords(pdf);
    ASSERT_EQ(words.size(), 2u);
    std::vector<std::string> rebuilt;
    for (const auto& page : words) {
        for (std::string& line : Rebuild(page, margin, margin, measure.CharWidth() * point, measure.LineHeight() * point))
            rebuilt.push_back(line + "[.]");
    }
    std::vector<std::string> expected;
    for (std::string line : lines) {
        if (line.find("[\f]") != std::string::npos) continue;
        line.replace(line.size() - 3, 3, "[.]");
        expected.push_back(line);
    }
    EXPECT_EQ(rebuilt, expected);
}

TEST_F(PdfOutputTest, ATextFileWithFormFeedLinesBecomesLandscapePagesOverItsForm) {
    folder.Write("MODULO.SRC", "T10 0000 0010 INTESTAZIONE\n");
    const std::string text = folder.Write("testo.txt", "riga uno\r\n\f\r\nriga due\r\n");
    const std::string pdf = folder.File("testo.pdf");
    PrintFileRendering rendering;
    rendering.file = text;
    rendering.rowLength = 0;
    rendering.formPath = folder.File("modulo.src");
    rendering.orientation = 'L';
    std::string error;
    ASSERT_TRUE(PrintFileRenderer::ToPdf(rendering, PrintRecord(), pdf, &error)) << error;
    EXPECT_EQ(PdfPages(pdf), 2);
    EXPECT_NE(Shell("pdfinfo '" + pdf + "'").find("842 x 595"), std::string::npos) << "A4 landscape";
    const auto words = PdfWords(pdf);
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0].size(), 3u);  // the form's caption and two words
    std::vector<std::string> second;
    for (const PdfWord& word : words[1]) second.push_back(word.text);
    std::sort(second.begin(), second.end());
    EXPECT_EQ(second, (std::vector<std::string>{"INTESTAZIONE", "due", "riga"}));
    EXPECT_FALSE(PrintFileRenderer::ToPdf(MissingFile(folder.File("manca.prn")), PrintRecord(), pdf, &error));
    EXPECT_NE(error.find("manca.prn"), std::string::npos);
}

}  // namespace
