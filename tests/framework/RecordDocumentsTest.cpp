// Record documents: the file of each button found by the office suite and the formats, made from
// its template when asked, opened by the desktop's handler (a stand-in that writes down what it was
// given), programs started with an argument vector, only web and mail links opened, the archive
// registration, and the indicators of the buttons.
#include "FormFixture.h"
#include "ProcessLauncher.h"
#include "ProgramFolders.h"
#include "QVButtonExcel.h"
#include "QVButtonPDF.h"
#include "QVButtonPaint.h"
#include "QVButtonWord.h"
#include "RecordDocuments.h"
#include "ShellServices.h"
#include "support/ScratchFolder.h"
#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <thread>

namespace {
void Write(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class RecordDocumentsTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        ProgramFolder = dir.File("programma");
        DocumentFolder = dir.File("documenti ditta");
        mkdir(ProgramFolder.c_str(), 0700);
        mkdir(DocumentFolder.c_str(), 0700);
        log = dir.File("aperti.log");
        // The stand-in handler and programs write their arguments, one per line.
        const std::string script = "#!/bin/sh\nfor a in \"$@\"; do echo \"$0|$a\" >> '" + log + "'; done\n";
        for (const char* program : {"opener", "viewer", "scanins"}) {
            Write(dir.File(program), script);
            chmod(dir.File(program).c_str(), 0700);
        }
        ProcessLauncher::SetDesktopOpener(dir.File("opener"));
        oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        setenv("PATH", (dir.Path() + ":" + oldPath).c_str(), 1);
        archived.clear();
        SetDocArchiveHandler([this](const std::string& name) { archived.push_back(name); });
    }
    void TearDown() override {
        setenv("PATH", oldPath.c_str(), 1);
        ProcessLauncher::SetDesktopOpener("xdg-open");
        SetDocArchiveHandler(nullptr);
        ProgramFolder.clear();
        DocumentFolder.clear();
        NewerOfficeFormats = PaintBmp = ExternalViewer = DocumentArchiveSwitch = SuppressDocArchive = PdfArchiving = 0;
        SetOfficeSuiteLetter(' ');
        FormTest::TearDown();
    }
    // What the stand-ins received, after the programs started without waiting have ended.
    std::string Opened(size_t lines) {
        for (int i = 0; i < 300; ++i) {
            const std::string text = Read(log);
            if (static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) >= lines) {
                return text;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return Read(log);
    }
    std::string Doc(const std::string& file) const { return DocumentFolder + "/" + file; }
    ScratchFolder dir;
    std::string log;
    std::string oldPath;
    std::vector<std::string> archived;
};

TEST_F(RecordDocumentsTest, NewerFormatsOpenTheOlderFileWhenOnlyItExists) {
    NewerOfficeFormats = 1;
    Write(Doc("ART001.XLS"), "vecchio");
    OpenOfficeDocument(20014, "ART001", true, false);
    EXPECT_EQ(Opened(1), dir.File("opener") + "|" + Doc("ART001.XLS") + "\n");
    EXPECT_FALSE(FileExists(Doc("ART001.XLSX")));
}

TEST_F(RecordDocumentsTest, AMissingFileIsMadeFromTheNewerTemplate) {
    NewerOfficeFormats = 1;
    DocumentArchiveSwitch = 1;
    Write(ProgramFolder + "/VOID.XLSX", "modello");
    OpenOfficeDocument(20014, "ART002", true, false);
    EXPECT_EQ(Read(Doc("ART002.XLSX")), "modello");
    EXPECT_EQ(Opened(1), dir.File("opener") + "|" + Doc("ART002.XLSX") + "\n");
    EXPECT_EQ(archived, (std::vector<std::string>{"ART002"}));
}

TEST_F(RecordDocumentsTest, WithoutCreateAMissingFileDoesNothing) {
    Write(ProgramFolder + "/VOID.DOC", "modello");
    DocumentArchiveSwitch = 1;
    OpenOfficeDocument(20015, "ART003", false, false);
    EXPECT_FALSE(FileExists(Doc("ART003.DOC")));
    EXPECT_EQ(Read(log), "");
    EXPECT_TRUE(archived.empty());
}

TEST_F(RecordDocumentsTest, TheSuiteDecidesTheExtension) {
    struct Case {
        char suite;
        int command;
        const char* extension;
    };
    const Case cases[] = {{'S', 20014, "123"}, {'S', 20015, "LWP"}, {'O', 20014, "SDC"}, {'F', 20015, "SXW"}, {' ', 20019, "WRI"}};
    for (const Case& c : cases) {
        SetOfficeSuiteLetter(c.suite);
        Write(ProgramFolder + "/VOID." + c.extension, c.extension);
        OpenOfficeDocument(c.command, std::string("S") + c.suite, true, false);
        EXPECT_EQ(Read(Doc(std::string("S") + c.suite + "." + c.extension)), c.extension) << c.suite << c.command;
    }
}

TEST_F(RecordDocumentsTest, ViewerAndScannerGetThePathAsOneArgument) {
    ExternalViewer = 1;
    DocumentArchiveSwitch = 1;
    OpenOfficeDocument(20016, "ART 4", false, false);
    OpenOfficeDocument(20018, "ART 5", false, false);
    const std::string opened = Opened(2);
    EXPECT_NE(opened.find(dir.File("viewer") + "|" + Doc("ART 4.TIF") + "\n"), std::string::npos) << opened;
    EXPECT_NE(opened.find(dir.File("scanins") + "|" + Doc("ART 5") + "\n"), std::string::npos) << opened;
    EXPECT_EQ(archived, (std::vector<std::string>{"ART 5"})) << "never for the viewer";
    SuppressDocArchive = 1;
    OpenOfficeDocument(20018, "ART 6", false, false);
    EXPECT_EQ(archived.size(), 1u);
}

struct LinkCase {
    const char* name;
    const char* field;
    const char* opened;  // empty: refused
};
void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class InternetLinks : public RecordDocumentsTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(InternetLinks, OnlyWebAndMailLinksOpen) {
    const LinkCase& c = GetParam();
    OpenOfficeDocument(20071, c.field, false, false);
    if (*c.opened) {
        EXPECT_EQ(Opened(1), dir.File("opener") + "|" + c.opened + "\n");
        EXPECT_TRUE(ModalScript::Shown().empty());
    } else {
        EXPECT_EQ(Read(log), "");
        ASSERT_EQ(ModalScript::Shown().size(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, InternetLinks,
                         ::testing::Values(LinkCase{"WebWithTrailingBlanks", "https://www.x.it/a   ", "https://www.x.it/a"},
                                           LinkCase{"PlainHttp", "HTTP://x.it", "HTTP://x.it"},
                                           LinkCase{"Mail", "mailto:uffici@x.it", "mailto:uffici@x.it"},
                                           LinkCase{"LocalFile", "file:///etc/passwd", ""},
                                           LinkCase{"Program", "/usr/bin/xterm", ""},
                                           LinkCase{"Option", "--help", ""}),
                         [](const ::testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

TEST_F(RecordDocumentsTest, IndicatorsFollowTheFilesOfTheRecord) {
    PaintBmp = 1;
    auto* window = new FormWindow;
    auto* paint = new QVButtonPaint(window, QVCharRect(2, 2, 7, 4));
    auto* word = new QVButtonWord(window, QVCharRect(8, 2, 13, 4));
    auto* excel = new QVButtonExcel(window, QVCharRect(14, 2, 19, 4));
    Write(Doc("ART007.PCX"), "immagine");
    Write(Doc("ART007.DOC"), "testo");
    UpdateDocumentButtons("ART007", nullptr, paint, word, excel, nullptr, nullptr);
    EXPECT_EQ(paint->GetIndicator(), 1);
    EXPECT_EQ(paint->GetNewerKind(), 0) << "the PCX, not the BMP";
    EXPECT_EQ(word->GetIndicator(), 1);
    EXPECT_EQ(excel->GetIndicator(), 0);
    UpdateDocumentButtons("   ", nullptr, paint, word, excel, nullptr, nullptr);
    EXPECT_EQ(paint->GetIndicator(), 0);
    EXPECT_EQ(word->GetIndicator(), 0);
}

// The PDF indicator follows the record's PDF only while the company keeps PDFs; a blank name clears it.
TEST_F(RecordDocumentsTest, ThePdfIndicatorFollowsTheRecordsPdfWhenTheCompanyKeepsThem) {
    auto* window = new FormWindow;
    auto* word = new QVButtonWord(window, QVCharRect(8, 2, 13, 4));
    auto* pdf = new QVButtonPDF(window, QVCharRect(14, 2, 19, 4));
    Write(Doc("ART007.PDF"), "%PDF-1.4");
    pdf->SetIndicator(0);
    UpdateDocumentButtonsPdf("ART007", nullptr, nullptr, word, nullptr, nullptr, nullptr, pdf);
    EXPECT_EQ(pdf->GetIndicator(), 0) << "without PDF archiving the PDF button is left alone";
    PdfArchiving = 1;
    UpdateDocumentButtonsPdf("ART007", nullptr, nullptr, word, nullptr, nullptr, nullptr, pdf);
    EXPECT_EQ(pdf->GetIndicator(), 1);
    UpdateDocumentButtonsPdf("ART008", nullptr, nullptr, word, nullptr, nullptr, nullptr, pdf);
    EXPECT_EQ(pdf->GetIndicator(), 0);
    pdf->SetIndicator(1);
    UpdateDocumentButtonsPdf("   ", nullptr, nullptr, word, nullptr, nullptr, nullptr, pdf);
    EXPECT_EQ(pdf->GetIndicator(), 0);
}

TEST_F(RecordDocumentsTest, ANameThatLeavesTheFolderIsNoDocument) {
    Write(ProgramFolder + "/VOID.DOC", "modello");
    OpenOfficeDocument(20015, "../fuori", true, false);
    EXPECT_FALSE(FileExists(dir.File("fuori.DOC")));
    EXPECT_EQ(Read(log), "");
}

TEST(CopyFileContents, RefusesTheSameNameAndMissingFiles) {
    ScratchFolder dir;
    Write(dir.File("a"), std::string(1300, 'x'));
    EXPECT_TRUE(CopyFileContents(dir.File("a"), dir.File("b")));
    EXPECT_EQ(Read(dir.File("b")), std::string(1300, 'x'));
    EXPECT_FALSE(CopyFileContents(dir.File("a"), dir.File("a")));
    EXPECT_FALSE(CopyFileContents(dir.File("missing"), dir.File("c")));
    EXPECT_FALSE(FileExists(dir.File("c")));
}
}  // namespace
