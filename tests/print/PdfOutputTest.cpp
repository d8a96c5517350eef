// Printing over a form into a PDF file, through the PDF device and through the printer's own PDF
// output: pdfinfo counts the pages, and every word of pdftotext -bbox lies at its column (times the
// character width) and on its line.
#include "PrintTestFixture.h"
#include "kit/PaintedPrintDevice.h"
#include "print/PrintFileRenderer.h"
#include "platform/Cp1252.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <regex>

namespace {

struct Word {
    double xMin, yMin, xMax, yMax;
    std::string text;
};

std::string Shell(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
        pclose(pipe);
    }
    return out;
}

// The words of each page, in the order pdftotext finds them.
std::vector<std::vector<Word>> PdfWords(const std::string& path) {
    const std::string html = Shell("pdftotext -bbox '" + path + "' - 2>/dev/null");
    std::vector<std::vector<Word>> pages;
    const std::regex item(R"re(<page |<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), item); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        if (m[0].str().rfind("<page", 0) == 0) {
            pages.emplace_back();
            continue;
        }
        if (pages.empty()) continue;
        std::string text = m[5].str();
        for (const auto& [entity, c] : std::map<std::string, std::string>{{"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}}) {
            for (size_t at; (at = text.find(entity)) != std::string::npos;) text.replace(at, entity.size(), c);
        }
        pages.back().push_back({std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), text});
    }
    return pages;
}

int PdfPages(const std::string& path) {
    const std::string info = Shell("pdfinfo '" + path + "' 2>/dev/null");
    std::smatch m;
    return std::regex_search(info, m, std::regex(R"(Pages:\s+([0-9]+))")) ? std::stoi(m[1]) : -1;
}

// The lines of a page put back from its words: each word at its column and line, found from its
// position with the device's measures (in points here).
std::vector<std::string> Rebuild(const std::vector<Word>& words, double left, double top, double charWidth,
                                 double lineHeight) {
    std::vector<std::string> lines;
    for (const Word& word : words) {
        const double column = (word.xMin - left) / charWidth;
        const double baselineLine = (word.yMax - top) / lineHeight;  // the baseline sits just above yMax
        const int line = static_cast<int>(std::floor(baselineLine)) - 1;
        const int col = static_cast<int>(std::lround(column));
        EXPECT_NEAR(column, col, 0.15) << word.text;
        if (line < 0 || col < 0) continue;
        if (lines.size() <= static_cast<size_t>(line)) lines.resize(line + 1);
        std::string& text = lines[line];
        const std::string bytes = Cp1252::FromUtf8(word.text);
        if (text.size() < static_cast<size_t>(col)) text.resize(col, ' ');
        text.replace(col, bytes.size(), bytes);
    }
    return lines;
}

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
    for (const Word& word : words[1]) second.push_back(word.text);
    std::sort(second.begin(), second.end());
    EXPECT_EQ(second, (std::vector<std::string>{"INTESTAZIONE", "due", "riga"}));
    EXPECT_FALSE(PrintFileRenderer::ToPdf(MissingFile(folder.File("manca.prn")), PrintRecord(), pdf, &error));
    EXPECT_NE(error.find("manca.prn"), std::string::npos);
}

}  // namespace
