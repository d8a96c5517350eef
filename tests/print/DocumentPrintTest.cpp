// Graphical documents: a document print fills the document collector, whose file the report link
// renders for the preview, the printer or as the PDF that a fax or a mail sends; with graphical
// documents off for one print, the print goes on as a text print.
#include "PrintTestFixture.h"
#include "support/PluginStandIn.h"
#include "ReportLinkStandIn.h"
#include "admin/QVObjQVCONFIG.h"
#include "db/QVReportDataset.h"
#include "framework/ReportLink.h"
#include "print/DocumentReportCollector.h"
#include "support/DbTest.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace {

using namespace ReportLinkStandIn;

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Exists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

// The collector as the job sees it: what it was told, and a file it finishes (or not).
class StandInCollector : public DocumentReportCollector {
public:
    bool IsActive() const override { return active; }
    void SetActive(bool on) override { active = on; }
    void SetLineInProgress(long line) override { linesInProgress.push_back(line); }
    void SetCopies(long value) override { copies = value; }
    bool Finish() override {
        ++finished;
        active = false;
        return written;
    }
    std::string GetFileName() const override { return file; }
    void SetPdfPending(bool on) override { pdfPending = on; }
    bool IsPdfPending() const override { return pdfPending; }
    bool CopyPdf(const std::string& destination) override {
        copiedTo.push_back(destination);
        if (!pdfMade || Exists(destination)) return false;
        std::ofstream(destination, std::ios::binary) << "%PDF-documento";
        return true;
    }

    bool active = false;
    std::vector<long> linesInProgress;
    long copies = 0;
    int finished = 0;
    bool written = true;
    std::string file;
    bool pdfPending = false;
    bool pdfMade = true;
    std::vector<std::string> copiedTo;
};

// A document print: every line it makes feeds the collector.
class DocumentRecord : public PrintLinesRecord {
public:
    DocumentRecord(std::vector<std::vector<std::string>> rows, QVDbase* connection, DocumentReportCollector& collector)
        : PrintLinesRecord(std::move(rows), connection), collector_(collector) {}
    bool FormatPrintLine(char* buffer, int kind) override {
        collector_.SetActive(true);
        return PrintLinesRecord::FormatPrintLine(buffer, kind);
    }

private:
    DocumentReportCollector& collector_;
};

class DocumentPrintTest : public DbTest, protected PrintTestBase {
protected:
    void SetUp() override {
        DbTest::SetUp();
        if (HasFatalFailure()) return;
        SetUpPrint();
        GraphicalReports = true;
        PrintState().graphicalDocuments = true;
        PrintState().graphicalDocumentsThisRun = true;
        ASSERT_TRUE(ReportLinkStandIn::Install());
        collector.file = folder.File("documento.xml");
        DocumentReportCollector::Install(&collector);
        capture = std::make_unique<PrintCapture>();
        PrintOutputLinks().writeReportDataset = [](QVReportDataset&, const ReportHeading&) {
            ADD_FAILURE() << "a document print writes no list dataset";
            return std::string();
        };
        PrintOutputLinks().sendMail = [this](const MailRequest& mail) {
            mails.push_back(mail);
            mailed.push_back(Read(mail.attachments));
            return 0;
        };
        PrintOutputLinks().openFaxDispatch = [this](const FaxDispatchRequest& request) { faxes.push_back(request); };
    }
    void TearDown() override {
        capture.reset();
        DocumentReportCollector::Install(nullptr);
        ReportLinkStandIn::Remove();
        GraphicalReports = false;
        TearDownPrint();
        DbTest::TearDown();
    }
    void StartFax() {
        QVObjQVCONFIG config(Db());
        ASSERT_TRUE(config.CreateTable(0));
        PrintState().company = Db();
        capture->job.SetFaxOutput("021234", "Mario Rossi", nullptr);
    }

    StandInCollector collector;
    std::unique_ptr<PrintCapture> capture;
    std::vector<MailRequest> mails;
    std::vector<std::string> mailed;
    std::vector<FaxDispatchRequest> faxes;
};

TEST_P(DocumentPrintTest, PreviewAndPrinterRenderTheCollectorsFileWithTheirCommands) {
    struct Case {
        short preview;
        char printerDialog;
        int command;
    };
    const Case cases[] = {{1, 0, 120}, {1, 1, 120}, {0, 0, 170}, {0, 1, 180}};
    TaskWindow task;
    for (const Case& c : cases) {
        links.clear();
        linkWindows.clear();
        hookFiles.clear();
        collector.linesInProgress.clear();
        DocumentRecord record({{"FATTURA 1", "riga"}, {"FATTURA 2"}}, Db(), collector);
        QVPrintJob& job = capture->job;
        job.SetTitle("Fattura");
        job.SetHeadings(0, "", "", "");
        job.preview = c.preview;
        job.printerDialog = c.printerDialog;
        job.copies = 3;
        job.formName = "FATTURA.SRC";
        EXPECT_EQ(job.Start(nullptr, &record, 0, 0), 1);
        EXPECT_EQ(links, (std::vector<std::string>{std::to_string(c.command) + " " + folder.File("documento.xml")}));
        EXPECT_EQ(linkWindows, std::vector<void*>{c.command == 120 ? task.Handle() : nullptr})
            << "the preview opens over the task window";
        EXPECT_EQ(hookFiles, c.command == 120 ? std::vector<std::string>{folder.File("documento.xml")}
                                              : std::vector<std::string>{});
        EXPECT_EQ(record.linesMade, 3);
        EXPECT_EQ(collector.linesInProgress, (std::vector<long>{1, 1})) << "once for every row";
        EXPECT_EQ(collector.copies, 3);
        EXPECT_EQ(job.copies, 1);
        EXPECT_TRUE(job.formName.empty());
        EXPECT_TRUE(capture->previews.empty()) << "the report link shows the document";
        EXPECT_EQ(record.GetReportDataset()->GetRowCount(), 0);
    }
    capture->job.preview = 0;
    capture->job.printerDialog = 0;
    EXPECT_EQ(collector.finished, 4);
    EXPECT_TRUE(Boxes().empty());
}

TEST_P(DocumentPrintTest, ADocumentWithoutRowsIsCancelledWithItsNote) {
    collector.written = false;
    DocumentRecord record({{"FATTURA 1"}}, Db(), collector);
    capture->job.SetTitle("Fattura");
    capture->job.SetHeadings(0, "", "", "");
    capture->job.preview = 1;
    EXPECT_EQ(capture->job.Start(nullptr, &record, 0, 0), 1);
    capture->job.preview = 0;
    EXPECT_TRUE(links.empty());
    EXPECT_FALSE(collector.active);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Documento privo di righe.\nFattura annullata!|Ok"}));
}

TEST_P(DocumentPrintTest, AFailingReportLinkIsReportedByTheOutput) {
    linkResult = 5;
    DocumentRecord record({{"FATTURA 1"}}, Db(), collector);
    capture->job.SetTitle("Fattura");
    capture->job.SetHeadings(0, "", "", "");
    capture->job.Start(nullptr, &record, 0, 0);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Problemi nella stampa del documento!"}));

    record.Restart();
    capture->job.SetMailOutput("Fattura 1", "cliente@example.com", "", "DOCUM.PDF", 0);
    EXPECT_TRUE(collector.pdfPending);
    capture->job.Start(nullptr, &record, 0, 0);
    EXPECT_EQ(links.back(), "140 " + folder.File("documento.xml"));
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Problemi nella stampa del documento!",
                                                 "Problemi nella creazione del file pdf per l'invio"}));
    EXPECT_TRUE(mails.empty()) << "without its PDF the document is not sent";
    EXPECT_FALSE(capture->job.MailOutput());
    EXPECT_FALSE(collector.pdfPending);
}

TEST_P(DocumentPrintTest, AMailedDocumentSendsThePdfThatTheLinkMade) {
    DocumentRecord record({{"FATTURA 1"}}, Db(), collector);
    capture->job.SetTitle("Fattura");
    capture->job.SetHeadings(0, "", "", "");
    capture->job.SetMailOutput("Fattura 1", "cliente@example.com", "", "DOCUM.PDF", 0);
    EXPECT_EQ(capture->job.Start(nullptr, &record, 0, 0), 1);
    EXPECT_EQ(links, (std::vector<std::string>{"140 " + folder.File("documento.xml")}));
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].attachmentName, "DOCUM.PDF");
    EXPECT_EQ(mailed[0], "%PDF-documento");
    ASSERT_EQ(collector.copiedTo.size(), 1u);
    EXPECT_EQ(collector.copiedTo[0], mails[0].attachments);
    EXPECT_FALSE(Exists(mails[0].attachments)) << "the sent copy is deleted";
    EXPECT_FALSE(collector.pdfPending);
    EXPECT_TRUE(Boxes().empty());
}

TEST_P(DocumentPrintTest, AMailedListKeepsItsTextFileThoughTheCollectorWaitsForAPdf) {
    PrintLinesRecord record({{"riga"}}, Db());
    GraphicalReports = false;
    capture->job.SetHeadings(0, "", "", "");
    capture->job.SetMailOutput("Elenco", "cliente@example.com", "", "ELENCO.TXT", 0);
    capture->job.Start(nullptr, &record, 0, 0);
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mailed[0], "riga\r\n");
    EXPECT_TRUE(collector.copiedTo.empty());
    EXPECT_FALSE(collector.pdfPending);
}

TEST_P(DocumentPrintTest, AGraphicalMailWithoutRowsSendsNothingAndEndsTheMailOutput) {
    PrintLinesRecord record({}, Db());
    capture->job.SetTitle("Elenco");
    capture->job.SetHeadings(1, "ELENCO", "", "");
    capture->job.SetMailOutput("Elenco", "cliente@example.com", "", "ELENCO.TXT", 0);
    EXPECT_EQ(capture->job.Start(nullptr, &record, 0, 0), 1);
    EXPECT_TRUE(links.empty());
    EXPECT_TRUE(mails.empty());
    EXPECT_FALSE(capture->job.MailOutput()) << "the next print is not mailed";
    EXPECT_FALSE(Exists(capture->job.OutputFileName())) << "the empty text file is gone";
    EXPECT_FALSE(collector.pdfPending);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].find("Non esistono dati da stampare."), std::string::npos) << Boxes()[0];
}

TEST_P(DocumentPrintTest, AFaxedDocumentRendersItsPdfAndOpensTheDispatch) {
    StartFax();
    DocumentRecord record({{"FATTURA 1"}}, Db(), collector);
    capture->job.SetHeadings(0, "", "", "");
    EXPECT_TRUE(collector.pdfPending);
    EXPECT_EQ(capture->job.Start(nullptr, &record, 0, 0), 1);
    EXPECT_EQ(links, (std::vector<std::string>{"140 " + folder.File("documento.xml")}));
    ASSERT_EQ(faxes.size(), 1u);
    EXPECT_EQ(faxes[0].number, "021234");
    EXPECT_FALSE(capture->job.FaxOutput());
    EXPECT_TRUE(Boxes().empty());
}

TEST_P(DocumentPrintTest, AFaxWhosePdfFailsLeavesNoSpoolFile) {
    StartFax();
    linkResult = 2;
    DocumentRecord record({{"FATTURA 1"}}, Db(), collector);
    capture->job.SetHeadings(0, "", "", "");
    capture->job.Start(nullptr, &record, 0, 0);
    EXPECT_TRUE(faxes.empty());
    EXPECT_FALSE(capture->job.FaxOutput());
    const std::string spool = capture->job.OutputFileName();
    EXPECT_FALSE(Exists(folder.File(spool + ".txt"))) << spool;
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Problemi nella creazione del file pdf per l'invio"}));
}

TEST_P(DocumentPrintTest, WithGraphicalDocumentsOffForOnePrintTheDocumentPrintsAsText) {
    PrintState().graphicalDocumentsThisRun = false;
    DocumentRecord record({{"FATTURA 1", "riga 1"}, {"riga 2"}}, Db(), collector);
    capture->job.SetHeadings(0, "", "", "");
    const std::string spool = capture->PreviewSpool(record);
    EXPECT_TRUE(links.empty());
    EXPECT_EQ(PrintCapture::SpoolLines(spool), (std::vector<std::string>{"FATTURA 1[ ]", "riga 1[ ]", "riga 2[ ]"}));
    EXPECT_EQ(record.linesMade, 3) << "the line made before the hand-over is printed, not made again";
    EXPECT_TRUE(PrintState().graphicalDocumentsThisRun) << "the next print is graphical again";
    EXPECT_EQ(collector.finished, 0);
}

TEST_P(DocumentPrintTest, WithoutACollectorAListPrintNeverTakesTheDocumentBranch) {
    DocumentReportCollector::Install(nullptr);
    PrintLinesRecord record({{"a"}}, Db());
    std::vector<ReportHeading> headings;
    PrintOutputLinks().writeReportDataset = [&](QVReportDataset&, const ReportHeading& heading) {
        headings.push_back(heading);
        return folder.File("elenco.xml");
    };
    capture->job.SetHeadings(1, "ELENCO", "", "");
    capture->job.Start(nullptr, &record, 0, 0);
    EXPECT_EQ(links, (std::vector<std::string>{"150 " + folder.File("elenco.xml")}));
    EXPECT_EQ(headings.size(), 1u);
}

TELVO_DB_TEST_SUITE(DocumentPrintTest);

}  // namespace
