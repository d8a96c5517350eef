#pragma once
#include "QVRowList.h"

// The program's one-column list of text lines (short pick lists and result lists): a white framed
// box in the fixed-pitch font with a vertical scroll bar and, on request, a horizontal one. Lines
// are drawn at most 200 characters wide; the selected line stands on the highlight colour.
class QVListBox : public QVRowList {
public:
    static constexpr int LineWidth = 200;
    // The rectangle in pixels (usually from QVCharRect); the lines are copied.
    QVListBox(CView* parent, const CRect& rect, const std::vector<std::string>& lines, bool horizontalBar);
    // Repaints only the previous selection (when not -1) and the current one, without clearing the
    // list; the caller makes sure both rows are on the page.
    void RedrawSelection(int previous) { RepaintSelection(previous); }

protected:
    bool TabGoesToWindowWithSelection() const override { return true; }
    KColor SelectionBackground() const override;
};
