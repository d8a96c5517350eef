// The report preview on the offscreen platform: opened by the report link's preview command,
// driven by keys and buttons (pages, zoom, print onto the recording device after the printer
// dialog, save as PDF through a scripted file dialog), counted and closed all at once.
#include "framework/FormFixture.h"
#include "framework/ReportLinkEntries.h"
#include "kit/RecordingPrintDevice.h"
#include "print-windows/QVWReportPreview.h"
#include "print/PrintContext.h"
#include "report-renderer/ReportRenderer.h"
#include "report-renderer/SampleDatasets.h"
#include "support/GuiTestApplication.h"
#include "support/ScratchFolder.h"

#include "framework/QVButtonFine.h"
#include "framework/QVButtonPagGiu.h"
#include "framework/QVButtonPagSu.h"
#include "framework/QVButtonStampa.h"
#include "kit/Key.h"

#include <gtest/gtest.h>

#include <filesystem>

class ReportPreviewTest : public FormTest {
protected:
    ScratchFolder scratch_;
    ScopedEnvironment tmp_{"TMPDIR", scratch_.Path().c_str()};
    std::vector<std::shared_ptr<const std::vector<std::string>>> printed_;
    int dialogs_ = 0;

    void SetUp() override {
        FormTest::SetUp();
        PrintState() = PrintContext();
        ReportRenderer& renderer = ReportRenderer::Instance();
        renderer.Reset();
        renderer.hooks = ReportRenderer::Hooks();
        renderer.hooks.openPrinter = [this](const PrintRecord&, const std::string&) {
            auto device = std::make_unique<RecordingPrintDevice>();
            printed_.push_back(device->SharedOperations());
            return device;
        };
        renderer.hooks.printerDialog = [this](PrintRecord&) { return ++dialogs_ == 1; };
        QVWReportPreview::Install();
    }
    void TearDown() override {
        FormTest::TearDown();
        ReportLink::Install(nullptr);
        ReportRenderer::Instance().hooks = ReportRenderer::Hooks();
    }
    static QVWReportPreview* Last() {
        QVWReportPreview* found = nullptr;
        for (QVWindow** w = OpenWindowList; *w; ++w)
            if (auto* preview = dynamic_cast<QVWReportPreview*>(*w)) found = preview;
        return found;
    }
};

TEST_F(ReportPreviewTest, ThePreviewTurnsPagesZoomsPrintsAndSavesAPdf) {
    const std::string path = SampleDatasets::Journal(150, false);
    ASSERT_EQ(KORMARPTLNKExecute(100, path.c_str(), nullptr), 0);
    QVWReportPreview* preview = Last();
    ASSERT_NE(preview, nullptr);
    ASSERT_GE(preview->PageCount(), 4) << "two pages or more, two copies";
    EXPECT_EQ(preview->CurrentPage(), 0);
    preview->DoKey(Key::PageDown, false, false);
    preview->DoKey(Key::PageDown, false, false);
    EXPECT_EQ(preview->CurrentPage(), 2);
    preview->DoKey(Key::PageUp, false, false);
    EXPECT_EQ(preview->CurrentPage(), 1);
    preview->DoKey(Key::End, false, false);
    EXPECT_EQ(preview->CurrentPage(), preview->PageCount() - 1);
    preview->DoKey(Key::PageDown, false, false);
    EXPECT_EQ(preview->CurrentPage(), preview->PageCount() - 1) << "no page past the last";
    preview->DoKey(Key::Home, false, false);
    EXPECT_EQ(preview->CurrentPage(), 0);
    ASSERT_TRUE(preview->ClickButton(QVButtonPagGiu::Command));
    EXPECT_EQ(preview->CurrentPage(), 1);
    ASSERT_TRUE(preview->ClickButton(QVButtonPagSu::Command));
    EXPECT_EQ(preview->CurrentPage(), 0);

    const double zoom = preview->Zoom();
    ASSERT_TRUE(preview->ClickButton(QVWReportPreview::ZoomInCommand));
    EXPECT_GT(preview->Zoom(), zoom);
    preview->DoKey('-', false, false);
    preview->DoKey('-', false, false);
    EXPECT_LT(preview->Zoom(), zoom);
    CApplication::ProcessEvents();  // the page drawn at its zoom

    // Print: the dialog confirmed the first time, cancelled the second.
    ASSERT_TRUE(preview->ClickButton(QVButtonStampa::Command));
    ASSERT_EQ(printed_.size(), 1u);
    EXPECT_EQ(std::count_if(printed_[0]->begin(), printed_[0]->end(),
                            [](const std::string& op) { return op.rfind("open ", 0) == 0; }),
              preview->PageCount());
    ASSERT_TRUE(preview->ClickButton(QVButtonStampa::Command));
    EXPECT_EQ(printed_.size(), 1u) << "a cancelled dialog prints nothing";
    EXPECT_EQ(dialogs_, 2);

    // Save as PDF: the file dialog answered by the script, then cancelled.
    const std::string pdf = scratch_.File("giornale.pdf");
    ModalScript::AnswerFile(pdf);
    ASSERT_TRUE(preview->ClickButton(QVWReportPreview::SavePdfCommand));
    EXPECT_TRUE(std::filesystem::exists(pdf));
    ModalScript::AnswerFile("");
    EXPECT_FALSE(preview->SavePdf());

    ASSERT_TRUE(preview->ClickButton(QVButtonFine::Command));
    CApplication::ProcessEvents();
    EXPECT_EQ(QVWReportPreview::Count(), 0);
}

TEST_F(ReportPreviewTest, TwoPreviewsAreCountedAndClosedAllAtOnce) {
    const std::string first = SampleDatasets::Journal(2);
    const std::string second = SampleDatasets::Journal(3, false);
    EXPECT_EQ(KORMARPTLNKCountWindows(), 0);
    ASSERT_EQ(KORMARPTLNKExecute(100, first.c_str(), nullptr), 0);
    ASSERT_EQ(KORMARPTLNKExecute(110, second.c_str(), nullptr), 0);
    EXPECT_EQ(KORMARPTLNKCountWindows(), 2);
    EXPECT_EQ(KORMARPTLNKCloseAllWindows(), 2);
    CApplication::ProcessEvents();
    EXPECT_EQ(KORMARPTLNKCountWindows(), 0);
    EXPECT_EQ(OpenWindowList[0], nullptr);
    EXPECT_NE(KORMARPTLNKExecute(100, scratch_.File("manca.TMP").c_str(), nullptr), 0);
    EXPECT_EQ(KORMARPTLNKCountWindows(), 0);
}
