#include "QVTextArea.h"
#include "QVFieldFocus.h"
#include "Bell.h"
#include "CWindow.h"
#include "Clipboard.h"
#include "Cursor.h"
#include "Key.h"
#include "LaunchOptions.h"
#include "QVAppearance.h"
#include "QVDisplayApplication.h"
#include "QVForm.h"
#include "QVLookupButton.h"
#include "TextAndAmount.h"
#include "TextKeyFilter.h"
#include <algorithm>

namespace {
CRect AreaRect(const CPoint& origin, float columns, float rows) {
    const int w = CellWidth;
    const int h = CellHeight;
    return CRect(origin.h - static_cast<float>(w / 2 - 1), origin.v - static_cast<float>(h / 4),
                 origin.h + columns * static_cast<float>(w) + static_cast<float>(w / 2 - 1),
                 origin.v + rows * static_cast<float>(h) - static_cast<float>(h / 4));
}

// Keys that never add text: they stay usable in a full area.
bool EditingKey(int key) {
    switch (key) {
    case Key::Up: case Key::BackTab: case Key::Tab: case Key::Enter: case Key::Down: case Key::PreviousPage:
    case Key::NextPage: case Key::Backspace: case Key::Delete: case Key::Escape: case Key::Left:
    case Key::PreviousWindow: case Key::NextWindow: return true;
    default: return false;
    }
}
}  // namespace

QVTextArea::QVTextArea(CView* parent, const CPoint& origin, float columns, float rows, long)
    : NTextEdit(parent, AreaRect(origin, columns, rows)), columns_(columns), rows_(rows) {
    SetMaxLength(GetCapacity());
    SetFont(ProgramFont);
    UseLook(Look::Normal);
}

void QVTextArea::SetText(const std::string& text) {
    NTextEdit::SetText(text.empty() ? std::string(static_cast<size_t>(GetCapacity()), ' ') : text);
}

int QVTextArea::GetLineCount() const {
    const int length = static_cast<int>(GetText().size());
    const int columns = std::max(1, GetColumns());
    return length == 0 ? 0 : (length + columns - 1) / columns;
}

std::string QVTextArea::GetLine(int n) const {
    const std::string text = GetText();
    const size_t columns = static_cast<size_t>(std::max(1, GetColumns()));
    const size_t from = static_cast<size_t>(std::max(0, n)) * columns;
    if (n < 0 || from >= text.size()) {
        return std::string();
    }
    std::string line = text.substr(from, columns);
    line.resize(columns, ' ');
    return line;
}

std::string QVTextArea::WithinRows(const std::string& text) const {
    return text.substr(0, static_cast<size_t>(GetCapacity()));
}

void QVTextArea::UseLook(Look look) {
    const bool flat = Appearance.IsFlat();
    KColor background = CPainter::White;
    if (look == Look::Focused) {
        background = flat ? 0x15BEE6FA : 0x0000FFFF;
    } else if (look == Look::Disabled) {
        background = flat ? 0x13E4E4E4 : CPainter::LightGrey;
    }
    SetColors(background, CPainter::Black);
}

int QVTextArea::Typed(int key) const {
    if (AllCapitalsInput && key >= 'a' && key <= 'z') {
        return key - 'a' + 'A';
    }
    return key;
}

int QVTextArea::KeyFilter(int key, bool shift, bool control) {
    key = TextKeyFilter::Leading(
        key, shift, control, this,
        [this] {
            if (HasSelection()) Clipboard::SetText(GetSelectedText());
        },
        [this] { Paste(); });
    if (key == 0) {
        return 0;
    }
    if (shift && (key == Key::Right || key == Key::Left)) {
        return 0;
    }
    if (QVForm* form = QVForm::Of(this)) {
        form->SetModified(1);
    }
    return Typed(key);
}


void QVTextArea::Paste() {
    const std::string clip = Clipboard::GetText();
    if (clip.empty()) {
        return;
    }
    const std::string text = GetText();
    int start = 0;
    int end = 0;
    QVFieldFocus::SelectionRange(*this, text, start, end);
    std::string pasted;
    for (char c : clip) {
        const int key = static_cast<unsigned char>(c);
        pasted.push_back(static_cast<char>(key == '\'' ? '`' : Typed(key)));
    }
    const std::string joined = text.substr(0, static_cast<size_t>(start)) + pasted + text.substr(std::min(text.size(), static_cast<size_t>(end)));
    NTextEdit::SetText(WithinRows(joined));
    SetCaret(std::min(static_cast<int>(start + pasted.size()), GetCapacity()));
    if (QVForm* form = QVForm::Of(this)) {
        form->SetModified(1);
    }
}

void QVTextArea::OnKey(int key, bool shift, bool control) {
    const std::string text = GetText();
    const int columns = std::max(1, GetColumns());
    if ((key == Key::Up || key == Key::Down) && !control && !text.empty()) {
        if (shift) {
            return;
        }
        const int lines = GetLineCount();
        if (lines > 1) {
            const int caret = GetCaret();
            const int line = caret / columns;
            if (key == Key::Up && line > 0) {
                SetCaret(caret - columns);
            } else if (key == Key::Down && line < lines - 1) {
                SetCaret(std::min(caret + columns, static_cast<int>(text.size())));
            }
            return;
        }
    }
    if (!control && !EditingKey(key) && !text.empty() && GetLineCount() >= GetRows() && GetCaret() >= GetCapacity()) {
        // The caret stands at the end of the last row: nothing more can be typed.
        return;
    }
    NTextEdit::OnKey(key, shift, control);
}

void QVTextArea::OnFocusGained() {
    QVFieldFocus::ShowHelp(*this, helpText_, helpTopic_);
    std::string text = GetText();
    const size_t end = text.find_last_not_of(' ');
    text.resize(end == std::string::npos ? 0 : end + 1);
    NTextEdit::SetText(text);
    SetCaret(0);
    if (IsEnabled()) {
        UseLook(Look::Focused);
    }
}

void QVTextArea::OnFocusLost() {
    std::string text = GetText();
    if (static_cast<int>(text.size()) != GetCapacity()) {
        text.resize(static_cast<size_t>(std::max(GetCapacity(), static_cast<int>(text.size()))), ' ');
    }
    NTextEdit::SetText(WithinRows(text));
    if (IsEnabled()) {
        UseLook(Look::Normal);
    }
}

void QVTextArea::OnMouseDown(const CPoint& where, int button, bool shift, bool control) {
    if (button != LeftButton || !IsEnabled()) {
        return;
    }
    if (!QVFieldFocus::TakeByClick(*this) || !IsEnabled()) {
        return;
    }
    UseLook(Look::Focused);
    NTextEdit::OnMouseDown(where, button, shift, control);
    UseLook(Look::Focused);
}

void QVTextArea::OnMouseUp(const CPoint& where, int button, bool shift, bool control) {
    NTextEdit::OnMouseUp(where, button, shift, control);
    if (IsBlank(GetText().c_str())) {
        SetCaret(0);
    }
}

void QVTextArea::Enable() {
    UseLook(Look::Normal);
    NTextEdit::Enable();
}

void QVTextArea::Disable() {
    UseLook(Look::Disabled);
    NTextEdit::Disable();
}

void QVTextArea::Draw(CPainter& painter) {
    const PixelRect frame = GetPixelFrame();
    const int right = frame.Width() - 1;
    const int bottom = frame.Height() - 1;
    painter.SetPen(CPainter::Grey);
    painter.DrawLine(0, 0, right, 0);
    painter.DrawLine(0, 0, 0, bottom);
    painter.SetPen(Appearance.IsFlat() ? CPainter::Grey : CPainter::White);
    painter.DrawLine(0, bottom, right, bottom);
    painter.DrawLine(right, 0, right, bottom);
}

void QVTextArea::OnMouseMove(const CPoint& where, int button, bool shift, bool control) {
    const PixelRect frame = GetPixelFrame();
    if (where.h >= 0 && where.v >= 0 && where.h <= static_cast<float>(frame.Width()) &&
        where.v <= static_cast<float>(frame.Height())) {
        Cursor::Set(this, Cursor::Text);
    }
    NTextEdit::OnMouseMove(where, button, shift, control);
}

void QVTextArea::InvalidateSurroundings() {
    CView* parent = GetParent();
    if (!parent) {
        return;
    }
    const PixelRect frame = GetPixelFrame();
    parent->Invalidate(PixelRect{frame.left - 1, frame.top - 1, frame.right + 1,
                                 frame.top + GetRows() * CellHeight + CellHeight / 2});
}

void QVTextArea::Show() {
    InvalidateSurroundings();
    NTextEdit::Show();
}

void QVTextArea::Hide() {
    InvalidateSurroundings();
    NTextEdit::Hide();
}
