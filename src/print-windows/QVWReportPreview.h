#pragma once
#include "framework/QVWindow.h"
#include "kit/NScrollBar.h"
#include "report-renderer/ReportPage.h"
#include "report-renderer/ReportPageFile.h"

#include <memory>

#include <string>
#include <vector>

class PrintScrollBar;
class ReportPageView;

// The preview of a report or document dataset: a program window with the page image at a zoom,
// Page Up/Down and Home/End through the pages, zoom in and out, print (after the printer dialog),
// save as PDF (through a file dialog) and close. Each preview is a window of its own. The pages are
// kept on disk and the page shown is read back, so a preview of any length holds one page. When the
// page at its zoom is larger than the view, the scroll bars and the arrow keys move over it. The
// window may be resized: the page view takes the new area and the scroll bars its edges.
class QVWReportPreview : public QVWindow {
public:
    static constexpr int ZoomInCommand = 29101;
    static constexpr int ZoomOutCommand = 29102;
    static constexpr int SavePdfCommand = 29103;
    static constexpr int TitleMessage = 50720;
    static constexpr int SaveTitleMessage = 50721;
    static constexpr int SaveFilterMessage = 50722;
    static constexpr int PageMessage = 50723;
    static constexpr int SaveFailedMessage = 50724;
    static constexpr int PrintFailedMessage = 50725;

    // Lays the dataset out and opens its preview over the window of the handle (an unknown or null
    // handle: over the window of every program window); null when the file cannot be laid out.
    static QVWReportPreview* Open(const std::string& path, bool generic, const std::string& title,
                                  void* window = nullptr);
    // The previews open now, and closing them all (the number closed).
    static int Count();
    static int CloseAll();
    // Puts the renderer behind the report link with its previews in these windows.
    static void Install();

    ~QVWReportPreview() override;
    void DoCommand(int id, long argument) override;
    void DoKey(int key, bool shift, bool control) override;

    int CurrentPage() const { return page_; }  // from 0
    int PageCount() const { return pages_->Count(); }
    double Zoom() const { return zoom_; }
    // The page shown.
    const ReportPage& Shown() const { return shown_; }
    // The page's pixel at the view's top left corner.
    int ScrollX() const { return scrollX_; }
    int ScrollY() const { return scrollY_; }
    PrintScrollBar* VerticalBar() const { return vertical_; }
    PrintScrollBar* HorizontalBar() const { return horizontal_; }
    ReportPageView* View() const { return view_; }
    void GoTo(int page);
    void ZoomIn();
    void ZoomOut();
    // The report onto the printer after the printer dialog; false when it failed (told to the user).
    bool PrintReport();
    // The report into a PDF file chosen in the file dialog; false when cancelled or failed.
    bool SavePdf();

protected:
    void LayOutControls(float columns, float rows) override;

private:
    QVWReportPreview(CWindow* parent, std::unique_ptr<ReportPageFile> pages, const std::string& path, bool generic,
                     const std::string& title);
    void ShowPage();
    void ScrollTo(int x, int y);
    void Scroll(bool vertical, NScrollBar::Scroll kind, int position);

    std::unique_ptr<ReportPageFile> pages_;
    ReportPage shown_;
    int shownIndex_ = -1;  // the page that shown_ holds
    std::string path_;
    bool generic_;
    int page_ = 0;
    int zoomStep_;
    double zoom_;
    ReportPageView* view_ = nullptr;
    PrintScrollBar* vertical_ = nullptr;
    PrintScrollBar* horizontal_ = nullptr;
    int scrollX_ = 0;
    int scrollY_ = 0;
    float initialColumns_ = 0;
    float initialRows_ = 0;
};
