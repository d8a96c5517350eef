// A graphical list print of the print job through the report link into the built-in renderer, on
// both databases: the preview opens a preview window, the print goes onto the job's printer.
#include "db/QVReportDataset.h"
#include "framework/ReportLink.h"
#include "kit/RecordingPrintDevice.h"
#include "print-windows/QVWReportPreview.h"
#include "print/PrintOutputs.h"
#include "print/PrintTestFixture.h"
#include "report-renderer/ReportRenderer.h"
#include "support/DbTest.h"

#include <algorithm>

class PrintJobRenderingTest : public DbTest, protected PrintTestBase {
protected:
    void SetUp() override {
        DbTest::SetUp();
        if (HasFatalFailure()) return;
        SetUpPrint();
        GraphicalReports = true;
        ReportRenderer::Instance().Reset();
        ReportRenderer::Instance().hooks = ReportRenderer::Hooks();
        QVWReportPreview::Install();
        capture = std::make_unique<PrintCapture>();
        PrintOutputLinks().openPrinter = [this](const PrintRecord&, const std::string&) {
            auto device = std::make_unique<RecordingPrintDevice>();
            printed_ = device->SharedOperations();
            return device;
        };
    }
    void TearDown() override {
        capture.reset();
        PrintOutputLinks().openPrinter = nullptr;
        ReportLink::Install(nullptr);
        ReportRenderer::Instance().hooks = ReportRenderer::Hooks();
        GraphicalReports = false;
        TearDownPrint();
        DbTest::TearDown();
    }
    std::unique_ptr<PrintCapture> capture;
    std::shared_ptr<const std::vector<std::string>> printed_;
};

TEST_P(PrintJobRenderingTest, TheJobsGraphicalPrintIsPreviewedOrPrinted) {
    for (const short preview : {1, 0}) {
        PrintLinesRecord record({{"a", "b"}, {"c"}}, Db());
        record.GetReportDataset()->SetFillMode(true, 0);
        QVPrintJob& job = capture->job;
        job.SetHeadings(1, "ELENCO PROVA", "", "");
        job.preview = preview;
        job.printerDialog = 0;
        EXPECT_EQ(job.Start(nullptr, &record, 0, 0), 1);
    }
    EXPECT_EQ(QVWReportPreview::Count(), 1) << "the preview";
    ASSERT_NE(printed_, nullptr) << "the print";
    EXPECT_GE(std::count_if(printed_->begin(), printed_->end(), [](const std::string& op) { return op.rfind("open ", 0) == 0; }), 1);
    EXPECT_NE(std::find_if(printed_->begin(), printed_->end(),
                           [](const std::string& op) { return op.find("ELENCO PROVA") != std::string::npos; }),
              printed_->end());
    EXPECT_EQ(printed_->back(), "finish");
    const std::vector<std::string> boxes = Boxes();
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    QVWReportPreview::CloseAll();
}

TELVO_DB_TEST_SUITE(PrintJobRenderingTest);
