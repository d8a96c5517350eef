// The print dialog follows its window's size: the page image takes the new area, the scroll bars its
// edges, the check boxes and buttons its bottom, the command buttons its right side; the page shown
// and the offsets stay.
#include "KeptPrintFixture.h"
#include "framework/QVDisplayApplication.h"
#include "kit/CFont.h"
#include "kit/CPainter.h"
#include "kit/Key.h"
#include "kit/NLineText.h"
#include "kit/TestInput.h"
#include "kit/WindowSnapshot.h"
#include "print-windows/PrintPageImage.h"
#include "print-windows/PrintScrollBar.h"
#include "print-windows/QVWPrintDialog.h"

#include <map>

namespace {

class PrintDialogResizeTest : public KeptPrintTest {
protected:
    void SetUp() override {
        KeptPrintTest::SetUp();
        PrintOutputLinks().openPrintDialog = [this](const PreviewRequest& request) -> PrintDialogLink* {
            capture.previews.push_back(request);
            dialog = new QVWPrintDialog(request.parent, request, true);
            dialog->Show();
            return dialog;
        };
        std::vector<std::vector<std::string>> rows;
        for (int i = 0; i < 300; ++i) rows.push_back({"riga " + std::to_string(i)});
        print = Keep(rows);
        ASSERT_NE(dialog, nullptr);
    }
    void TearDown() override {
        if (dialog) dialog->DoCommand(20006, 0);
        KeptPrintTest::TearDown();
    }
    // The frames of the controls that follow the size, by name.
    std::map<std::string, PixelRect> Frames() const {
        std::map<std::string, PixelRect> frames;
        bool help = true;
        for (CView* view : dialog->GetViews()) {
            if (dynamic_cast<PrintPageImage*>(view)) frames["image"] = view->GetPixelFrame();
            else if (auto* bar = dynamic_cast<PrintScrollBar*>(view))
                frames[bar == dialog->VerticalBar() ? "vertical" : "horizontal"] = view->GetPixelFrame();
            else if (dynamic_cast<NLineText*>(view) && help) {
                frames["status"] = view->GetPixelFrame();
                help = false;
            }
        }
        for (const auto& [id, name] : std::map<int, std::string>{
                 {10, "bold"}, {18, "send"}, {20028, "smaller"}, {20076, "archive"}, {20006, "finish"}})
            for (CView* view : dialog->GetViews())
                if (view->GetId() == id) frames[name] = view->GetPixelFrame();
        return frames;
    }
    void Resize(int columns, int rows) {
        const PixelRect f = dialog->GetPixelFrame();
        TestInput::ResizeWindow(*dialog, f.Width() + columns * CellWidth, f.Height() + rows * CellHeight);
    }
    // Body lines drawn now ("riga <n>" seen from the horizontal offset).
    int DrawnRecordLines() {
        CPainter::StartRecording();
        WindowSnapshot::SaveAs(*dialog, folder.File("dialogo.png"));
        const std::string start = std::string("riga ").substr(static_cast<size_t>(dialog->HorizontalOffset()));
        int lines = 0;
        for (const std::string& text : CPainter::StopRecording())
            if (text.rfind(start, 0) == 0) ++lines;
        return lines;
    }
    // Body records among the records the page image shows.
    int ShownRecordLines() const {
        int lines = 0;
        for (long n = dialog->TopRecord(); n < dialog->TopRecord() + dialog->VisibleLines(); ++n)
            if (spool.compare(static_cast<size_t>(n) * 221, 5, "riga ") == 0) ++lines;
        return lines;
    }

    QVWPrintDialog* dialog = nullptr;
    KeptPrint print;
};

PixelRect Moved(PixelRect r, int left, int top, int right, int bottom) {
    return PixelRect{r.left + left * CellWidth, r.top + top * CellHeight, r.right + right * CellWidth,
                     r.bottom + bottom * CellHeight};
}

void ExpectFrame(const PixelRect& actual, const PixelRect& expected, const std::string& name) {
    EXPECT_EQ(actual.left, expected.left) << name;
    EXPECT_EQ(actual.top, expected.top) << name;
    EXPECT_EQ(actual.right, expected.right) << name;
    EXPECT_EQ(actual.bottom, expected.bottom) << name;
}

TEST_F(PrintDialogResizeTest, ControlsFollowTheWindowAndThePageImageFillsItsNewArea) {
    QVWPrintDialog& d = *dialog;
    DrawnRecordLines();
    TestInput::PressKey(d, Key::PageDown);
    TestInput::PressKey(d, Key::Right);
    TestInput::PressKey(d, Key::Right);
    const long top = d.TopRecord();
    const int offset = d.HorizontalOffset();
    ASSERT_GT(top, 0);
    ASSERT_EQ(offset, 2);
    const int visibleBefore = d.VisibleLines();
    const auto before = Frames();
    ASSERT_EQ(before.size(), 9u);

    Resize(20, 6);
    const auto after = Frames();
    ExpectFrame(after.at("image"), Moved(before.at("image"), 0, 0, 20, 6), "image");
    ExpectFrame(after.at("vertical"), Moved(before.at("vertical"), 20, 0, 20, 6), "vertical");
    ExpectFrame(after.at("horizontal"), Moved(before.at("horizontal"), 0, 6, 20, 6), "horizontal");
    for (const char* name : {"bold", "send", "smaller"})
        ExpectFrame(after.at(name), Moved(before.at(name), 0, 6, 0, 6), name);
    for (const char* name : {"archive", "finish"})
        ExpectFrame(after.at(name), Moved(before.at(name), 20, 6, 20, 6), name);
    EXPECT_EQ(after.at("status").top, before.at("status").top + 6 * CellHeight) << "the status line stays last";

    // The page image holds more lines, drawn down to its new bottom on the alternating backgrounds.
    const PixelRect image = after.at("image");
    const int lineHeight = d.PageFont().LineHeight();
    EXPECT_EQ(d.VisibleLines(), image.Height() / lineHeight - 1);
    EXPECT_GT(d.VisibleLines(), visibleBefore);
    EXPECT_EQ(DrawnRecordLines(), ShownRecordLines());
    EXPECT_GT(ShownRecordLines(), visibleBefore) << "body lines alone fill more than the old height";
    const int last = d.VisibleLines() - 1;
    const std::uint32_t expected = QVWPrintDialog::LineBackground(last) & 0xFFFFFFu;
    EXPECT_EQ(WindowSnapshot::ClientPixel(d, image.right - 5, image.top + (last + 1) * lineHeight + lineHeight / 2),
              expected)
        << "the last line lies in the grown part, at its right end";
    EXPECT_GT(image.top + (last + 2) * lineHeight, image.bottom - lineHeight);
    // Nothing else changes: the same record on top, the same horizontal offset.
    EXPECT_EQ(d.TopRecord(), top);
    EXPECT_EQ(d.HorizontalOffset(), offset);
    EXPECT_EQ(d.Print().records, print.records);
}

TEST_F(PrintDialogResizeTest, ASmallerWindowShrinksThePageImageAndKeepsTheButtonsApart) {
    const PixelRect original = dialog->GetPixelFrame();
    const auto before = Frames();
    Resize(-10, -4);
    const auto after = Frames();
    ExpectFrame(after.at("image"), Moved(before.at("image"), 0, 0, -10, -4), "image");
    ExpectFrame(after.at("bold"), Moved(before.at("bold"), 0, -4, 0, -4), "bold");
    // The command buttons move up with the bottom but not left over the font buttons.
    ExpectFrame(after.at("finish"), Moved(before.at("finish"), 0, -4, 0, -4), "finish");
    ExpectFrame(after.at("archive"), Moved(before.at("archive"), 0, -4, 0, -4), "archive");
    EXPECT_EQ(dialog->VisibleLines(), after.at("image").Height() / dialog->PageFont().LineHeight() - 1);

    // Far too small: the page image keeps the ruler and one line, ten columns wide.
    Resize(-60, -14);
    const PixelRect tiny = Frames().at("image");
    EXPECT_EQ(tiny.Width(), 10 * CellWidth);
    EXPECT_EQ(tiny.Height(), 2 * CellHeight);
    EXPECT_EQ(dialog->VisibleLines(), 1);

    // Back to the first size: every control where it began.
    TestInput::ResizeWindow(*dialog, original.Width(), original.Height());
    for (const auto& [name, frame] : Frames()) ExpectFrame(frame, before.at(name), name);
}

}  // namespace
