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
#include "kit/CPainter.h"
#include "kit/Key.h"
#include "kit/TestInput.h"
#include "framework/QVDisplayApplication.h"
#include "kit/WindowSnapshot.h"
#include "print-windows/PrintScrollBar.h"
#include "print-windows/ReportPageView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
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
    struct Kept : ReportPageSink {
        std::vector<ReportPage> pages;
        void Page(const ReportPage& page) override { pages.push_back(page); }
    } laid;
    std::string error;
    ASSERT_TRUE(ReportRenderer::Instance().LayOut(path, false, laid, error)) << error;
    ASSERT_EQ(static_cast<int>(laid.pages.size()), preview->PageCount());
    EXPECT_EQ(preview->Shown().Texts(), laid.pages[0].Texts());
    preview->DoKey(Key::PageDown, false, false);
    preview->DoKey(Key::PageDown, false, false);
    EXPECT_EQ(preview->CurrentPage(), 2);
    EXPECT_EQ(preview->Shown().Texts(), laid.pages[2].Texts()) << "the page read back from disk";
    preview->DoKey(Key::PageUp, false, false);
    EXPECT_EQ(preview->CurrentPage(), 1);
    EXPECT_EQ(preview->Shown().Texts(), laid.pages[1].Texts());
    EXPECT_NE(preview->Shown().Texts(), laid.pages[0].Texts());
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

namespace {

// The texts the preview draws now (only what falls inside its page view).
std::vector<std::string> Drawn(QVWReportPreview& preview, const std::string& png) {
    CPainter::StartRecording();
    WindowSnapshot::SaveAs(preview, png);
    return CPainter::StopRecording();
}

bool Has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

}  // namespace

TEST_F(ReportPreviewTest, AtTheHighestZoomTheScrollBarsAndArrowsReachEveryPartOfThePage) {
    const std::string path = SampleDatasets::Journal(80, false);
    ASSERT_EQ(KORMARPTLNKExecute(100, path.c_str(), nullptr), 0);
    QVWReportPreview* preview = Last();
    ASSERT_NE(preview, nullptr);
    const std::string png = scratch_.File("anteprima.png");
    const PixelRect view = preview->View()->GetPixelFrame();
    EXPECT_EQ(preview->VerticalBar()->GetMaximum(), std::max(0, preview->View()->PageHeight() - view.Height()));
    for (int i = 0; i < 10; ++i) preview->DoKey('+', false, false);
    const int lastX = preview->View()->PageWidth() - view.Width();
    const int lastY = preview->View()->PageHeight() - view.Height();
    ASSERT_GT(lastX, 0);
    ASSERT_GT(lastY, 0);
    EXPECT_EQ(preview->HorizontalBar()->GetMaximum(), lastX);
    EXPECT_EQ(preview->VerticalBar()->GetMaximum(), lastY);

    // The page number stands at the top right corner, the last row at the bottom of the page.
    const ReportPage first = preview->Shown();
    const PageText* bottom = nullptr;
    for (const PageItem& item : first.items)
        if (const auto* text = std::get_if<PageText>(&item);
            text && text->text.rfind("Fattura", 0) == 0 && (!bottom || text->y > bottom->y))
            bottom = text;
    ASSERT_NE(bottom, nullptr);
    const std::string lastRow = bottom->text;
    std::vector<std::string> drawn = Drawn(*preview, png);
    EXPECT_TRUE(Has(drawn, "Libro giornale bollato"));
    EXPECT_FALSE(Has(drawn, "2024/101"));
    EXPECT_FALSE(Has(drawn, lastRow));

    preview->HorizontalBar()->OnScroll(NScrollBar::Scroll::ThumbEnd, lastX + 500);
    EXPECT_EQ(preview->ScrollX(), lastX) << "no scrolling past the page";
    EXPECT_EQ(preview->HorizontalBar()->GetPosition(), lastX);
    drawn = Drawn(*preview, png);
    EXPECT_TRUE(Has(drawn, "2024/101"));

    // Down the page by arrows, a line then a screen at a time, until it moves no more.
    int before = -1;
    preview->DoKey(Key::Down, false, false);
    EXPECT_GT(preview->ScrollY(), 0);
    while (preview->ScrollY() != before) {
        before = preview->ScrollY();
        preview->DoKey(Key::Down, false, true);
    }
    EXPECT_EQ(preview->ScrollY(), lastY);
    EXPECT_EQ(preview->VerticalBar()->GetPosition(), lastY);
    preview->HorizontalBar()->OnScroll(NScrollBar::Scroll::PageUp, 0);
    while (preview->ScrollX() > 0) preview->DoKey(Key::Left, false, false);
    drawn = Drawn(*preview, png);
    EXPECT_TRUE(Has(drawn, lastRow));
    EXPECT_FALSE(Has(drawn, "Libro giornale bollato"));

    // The next page shows from its top; zooming out brings the whole width back.
    preview->DoKey(Key::PageDown, false, false);
    EXPECT_EQ(preview->ScrollY(), 0);
    preview->VerticalBar()->OnScroll(NScrollBar::Scroll::LineDown, 0);
    EXPECT_GT(preview->ScrollY(), 0);
    for (int i = 0; i < 10; ++i) preview->DoKey('-', false, false);
    EXPECT_EQ(preview->ScrollX(), 0);
    EXPECT_LE(preview->ScrollY(), preview->VerticalBar()->GetMaximum());
    ASSERT_TRUE(preview->ClickButton(QVButtonFine::Command));
}

TEST_F(ReportPreviewTest, TheCompanyLogoIsDrawnOnThePreviewPage) {
    const std::string info = SampleDatasets::ReportInfoWithLogo(scratch_.Path());
    ASSERT_EQ(KORMARPTLNKInitialize(2, info.c_str()), 0);
    const std::string path = SampleDatasets::Journal(2, false);
    ASSERT_EQ(KORMARPTLNKExecute(100, path.c_str(), nullptr), 0);
    QVWReportPreview* preview = Last();
    ASSERT_NE(preview, nullptr);
    const PixelRect view = preview->View()->GetPixelFrame();
    auto red = [&] {
        const std::vector<std::uint32_t> pixels =
            WindowSnapshot::ClientPixels(*preview, view.left, view.top, view.right, view.bottom);
        return std::count(pixels.begin(), pixels.end(), 0xFF0000u);
    };
    // The 60 x 30 point logo at zoom 1, give or take the edges of its scaling.
    EXPECT_GT(red(), 50 * 25);
    EXPECT_LT(red(), 62 * 32);
    preview->DoKey('+', false, false);
    EXPECT_GT(red(), 70 * 35) << "the logo grows with the zoom";
    ASSERT_TRUE(preview->ClickButton(QVButtonFine::Command));
}

TEST_F(ReportPreviewTest, ThePreviewOpensOverTheWindowOfTheHandleItIsGiven) {
    const std::string path = SampleDatasets::Journal(2);
    QVWReportPreview* byDefault = nullptr;
    ASSERT_EQ(KORMARPTLNKExecute(100, path.c_str(), nullptr), 0);
    byDefault = Last();
    ASSERT_NE(byDefault, nullptr);
    CWindow* const defaultParent = byDefault->GetParentWindow();
    byDefault->Close();

    auto* task = new CWindow(nullptr, CRect(0, 0, 400, 300), "Telvo", 0);
    auto* closed = new CWindow(nullptr, CRect(0, 0, 100, 100), "Chiusa", 0);
    void* const closedHandle = closed->NativeHandle();
    closed->Close();
    ASSERT_NE(task->NativeHandle(), closedHandle) << "a handle is never given twice";
    int notAWindow = 0;
    struct Case {
        const char* what;
        void* handle;
        CWindow* parent;
    };
    const Case cases[] = {
        {"the task window's handle", task->NativeHandle(), task},
        {"a closed window's handle", closedHandle, defaultParent},
        {"a value that is no handle", &notAWindow, defaultParent},
    };
    for (int command : {100, 200}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(command) + " " + c.what);
            ASSERT_EQ(KORMARPTLNKExecute(command, path.c_str(), c.handle), 0);
            QVWReportPreview* preview = Last();
            ASSERT_NE(preview, nullptr);
            EXPECT_EQ(preview->GetParentWindow(), c.parent);
            preview->Close();
            EXPECT_EQ(QVWReportPreview::Count(), 0);
        }
    }
    task->Close();
}

TEST_F(ReportPreviewTest, AResizedPreviewGivesThePageViewTheNewAreaAndKeepsItsPlaceOnThePage) {
    const std::string path = SampleDatasets::Journal(80, false);
    ASSERT_EQ(KORMARPTLNKExecute(100, path.c_str(), nullptr), 0);
    QVWReportPreview* preview = Last();
    ASSERT_NE(preview, nullptr);
    for (int i = 0; i < 10; ++i) preview->DoKey('+', false, false);
    preview->DoKey(Key::Down, false, false);
    preview->DoKey(Key::Right, false, false);
    const int x = preview->ScrollX(), y = preview->ScrollY();
    ASSERT_GT(x, 0);
    ASSERT_GT(y, 0);
    const PixelRect window = preview->GetPixelFrame();
    const PixelRect view = preview->View()->GetPixelFrame();
    const int page = preview->CurrentPage();

    // The bars at the view's right and bottom edges, their ranges the page less the view.
    auto expectBarsAtTheEdges = [&] {
        const PixelRect v = preview->View()->GetPixelFrame();
        const PixelRect vertical = preview->VerticalBar()->GetPixelFrame();
        const PixelRect horizontal = preview->HorizontalBar()->GetPixelFrame();
        EXPECT_EQ(vertical.left, v.right);
        EXPECT_EQ(vertical.top, v.top);
        EXPECT_EQ(vertical.bottom, v.bottom);
        EXPECT_EQ(horizontal.top, v.bottom);
        EXPECT_EQ(horizontal.left, v.left);
        EXPECT_EQ(horizontal.right, v.right);
        EXPECT_EQ(preview->HorizontalBar()->GetMaximum(), std::max(0, preview->View()->PageWidth() - v.Width()));
        EXPECT_EQ(preview->VerticalBar()->GetMaximum(), std::max(0, preview->View()->PageHeight() - v.Height()));
        EXPECT_LE(preview->ScrollX(), preview->HorizontalBar()->GetMaximum());
        EXPECT_LE(preview->ScrollY(), preview->VerticalBar()->GetMaximum());
    };

    struct Case {
        const char* what;
        int columns, rows;  // added to the first size, in character cells
    };
    const Case cases[] = {{"larger", 20, 10}, {"smaller", -30, -12}, {"as it was", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestInput::ResizeWindow(*preview, window.Width() + c.columns * CellWidth, window.Height() + c.rows * CellHeight);
        const PixelRect now = preview->View()->GetPixelFrame();
        EXPECT_NEAR(now.Width(), view.Width() + c.columns * CellWidth, 2);
        EXPECT_NEAR(now.Height(), view.Height() + c.rows * CellHeight, 2);
        expectBarsAtTheEdges();
        EXPECT_EQ(preview->ScrollX(), x) << "the place on the page is kept";
        EXPECT_EQ(preview->ScrollY(), y);
        EXPECT_EQ(preview->CurrentPage(), page);
    }

    // Zoomed out, the whole page fits a large window: nothing left to scroll.
    for (int i = 0; i < 10; ++i) preview->DoKey('-', false, false);
    TestInput::ResizeWindow(*preview, window.Width() + 60 * CellWidth, window.Height() + 60 * CellHeight);
    expectBarsAtTheEdges();
    EXPECT_EQ(preview->ScrollX(), 0);
    EXPECT_EQ(preview->ScrollY(), 0);
    // A window smaller than the view's least size cuts the view off and breaks nothing.
    TestInput::ResizeWindow(*preview, 3 * CellWidth, 3 * CellHeight);
    EXPECT_GE(preview->View()->GetPixelFrame().Width(), 10 * CellWidth - 2);
    EXPECT_GE(preview->View()->GetPixelFrame().Height(), 2 * CellHeight - 2);
    preview->DoKey(Key::PageDown, false, false);
    EXPECT_EQ(preview->CurrentPage(), page + 1);
    ASSERT_TRUE(preview->ClickButton(QVButtonFine::Command));
}
