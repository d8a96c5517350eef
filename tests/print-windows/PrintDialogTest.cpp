// The print dialog over a preview print, offscreen: its page image, scrolling, font buttons,
// reprint through the job, save, mail, hold, and a kept register print.
#include "KeptPrintFixture.h"
#include "framework/QVButton.h"
#include "framework/QVToggleButton.h"
#include "framework/UserSettings.h"
#include "framework/LogBridge.h"
#include "kit/Bell.h"
#include "support/LogStandIn.h"
#include "kit/CPainter.h"
#include "kit/Key.h"
#include "kit/RecordingPrintDevice.h"
#include "kit/WindowSnapshot.h"
#include "print-windows/HeldPrints.h"
#include "print-windows/PrintPageImage.h"
#include "kit/CFont.h"
#include "print-windows/PrintScrollBar.h"
#include "print-windows/QVWPrintDialog.h"
#include "support/ParsedMail.h"
#include "kit/TestInput.h"

namespace {

class PrintDialogTest : public KeptPrintTest {
protected:
    void SetUp() override {
        KeptPrintTest::SetUp();
        PrintState().pdfReader = true;
        PrintOutputLinks().openPrintDialog = [this](const PreviewRequest& request) -> PrintDialogLink* {
            capture.previews.push_back(request);
            dialog = new QVWPrintDialog(request.parent, request, true);
            dialog->Show();
            return dialog;
        };
    }
    void TearDown() override {
        if (dialog) dialog->DoCommand(20006, 0);
        KeptPrintTest::TearDown();
    }
    // The dialog of a preview print of the rows.
    QVWPrintDialog& Open(const std::vector<std::vector<std::string>>& rows) {
        print = Keep(rows);
        return *dialog;
    }
    // The texts the page image draws now.
    std::vector<std::string> Drawn() {
        CPainter::StartRecording();
        WindowSnapshot::SaveAs(*dialog, folder.File("dialogo.png"));
        return CPainter::StopRecording();
    }
    void Close() {
        QVWPrintDialog* closing = dialog;
        dialog = nullptr;
        closing->DoCommand(20006, 0);
    }
    // A spool file of n body records "riga <n>".
    std::string SpoolOf(long records) {
        std::string bytes;
        bytes.reserve(static_cast<size_t>(records) * 221);
        for (long n = 0; n < records; ++n) {
            std::string text = "riga " + std::to_string(n);
            text.resize(220, ' ');
            bytes += text + ' ';
        }
        return folder.Write("grande.prn", bytes);
    }

    // Prints again from the dialog and gives the texts the printer received ("[text]").
    std::vector<std::string> Reprinted() {
        std::shared_ptr<const std::vector<std::string>> operations;
        PrintOutputLinks().openPrinter = [&](const PrintRecord&, const std::string&) -> std::unique_ptr<PrintDevice> {
            auto device = std::make_unique<RecordingPrintDevice>();
            operations = device->SharedOperations();
            return device;
        };
        dialog->DoCommand(20013, 0);
        std::vector<std::string> texts;
        for (const std::string& op : operations ? *operations : std::vector<std::string>())
            if (op.rfind("text ", 0) == 0) texts.push_back(op.substr(op.find(' ', 5) + 1));
        return texts;
    }

    // The pixels of the top lines of the page image as the window shows them now.
    std::vector<std::uint32_t> TopLinesPixels() {
        PixelRect frame{};
        for (CView* view : dialog->GetViews())
            if (auto* found = dynamic_cast<PrintPageImage*>(view)) frame = found->GetPixelFrame();
        return WindowSnapshot::ClientPixels(*dialog, frame.left, frame.top, frame.right,
                                            frame.top + 3 * dialog->PageFont().LineHeight());
    }

    QVWPrintDialog* dialog = nullptr;
    KeptPrint print;
};

std::vector<std::string> Lines(const std::vector<std::string>& drawn, const std::string& startingWith) {
    std::vector<std::string> out;
    for (const std::string& text : drawn)
        if (text.rfind(startingWith, 0) == 0) out.push_back(text);
    return out;
}

TEST_F(PrintDialogTest, ThePageImageShowsTheRulerTheRecordsAndThePageEnds) {
    QVWPrintDialog& d = Open({{"uno \xe0"}, {"\f"}, {"due \x80"}});
    const std::vector<std::string> drawn = Drawn();
    d.VerticalBar()->OnScroll(NScrollBar::Scroll::ThumbEnd, static_cast<int>(print.records - 1));
    const std::vector<std::string> last = Drawn();
    const std::string ruler = QVWPrintDialog::Ruler();
    EXPECT_EQ(ruler.substr(0, 30), ".........1.........2.........3");
    EXPECT_EQ(ruler.substr(200, 20), ".........1.........2");
    EXPECT_EQ(ruler.size(), 320u);
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), ruler), drawn.end());
    EXPECT_EQ(Lines(drawn, "uno"), (std::vector<std::string>{"uno \xe0"}));
    EXPECT_EQ(Lines(last, "due"), (std::vector<std::string>{"due \x80"}));
    EXPECT_EQ(Lines(drawn, ">> [Pagina]"), (std::vector<std::string>{">> [Pagina]" + std::string(205, ' ') + "<<"}));
    ASSERT_EQ(Lines(drawn, "Pag.").size(), 2u) << "the heading records of both pages";
    EXPECT_EQ(Lines(drawn, "Pag.")[0].substr(0, 10), "Pag.     1");
    EXPECT_EQ(QVWPrintDialog::LineBackground(0), CPainter::White);
    EXPECT_EQ(QVWPrintDialog::LineBackground(1), CPainter::LightGrey);
    // As drawn: the ruler on the grey, then white and light grey lines, right of their texts.
    PrintPageImage* image = nullptr;
    for (CView* view : d.GetViews())
        if (auto* found = dynamic_cast<PrintPageImage*>(view)) image = found;
    ASSERT_NE(image, nullptr);
    const PixelRect frame = image->GetPixelFrame();
    const int lineHeight = CFont(CFont::FixedFamily, CFont::NormalStyle, 10).LineHeight();
    const int x = frame.right - 5;
    EXPECT_EQ(WindowSnapshot::ClientPixel(d, x, frame.top + lineHeight / 2), 0xC0C0C0u);
    EXPECT_EQ(WindowSnapshot::ClientPixel(d, x, frame.top + lineHeight + lineHeight / 2), 0xFFFFFFu);
    EXPECT_EQ(WindowSnapshot::ClientPixel(d, x, frame.top + 2 * lineHeight + lineHeight / 2), 0xC0C0C0u);
    EXPECT_EQ(WindowSnapshot::ClientPixel(d, x, frame.top + 3 * lineHeight + lineHeight / 2), 0xFFFFFFu);
}

TEST_F(PrintDialogTest, KeysScrollByLineByPageAndSideways) {
    std::vector<std::vector<std::string>> rows;
    for (int i = 0; i < 200; ++i) rows.push_back({"riga " + std::to_string(i)});
    QVWPrintDialog& d = Open(rows);
    Drawn();
    const int visible = d.VisibleLines();
    ASSERT_GT(visible, 3);
    d.DoKey(Key::Down, false, false);
    EXPECT_EQ(d.TopRecord(), 1);
    d.DoKey(Key::Up, false, false);
    EXPECT_EQ(d.TopRecord(), 0);
    d.DoKey(Key::Up, false, false);
    EXPECT_EQ(d.TopRecord(), 0);
    d.DoKey(Key::PageDown, false, false);
    EXPECT_EQ(d.TopRecord(), visible);
    d.DoKey(Key::Down, false, true);
    EXPECT_EQ(d.TopRecord(), 2 * visible);
    d.DoKey(Key::PageUp, false, false);
    EXPECT_EQ(d.TopRecord(), visible);
    for (int i = 0; i < 100; ++i) d.DoKey(Key::PageDown, false, false);
    EXPECT_EQ(d.TopRecord(), print.records - visible + 1);
    EXPECT_EQ(d.MaxHorizontalOffset(), 143) << "font 10 on a screen font of 10";
    d.DoKey(Key::Right, false, false);
    EXPECT_EQ(d.HorizontalOffset(), 1);
    d.DoKey(Key::Left, false, false);
    d.DoKey(Key::Left, false, false);
    EXPECT_EQ(d.HorizontalOffset(), 0);
    d.DoKey(Key::Right, true, false);
    EXPECT_EQ(d.HorizontalOffset(), 143);
    const std::vector<std::string> drawn = Drawn();
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), QVWPrintDialog::Ruler().substr(143)), drawn.end());
}

TEST_F(PrintDialogTest, FortyFiveThousandRecordsScrollInStepsOfAHundred) {
    PreviewRequest request;
    request.file = SpoolOf(45000);
    request.records = 45000;
    request.job = &capture.job;
    dialog = new QVWPrintDialog(nullptr, request, false);
    dialog->Show();
    Drawn();
    const int visible = dialog->VisibleLines();
    EXPECT_EQ(dialog->VerticalBar()->GetMaximum(), (45000 - visible) / 100);
    dialog->VerticalBar()->OnScroll(NScrollBar::Scroll::ThumbEnd, 7);
    EXPECT_EQ(dialog->TopRecord(), 700);
    EXPECT_EQ(dialog->VerticalBar()->GetPosition(), 7);
    const std::vector<std::string> drawn = Drawn();
    EXPECT_EQ(Lines(drawn, "riga 700").size(), 1u);
    EXPECT_EQ(Lines(drawn, "riga 699").size(), 0u);
    Close();
    EXPECT_TRUE(std::filesystem::exists(request.file)) << "a kept spool file stays";
}

TEST_F(PrintDialogTest, FontButtonsStopAtSixAndFourteen) {
    capture.job.defaultFontSize = 8;
    QVWPrintDialog& d = Open({{"uno"}});
    EXPECT_TRUE(d.SmallerFont()->IsEnabled());
    d.DoCommand(20028, 0);
    EXPECT_EQ(d.Print().fontSize, 6);
    EXPECT_EQ(capture.job.defaultFontSize, 6);
    EXPECT_FALSE(d.SmallerFont()->IsEnabled());
    EXPECT_EQ(d.MaxHorizontalOffset(), 97);
    d.DoCommand(20029, 0);
    EXPECT_EQ(d.Print().fontSize, 8);
    EXPECT_TRUE(d.SmallerFont()->IsEnabled());
    for (int i = 0; i < 3; ++i) d.DoCommand(20029, 0);
    EXPECT_EQ(d.Print().fontSize, 14);
    EXPECT_FALSE(d.LargerFont()->IsEnabled());
    d.DoCommand(10, 0);
    d.DoCommand(11, 0);
    EXPECT_TRUE(d.Print().bold);
    EXPECT_TRUE(d.Print().italic);
    EXPECT_EQ(capture.job.bold, 1);
    EXPECT_EQ(capture.job.italic, 1);
}

TEST_F(PrintDialogTest, ItalicAndBoldShowInThePageImage) {
    QVWPrintDialog& d = Open({{"CORSIVO CORSIVO CORSIVO"}});
    const std::vector<std::uint32_t> plain = TopLinesPixels();
    ASSERT_FALSE(plain.empty());
    d.DoCommand(11, 0);
    EXPECT_EQ(d.PageFont().Style(), CFont::ItalicStyle);
    const std::vector<std::uint32_t> italic = TopLinesPixels();
    EXPECT_NE(italic, plain) << "the page is drawn in italic";
    d.DoCommand(10, 0);
    EXPECT_EQ(d.PageFont().Style(), CFont::BoldItalicStyle);
    EXPECT_NE(TopLinesPixels(), italic);
    d.DoCommand(11, 0);
    EXPECT_EQ(d.PageFont().Style(), CFont::BoldStyle);
    d.DoCommand(10, 0);
    EXPECT_EQ(TopLinesPixels(), plain) << "back to the plain page";
}

TEST_F(PrintDialogTest, TheCloseBoxBeepsWhilePrintingAndClosesAfterwards) {
    QVWPrintDialog& d = Open({{"uno"}});
    const std::string spool = capture.previews.back().file;
    int rings = -1;
    auto printer = PrintOutputLinks().openPrinter;
    PrintOutputLinks().openPrinter = [&](const PrintRecord& record, const std::string& title) {
        Bell::ResetCount();
        TestInput::PressCloseBox(d);
        rings = Bell::Count();
        EXPECT_TRUE(std::filesystem::exists(spool)) << "the window stays while it prints";
        return printer(record, title);
    };
    d.DoCommand(20013, 0);
    EXPECT_EQ(rings, 1);
    EXPECT_FALSE(d.Printing());
    Bell::ResetCount();
    dialog = nullptr;
    TestInput::PressCloseBox(d);
    EXPECT_EQ(Bell::Count(), 0);
    EXPECT_FALSE(std::filesystem::exists(spool)) << "closed: the fresh print's spool file is gone";
}

TEST_F(PrintDialogTest, AFixedLayoutKeepsThePreviewFont) {
    std::vector<std::vector<std::string>> rows(60, std::vector<std::string>{"x"});
    capture.job.SetFixedFontSize(1);
    PrintOutputLinks().openPrintDialog = [this](const PreviewRequest& request) -> PrintDialogLink* {
        capture.previews.push_back(request);
        PreviewRequest fixed = request;
        fixed.fixedLayout = 1;
        dialog = new QVWPrintDialog(request.parent, fixed, true);
        dialog->Show();
        return dialog;
    };
    QVWPrintDialog& d = Open(rows);
    Drawn();
    const int before = d.VisibleLines();
    d.DoCommand(20029, 0);
    d.DoCommand(20029, 0);
    Drawn();
    EXPECT_EQ(d.VisibleLines(), before);
}

TEST_F(PrintDialogTest, StampaReprintsThroughTheJobAndFineWhilePrintingBeeps) {
    QVWPrintDialog& d = Open({{"uno"}, {"due"}});
    int rings = -1;
    auto printer = PrintOutputLinks().openPrinter;
    PrintOutputLinks().openPrinter = [&](const PrintRecord& record, const std::string& title) {
        EXPECT_TRUE(d.Printing());
        Bell::ResetCount();
        d.DoCommand(20006, 0);
        rings = Bell::Count();
        return printer(record, title);
    };
    const auto pages = [&]() {
        d.DoCommand(20013, 0);
        return 0;
    };
    pages();
    EXPECT_EQ(rings, 1) << "Fine while printing beeps and the window stays";
    EXPECT_FALSE(d.Printing());
    EXPECT_EQ(capture.job.reprint, 0);
    for (const std::string& line : capture.job.workLines) EXPECT_TRUE(line.empty());
}

TEST_F(PrintDialogTest, AKeptPrintIsReprintedUnderItsOwnHeadingLines) {
    std::string first = "Pag.     1   Ditta: 00099   Esercizio: 2019   VECCHIO ELENCO";
    first.resize(220, ' ');
    std::string second = "01/02/2019    DITTA DI ALLORA";
    second.resize(220, ' ');
    std::string body = "riga conservata";
    body.resize(220, ' ');
    const std::string file = folder.Write("conservata.prn", first + "*" + second + "*" + body + " ");
    PreviewRequest request;
    request.file = file;
    request.records = 3;
    request.headingsOn = 1;
    request.heading1 = "VECCHIO ELENCO";
    request.job = &capture.job;
    dialog = new QVWPrintDialog(nullptr, request, false);
    const std::vector<std::string> texts = Reprinted();
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0], "[Pag.     1   Ditta: 00099   Esercizio: 2019   VECCHIO ELENCO]");
    EXPECT_EQ(texts[1], "[01/02/2019    DITTA DI ALLORA]");
    EXPECT_EQ(texts.back(), "[riga conservata]");
    for (const std::string& line : capture.job.workLines) EXPECT_TRUE(line.empty()) << "emptied after the event";
    Close();
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(PrintDialogTest, WithThePrintingLibraryStampaSendsACopyOfTheSpoolAndTheDialogStays) {
    QVWPrintDialog& d = Open({{"uno"}, {"\f"}, {"due"}});
    PrintState().printingLibrary = true;
    std::vector<PrintFileRequest> requests;
    std::string sent;
    int answer = 0;
    PrintOutputLinks().printFile = [&](const PrintFileRequest& request) {
        requests.push_back(request);
        sent = Read(request.printFile);
        return answer;
    };
    d.DoCommand(20013, 0);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].rowLength, 220);
    EXPECT_EQ(requests[0].formPath, folder.File("void.src"));
    EXPECT_NE(requests[0].printFile, print.spoolPath);
    EXPECT_EQ(sent, spool);
    EXPECT_TRUE(std::filesystem::exists(print.spoolPath)) << "the dialog still shows it";
    answer = -10;
    d.DoCommand(20013, 0);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(requests[1].printFile)) << "a failed print's file is deleted";
    EXPECT_NE(Boxes().back().find("Stampa annullata"), std::string::npos) << Boxes().back();
    // Not loaded: the print goes through the job.
    answer = -1000;
    int printers = 0;
    auto printer = PrintOutputLinks().openPrinter;
    PrintOutputLinks().openPrinter = [&](const PrintRecord& record, const std::string& title) {
        ++printers;
        return printer(record, title);
    };
    d.DoCommand(20013, 0);
    EXPECT_EQ(printers, 1);
}

TEST_F(PrintDialogTest, EveryCommandIsLoggedWithThePrintingState) {
    LogStandIn::Register();
    ASSERT_TRUE(LogLoad());
    QVWPrintDialog& d = Open({{"uno"}});
    LogStandIn::lines.clear();
    auto printer = PrintOutputLinks().openPrinter;
    PrintOutputLinks().openPrinter = [&](const PrintRecord& record, const std::string& title) {
        d.DoCommand(20006, 0);
        return printer(record, title);
    };
    d.DoCommand(20013, 0);
    ModalScript::AnswerFile("");
    d.DoCommand(20009, 0);
    Close();
    LogUnload();
    LogStandIn::Remove();
    std::vector<std::string> events;
    for (const std::string& line : LogStandIn::lines)
        if (line.rfind("100 ", 0) == 0) events.push_back(line);
    EXPECT_EQ(events, (std::vector<std::string>{
                            "100 QVPRINTC_CMD [IN], isprinton=<N> qvisprndelphi=<N> IsPDF=<N>",
                            "100 QVPRINTC_CMD [IN1], itstitle=<Clienti>",
                            "100 QVPRINTC_CMD [IN2], itspagetitle=<ELENCO CLIENTI>",
                            "100 QVPRINTC_CMD [IN3], isprinton=<N> qvisprndelphi=<N> IsPDF=<N>",
                            "100 QVFINE_CMD [IN], isprinton=<S>",
                            "100 QVPRINTC_CMD [OUT], isprinton=<N> qvisprndelphi=<N> IsPDF=<N>",
                            "100 QVSAVE_CMD [IN], isprinton=<N>",
                            "100 QVFINE_CMD [IN], isprinton=<N>",
                            "100 QVFINE_CMD [OUT], isprinton=<N>",
                        }));
}

TEST_F(PrintDialogTest, AKeptRegisterPrintStartsAtThePageOfItsFirstRecord) {
    std::string first = "DITTA PROVA SRL   REGISTRO IVA VENDITE   2026/ 12";
    first.resize(220, ' ');
    std::string second = "riga del registro";
    second.resize(220, ' ');
    const std::string file = folder.Write("registro.prn", first + "*" + second + " ");
    PreviewRequest request;
    request.file = file;
    request.records = 2;
    request.registerLayout = 1;
    request.headingsOn = 1;
    request.job = &capture.job;
    capture.job.SetHeadings(1, "", "", "", 1);
    capture.job.SetCompanyHeading("2026", 1, "REGISTRO IVA VENDITE", nullptr, 1);
    dialog = new QVWPrintDialog(nullptr, request, false);
    EXPECT_EQ(dialog->Print().registerStartPage, 12);
    EXPECT_EQ(dialog->Print().workLines[0], "DITTA PROVA SRL   REGISTRO IVA VENDITE   2026/");
    EXPECT_EQ(dialog->Print().workLines[1], "riga del registro");
    const std::vector<std::string> texts = Reprinted();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0], "[DITTA PROVA SRL   REGISTRO IVA VENDITE   2026/12]");
    dialog->DoCommand(20055, 0);
    EXPECT_EQ(HeldPrints::FirstFree(), 0) << "a kept print is not held again";
    EXPECT_TRUE(std::filesystem::exists(file));
    Close();
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(PrintDialogTest, SalvaWritesTheChosenFile) {
    QVWPrintDialog& d = Open({{"uno"}, {"\f"}, {"due"}});
    const std::string target = folder.File("copia.txt");
    ModalScript::AnswerFile(target);
    d.DoCommand(20009, 0);
    EXPECT_EQ(Read(target), AsTextLines(spool));
}

TEST_F(PrintDialogTest, MailWithAndWithoutPdfReachesTheOutbox) {
    QVWPrintDialog& d = Open({{"uno"}});
    d.DoCommand(20075, 0);
    ParsedMail mail = Parse(LastOutboxMail());
    ASSERT_EQ(mail.attachments.size(), 1u);
    EXPECT_EQ(mail.attachments[0].first, "STAMPA.TXT");
    EXPECT_EQ(mail.attachments[0].second, AsTextLines(spool));
    d.PdfBox()->SetValue(1);
    d.DoCommand(20075, 0);
    mail = Parse(LastOutboxMail());
    ASSERT_EQ(mail.attachments.size(), 1u);
    EXPECT_EQ(mail.attachments[0].first, "STAMPA.PDF");
    EXPECT_EQ(mail.subject, "ELENCO CLIENTI");
}

TEST_F(PrintDialogTest, BloccaHoldsThePrintAndClosingLeavesTheFile) {
    Open({{"uno"}});
    const std::string original = print.spoolPath;
    QVWPrintDialog* holding = dialog;
    dialog = nullptr;
    holding->DoCommand(20055, 0);
    char held[UserSettingSize] = "";
    ReadUserSetting(50, held);
    EXPECT_FALSE(std::filesystem::exists(original));
    ASSERT_TRUE(std::filesystem::exists(held)) << held;
    EXPECT_EQ(Read(held), spool);
    EXPECT_EQ(OpenWindowList[0], nullptr) << "the window closed";
}

TEST_F(PrintDialogTest, ClosingAFreshPrintDeletesItsSpoolFile) {
    Open({{"uno"}});
    const std::string file = print.spoolPath;
    EXPECT_TRUE(std::filesystem::exists(file));
    Close();
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(capture.job.printDialog, nullptr) << "the job forgets the closed dialog";
}

// The recipients window of "Invio" as the dialog uses it.
class RecipientsStandIn : public RecipientsLink {
public:
    explicit RecipientsStandIn(int& closed) : closed_(closed) {}
    std::string Recipient() const override { return "bianchi@example.com"; }
    void Close() override { ++closed_; }

private:
    int& closed_;
};

TEST_F(PrintDialogTest, InvioOpensTheRecipientsWindowOnceAndMailsThePdfToTheChosenRecipient) {
    PrintState().recipientsWindow = true;
    int opened = 0;
    int closed = 0;
    PrintWindowLinks().openRecipients = [&](QVWindow*) -> std::unique_ptr<RecipientsLink> {
        ++opened;
        return std::make_unique<RecipientsStandIn>(closed);
    };
    QVWPrintDialog& d = Open({{"uno"}});
    ASSERT_TRUE(d.SendBox()->IsEnabled());
    d.SendBox()->SetValue(1);
    d.DoCommand(18, 0);
    EXPECT_EQ(d.PdfBox()->GetValue(), 1);
    d.DoCommand(20075, 0);
    const ParsedMail mail = Parse(LastOutboxMail());
    EXPECT_EQ(mail.to, (std::vector<std::string>{"bianchi@example.com"}));
    ASSERT_EQ(mail.attachments.size(), 1u);
    EXPECT_EQ(mail.attachments[0].first, "STAMPA.PDF");
    d.SendBox()->SetValue(0);
    d.DoCommand(18, 0);
    EXPECT_EQ(d.PdfBox()->GetValue(), 0);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
}

TEST_F(PrintDialogTest, InvioAndArchiviaStayDisabledWithoutTheirWindows) {
    PrintState().recipientsWindow = true;
    PrintState().archiveAllowed = true;
    capture.job.archiveAllowed = 1;
    QVWPrintDialog& d = Open({{"uno"}});
    EXPECT_FALSE(d.SendBox()->IsEnabled());
    EXPECT_TRUE(d.PdfBox()->IsEnabled());
    for (CView* view : d.GetViews())
        if (view->GetId() == 20076) EXPECT_FALSE(view->IsEnabled());
}

}  // namespace
