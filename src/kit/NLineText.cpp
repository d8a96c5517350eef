#include "NLineText.h"
#include "Key.h"
#include "MouseRoutedEdit.h"
#include "QtText.h"
#include "ViewEvents.h"
#include <QFontMetrics>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>

namespace {
class LineWidget : public MouseRoutedEdit<QLineEdit> {
public:
    LineWidget() {
        setFocusPolicy(Qt::TabFocus);
        setMouseTracking(true);
        setContextMenuPolicy(Qt::NoContextMenu);
        setAcceptDrops(false);
        setDragEnabled(false);
        setFrame(false);
        setTextMargins(1, 1, 1, 2);
        setAttribute(Qt::WA_InputMethodEnabled, false);
        setMaxLength(32767);
    }
protected:
    bool event(QEvent* e) override {
        if (ViewEvents::KeyboardEvent(view, e)) {
            return true;
        }
        return QLineEdit::event(e);
    }
    void paintEvent(QPaintEvent* e) override {
        QLineEdit::paintEvent(e);
        ViewEvents::Paint(view, this);
    }
    // A double click goes to the view as well.
    void mouseDoubleClickEvent(QMouseEvent* e) override { Route(e, &ViewEvents::DoubleClick); }
};

LineWidget* Edit(QWidget* w) { return static_cast<LineWidget*>(w); }
}  // namespace

NLineText::NLineText(CView* parent, const CPoint& origin, float width, long attributes)
    : CView(parent, CRect(origin.h, origin.v, origin.h + width, origin.v + 1), new LineWidget),
      overwrite_((attributes & OverwriteAttribute) != 0) {
    SetFont(font_);
    SetColors(background_, textColor_);
}

void NLineText::SetFrame(const CRect& frame) {
    CView::SetFrame(frame);
    const PixelRect p = frame.ToPixels();
    Native()->setGeometry(p.left - 1, p.top - 1, p.Width() + 2, p.Height() + 3);
}

PixelRect NLineText::BoxRect() const {
    const PixelRect p = GetPixelFrame();
    return PixelRect{0, 0, p.Width() + 1, p.Height() + 2};
}

void NLineText::SetFont(const CFont& font) {
    font_ = font;
    Native()->setFont(font.ToQt());
    const CRect f = GetFrame();
    const float height = static_cast<float>(QFontMetrics(font.ToQt()).height());
    SetFrame(CRect(f.left, f.top, f.right, f.top + height));
}

void NLineText::SetColors(KColor background, KColor text) {
    background_ = background;
    textColor_ = text;
    QPalette palette = Native()->palette();
    const QColor bg((background >> 16) & 0xFF, (background >> 8) & 0xFF, background & 0xFF);
    const QColor fg((text >> 16) & 0xFF, (text >> 8) & 0xFF, text & 0xFF);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, bg);
        palette.setColor(group, QPalette::Window, bg);
        palette.setColor(group, QPalette::Text, fg);
    }
    Native()->setPalette(palette);
}

void NLineText::SetMasked(bool on) { Edit(Native())->setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal); }

bool NLineText::IsMasked() const { return Edit(Native())->echoMode() == QLineEdit::Password; }

std::string NLineText::GetText() const { return QtText::FromQt(Edit(Native())->text()); }

void NLineText::SetText(const std::string& text) { Edit(Native())->setText(QtText::ToQt(text)); }

int NLineText::Length() const { return static_cast<int>(Edit(Native())->text().size()); }

int NLineText::GetCaret() const { return Edit(Native())->cursorPosition(); }

void NLineText::SetCaret(int position) { Edit(Native())->setCursorPosition(position); }

bool NLineText::HasSelection() const { return Edit(Native())->hasSelectedText(); }

std::string NLineText::GetSelectedText() const { return QtText::FromQt(Edit(Native())->selectedText()); }

void NLineText::GetSelection(int& start, int& end) const {
    const QLineEdit* edit = Edit(Native());
    if (edit->hasSelectedText()) {
        start = edit->selectionStart();
        end = edit->selectionEnd();
    } else {
        start = end = edit->cursorPosition();
    }
}

void NLineText::SetSelection(int start, int end) { Edit(Native())->setSelection(start, end - start); }

int NLineText::KeyFilter(int key, bool, bool) { return key; }

void NLineText::OnKey(int key, bool shift, bool control) {
    if (key == Key::Insert) {
        overwrite_ = !overwrite_;
    } else if (int character = KeyFilter(key, shift, control)) {
        Apply(character, shift);
    }
    CView::OnKey(key, shift, control);
}

void NLineText::Remove(int start, int count) {
    QString text = Edit(Native())->text();
    text.remove(start, count);
    Edit(Native())->setText(text);
    SetCaret(start);
}

void NLineText::Insert(unsigned char c) {
    QLineEdit* edit = Edit(Native());
    if (edit->hasSelectedText()) {
        Remove(edit->selectionStart(), static_cast<int>(edit->selectedText().size()));
    }
    const int caret = GetCaret();
    QString text = edit->text();
    const QString ch = QtText::ToQt(std::string(1, static_cast<char>(c)));
    if (overwrite_ && caret < text.size()) {
        text.replace(caret, 1, ch);
    } else if (text.size() < maxLength_) {
        text.insert(caret, ch);
    } else {
        return;
    }
    edit->setText(text);
    SetCaret(caret + 1);
}

void NLineText::Apply(int character, bool shift) {
    QLineEdit* edit = Edit(Native());
    const int caret = GetCaret();
    switch (character) {
    case Key::Backspace:
        if (edit->hasSelectedText()) {
            Remove(edit->selectionStart(), static_cast<int>(edit->selectedText().size()));
        } else if (caret > 0) {
            Remove(caret - 1, 1);
        }
        return;
    case Key::Delete:
        if (edit->hasSelectedText()) {
            Remove(edit->selectionStart(), static_cast<int>(edit->selectedText().size()));
        } else if (caret < Length()) {
            Remove(caret, 1);
        }
        return;
    case Key::Right: edit->cursorForward(shift); return;
    case Key::Left: edit->cursorBackward(shift); return;
    case Key::Home: edit->home(shift); return;
    case Key::End: edit->end(shift); return;
    default: break;
    }
    if (character >= 32 && character <= 255) {
        Insert(static_cast<unsigned char>(character));
    }
}

void NLineText::OnMouseDown(const CPoint&, int button, bool, bool) {
    if (button == LeftButton) {
        Edit(Native())->NativePress();
    }
}

void NLineText::OnMouseMove(const CPoint&, int, bool, bool) { Edit(Native())->NativeMove(); }

void NLineText::OnMouseUp(const CPoint&, int button, bool, bool) {
    if (button == LeftButton) {
        Edit(Native())->NativeRelease();
    }
}

void NLineText::OnDoubleClick(const CPoint&, int button, bool, bool) {
    if (button == LeftButton) {
        Edit(Native())->NativeDoubleClick();
    }
}
