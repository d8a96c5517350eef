#include "QVWPrintDialog.h"

#include "HeldPrints.h"
#include "PdfConversion.h"
#include "PrintArchive.h"
#include "PrintPageImage.h"
#include "PrintScrollBar.h"
#include "PrintWindowLinks.h"
#include "PrintWindowMessages.h"
#include "SpoolConversions.h"
#include "SpoolRecords.h"
#include "admin/QVObjDITTE.h"
#include "framework/CustomisationHooks.h"
#include "framework/LogBridge.h"
#include "framework/OfficeBridge.h"
#include "framework/QVButtonArchivia.h"
#include "framework/QVButtonBlocca.h"
#include "framework/QVButtonFine.h"
#include "framework/QVButtonMail.h"
#include "framework/QVButtonSalva.h"
#include "framework/QVButtonStampa.h"
#include "framework/QVCharRect.h"
#include "framework/QVCheckBox.h"
#include "framework/QVDisplayApplication.h"
#include "kit/Bell.h"
#include "kit/CFont.h"
#include "kit/CPainter.h"
#include "kit/ErrorBox.h"
#include "kit/Key.h"
#include "platform/PrintfFormat.h"
#include "print/PrintContext.h"
#include "print/PrintLibrarySend.h"
#include "print/QVPrintJob.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

constexpr long WindowAttributes = CWindow::SizeBox | CWindow::CloseBox;
constexpr int MenuBar = 9001;
constexpr int LogCode = 100;
constexpr long ScaledAbove = 30000;
constexpr int PageEndColumn = 216;

enum Id {
    BoldId = 10,
    ItalicId = 11,
    PdfId = 15,
    SendId = 18,
    FinishId = 20006,
    SaveId = 20009,
    PrintId = 20013,
    SmallerId = 20028,
    LargerId = 20029,
    WordId = 20051,
    HoldId = 20055,
    MailId = 20075,
    ArchiveId = 20076,
};

char YesNo(bool on) { return on ? 'S' : 'N'; }

QVButton* SmallButton(CView* parent, const CRect& frame, const char* caption, int image, int command) {
    return new QVButton(QVButtonDescription{parent, frame, caption, image, 0}, command);
}

}  // namespace

QVWPrintDialog::QVWPrintDialog(QVWindow*, const PreviewRequest& request, bool fresh)
    : QVWindow(ResizableTag{}, QVCharRect(0, 2, 79, 23), request.title, WindowAttributes, ProgramWindowType, MenuBar),
      job_(request.job) {
    print_.spoolPath = request.file;
    print_.records = request.records;
    print_.title = request.title;
    print_.heading1 = request.heading1;
    print_.heading2 = request.heading2;
    print_.heading3 = request.heading3;
    print_.headingsOn = request.headingsOn;
    print_.fixedLayout = request.fixedLayout;
    print_.registerLayout = request.registerLayout;
    print_.fresh = fresh;
    print_.formName = request.formName;
    print_.fontSizeOverride = request.fontSize;
    print_.copies = request.copies;
    mailAllowed_ = request.mailAllowed != 0;
    archiveAllowed_ = request.archiveAllowed;
    if (job_) {
        print_.bold = job_->bold != 0;
        print_.italic = job_->italic != 0;
        print_.fontSize = print_.fontSizeOverride >= 1 ? print_.fontSizeOverride : job_->defaultFontSize;
        print_.companyHeadingOn = job_->CompanyHeadingOn();
        print_.pagePrefix = job_->PagePrefix();
        print_.registerStartPage = job_->registerStartPage;
        print_.registerText = job_->RegisterText();
        print_.carryLineOn = job_->CarryLineOn();
        print_.carryLine = job_->CarryLine();
    }
    previewFontSize_ = print_.fontSize;
    stream_ = std::fopen(print_.spoolPath.c_str(), "rb");
    if (!stream_) ErrorBox::Show(PrintMessages::Text(PrintMessages::OpenReadError) + ": " + std::strerror(errno));
    if (!fresh) ReadKeptHeadings();
    Build(PrintState().compactButtons);
    const int found = MaxOffsetFor(print_.fontSize, PrintState().screenFontSize);
    if (found >= 0) maxOffset_ = found;
    UpdateBars();
    SetCurrentField(finish_);
}

QVWPrintDialog::~QVWPrintDialog() {
    if (job_ && job_->printDialog == this) job_->printDialog = nullptr;
    if (job_ && job_->outputStream == stream_) job_->outputStream = nullptr;
    if (stream_) std::fclose(stream_);
    if (print_.fresh && !held_) std::remove(print_.spoolPath.c_str());
}

template <class View>
View* QVWPrintDialog::Place(View* view, Follow follow) {
    const CRect f = view->GetFrame();
    const auto width = static_cast<float>(std::max(1, CellWidth));
    const auto height = static_cast<float>(std::max(1, CellHeight));
    placed_.push_back({view, f.left / width, f.top / height, f.right / width, f.bottom / height, follow});
    return view;
}

void QVWPrintDialog::Build(bool compact) {
    SetLayoutInProgress(true);
    initialColumns_ = ClientColumns();
    initialRows_ = ClientRows();
    Place(new PrintPageImage(this, QVCharRect(1, 1, 77.5f, 15.5f),
                             [this](CPainter& painter, const PixelRect& area) { DrawPage(painter, area); }),
          Follow::Grow);
    vertical_ = Place(new PrintScrollBar(this, QVCharRect(77.5f, 1, 78, 15.5f), true,
                                         [this](NScrollBar::Scroll kind, int position) {
                                             ScrollVertical(static_cast<int>(kind), position);
                                         }),
                      Follow::RightEdge);
    horizontal_ = Place(new PrintScrollBar(this, QVCharRect(1, 15.5f, 77.5f, 16), false,
                                           [this](NScrollBar::Scroll kind, int position) {
                                               ScrollHorizontal(static_cast<int>(kind), position);
                                           }),
                        Follow::BottomEdge);
    boldBox_ = Place(new QVCheckBox(this, QVCharRect(1, 16, 14, 16.9f),
                                    PrintWindowMessages::Text(PrintWindowMessages::Bold), print_.bold),
                     Follow::Bottom);
    boldBox_->SetId(BoldId);
    italicBox_ = Place(new QVCheckBox(this, QVCharRect(1, 16.9f, 14, 17.7f),
                                      PrintWindowMessages::Text(PrintWindowMessages::Italic), print_.italic),
                       Follow::Bottom);
    italicBox_->SetId(ItalicId);
    pdfBox_ = Place(new QVCheckBox(this, QVCharRect(1, 17.7f, 14, 18.5f),
                                   PrintWindowMessages::Text(PrintWindowMessages::Pdf), 0),
                    Follow::Bottom);
    pdfBox_->SetId(PdfId);
    if (!PrintState().pdfReader) pdfBox_->Disable();
    sendBox_ = Place(new QVCheckBox(this, QVCharRect(1, 18.5f, 14, 19.4f), "Invio", 0), Follow::Bottom);
    sendBox_->SetId(SendId);
    if (!PrintState().recipientsWindow || !PrintWindowLinks().openRecipients) sendBox_->Disable();
    smaller_ = Place(SmallButton(this, QVCharRect(9, 17, 13, 19), "F-", 7069, SmallerId), Follow::Bottom);
    larger_ = Place(SmallButton(this, QVCharRect(13, 17, 17, 19), "F+", 7070, LargerId), Follow::Bottom);
    if (print_.fontSize <= 6 || print_.fontSizeOverride >= 1) smaller_->Disable();
    if (print_.fontSize >= 14 || print_.fontSizeOverride >= 1) larger_->Disable();
    auto* archive = Place(new QVButtonArchivia(this, QVCharRect(18, 17, 28, 19)), Follow::BottomRight);
    if (!archiveAllowed_ || !PrintWindowLinks().openDocumentArchive) archive->Disable();
    Place(new QVButtonStampa(this, QVCharRect(28, 17, 38, 19)), Follow::BottomRight);
    auto* hold = Place(new QVButtonBlocca(this, QVCharRect(38, 17, 48, 19)), Follow::BottomRight);
    if (!print_.fresh) hold->Disable();
    if (compact) {
        Place(SmallButton(this, QVCharRect(49, 17, 53, 19), "R", 7098, SaveId), Follow::BottomRight);
        Place(SmallButton(this, QVCharRect(53, 17, 57, 19), "1", PrintState().compactWordImage ? 7127 : 7097, WordId),
              Follow::BottomRight);
    } else {
        Place(new QVButtonSalva(this, QVCharRect(48, 17, 58, 19)), Follow::BottomRight);
    }
    auto* mail = Place(new QVButtonMail(this, QVCharRect(58, 17, 68, 19)), Follow::BottomRight);
    if (!mailAllowed_) mail->Disable();
    finish_ = Place(new QVButtonFine(this, QVCharRect(68, 17, 78, 19)), Follow::BottomRight);
    SetLayoutInProgress(false);
}

void QVWPrintDialog::LayOutControls(float columns, float rows) {
    // The page image keeps at least the ruler and one line, ten columns wide; a smaller window cuts
    // the controls off at its edge. The command buttons never move left over the font buttons.
    constexpr float MinImageColumns = 10;
    constexpr float MinImageRows = 2;
    const float dx = std::max(columns - initialColumns_, MinImageColumns - (77.5f - 1));
    const float dy = std::max(rows - initialRows_, MinImageRows - (15.5f - 1));
    const float shift = std::max(0.0f, dx);
    for (const Placed& p : placed_) {
        float left = p.left, top = p.top, right = p.right, bottom = p.bottom;
        switch (p.follow) {
        case Follow::Grow: right += dx, bottom += dy; break;
        case Follow::RightEdge: left += dx, right += dx, bottom += dy; break;
        case Follow::BottomEdge: top += dy, bottom += dy, right += dx; break;
        case Follow::Bottom: top += dy, bottom += dy; break;
        case Follow::BottomRight: left += shift, right += shift, top += dy, bottom += dy; break;
        }
        p.view->SetFrame(QVCharRect(left, top, right, bottom));
    }
    for (const Placed& p : placed_)
        if (p.follow == Follow::Grow) visible_ = VisibleFor(p.view->GetPixelFrame().Height());
    UpdateBars();
    Invalidate();
}

void QVWPrintDialog::ReadKeptHeadings() {
    for (int n = 0; n < 5; ++n) {
        std::string text;
        char marker = ' ';
        if (!SpoolRecords::Read(stream_, text, marker)) break;
        if (marker == SpoolRecords::FormFeed) continue;
        print_.workLines[n] = SpoolRecords::Trimmed(text);
        if (n != 0 || !print_.registerLayout || print_.workLines[0].size() <= 7) continue;
        // A register heading ends with its page: "... REG/ 12". The text up to the slash stays the
        // work line, to which a print from here adds its own page numbers.
        std::string& first = print_.workLines[0];
        const size_t slash = first.find_last_of('/');
        if (slash != std::string::npos && slash >= first.size() - 7) {
            const long page = std::atol(first.c_str() + slash + 1);
            if (page > 0) print_.registerStartPage = static_cast<double>(page);
            first.erase(slash + 1);
        }
    }
    if (stream_) std::rewind(stream_);
}

void QVWPrintDialog::SetRegisterHeading(const char* pagePrefix, double startPage, const char* registerText, char on) {
    print_.pagePrefix = pagePrefix ? pagePrefix : "";
    print_.registerStartPage = startPage;
    print_.registerText = registerText ? registerText : "";
    print_.companyHeadingOn = on != 0;
}

void QVWPrintDialog::SetCarryLine(const char* text, char on) {
    print_.carryLine = text ? text : "";
    print_.carryLineOn = on != 0;
}

// ---------------------------------------------------------------------------------------------
// The page image

std::string QVWPrintDialog::Ruler() {
    std::string ruler;
    for (int column = 1; column <= SpoolRecords::TextWidth; ++column)
        ruler += column % 10 ? '.' : static_cast<char>('0' + (column / 10) % 10);
    return ruler + std::string(100, ' ');
}

unsigned QVWPrintDialog::LineBackground(int line) { return line % 2 ? CPainter::LightGrey : CPainter::White; }

int QVWPrintDialog::MaxOffsetFor(long fontSize, int screenFontSize) {
    static constexpr int Table[5][3] = {{25, 97, 0}, {55, 133, 22}, {65, 143, 35}, {78, 159, 55}, {83, 165, 62}};
    if (fontSize < 6 || fontSize > 14 || fontSize % 2) return -1;
    const int column = screenFontSize == 8 ? 0 : screenFontSize == 10 ? 1 : screenFontSize == 12 ? 2 : -1;
    return column < 0 ? -1 : Table[(fontSize - 6) / 2][column];
}

CFont QVWPrintDialog::PageFont() const {
    const long size = print_.fixedLayout ? previewFontSize_ : print_.fontSize;
    return CFont(CFont::FixedFamily, CFont::StyleOf(print_.bold, print_.italic), static_cast<int>(size));
}

// The lines below the ruler that the page image holds at this height.
int QVWPrintDialog::VisibleFor(int height) const {
    return std::max(1, height / std::max(1, PageFont().LineHeight()) - 1);
}

void QVWPrintDialog::DrawPage(CPainter& painter, const PixelRect& area) {
    const CFont font = PageFont();
    const int lineHeight = std::max(1, font.LineHeight());
    visible_ = VisibleFor(area.Height());
    painter.FillRect(area, CPainter::LightGrey);
    painter.SetFont(font);
    const int ascent = painter.Ascent();
    painter.SetTextColor(CPainter::Grey);
    painter.DrawText(0, ascent, Ruler().substr(static_cast<size_t>(offset_)));
    painter.SetTextColor(CPainter::Black);
    if (stream_) std::fseek(stream_, top_ * SpoolRecords::RecordSize, SEEK_SET);
    for (int i = 0; i < visible_; ++i) {
        std::string text;
        char marker = ' ';
        SpoolRecords::Read(stream_, text, marker);
        if (marker == SpoolRecords::FormFeed) text = ">> [Pagina]" + std::string(PageEndColumn - 11, ' ') + "<<";
        const int y = (i + 1) * lineHeight;
        painter.FillRect(PixelRect{area.left, y, area.right, y + lineHeight}, LineBackground(i));
        if (static_cast<size_t>(offset_) < text.size())
            painter.DrawText(0, y + ascent, SpoolRecords::Trimmed(text.substr(static_cast<size_t>(offset_))));
    }
}

// ---------------------------------------------------------------------------------------------
// Scrolling

long QVWPrintDialog::LastTop() const { return std::max(0L, print_.records - visible_ + 1); }

void QVWPrintDialog::ScrollTo(long top) {
    top_ = std::max(0L, top);
    UpdateBars();
    Invalidate();
}

void QVWPrintDialog::UpdateBars() {
    const long scale = print_.records > ScaledAbove ? 100 : 1;
    vertical_->SetRange(0, static_cast<int>(std::max(0L, print_.records - visible_) / scale));
    vertical_->SetPosition(static_cast<int>(top_ / scale));
    horizontal_->SetRange(0, maxOffset_);
    horizontal_->SetPosition(offset_);
}

void QVWPrintDialog::ScrollVertical(int kind, int position) {
    switch (static_cast<NScrollBar::Scroll>(kind)) {
    case NScrollBar::Scroll::LineUp:
        if (top_ > 0) ScrollTo(top_ - 1);
        break;
    case NScrollBar::Scroll::LineDown:
        if (print_.records - visible_ >= top_) ScrollTo(top_ + 1);
        break;
    case NScrollBar::Scroll::PageUp: ScrollTo(top_ - visible_); break;
    case NScrollBar::Scroll::PageDown: ScrollTo(std::min(top_ + visible_, LastTop())); break;
    case NScrollBar::Scroll::ThumbTrack:
    case NScrollBar::Scroll::ThumbEnd:
        ScrollTo(print_.records > ScaledAbove ? static_cast<long>(position) * 100 : position);
        break;
    }
}

void QVWPrintDialog::ScrollHorizontal(int kind, int position) {
    if (maxOffset_ < 1) return;
    switch (static_cast<NScrollBar::Scroll>(kind)) {
    case NScrollBar::Scroll::LineUp: offset_ = std::max(0, offset_ - 1); break;
    case NScrollBar::Scroll::LineDown: offset_ = std::min(maxOffset_, offset_ + 1); break;
    case NScrollBar::Scroll::PageUp: offset_ = 0; break;
    case NScrollBar::Scroll::PageDown: offset_ = maxOffset_; break;
    case NScrollBar::Scroll::ThumbTrack:
    case NScrollBar::Scroll::ThumbEnd: offset_ = std::clamp(position, 0, maxOffset_); break;
    }
    UpdateBars();
    Invalidate();
}

void QVWPrintDialog::DoKey(int key, bool shift, bool control) {
    using S = NScrollBar::Scroll;
    const bool modifier = shift || control;
    switch (key) {
    case Key::Up: ScrollVertical(static_cast<int>(modifier ? S::PageUp : S::LineUp), 0); return;
    case Key::Down: ScrollVertical(static_cast<int>(modifier ? S::PageDown : S::LineDown), 0); return;
    case Key::PageUp: ScrollVertical(static_cast<int>(S::PageUp), 0); return;
    case Key::PageDown: ScrollVertical(static_cast<int>(S::PageDown), 0); return;
    case Key::Right: ScrollHorizontal(static_cast<int>(modifier ? S::PageDown : S::LineDown), 0); return;
    case Key::Left: ScrollHorizontal(static_cast<int>(modifier ? S::PageUp : S::LineUp), 0); return;
    default: QVWindow::DoKey(key, shift, control); return;
    }
}

// ---------------------------------------------------------------------------------------------
// Events

void QVWPrintDialog::Log(const char* command, const char* part) const {
    LogEvent(PrintfFormat::Format("%s [%s], isprinton=<%c>", command, part, YesNo(printing_)).c_str(), LogCode);
}

void QVWPrintDialog::DoCommand(int id, long argument) {
    // A print made from here uses the heading lines of the kept file; the window may be gone after
    // the event, so the job is held apart.
    QVPrintJob* job = job_;
    if (job)
        for (int n = 0; n < 5; ++n) job->workLines[n] = print_.workLines[n];
    Handle(id, argument);
    if (job)
        for (std::string& line : job->workLines) line.clear();
}

void QVWPrintDialog::Handle(int id, long argument) {
    switch (id) {
    case BoldId:
        print_.bold = !print_.bold;
        boldBox_->SetValue(print_.bold);
        if (job_) job_->bold = print_.bold;
        Invalidate();
        return;
    case ItalicId:
        print_.italic = !print_.italic;
        italicBox_->SetValue(print_.italic);
        if (job_) job_->italic = print_.italic;
        Invalidate();
        return;
    case PdfId: return;
    case SendId: ToggleSend(); return;
    case FinishId: Finish(); return;
    case SaveId:
        Log("QVSAVE_CMD", "IN");
        SpoolConversions::SaveAsText(this, print_);
        return;
    case PrintId: PrintAgain(); return;
    case SmallerId: ChangeFontSize(-2); return;
    case LargerId: ChangeFontSize(2); return;
    case WordId:
        Log("QVTOWORD_CMD", "IN");
        SpoolConversions::ToWordProcessor(print_, PrintState().today, PrintState().companyName);
        Log("QVTOWORD_CMD", "OUT");
        return;
    case HoldId: Hold(); return;
    case MailId:
        Log("QVMAIL_CMD", "IN");
        SpoolConversions::Mail(print_, pdfBox_->GetValue() != 0, recipients_ ? recipients_->Recipient() : recipient_);
        recipient_.clear();
        Log("QVMAIL_CMD", "OUT");
        return;
    case ArchiveId:
        Log("QVARCHIVIA_CMD", "IN");
        PrintArchive::Archive(this, print_, pdfBox_->GetValue() != 0);
        Log("QVARCHIVIA_CMD", "OUT");
        return;
    default: QVWindow::DoCommand(id, argument); return;
    }
}

void QVWPrintDialog::ToggleSend() {
    if (sendBox_->GetValue()) {
        pdfBox_->SetValue(1);
        if (!recipients_ && PrintWindowLinks().openRecipients) recipients_ = PrintWindowLinks().openRecipients(this);
        return;
    }
    pdfBox_->SetValue(0);
    sendBox_->SetValue(0);
    if (recipients_) recipients_->Close();
    recipients_.reset();
}

void QVWPrintDialog::Close() {
    if (printing_) {
        Bell::Ring();
        return;
    }
    QVWindow::Close();
}

void QVWPrintDialog::Finish() {
    Log("QVFINE_CMD", "IN");
    if (printing_) {
        Bell::Ring();
        return;
    }
    StopPdfViewer();
    if (recipients_) recipients_->Close();
    recipients_.reset();
    if (job_)
        for (std::string& line : job_->workLines) line.clear();
    Log("QVFINE_CMD", "OUT");
    Close();
}

void QVWPrintDialog::Hold() {
    Log("QVBLOCCA_CMD", "IN");
    // A kept spool file is held already (or archived): only a fresh print is held.
    if (!print_.fresh || held_) return;
    if (!HeldPrints::Hold(this, print_)) return;
    held_ = true;
    if (printing_) {
        Bell::Ring();
        return;
    }
    if (job_)
        for (std::string& line : job_->workLines) line.clear();
    Log("QVBLOCCA_CMD", "OUT");
    Close();
}

void QVWPrintDialog::ChangeFontSize(int step) {
    print_.fontSize = std::clamp(print_.fontSize + step, 6L, 14L);
    if (job_) job_->defaultFontSize = print_.fontSize;
    if (print_.fontSize <= 6) smaller_->Disable();
    else smaller_->Enable();
    if (print_.fontSize >= 14) larger_->Disable();
    else larger_->Enable();
    offset_ = 0;
    const int found = MaxOffsetFor(print_.fontSize, PrintState().screenFontSize);
    if (found >= 0) maxOffset_ = found;
    UpdateBars();
    Invalidate();
    SetCurrentField(finish_);
}

int QVWPrintDialog::MakePdf(int mode, std::string& name) { return PdfConversion::Make(print_, mode, name); }

void QVWPrintDialog::PrintAgain() {
    const auto state = [this](const char* part) {
        LogEvent(PrintfFormat::Format("QVPRINTC_CMD [%s], isprinton=<%c> qvisprndelphi=<%c> IsPDF=<%c>", part,
                                      YesNo(printing_), YesNo(PrintState().printingLibrary), YesNo(pdfBox_->GetValue()))
                     .c_str(),
                 LogCode);
    };
    state("IN");
    LogEvent(PrintfFormat::Format("QVPRINTC_CMD [IN1], itstitle=<%s>", print_.title.c_str()).c_str(), LogCode);
    LogEvent(PrintfFormat::Format("QVPRINTC_CMD [IN2], itspagetitle=<%s>", print_.heading1.c_str()).c_str(), LogCode);
    char path[1024];
    std::snprintf(path, sizeof path, "%s", print_.spoolPath.c_str());
    HookSaveObject(path, 455);
    if (pdfBox_->GetValue()) {
        std::string name;
        MakePdf(PdfConversion::Show, name);
        state("OUT");
        return;
    }
    if (PrintState().printingLibrary) {
        PrintLibrarySend::Print library;
        library.spoolPath = print_.spoolPath;
        library.records = print_.records;
        library.formName = print_.formName;
        library.fontSize = print_.PrintFontSize();
        library.fontType = print_.FontType();
        library.copies = static_cast<int>(print_.copies);
        library.printerDialog = job_ && job_->printerDialog;
        library.optionsDialog = job_ && job_->optionsDialog;
        library.keepSpool = true;
        if (PrintLibrarySend::Send(library) != -1000) {
            state("OUT");
            return;
        }
    }
    if (!job_ || !stream_) {
        state("OUT");
        return;
    }
    state("IN3");
    job_->reprint = 1;
    job_->outputStream = stream_;
    job_->SetHeadings(print_.headingsOn, print_.heading1.c_str(), print_.heading2.c_str(), print_.heading3.c_str(),
                      print_.registerLayout);
    // Setting the headings empties the job's work lines: the kept ones go back in for this print.
    for (int n = 0; n < 5; ++n) job_->workLines[n] = print_.workLines[n];
    job_->SetTitle(print_.title.c_str());
    job_->printDialog = this;
    job_->SetFixedFontSize(print_.fixedLayout);
    job_->formName = print_.formName;
    job_->fontSizeOverride = print_.fontSizeOverride;
    job_->copies = print_.copies;
    printing_ = true;
    if (print_.companyHeadingOn) {
        // The company record of the heading, read anew (cleared when it cannot be read).
        std::unique_ptr<QVObjDITTE> company;
        if (PrintState().common) {
            company = std::make_unique<QVObjDITTE>(PrintState().common);
            if (!company->FindByCode(PrintState().companyCode.c_str())) company->ClearRecord();
        }
        job_->SetCompanyHeading(print_.pagePrefix.c_str(), print_.registerStartPage, print_.registerText.c_str(),
                                company.get(), 1);
    }
    else if (print_.registerLayout)
        job_->registerStartPage = print_.registerStartPage;
    if (print_.carryLineOn) job_->SetCarryLine(print_.carryLine.c_str(), 1);
    job_->Start(this, nullptr, 0, 0);
    job_->SetCarryLine("", 0);
    // The print runs within Start: whatever way it ended, it is over.
    printing_ = false;
    state("OUT");
}
