#include "QVColumnList.h"
#include "QVColumnListHeader.h"
#include "QVDisplayApplication.h"
#include <algorithm>

QVColumnList::QVColumnList(CView* parent, const CRect& rect, const std::vector<std::string>& rows, bool horizontalBar)
    : QVRowList(parent, rect, rows, horizontalBar, LineWidth, BarStyle::ColumnList) {
    colors_.fill(CPainter::Black);
}

short QVColumnList::SetRowColor(int n, KColor color) {
    if (!Styled(n)) {
        return 0;
    }
    colors_[static_cast<size_t>(n)] = color;
    if (n >= GetTopRow() && n < GetTopRow() + GetVisibleRows()) {
        Invalidate();
    }
    return 1;
}

KColor QVColumnList::GetRowColor(int n) const { return Styled(n) ? colors_[static_cast<size_t>(n)] : CPainter::Black; }

short QVColumnList::SetRowMark(int n, unsigned char mark) {
    if (!Styled(n)) {
        return 0;
    }
    marks_[static_cast<size_t>(n)] = mark;
    if (n >= GetTopRow() && n < GetTopRow() + GetVisibleRows()) {
        Invalidate();
    }
    return 1;
}

unsigned char QVColumnList::GetRowMark(int n) const { return Styled(n) ? marks_[static_cast<size_t>(n)] : 0; }

void QVColumnList::SetHeaderText(const std::string& text) {
    header_ = text.substr(0, MaxHeader);
    if (!headerView_ && !header_.empty() && GetParent()) {
        const CRect f = GetFrame();
        const float top = f.top + 3 - static_cast<float>(CellHeight + 1);
        headerView_ = new QVColumnListHeader(GetParent(), CRect(f.left, top, f.right - 19, f.top + 2), *this);
    }
    if (headerView_) {
        headerView_->Invalidate();
    }
}

void QVColumnList::SetAlternateShading(short on) { shading_ = on; }

void QVColumnList::OnMouseUp(const CPoint&, int, bool, bool) {
    rightButtonClick = 0;
    leftButtonClick = 0;
}

void QVColumnList::Show() {
    QVRowList::Show();
    if (headerView_) {
        headerView_->Show();
    }
}

void QVColumnList::Hide() {
    QVRowList::Hide();
    if (headerView_) {
        headerView_->Hide();
    }
}

void QVColumnList::RowsInserted(int position) {
    if (!Styled(position)) {
        return;
    }
    // Entries from the position on move down one; the last entry falls off the table.
    std::copy_backward(colors_.begin() + position, colors_.end() - 1, colors_.end());
    std::copy_backward(marks_.begin() + position, marks_.end() - 1, marks_.end());
    colors_[static_cast<size_t>(position)] = CPainter::Black;
    marks_[static_cast<size_t>(position)] = 0;
}

void QVColumnList::RowDeleted(int position) {
    if (!Styled(position)) {
        return;
    }
    std::copy(colors_.begin() + position + 1, colors_.end(), colors_.begin() + position);
    std::copy(marks_.begin() + position + 1, marks_.end(), marks_.begin() + position);
    colors_.back() = CPainter::Black;
    marks_.back() = 0;
}

void QVColumnList::RowsCleared() {
    colors_.fill(CPainter::Black);
    marks_.fill(0);
    rightButtonClick = 0;
    leftButtonClick = 0;
}

void QVColumnList::Picked(int button) {
    rightButtonClick = button != LeftButton ? 1 : 0;
    leftButtonClick = button == LeftButton ? 1 : 0;
}

KColor QVColumnList::RowBackground(int row) const {
    return shading_ && row % 2 == 1 ? CPainter::LightGrey : CPainter::White;
}

KColor QVColumnList::RowTextColor(int row) const { return GetRowColor(row); }

bool QVColumnList::RowBold(int row) const { return allRowsBold || GetRowMark(row) != 0; }
