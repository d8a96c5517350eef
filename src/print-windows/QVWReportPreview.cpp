#include "QVWReportPreview.h"
#include "PrintScrollBar.h"
#include "ReportPageView.h"

#include "db/MessageCatalogue.h"
#include "framework/QVButton.h"
#include "framework/QVButtonFine.h"
#include "framework/QVButtonPagGiu.h"
#include "framework/QVButtonPagSu.h"
#include "framework/QVButtonStampa.h"
#include "framework/QVCharRect.h"
#include "kit/ErrorBox.h"
#include "kit/FileDialog.h"
#include "kit/Key.h"
#include "kit/NLineText.h"
#include "report-renderer/ReportRenderer.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

constexpr double Zooms[] = {0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0};
constexpr int DefaultZoom = 2;
constexpr int ZoomCount = static_cast<int>(std::size(Zooms));
constexpr int LineStep = 40;  // pixels an arrow key or a scroll bar arrow moves

std::vector<QVWReportPreview*>& Previews() {
    static std::vector<QVWReportPreview*> previews;
    return previews;
}

std::string Message(int number, const char* fallback) {
    const char* text = GetMessageText(static_cast<unsigned short>(number));
    return text && *text ? text : fallback;
}

}  // namespace

QVWReportPreview* QVWReportPreview::Open(const std::string& path, bool generic, const std::string& title,
                                         void* window) {
    auto pages = std::make_unique<ReportPageFile>();
    std::string error;
    if (!pages->Ok() || !ReportRenderer::Instance().LayOut(path, generic, *pages, error) || !pages->Ok() ||
        pages->Count() == 0)
        return nullptr;
    return new QVWReportPreview(CWindow::FromNativeHandle(window), std::move(pages), path, generic, title);
}

int QVWReportPreview::Count() { return static_cast<int>(Previews().size()); }

int QVWReportPreview::CloseAll() {
    const std::vector<QVWReportPreview*> open = Previews();
    for (QVWReportPreview* preview : open) preview->Close();
    return static_cast<int>(open.size());
}

void QVWReportPreview::Install() {
    ReportRenderer::Hooks& hooks = ReportRenderer::Instance().hooks;
    hooks.openPreview = [](const std::string& path, bool generic, const std::string& title, void* window) {
        return Open(path, generic, title, window) != nullptr;
    };
    hooks.countWindows = [] { return Count(); };
    hooks.closeAllWindows = [] { return CloseAll(); };
    ReportRenderer::Install();
}

QVWReportPreview::QVWReportPreview(CWindow* parent, std::unique_ptr<ReportPageFile> pages, const std::string& path,
                                   bool generic, const std::string& title)
    : QVWindow(ResizableTag{}, parent, QVCharRect(1, 1, 110, 44),
               title.empty() ? Message(TitleMessage, "Anteprima di stampa") : title, CWindow::SizeBox | CWindow::CloseBox,
               ProgramWindowType, 0),
      pages_(std::move(pages)),
      path_(path),
      generic_(generic),
      zoomStep_(DefaultZoom),
      zoom_(Zooms[DefaultZoom]) {
    new QVButtonPagSu(this, QVCharRect(1, 0.5f, 11, 2.5f));
    new QVButtonPagGiu(this, QVCharRect(12, 0.5f, 22, 2.5f));
    new QVButton(QVButtonDescription{this, QVCharRect(23, 0.5f, 28, 2.5f), "+", 0, 0}, ZoomInCommand);
    new QVButton(QVButtonDescription{this, QVCharRect(29, 0.5f, 34, 2.5f), "-", 0, 0}, ZoomOutCommand);
    new QVButtonStampa(this, QVCharRect(35, 0.5f, 45, 2.5f));
    new QVButton(QVButtonDescription{this, QVCharRect(46, 0.5f, 56, 2.5f), "PDF", 0, 0}, SavePdfCommand);
    new QVButtonFine(this, QVCharRect(57, 0.5f, 67, 2.5f));
    view_ = new ReportPageView(this, QVCharRect(1, 3, 108.5f, 40.5f));
    vertical_ = new PrintScrollBar(this, QVCharRect(108.5f, 3, 109, 40.5f), true,
                                   [this](NScrollBar::Scroll kind, int position) {
                                       Scroll(true, kind, position);
                                   });
    horizontal_ = new PrintScrollBar(this, QVCharRect(1, 40.5f, 108.5f, 41), false,
                                     [this](NScrollBar::Scroll kind, int position) {
                                         Scroll(false, kind, position);
                                     });
    Previews().push_back(this);
    initialColumns_ = ClientColumns();
    initialRows_ = ClientRows();
    SetLayoutInProgress(false);
    Show();
    ShowPage();
}

QVWReportPreview::~QVWReportPreview() {
    auto& previews = Previews();
    previews.erase(std::remove(previews.begin(), previews.end(), this), previews.end());
}

void QVWReportPreview::LayOutControls(float columns, float rows) {
    if (!horizontal_ || initialColumns_ <= 0) return;  // sized while it is being built
    // The page view keeps at least ten columns and two rows; a smaller window cuts it off at its edge.
    constexpr float ViewRight = 108.5f, ViewBottom = 40.5f, Bar = 0.5f;
    const float dx = std::max(columns - initialColumns_, 1 + 10 - ViewRight);
    const float dy = std::max(rows - initialRows_, 3 + 2 - ViewBottom);
    view_->SetFrame(QVCharRect(1, 3, ViewRight + dx, ViewBottom + dy));
    vertical_->SetFrame(QVCharRect(ViewRight + dx, 3, ViewRight + dx + Bar, ViewBottom + dy));
    horizontal_->SetFrame(QVCharRect(1, ViewBottom + dy, ViewRight + dx, ViewBottom + dy + Bar));
    ScrollTo(scrollX_, scrollY_);  // the bars' ranges for the new view, the offsets kept where they fit
}

void QVWReportPreview::ShowPage() {
    // A page that can no longer be read (the disk failed meanwhile) shows blank rather than stale.
    if (shownIndex_ != page_) {
        shownIndex_ = pages_->Read(page_, shown_) ? page_ : -1;
        if (shownIndex_ < 0) shown_ = ReportPage();
    }
    view_->SetPage(&shown_, zoom_);
    ScrollTo(scrollX_, scrollY_);
    char status[96];
    std::snprintf(status, sizeof status, Message(PageMessage, "Pagina %d di %d").c_str(), page_ + 1, PageCount());
    if (NLineText* pane = HelpPane()) pane->SetText(status);
}

void QVWReportPreview::ScrollTo(int x, int y) {
    const PixelRect frame = view_->GetPixelFrame();
    const int width = frame.Width(), height = frame.Height();
    const int lastX = std::max(0, view_->PageWidth() - width);
    const int lastY = std::max(0, view_->PageHeight() - height);
    scrollX_ = std::clamp(x, 0, lastX);
    scrollY_ = std::clamp(y, 0, lastY);
    horizontal_->SetRange(0, lastX);
    horizontal_->SetPageSize(std::max(1, width));
    horizontal_->SetPosition(scrollX_);
    vertical_->SetRange(0, lastY);
    vertical_->SetPageSize(std::max(1, height));
    vertical_->SetPosition(scrollY_);
    view_->SetOffset(scrollX_, scrollY_);
}

void QVWReportPreview::Scroll(bool vertical, NScrollBar::Scroll kind, int position) {
    const PixelRect frame = view_->GetPixelFrame();
    const int at = vertical ? scrollY_ : scrollX_;
    const int page = std::max(LineStep, (vertical ? frame.Height() : frame.Width()) - LineStep);
    int to = at;
    switch (kind) {
    case NScrollBar::Scroll::LineUp: to = at - LineStep; break;
    case NScrollBar::Scroll::LineDown: to = at + LineStep; break;
    case NScrollBar::Scroll::PageUp: to = at - page; break;
    case NScrollBar::Scroll::PageDown: to = at + page; break;
    case NScrollBar::Scroll::ThumbTrack:
    case NScrollBar::Scroll::ThumbEnd: to = position; break;
    }
    if (vertical) ScrollTo(scrollX_, to);
    else ScrollTo(to, scrollY_);
}

void QVWReportPreview::GoTo(int page) {
    const int to = std::clamp(page, 0, PageCount() - 1);
    if (to != page_) scrollY_ = 0;  // a new page shows from its top
    page_ = to;
    ShowPage();
}

void QVWReportPreview::ZoomIn() {
    zoomStep_ = std::min(zoomStep_ + 1, ZoomCount - 1);
    zoom_ = Zooms[zoomStep_];
    ShowPage();
}

void QVWReportPreview::ZoomOut() {
    zoomStep_ = std::max(zoomStep_ - 1, 0);
    zoom_ = Zooms[zoomStep_];
    ShowPage();
}

bool QVWReportPreview::PrintReport() {
    if (ReportRenderer::Instance().Printer(path_, generic_, true) == 0) return true;
    ErrorBox::Show(Message(PrintFailedMessage, "Stampa non riuscita"));
    return false;
}

bool QVWReportPreview::SavePdf() {
    std::string pdf;
    if (!FileDialog::Save(this, Message(SaveTitleMessage, "Salva come PDF"), "",
                          Message(SaveFilterMessage, "Documenti PDF (*.pdf)"), pdf))
        return false;
    std::string error;
    if (ReportRenderer::Instance().WritePdf(path_, generic_, pdf, error)) return true;
    char text[600];
    std::snprintf(text, sizeof text, Message(SaveFailedMessage, "Impossibile scrivere il file PDF %s").c_str(), pdf.c_str());
    ErrorBox::Show(text);
    return false;
}

void QVWReportPreview::DoCommand(int id, long argument) {
    switch (id) {
    case QVButtonPagSu::Command:
        GoTo(page_ - 1);
        return;
    case QVButtonPagGiu::Command:
        GoTo(page_ + 1);
        return;
    case ZoomInCommand:
        ZoomIn();
        return;
    case ZoomOutCommand:
        ZoomOut();
        return;
    case QVButtonStampa::Command:
        PrintReport();
        return;
    case SavePdfCommand:
        SavePdf();
        return;
    case QVButtonFine::Command:
        Close();
        return;
    default:
        QVWindow::DoCommand(id, argument);
    }
}

void QVWReportPreview::DoKey(int key, bool shift, bool control) {
    switch (key) {
    case Key::PageUp:
        GoTo(page_ - 1);
        return;
    case Key::PageDown:
        GoTo(page_ + 1);
        return;
    case Key::Home:
        GoTo(0);
        return;
    case Key::End:
        GoTo(PageCount() - 1);
        return;
    case Key::Up:
        Scroll(true, control ? NScrollBar::Scroll::PageUp : NScrollBar::Scroll::LineUp, 0);
        return;
    case Key::Down:
        Scroll(true, control ? NScrollBar::Scroll::PageDown : NScrollBar::Scroll::LineDown, 0);
        return;
    case Key::Left:
        Scroll(false, control ? NScrollBar::Scroll::PageUp : NScrollBar::Scroll::LineUp, 0);
        return;
    case Key::Right:
        Scroll(false, control ? NScrollBar::Scroll::PageDown : NScrollBar::Scroll::LineDown, 0);
        return;
    case '+':
        ZoomIn();
        return;
    case '-':
        ZoomOut();
        return;
    default:
        QVWindow::DoKey(key, shift, control);
    }
}
