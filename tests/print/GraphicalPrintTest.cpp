// Graphical list reports: the walk fills the record object's report dataset, the dataset writer
// finishes it and the report link renders it with the command of the output.
#include "PrintTestFixture.h"
#include "db/QVReportDataset.h"
#include "support/PluginStandIn.h"
#include "ReportLinkStandIn.h"
#include "framework/ReportLink.h"
#include "support/DbTest.h"
#include "support/ReportDatasetFile.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace {

using namespace ReportLinkStandIn;

class GraphicalPrintTest : public DbTest, protected PrintTestBase {
protected:
    void SetUp() override {
        DbTest::SetUp();
        if (HasFatalFailure()) return;
        SetUpPrint();
        GraphicalReports = true;
        ASSERT_TRUE(ReportLinkStandIn::Install());
        capture = std::make_unique<PrintCapture>();
        PrintOutputLinks().writeReportDataset = [this](QVReportDataset&, const ReportHeading& heading) {
            headings.push_back(heading);
            return folder.File("dataset.xml");
        };
    }
    void TearDown() override {
        capture.reset();
        ReportLinkStandIn::Remove();
        GraphicalReports = false;
        TearDownPrint();
        DbTest::TearDown();
    }
    std::unique_ptr<PrintCapture> capture;
    std::vector<ReportHeading> headings;
};

TEST_P(GraphicalPrintTest, EachOutputRendersWithItsCommand) {
    struct Case {
        short preview;
        char printerDialog;
        char oneShot;
        int command;
    };
    const Case cases[] = {{1, 0, 0, 100}, {0, 0, 0, 150}, {0, 1, 0, 160}, {0, 0, 1, 110}, {1, 0, 1, 110}};
    TaskWindow task;
    for (const Case& c : cases) {
        links.clear();
        linkWindows.clear();
        PrintLinesRecord record({{"a", "b"}, {"c"}}, Db());
        record.GetReportDataset()->SetFillMode(true, 0);
        QVPrintJob& job = capture->job;
        job.SetHeadings(1, "ELENCO", "", "");
        job.preview = c.preview;
        job.printerDialog = c.printerDialog;
        job.oneShotReport = c.oneShot;
        job.copies = 2;
        EXPECT_EQ(job.Start(nullptr, &record, 0, 0), 1);
        EXPECT_EQ(links, (std::vector<std::string>{std::to_string(c.command) + " " + folder.File("dataset.xml")}));
        EXPECT_EQ(linkWindows, std::vector<void*>{c.command == 100 ? task.Handle() : nullptr})
            << "the preview opens over the task window";
        EXPECT_EQ(record.linesMade, 3);
        EXPECT_EQ(record.GetReportDataset()->GetReportId(), 10046);
        EXPECT_EQ(job.oneShotReport, 0);
        EXPECT_EQ(job.copies, 1);
        EXPECT_TRUE(capture->previews.empty()) << "the report link shows the preview, not the print dialog";
    }
    capture->job.preview = 0;
    capture->job.printerDialog = 0;
    EXPECT_EQ(hookFiles.size(), 5u);
    EXPECT_EQ(hookFiles[0], folder.File("dataset.xml"));
    EXPECT_EQ(headings[0].text, "ELENCO");
    EXPECT_EQ(headings[0].year, "2026");
    EXPECT_TRUE(headings[0].automatic);
    EXPECT_TRUE(Boxes().empty());
}

TEST_P(GraphicalPrintTest, TheHeadingTextAndTheRegisterDataGoToTheDatasetWriter) {
    PrintLinesRecord record({{"a"}}, Db());
    record.GetReportDataset()->SetFillMode(false, 3);
    capture->job.SetTitle("Registro");
    capture->job.SetHeadings(1, "", "SECONDA", "TERZA", 1);
    capture->job.SetCompanyHeading("2026", 12.0, "REGISTRO IVA", nullptr, 1);
    capture->job.Start(nullptr, &record, 0, 0);
    ASSERT_EQ(headings.size(), 1u);
    EXPECT_FALSE(headings[0].automatic);
    EXPECT_EQ(headings[0].layout, 3);
    EXPECT_EQ(headings[0].text, "Registro");
    EXPECT_EQ(headings[0].heading2, "SECONDA");
    EXPECT_EQ(headings[0].heading3, "TERZA");
    EXPECT_TRUE(headings[0].registerData);
    EXPECT_EQ(headings[0].registerText, "REGISTRO IVA");
    EXPECT_EQ(headings[0].pagePrefix, "2026");
    EXPECT_EQ(headings[0].startPage, 12);
}

TEST_P(GraphicalPrintTest, NoRowsShowTheNoteAndRenderNothing) {
    PrintLinesRecord record({}, Db());
    capture->job.SetTitle("Clienti");
    capture->job.SetHeadings(1, "ELENCO", "", "");
    capture->job.preview = 1;
    EXPECT_EQ(capture->job.Start(nullptr, &record, 0, 0), 1);
    capture->job.preview = 0;
    EXPECT_TRUE(links.empty());
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].find("Non esistono dati da stampare."), std::string::npos) << Boxes()[0];
    EXPECT_NE(Boxes()[0].find("Stampa \"Clienti\""), std::string::npos) << Boxes()[0];
}

TEST_P(GraphicalPrintTest, AFailingOrMissingReportLinkIsReportedWithHeadingOne) {
    PrintLinesRecord record({{"a"}}, Db());
    capture->job.SetHeadings(1, "ELENCO", "", "");
    linkResult = 3;
    capture->job.Start(nullptr, &record, 0, 0);
    ReportLink::Install(nullptr);
    record.Restart();
    capture->job.SetHeadings(1, "ELENCO", "", "");
    capture->job.Start(nullptr, &record, 0, 0);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Problemi nell'esecuzione della \nstampa ELENCO",
                                                 "Problemi nell'esecuzione della \nstampa ELENCO"}));
}

TEST_P(GraphicalPrintTest, TheCaptureHandsTheDatasetFileToLaterTests) {
    PrintLinesRecord record({{"a"}}, Db());
    capture->job.SetHeadings(1, "ELENCO", "", "");
    EXPECT_EQ(capture->DatasetFile(record), folder.File("dataset.xml"));
    EXPECT_FALSE(ReportLink::IsPresent());
}

TEST_P(GraphicalPrintTest, WithoutAnInstalledWriterTheJobWritesTheDatasetItself) {
    PrintOutputLinks().writeReportDataset = nullptr;
    PrintLinesRecord record({{"uno"}, {"due"}}, Db());
    record.GetReportDataset()->SetFillMode(true, 0);
    record.GetReportDataset()->EnableRegisterParameters(true);
    capture->job.SetTitle("Registro");
    capture->job.SetHeadings(1, "", "SECONDA", "TERZA", 1);
    capture->job.SetCompanyHeading("2026", 12.0, "REGISTRO IVA", nullptr, 1);
    EXPECT_EQ(capture->job.Start(nullptr, &record, 0, 0), 1);
    ASSERT_EQ(links.size(), 1u);
    const std::string path = links[0].substr(links[0].find(' ') + 1);
    ReportDatasetFile file = ReportDatasetFile::Read(path);
    ASSERT_EQ(file.Error(), "") << path;
    std::remove(path.c_str());
    EXPECT_EQ(file.Rows().size(), 2u);
    EXPECT_EQ(file.Value(0, "CALCOLATO.Titolo", 0, "Testata"), "Registro");
    EXPECT_EQ(file.Value(0, "CALCOLATO.Esercizio", 0, "Testata"), "2026");
    EXPECT_EQ(file.Value(0, "CALCOLATO.IntestazioneBollato", 0, "Testata"), "REGISTRO IVA");
    const std::vector<std::string> parameters = file.Parameters(*file.Report());
    EXPECT_NE(std::find(parameters.begin(), parameters.end(), "NumPagIniziale=12"), parameters.end());
    EXPECT_TRUE(Boxes().empty());
}

TELVO_DB_TEST_SUITE(GraphicalPrintTest);

}  // namespace
