// The file outputs of the print job: the preview spool file, the mailed text file and a print that
// only collects; every byte checked.
#include "PrintTestFixture.h"
#include "admin/QVObjDITTE.h"

#include <csignal>
#include <fstream>
#include <iterator>
#include <sys/resource.h>

namespace {

const std::string Heading1 = "Pag.     1   Ditta: 00001   Esercizio: 2026   TITOLO";
const std::string Heading2 = "17/12/2026    DITTA PROVA SRL";

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class PrintJobOutputTest : public PrintTest {};

TEST_F(PrintJobOutputTest, ThePreviewSpoolHoldsFixedRecordsOfHeadingsAndLines) {
    PrintLinesRecord record({{"0123456789"}, {"due", "tre"}});
    capture.job.SetHeadings(1, "TITOLO", "SECONDA", "TERZA");
    capture.job.SetTitle("Prova");
    const std::string spool = capture.PreviewSpool(record, 7);
    ASSERT_EQ(capture.previews.size(), 1u);
    const PreviewRequest& preview = capture.previews[0];
    EXPECT_EQ(preview.records, 9);
    EXPECT_EQ(preview.title, "Prova");
    EXPECT_EQ(preview.heading1, "TITOLO");
    EXPECT_EQ(record.lastKind, 7);
    ASSERT_EQ(spool.size(), 9u * 221u);
    EXPECT_EQ(spool.substr(6 * 221, 221), "0123456789" + Spaces(210) + " ");
    EXPECT_EQ(PrintCapture::SpoolLines(spool), (std::vector<std::string>{Heading1 + "[*]", Heading2 + "[*]", "[*]", "SECONDA[*]",
                                                             "TERZA[*]", "[*]", "0123456789[ ]", "due[ ]", "tre[ ]"}));
    EXPECT_EQ(preview.file.find(folder.Path()), std::string::npos) << "spool files lie in the private folder";
    EXPECT_NE(preview.file.find("/KMX"), std::string::npos);
}

TEST_F(PrintJobOutputTest, APageEndInTheSpoolCarriesTheCarryLine) {
    PrintLinesRecord record({{"a"}, {"\f"}, {"b"}});
    capture.job.SetHeadings(0, "", "", "");
    EXPECT_EQ(PrintCapture::SpoolLines(capture.PreviewSpool(record)),
              (std::vector<std::string>{"a[ ]", "[\f]", "b[ ]"}));
    record.Restart();
    capture.job.SetHeadings(1, "T", "", "");
    capture.job.SetCarryLine("RIPORTO 1.234,56", 1);
    const std::string spool = capture.PreviewSpool(record);
    const std::vector<std::string> lines = PrintCapture::SpoolLines(spool);
    ASSERT_EQ(lines.size(), 19u);
    EXPECT_EQ(lines[6], "RIPORTO 1.234,56[*]");
    EXPECT_EQ(lines[8], "a[ ]");
    EXPECT_EQ(lines[9], "@RIPORTO 1.234,56[\f]");
    EXPECT_EQ(spool.substr(9 * 221, 221), "@RIPORTO 1.234,56" + Spaces(203) + "\f");
    EXPECT_EQ(lines[10], "Pag.     2   Ditta: 00001   Esercizio: 2026   T[*]");
    EXPECT_EQ(lines[18], "b[ ]");
}

TEST_F(PrintJobOutputTest, AnEmptySelectionPreviewsOnlyTheHeadings) {
    PrintLinesRecord record({});
    capture.job.SetHeadings(1, "TITOLO", "", "");
    EXPECT_EQ(PrintCapture::SpoolLines(capture.PreviewSpool(record)),
              (std::vector<std::string>{Heading1 + "[*]", Heading2 + "[*]", "[*]", "[*]", "[*]", "[*]"}));
    EXPECT_EQ(record.linesMade, 0);
}

TEST_F(PrintJobOutputTest, HeadingsAreCutTo220Characters) {
    PrintLinesRecord record({});
    const std::string longHeading(250, 'H');
    capture.job.SetHeadings(1, "", longHeading.c_str(), "");
    const std::vector<std::string> lines = PrintCapture::SpoolLines(capture.PreviewSpool(record));
    EXPECT_EQ(lines[3], std::string(220, 'H') + "[*]");
}

TEST_F(PrintJobOutputTest, KeptHeadingLinesReplaceTheComposedOnes) {
    PrintLinesRecord record({{"x"}});
    capture.job.SetHeadings(1, "TITOLO", "", "");
    capture.job.workLines[0] = "Pag.    99   Ditta: 00009   Esercizio: 1999   VECCHIO";
    capture.job.workLines[1] = "01/01/1999    ALTRA DITTA";
    const std::vector<std::string> lines = PrintCapture::SpoolLines(capture.PreviewSpool(record));
    EXPECT_EQ(lines[0], "Pag.     1   Ditta: 00009   Esercizio: 1999   VECCHIO[*]");
    EXPECT_EQ(lines[1], "01/01/1999    ALTRA DITTA[*]");
}

QVObjDITTE* TestCompany() {
    static QVObjDITTE company(nullptr);
    std::snprintf(company.RAGSOC, sizeof company.RAGSOC, "DITTA PROVA SRL");
    std::snprintf(company.INDIR1, sizeof company.INDIR1, "VIA ROMA 1");
    std::snprintf(company.INDIR2, sizeof company.INDIR2, "SCALA B");
    std::snprintf(company.CAP, sizeof company.CAP, "20100");
    std::snprintf(company.LOCALITA, sizeof company.LOCALITA, "MILANO");
    std::snprintf(company.PROVINCIA, sizeof company.PROVINCIA, "MI");
    std::snprintf(company.PART_IVA, sizeof company.PART_IVA, "01234567890");
    std::snprintf(company.CODFISCALE, sizeof company.CODFISCALE, "RSSMRA80A01F205X");
    return &company;
}

std::string Pad(const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); }

TEST_F(PrintJobOutputTest, TheRegisterHeadingBlockAndItsPagesRestartAtEveryPrint) {
    PrintLinesRecord record({{"a"}, {"\f"}, {"b"}});
    const std::string name = Pad("DITTA PROVA SRL", 50);
    for (int print = 0; print < 2; ++print) {
        record.Restart();
        capture.job.SetHeadings(1, "", "GIORNALE", "", 1);
        capture.job.SetCompanyHeading("", 5.0, "LIBRO GIORNALE", TestCompany(), 1);
        if (print == 1) capture.job.registerPage = 40;  // a print leaves the register page where it ended
        const std::vector<std::string> lines = PrintCapture::SpoolLines(capture.PreviewSpool(record));
        ASSERT_EQ(lines.size(), 17u);
        EXPECT_EQ(lines[0], name + " " + Pad("LIBRO GIORNALE", 40) + " " + Spaces(31) + " " + "      5[*]");
        EXPECT_EQ(lines[1], "VIA ROMA 1" + Spaces(31) + "SCALA B[*]");
        EXPECT_EQ(lines[2], "20100 - MILANO               MI[*]");
        EXPECT_EQ(lines[3], "Partita Iva: 01234567890   Codice Fiscale: RSSMRA80A01F205X[*]");
        EXPECT_EQ(lines[4], "GIORNALE[*]");
        EXPECT_EQ(lines[9], name + " " + Pad("LIBRO GIORNALE", 40) + " " + Spaces(31) + " " + "      6[*]");
    }
    record.Restart();
    capture.job.SetHeadings(1, "", "", "", 1);
    capture.job.SetCompanyHeading("2026", 12.0, "REGISTRO IVA", TestCompany(), 1);
    const std::vector<std::string> lines = PrintCapture::SpoolLines(capture.PreviewSpool(record));
    EXPECT_EQ(lines[0], name + " " + Pad("REGISTRO IVA", 40) + " " + Spaces(26) + " 2026/12[*]");
    record.Restart();
    capture.job.SetHeadings(1, "", "", "", 1);
    capture.job.SetCompanyHeading("", 3.0, "REGISTRO IVA", TestCompany(), 1);
    capture.job.workLines[0] = "RIGA CONSERVATA REG/";
    EXPECT_EQ(PrintCapture::SpoolLines(capture.PreviewSpool(record))[0], "RIGA CONSERVATA REG/3[*]");
}

TEST_F(PrintJobOutputTest, WithoutTheCompanyTheRegisterLayoutLeavesEmptyLines) {
    PrintLinesRecord record({{"a"}});
    capture.job.SetHeadings(1, "TITOLO", "H2", "", 1);
    EXPECT_EQ(PrintCapture::SpoolLines(capture.PreviewSpool(record)),
              (std::vector<std::string>{"[*]", "[*]", "[*]", "[*]", "H2[*]", "[*]", "[*]", "a[ ]"}));
}

TEST_F(PrintJobOutputTest, CollectOnlyAsksForEveryLineAndWritesNothing) {
    PrintLinesRecord record({{"a", "b"}, {"c"}});
    capture.job.formName = "MODULO.SRC";
    capture.job.copies = 4;
    EXPECT_EQ(capture.job.Start(nullptr, &record, 3, 1), 1);
    EXPECT_EQ(record.linesMade, 3);
    EXPECT_TRUE(capture.previews.empty());
    EXPECT_EQ(capture.job.copies, 1);
    EXPECT_TRUE(capture.job.formName.empty());
    EXPECT_EQ(capture.job.CollectOnly(), 0);
}

// A disk that fills up during the print: the print stops with one error box and leaves no file.
TEST_F(PrintJobOutputTest, AFailedWriteCancelsThePreviewAndRemovesItsFile) {
    std::vector<std::vector<std::string>> rows(100, std::vector<std::string>{"riga"});
    PrintLinesRecord record(rows);
    capture.job.SetHeadings(0, "", "", "");
    capture.job.preview = 1;
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 2000;
    setrlimit(RLIMIT_FSIZE, &small);
    const int result = capture.job.Start(nullptr, &record, 0, 0);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    capture.job.preview = 0;
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(capture.previews.empty()) << "no print dialog over a broken file";
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].rfind("fopen(w) error: ", 0), 0u) << Boxes()[0];
    EXPECT_FALSE(capture.job.Cancelled());
    EXPECT_FALSE(capture.job.OutputFileName().empty());
    EXPECT_FALSE(std::ifstream(capture.job.OutputFileName()).good());
}

class MailTest : public PrintJobOutputTest {
protected:
    void SetUp() override {
        PrintJobOutputTest::SetUp();
        PrintOutputLinks().sendMail = [this](const MailRequest& request) {
            mails.push_back(request);
            const std::string last = request.attachments.substr(request.attachments.rfind(';') + 1);
            attachment = ReadFile(last);
            return 0;
        };
    }
    std::vector<MailRequest> mails;
    std::string attachment;
};

TEST_F(MailTest, TheMailedTextFileHasTrimmedCrLfLinesAndFormFeedLines) {
    PrintLinesRecord record({{"uno   "}, {"\f"}, {std::string(230, 'x')}});
    capture.job.SetHeadings(0, "", "", "");
    capture.job.SetMailOutput("Oggetto", "a@b.it", "", "DOCUM.TXT", 1);
    EXPECT_EQ(capture.job.Start(nullptr, &record, 0, 0), 1);
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(attachment, "uno\r\n\f\r\n" + std::string(220, 'x') + "\r\n");
    EXPECT_EQ(mails[0].subject, "Oggetto");
    EXPECT_EQ(mails[0].recipient, "a@b.it");
    EXPECT_EQ(mails[0].attachmentName, "DOCUM.TXT");
    EXPECT_EQ(mails[0].body, GetMessageText(7605));
    EXPECT_TRUE(mails[0].dialog);
    EXPECT_FALSE(std::ifstream(mails[0].attachments).good()) << "the text file is deleted once sent";
    EXPECT_TRUE(capture.job.WideLines());
    EXPECT_FALSE(capture.job.MailOutput());
}

TEST_F(MailTest, TheAttachmentListAddsItsFirstLineAndDocumZipDeletesTheNamedFile) {
    PrintLinesRecord record({{"a"}});
    const std::string pdf = folder.Write("A.PDF", "%PDF");
    for (const char* name : {"DOCUM.PDF", "DOCUM.ZIP"}) {
        record.Restart();
        const std::string list = folder.Write("LISTA.TXT", pdf + ";\r\nignorata\r\n");
        capture.job.SetHeadings(0, "", "", "");
        capture.job.SetMailOutput("S", "", list.c_str(), name, 0);
        capture.job.Start(nullptr, &record, 0, 0);
        ASSERT_FALSE(mails.empty());
        EXPECT_EQ(mails.back().attachments.rfind(pdf + ";", 0), 0u) << mails.back().attachments;
        EXPECT_EQ(attachment, "a\r\n");
        EXPECT_FALSE(std::ifstream(list).good()) << "the list file is deleted";
        EXPECT_EQ(std::ifstream(pdf).good(), std::string(name) == "DOCUM.PDF") << name;
    }
}

}  // namespace
