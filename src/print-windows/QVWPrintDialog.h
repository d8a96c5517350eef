#pragma once
#include "KeptPrint.h"
#include "framework/QVWindow.h"
#include "kit/CFont.h"
#include "print/PrintOutputs.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

class CPainter;
class PrintScrollBar;
class QVButton;
class QVPrintJob;
class QVToggleButton;
class RecipientsLink;
struct PixelRect;

// The window that shows a preview print from its spool file and sends it on: print again (through
// the job, or as PDF), save as text, word processor, mail, archive, hold, font size and style.
// A fresh print's spool file is deleted when the window closes, unless the print was held; a kept
// spool file shown again stays.
class QVWPrintDialog : public QVWindow, public PrintDialogLink {
public:
    QVWPrintDialog(QVWindow* parent, const PreviewRequest& request, bool fresh);
    ~QVWPrintDialog() override;

    // The register heading and the carry line of a kept spool file shown again.
    void SetRegisterHeading(const char* pagePrefix, double startPage, const char* registerText, char on);
    void SetCarryLine(const char* text, char on);

    void DoCommand(int id, long argument) override;
    void DoKey(int key, bool shift, bool control) override;
    void PrintingEnded() override { printing_ = false; }
    // While it prints the window stays: its close box only beeps, as "Fine" does.
    void Close() override;
    // The PDF of the print (0 shown, 1 for mail, 2 for the archive); the name becomes its path.
    int MakePdf(int mode, std::string& name);

    const KeptPrint& Print() const { return print_; }
    long TopRecord() const { return top_; }
    int HorizontalOffset() const { return offset_; }
    int MaxHorizontalOffset() const { return maxOffset_; }
    int VisibleLines() const { return visible_; }
    // The font of the page image: fixed pitch in the dialog's bold, italic and size (a fixed
    // layout keeps the preview size).
    CFont PageFont() const;
    bool Printing() const { return printing_; }
    PrintScrollBar* VerticalBar() const { return vertical_; }
    QVToggleButton* PdfBox() const { return pdfBox_; }
    QVToggleButton* SendBox() const { return sendBox_; }
    QVButton* SmallerFont() const { return smaller_; }
    QVButton* LargerFont() const { return larger_; }
    // The background of visible line i: white for even lines, light grey for odd ones.
    static unsigned LineBackground(int line);
    // The ruler over the page: nine dots and a digit every ten columns, then 100 spaces.
    static std::string Ruler();
    // The maximum horizontal offset for a font size on a screen font; -1 for other sizes.
    static int MaxOffsetFor(long fontSize, int screenFontSize);

protected:
    // The page image takes the window's new size; the bars follow its edges, the check boxes and
    // buttons its bottom, and the command buttons its right side when the window is wider.
    void LayOutControls(float columns, float rows) override;

private:
    // How a control follows the window's size.
    enum class Follow { Grow, RightEdge, BottomEdge, Bottom, BottomRight };
    struct Placed {
        CView* view;
        float left, top, right, bottom;
        Follow follow;
    };
    template <class View>
    View* Place(View* view, Follow follow);
    void Build(bool compact);
    int VisibleFor(int height) const;
    void ReadKeptHeadings();
    void DrawPage(CPainter& painter, const PixelRect& area);
    void Handle(int id, long argument);
    void Log(const char* command, const char* part) const;
    void Finish();
    void Hold();
    void PrintAgain();
    void ChangeFontSize(int step);
    void ToggleSend();
    void ScrollTo(long top);
    void ScrollVertical(int kind, int position);
    void ScrollHorizontal(int kind, int position);
    void UpdateBars();
    long LastTop() const;

    KeptPrint print_;
    QVPrintJob* job_;
    std::FILE* stream_ = nullptr;
    long top_ = 0;
    int offset_ = 0;
    int maxOffset_ = 0;
    int visible_ = 1;
    long previewFontSize_ = 10;
    bool printing_ = false;
    bool held_ = false;
    bool mailAllowed_ = false;
    bool archiveAllowed_ = false;
    std::string recipient_;
    std::unique_ptr<RecipientsLink> recipients_;
    PrintScrollBar* vertical_ = nullptr;
    PrintScrollBar* horizontal_ = nullptr;
    QVToggleButton* boldBox_ = nullptr;
    QVToggleButton* italicBox_ = nullptr;
    QVToggleButton* pdfBox_ = nullptr;
    QVToggleButton* sendBox_ = nullptr;
    QVButton* smaller_ = nullptr;
    QVButton* larger_ = nullptr;
    QVButton* finish_ = nullptr;
    std::vector<Placed> placed_;
    float initialColumns_ = 0;
    float initialRows_ = 0;
};
