#pragma once
#include "CPainter.h"
#include "CView.h"
#include "NScrollBar.h"
#include <string>
#include <vector>

class QVListScrollBar;

// What the one-column list and the column list share: rows of fixed-pitch text drawn by the list
// itself, one selected row, a vertical scroll bar and an optional horizontal one, the keyboard with
// type-ahead, and the two commands sent to the window (the list's id when the user moves the
// selection, the double-click command on a double click or on Enter).
//
// The vertical bar always runs from 0 to the last possible first row (count - visible rows), so that
// the last row can be reached with the bar as with the keys; the horizontal bar runs to the last
// possible offset the same way.
class QVRowList : public CView {
public:
    // The line drawn for a row holds at most this many characters (shorter rows are padded).
    int GetLineWidth() const { return lineWidth_; }

    short SetItems(const std::vector<std::string>& rows);
    short Clear();
    // Position -1 (or past the end) appends. The selection index is not adjusted.
    short InsertItem(const std::string& text, int position);
    short DeleteItem(int n);
    short SetSelection(int n);
    short ClearSelection();

    int GetCount() const { return static_cast<int>(rows_.size()); }
    int GetSelection() const { return selection_; }
    std::string GetItemText(int n) const;
    std::string GetSelectedText() const;
    void GetItems(std::vector<std::string>& rows) const { rows = rows_; }

    int GetTopRow() const { return top_; }
    int GetOffset() const { return offset_; }
    int GetVisibleRows() const { return visibleRows_; }
    int GetVisibleColumns() const { return visibleColumns_; }
    bool IsScrollingOn() const { return !scrollingOff_; }
    int GetDoubleClickCommand() const { return doubleClickCommand_; }
    void SetDoubleClickCommand(int command) { doubleClickCommand_ = command; }
    NScrollBar* VerticalBar() const;
    NScrollBar* HorizontalBar() const;
    // The row under a point of the list, or -1 (below the rows, or above the first).
    int RowAt(const CPoint& where) const;

    void OnVScroll(NScrollBar::Scroll kind, int position);
    void OnHScroll(NScrollBar::Scroll kind, int position);

    void Enable() override;
    void Disable() override;
    bool IsFocusable() const override { return true; }
    void Draw(CPainter& painter) override;
    void OnMouseDown(const CPoint& where, int button, bool shift, bool control) override;
    void OnDoubleClick(const CPoint& where, int button, bool shift, bool control) override;
    void OnKey(int key, bool shift, bool control) override;

protected:
    // Where the bars stand: the one-column list and the column list place them a little apart.
    enum class BarStyle { ListBox, ColumnList };
    // The rectangle is the rows' area in pixels; the view reaches 3 pixels above it and 1 below.
    QVRowList(CView* parent, const CRect& rect, const std::vector<std::string>& rows, bool horizontalBar,
              int lineWidth, BarStyle style);

    // Hooks of the column list.
    virtual void RowsInserted(int) {}
    virtual void RowDeleted(int) {}
    virtual void RowsCleared() {}
    virtual void Picked(int) {}
    // The one-column list hands Tab to the window while a row is selected.
    virtual bool TabGoesToWindowWithSelection() const { return false; }
    virtual KColor RowBackground(int) const { return CPainter::White; }
    virtual KColor RowTextColor(int) const { return CPainter::Black; }
    virtual bool RowBold(int) const { return false; }
    virtual KColor SelectionBackground() const;
    bool HorizontalKeysLocked() const { return horizontalKeysLocked_; }

    // Pixel distance from the top of the view to the first row.
    static constexpr int RowsTop = 3;
    void RepaintSelection(int previous);
    void Notify();

private:
    int MaxTop() const;
    int MaxOffset() const;
    void PlaceBars();
    void Recentre();
    bool OnThePage() const;
    bool TypeAhead(int key, bool shift);
    // Selects a row on the page, repaints the two rows and tells the window.
    void MoveSelection(int row);
    void KeyUp(bool control);
    void KeyDown(bool control);
    void KeyPageUp();
    void KeyPageDown();
    void KeyHome();
    void KeyEnd();
    void KeyHorizontal(bool right, bool control);
    void InvalidateRow(int row);
    void SetTop(int top);

    std::vector<std::string> rows_;
    QVListScrollBar* vbar_ = nullptr;
    QVListScrollBar* hbar_ = nullptr;
    int lineWidth_;
    int selection_ = -1;
    int top_ = 0;
    int offset_ = 0;
    int visibleRows_ = 1;
    int visibleColumns_ = 1;
    int doubleClickCommand_ = 0;
    bool scrollingOff_ = true;
    bool horizontalKeysLocked_ = false;
};
