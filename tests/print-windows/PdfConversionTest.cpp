// The PDF of a kept print in its three modes: the words of pdftotext -bbox, put back at their
// columns and lines, give the spool lines exactly; the orientation follows the first ten records.
#include "KeptPrintFixture.h"
#include "kit/PaintedPrintDevice.h"
#include "print-windows/PdfConversion.h"
#include "support/PdfWords.h"
#include "support/StandInProgram.h"

#include <regex>

namespace {

class PdfConversionTest : public KeptPrintTest {
protected:
    // The lines of the PDF, page after page, and the spool's lines without its page ends.
    void ExpectSpoolLines(const std::string& pdf, char orientation) {
        PrintRecord paper;
        paper.orientation = orientation;
        PdfPrintDevice measure(folder.File("misura.pdf"), paper, "");
        const double point = 72.0 / measure.Resolution();
        const double margin = 10.0 * 72.0 / 25.4;
        std::vector<std::string> rebuilt;
        for (const auto& page : PdfWords(pdf))
            for (const std::string& line :
                 Rebuild(page, margin, margin, measure.CharWidth() * point, measure.LineHeight() * point))
                rebuilt.push_back(line);
        std::vector<std::string> expected;
        for (size_t at = 0; at + 221 <= spool.size(); at += 221) {
            if (spool[at + 220] == '\f') continue;
            std::string text = spool.substr(at, 220);
            text.erase(text.find_last_not_of(' ') == std::string::npos ? 0 : text.find_last_not_of(' ') + 1);
            expected.push_back(text);
        }
        EXPECT_EQ(rebuilt, expected);
    }
    static bool Landscape(const std::string& pdf) {
        std::smatch m;
        const std::string info = Shell("pdfinfo '" + pdf + "' 2>/dev/null");
        EXPECT_TRUE(std::regex_search(info, m, std::regex(R"(Page size:\s+([0-9.]+) x ([0-9.]+))"))) << info;
        return m.size() == 3 && std::stod(m[1]) > std::stod(m[2]);
    }

    const std::vector<std::vector<std::string>> rows = {
        {"CODICE  DESCRIZIONE             IMPORTO"},
        {"00001   Citt\xe0 di prova          1.234,56 \x80"},
        {"\f"},
        {"        pagina due   \xe0"},
    };
};

TEST_F(PdfConversionTest, ForMailTheNameBecomesThePdfWhoseWordsAreTheSpoolLines) {
    KeptPrint print = Keep(rows);
    std::string name;
    EXPECT_EQ(PdfConversion::Make(print, PdfConversion::ForMail, name), 0);
    EXPECT_EQ(name.substr(name.size() - 4), ".PDF");
    EXPECT_EQ(PdfPages(name), 2);
    EXPECT_FALSE(Landscape(name));
    ExpectSpoolLines(name, 'P');
    std::remove(name.c_str());
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(PdfConversionTest, ForTheArchiveThePdfLiesInTheDocumentFolderUnderItsNumber) {
    KeptPrint print = Keep(rows);
    std::string name = "00000042";
    EXPECT_EQ(PdfConversion::Make(print, PdfConversion::ForArchive, name), 0);
    EXPECT_EQ(name, folder.File("documenti") + "/00000042.pdf");
    EXPECT_EQ(PdfPages(name), 2);
    ExpectSpoolLines(name, 'P');
    // Only the PDF: the text file it was made from is gone.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.File("documenti")),
                            std::filesystem::directory_iterator()), 1);
}

TEST_F(PdfConversionTest, ShownThePdfGoesToTheViewer) {
    StandInProgram open(userData, "xdg-open");
    const std::string path = StandInProgram::OnPath(userData);
    const std::string saved = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", path.c_str(), 1);
    KeptPrint print = Keep(rows);
    std::string name;
    const int result = PdfConversion::Make(print, PdfConversion::Show, name);
    setenv("PATH", saved.c_str(), 1);
    EXPECT_EQ(result, 0);
    ASSERT_EQ(open.Arguments().size(), 1u);
    const std::string shown = open.Arguments()[0];
    EXPECT_EQ(shown.substr(shown.size() - 4), ".PDF");
    ExpectSpoolLines(shown, 'P');
    std::remove(shown.c_str());
}

TEST_F(PdfConversionTest, TheFirstTenRecordsChooseTheOrientation) {
    std::vector<std::vector<std::string>> shortFirst;
    for (int i = 0; i < 12; ++i) shortFirst.push_back({"riga " + std::to_string(i)});
    shortFirst.push_back({std::string(100, 'x')});
    KeptPrint print = Keep(shortFirst, "");
    EXPECT_EQ(PdfConversion::Orientation(print.spoolPath), 'P');
    std::string name;
    ASSERT_EQ(PdfConversion::Make(print, PdfConversion::ForMail, name), 0);
    EXPECT_FALSE(Landscape(name));
    std::remove(name.c_str());

    KeptPrint wide = Keep({{"breve"}, {std::string(81, 'w')}}, "");
    EXPECT_EQ(PdfConversion::Orientation(wide.spoolPath), 'L');
    std::string wideName;
    ASSERT_EQ(PdfConversion::Make(wide, PdfConversion::ForMail, wideName), 0);
    EXPECT_TRUE(Landscape(wideName));
    ExpectSpoolLines(wideName, 'L');
    std::remove(wideName.c_str());
}

TEST_F(PdfConversionTest, WithAFormTheRecordsAreDrawnOverIt) {
    folder.Write("MODULO.SRC", "T12 0400 0030 FATTURA\n");
    KeptPrint print = Keep({{"prima riga"}});
    print.formName = "MODULO.SRC";
    std::string name;
    ASSERT_EQ(PdfConversion::Make(print, PdfConversion::ForMail, name), 0);
    const auto words = PdfWords(name);
    ASSERT_EQ(words.size(), 1u);
    std::vector<std::string> texts;
    for (const PdfWord& word : words[0]) texts.push_back(word.text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "FATTURA"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "prima"), texts.end());
    std::remove(name.c_str());
}

}  // namespace
