#include "QVRowList.h"
#include "CFont.h"
#include "CWindow.h"
#include "Key.h"
#include "LaunchOptions.h"
#include "QVAppearance.h"
#include "QVButton.h"
#include "QVDisplayApplication.h"
#include "QVForm.h"
#include "QVListScrollBar.h"
#include <algorithm>
#include <cctype>

namespace {
constexpr int BarThickness = 18;
constexpr KColor Cyan = 0x0400FFFF;

// Buttons that leave without keeping the field's value: a list with one of their ids sends no field
// exit of the field being left.
bool LeavesWithoutExit(int id) {
    switch (id) {
    case 20006: case 20007: case 20008: case 20009: case 20010: case 20011: case 20013: return true;
    default: return false;
    }
}

int Upper(int key) { return key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key; }

int FirstCharacter(const std::string& row) {
    return row.empty() ? 0 : Upper(static_cast<unsigned char>(row[0]));
}

CRect ViewFrame(const CRect& rect) { return CRect(rect.left, rect.top - 3, rect.right, rect.bottom + 1); }
}  // namespace

QVRowList::QVRowList(CView* parent, const CRect& rect, const std::vector<std::string>& rows, bool horizontalBar,
                     int lineWidth, BarStyle style)
    : CView(parent, ViewFrame(rect)), lineWidth_(lineWidth) {
    const float w = rect.Width();
    const float h = rect.Height();
    const float cellH = static_cast<float>(std::max(1, CellHeight));
    const float cellW = static_cast<float>(std::max(1, CellWidth));
    visibleRows_ = std::max(1, static_cast<int>(h / cellH) - (horizontalBar ? 1 : 0));
    visibleColumns_ = std::max(1, static_cast<int>(w / cellW - 3));
    const float shift = RowsTop;
    auto vertical = [this](NScrollBar::Scroll kind, int position) { OnVScroll(kind, position); };
    auto horizontal = [this](NScrollBar::Scroll kind, int position) { OnHScroll(kind, position); };
    const bool list = style == BarStyle::ListBox;
    const float left = list ? w - BarThickness : w - 19;
    const float right = list ? w : w - 2;
    const float top = list ? 0 : 1;
    if (horizontalBar) {
        vbar_ = new QVListScrollBar(this, CRect(left, top + shift, right, h - BarThickness + shift), true, vertical);
        hbar_ = new QVListScrollBar(this, CRect(0, h - BarThickness + shift, w - BarThickness, h + shift), false, horizontal);
    } else {
        vbar_ = new QVListScrollBar(this, CRect(left, top + shift, right, h + shift), true, vertical);
    }
    SetItems(rows);
}

NScrollBar* QVRowList::VerticalBar() const { return vbar_; }

NScrollBar* QVRowList::HorizontalBar() const { return hbar_; }

int QVRowList::MaxTop() const { return std::max(0, GetCount() - visibleRows_); }

int QVRowList::MaxOffset() const { return std::max(0, lineWidth_ - visibleColumns_); }

void QVRowList::PlaceBars() {
    vbar_->Place(scrollingOff_ ? 0 : MaxTop(), top_, visibleRows_);
    if (hbar_) {
        hbar_->Place(MaxOffset(), offset_, visibleColumns_);
    }
}

short QVRowList::SetItems(const std::vector<std::string>& rows) {
    rows_ = rows;
    selection_ = -1;
    top_ = 0;
    offset_ = 0;
    // A refill that fits the page switches scrolling off, as Clear does, so that the bar never
    // keeps the range of the longer list before it.
    scrollingOff_ = GetCount() <= visibleRows_;
    PlaceBars();
    Invalidate();
    return 1;
}

short QVRowList::Clear() {
    rows_.clear();
    selection_ = -1;
    scrollingOff_ = true;
    top_ = 0;
    offset_ = 0;
    PlaceBars();
    RowsCleared();
    Invalidate();
    return 1;
}

short QVRowList::InsertItem(const std::string& text, int position) {
    if (position < 0 || position > GetCount()) {
        position = GetCount();
    }
    rows_.insert(rows_.begin() + position, text);
    RowsInserted(position);
    if (GetCount() > visibleRows_) {
        scrollingOff_ = false;
    }
    PlaceBars();
    if (position >= top_ && position <= top_ + visibleRows_) {
        Invalidate();
    }
    return 1;
}

short QVRowList::DeleteItem(int n) {
    if (n < 0 || n >= GetCount()) {
        return 0;
    }
    rows_.erase(rows_.begin() + n);
    RowDeleted(n);
    selection_ = -1;
    top_ = std::min(top_, MaxTop());
    if (!scrollingOff_ && GetCount() <= visibleRows_) {
        scrollingOff_ = true;
        SetSelection(0);
    }
    PlaceBars();
    Invalidate();
    return 1;
}

short QVRowList::SetSelection(int n) {
    if (n < 0 || n >= GetCount()) {
        return 0;
    }
    selection_ = n;
    if (n < top_ || n >= top_ + visibleRows_) {
        top_ = std::max(0, n - visibleRows_ + 1);
        PlaceBars();
    }
    Invalidate();
    return 1;
}

short QVRowList::ClearSelection() {
    selection_ = -1;
    Invalidate();
    return 1;
}

std::string QVRowList::GetItemText(int n) const {
    return n >= 0 && n < GetCount() ? rows_[static_cast<size_t>(n)] : std::string();
}

std::string QVRowList::GetSelectedText() const { return GetItemText(selection_); }

int QVRowList::RowAt(const CPoint& where) const {
    if (where.v < RowsTop) {
        return -1;
    }
    const int row = top_ + static_cast<int>((where.v - RowsTop) / static_cast<float>(std::max(1, CellHeight)));
    return row < GetCount() ? row : -1;
}

void QVRowList::SetTop(int top) {
    top_ = std::clamp(top, 0, MaxTop());
    PlaceBars();
    Invalidate();
}

void QVRowList::OnVScroll(NScrollBar::Scroll kind, int position) {
    if (scrollingOff_) {
        PlaceBars();
        return;
    }
    int top = top_;
    switch (kind) {
    case NScrollBar::Scroll::LineUp: top = top_ - 1; break;
    case NScrollBar::Scroll::LineDown: top = top_ + 1; break;
    case NScrollBar::Scroll::PageUp: top = top_ - visibleRows_; break;
    case NScrollBar::Scroll::PageDown: top = top_ + visibleRows_; break;
    case NScrollBar::Scroll::ThumbTrack: top = position; break;
    case NScrollBar::Scroll::ThumbEnd: break;
    }
    SetTop(top);
}

void QVRowList::OnHScroll(NScrollBar::Scroll kind, int position) {
    if (!hbar_) {
        return;
    }
    int offset = offset_;
    switch (kind) {
    case NScrollBar::Scroll::LineUp: offset = offset_ - 1; break;
    case NScrollBar::Scroll::LineDown: offset = offset_ + 1; break;
    case NScrollBar::Scroll::PageUp: offset = offset_ - visibleColumns_; break;
    case NScrollBar::Scroll::PageDown: offset = offset_ + visibleColumns_; break;
    case NScrollBar::Scroll::ThumbTrack:
    case NScrollBar::Scroll::ThumbEnd: offset = position; break;
    }
    offset_ = std::clamp(offset, 0, MaxOffset());
    PlaceBars();
    Invalidate();
}

void QVRowList::Enable() {
    CView::Enable();
    Invalidate();
}

void QVRowList::Disable() {
    CView::Disable();
    Invalidate();
}

KColor QVRowList::SelectionBackground() const { return Cyan; }

void QVRowList::Notify() {
    if (CWindow* window = GetCWindow()) {
        window->DoCommand(GetId(), 0);
    }
}

void QVRowList::InvalidateRow(int row) {
    if (row < top_ || row >= top_ + visibleRows_) {
        return;
    }
    const int y = RowsTop + (row - top_) * CellHeight;
    Invalidate(PixelRect{0, y, GetPixelFrame().Width(), y + CellHeight});
}

void QVRowList::RepaintSelection(int previous) {
    if (previous >= 0) {
        InvalidateRow(previous);
    }
    InvalidateRow(selection_);
}

void QVRowList::Draw(CPainter& painter) {
    if (!IsVisible()) {
        return;
    }
    const PixelRect frame = GetPixelFrame();
    const CFont normal(CFont::FixedFamily, Appearance.GetFontStyleCode(), FontSizeSetting);
    const CFont bold(CFont::FixedFamily, CFont::BoldStyle, FontSizeSetting);
    painter.SetFont(normal);
    painter.SetPen(CPainter::Black, 1);
    painter.SetBrush(CPainter::White);
    painter.DrawRect(PixelRect{0, 1, frame.Width() - 1, frame.Height() - 1});
    const int textWidth = frame.Width() - 20;
    for (int k = 0; k < visibleRows_; ++k) {
        const int row = top_ + k;
        const int y = RowsTop + k * CellHeight;
        const KColor background = row == selection_ ? SelectionBackground() : RowBackground(row);
        painter.FillRect(PixelRect{1, y, textWidth, y + CellHeight}, background);
        if (row >= GetCount()) {
            continue;
        }
        std::string line = rows_[static_cast<size_t>(row)].substr(0, static_cast<size_t>(lineWidth_));
        line.resize(static_cast<size_t>(lineWidth_), ' ');
        painter.SetFont(RowBold(row) ? bold : normal);
        painter.SetTextColor(IsEnabled() ? RowTextColor(row) : CPainter::Grey);
        painter.DrawText(3, y + painter.Ascent(), line.substr(static_cast<size_t>(offset_), static_cast<size_t>(visibleColumns_)));
    }
    painter.SetFont(normal);
}

void QVRowList::OnMouseDown(const CPoint& where, int button, bool, bool) {
    CWindow* window = GetCWindow();
    QVForm* form = QVForm::Of(this);
    if (!window) {
        return;
    }
    if (form) {
        form->SetCurrentField(this);
    }
    CView* focused = window->GetFocusedView();
    if (focused && focused != this && !LeavesWithoutExit(GetId()) && focused->GetId() < 10000) {
        window->DoCommand(focused->GetId(), 0);
    }
    if (form) {
        form->FocusCurrentField();
        if (form->GetCurrentField() != this) {
            return;
        }
    } else {
        window->SetFocusedView(this);
    }
    const int row = RowAt(where);
    if (row < 0) {
        return;
    }
    const int previous = selection_ >= top_ && selection_ <= top_ + visibleRows_ ? selection_ : -1;
    Picked(button);
    selection_ = row;
    RepaintSelection(previous);
    Notify();
}

void QVRowList::OnDoubleClick(const CPoint& where, int button, bool, bool) {
    const int row = RowAt(where);
    if (row < 0) {
        return;
    }
    const int previous = selection_;
    selection_ = row;
    RepaintSelection(previous);
    Picked(button);
    // Raised before the command: the command may open a window or close this one.
    DoubleClickFlag = 1;
    if (CWindow* window = GetCWindow()) {
        window->DoCommand(doubleClickCommand_, 0);
    }
}

bool QVRowList::OnThePage() const { return selection_ >= top_ && selection_ <= top_ + visibleRows_; }

void QVRowList::Recentre() { SetTop(selection_); }

bool QVRowList::TypeAhead(int key, bool shift) {
    if (key == Key::Tab && selection_ >= 0 && TabGoesToWindowWithSelection()) {
        if (CWindow* window = GetCWindow()) {
            window->DoKey(key, shift, true);
        }
        return true;
    }
    const int wanted = Upper(key);
    if (selection_ >= 0 && FirstCharacter(rows_[static_cast<size_t>(selection_)]) != wanted) {
        SetSelection(0);
    }
    for (int i = selection_ + 1; i < GetCount(); ++i) {
        if (FirstCharacter(rows_[static_cast<size_t>(i)]) == wanted) {
            SetSelection(i);
            break;
        }
    }
    return false;
}

void QVRowList::OnKey(int key, bool shift, bool control) {
    const bool navigation = key >= Key::Up && key <= Key::End;
    if (key != Key::Enter && !navigation) {
        if (!TypeAhead(key, shift)) {
            CView::OnKey(key, shift, control);
        }
        return;
    }
    if (key == Key::Enter) {
        if (selection_ >= 0 && GetCWindow()) {
            GetCWindow()->DoCommand(doubleClickCommand_, 0);
        }
        return;
    }
    if (GetCount() == 0) {
        return;
    }
    switch (key) {
    case Key::Up: KeyUp(control); break;
    case Key::Down: KeyDown(control); break;
    case Key::PageUp: KeyPageUp(); break;
    case Key::PageDown: KeyPageDown(); break;
    case Key::Home: KeyHome(); break;
    case Key::End: KeyEnd(); break;
    case Key::Right: KeyHorizontal(true, control); break;
    case Key::Left: KeyHorizontal(false, control); break;
    default: break;
    }
}

void QVRowList::MoveSelection(int row) {
    const int previous = selection_;
    selection_ = row;
    RepaintSelection(previous);
    Notify();
}

void QVRowList::KeyUp(bool control) {
    if (selection_ < 0) {
        MoveSelection(top_);
    } else if (!OnThePage()) {
        Recentre();
    } else if (selection_ > top_) {
        MoveSelection(selection_ - 1);
    } else if (!scrollingOff_ && top_ > 0) {
        if (control) {
            OnVScroll(NScrollBar::Scroll::PageUp, 0);
            return;
        }
        --selection_;
        OnVScroll(NScrollBar::Scroll::LineUp, 0);
        Notify();
    }
}

void QVRowList::KeyDown(bool control) {
    if (selection_ < 0) {
        MoveSelection(top_);
    } else if (!OnThePage()) {
        Recentre();
    } else if (selection_ < top_ + visibleRows_ - 1) {
        if (selection_ < GetCount() - 1) {
            MoveSelection(selection_ + 1);
        }
    } else if (!scrollingOff_ && top_ < MaxTop()) {
        if (control) {
            OnVScroll(NScrollBar::Scroll::PageDown, 0);
            return;
        }
        selection_ = std::min(selection_ + 1, GetCount() - 1);
        OnVScroll(NScrollBar::Scroll::LineDown, 0);
        Notify();
    }
}

void QVRowList::KeyPageUp() {
    if (selection_ < 0 || (selection_ > top_ && selection_ < top_ + visibleRows_)) {
        MoveSelection(top_);
    } else if (!OnThePage()) {
        Recentre();
    } else if (!scrollingOff_ && selection_ > 0) {
        selection_ = std::max(0, top_ - visibleRows_);
        OnVScroll(NScrollBar::Scroll::PageUp, 0);
        Notify();
    }
}

void QVRowList::KeyPageDown() {
    const int lastOnPage = std::min(top_ + visibleRows_ - 1, GetCount() - 1);
    if (selection_ < 0 || (selection_ >= top_ && selection_ < top_ + visibleRows_ - 1)) {
        MoveSelection(lastOnPage);
    } else if (!OnThePage()) {
        Recentre();
    } else if (!scrollingOff_ && selection_ < GetCount() - 1) {
        selection_ = std::min(top_ + 2 * visibleRows_ - 1, GetCount() - 1);
        OnVScroll(NScrollBar::Scroll::PageDown, 0);
        Notify();
    }
}

void QVRowList::KeyHome() {
    if (selection_ != 0 || top_ != 0) {
        selection_ = 0;
        SetTop(0);
    }
    Notify();
}

void QVRowList::KeyEnd() {
    if (selection_ != GetCount() - 1 || top_ != MaxTop()) {
        selection_ = GetCount() - 1;
        SetTop(MaxTop());
    }
    Notify();
}

void QVRowList::KeyHorizontal(bool right, bool control) {
    if (!hbar_ || horizontalKeysLocked_) {
        return;
    }
    if (right && offset_ < MaxOffset()) {
        OnHScroll(control ? NScrollBar::Scroll::PageDown : NScrollBar::Scroll::LineDown, 0);
    } else if (!right && offset_ > 0) {
        OnHScroll(control ? NScrollBar::Scroll::PageUp : NScrollBar::Scroll::LineUp, 0);
    }
}
