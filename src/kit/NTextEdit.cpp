#include "NTextEdit.h"
#include "Key.h"
#include "MouseRoutedEdit.h"
#include "QtText.h"
#include "ViewEvents.h"
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace {
class TextWidget : public MouseRoutedEdit<QPlainTextEdit> {
public:
    TextWidget() {
        setFocusPolicy(Qt::TabFocus);
        setContextMenuPolicy(Qt::NoContextMenu);
        setAcceptDrops(false);
        setUndoRedoEnabled(false);
        setAttribute(Qt::WA_InputMethodEnabled, false);
        viewport()->setMouseTracking(true);
    }
protected:
    bool event(QEvent* e) override {
        if (ViewEvents::KeyboardEvent(view, e)) {
            return true;
        }
        const bool handled = QPlainTextEdit::event(e);
        if (e->type() == QEvent::Paint) {
            // The view's Draw comes over the edit's own frame (the text itself is in the viewport).
            ViewEvents::Paint(view, this);
        }
        return handled;
    }
};

TextWidget* Edit(QWidget* w) { return static_cast<TextWidget*>(w); }
}  // namespace

NTextEdit::NTextEdit(CView* parent, const CRect& frame) : CView(parent, frame, new TextWidget) {}

std::string NTextEdit::GetText() const { return QtText::FromQt(Edit(Native())->toPlainText()); }

void NTextEdit::SetText(const std::string& text) { Edit(Native())->setPlainText(QtText::ToQt(text)); }

int NTextEdit::GetCaret() const { return Edit(Native())->textCursor().position(); }

void NTextEdit::SetCaret(int position) {
    QTextCursor cursor = Edit(Native())->textCursor();
    cursor.setPosition(position);
    Edit(Native())->setTextCursor(cursor);
}

bool NTextEdit::HasSelection() const { return Edit(Native())->textCursor().hasSelection(); }

std::string NTextEdit::GetSelectedText() const {
    QString text = Edit(Native())->textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return QtText::FromQt(text);
}

void NTextEdit::SetSelection(int start, int end) {
    QTextCursor cursor = Edit(Native())->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    Edit(Native())->setTextCursor(cursor);
}

void NTextEdit::SetColors(KColor background, KColor text) {
    QPalette palette = Native()->palette();
    const QColor bg((background >> 16) & 0xFF, (background >> 8) & 0xFF, background & 0xFF);
    const QColor fg((text >> 16) & 0xFF, (text >> 8) & 0xFF, text & 0xFF);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, bg);
        palette.setColor(group, QPalette::Text, fg);
    }
    Native()->setPalette(palette);
}

void NTextEdit::SetFont(const CFont& font) { Native()->setFont(font.ToQt()); }

void NTextEdit::SetReadOnly(bool on) {
    readOnly_ = on;
    Edit(Native())->setReadOnly(on);
}

int NTextEdit::KeyFilter(int key, bool, bool) { return key; }

void NTextEdit::OnKey(int key, bool shift, bool control) {
    if (int character = KeyFilter(key, shift, control)) {
        Apply(character, shift);
    }
    CView::OnKey(key, shift, control);
}

void NTextEdit::Apply(int character, bool shift) {
    QTextCursor cursor = Edit(Native())->textCursor();
    const auto mode = shift ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
    switch (character) {
    case Key::Left: cursor.movePosition(QTextCursor::Left, mode); break;
    case Key::Right: cursor.movePosition(QTextCursor::Right, mode); break;
    case Key::Up: cursor.movePosition(QTextCursor::Up, mode); break;
    case Key::Down: cursor.movePosition(QTextCursor::Down, mode); break;
    case Key::Home: cursor.movePosition(QTextCursor::StartOfLine, mode); break;
    case Key::End: cursor.movePosition(QTextCursor::EndOfLine, mode); break;
    case Key::Backspace:
        if (!readOnly_) {
            cursor.deletePreviousChar();
        }
        break;
    case Key::Delete:
        if (!readOnly_) {
            cursor.deleteChar();
        }
        break;
    default: {
        if (readOnly_ || (character != Key::Enter && (character < 32 || character > 255))) {
            return;
        }
        const int length = static_cast<int>(Edit(Native())->toPlainText().size());
        const int selected = static_cast<int>(cursor.selectedText().size());
        if (length - selected >= maxLength_) {
            return;
        }
        cursor.insertText(character == Key::Enter ? QStringLiteral("\n")
                                                  : QtText::ToQt(std::string(1, static_cast<char>(character))));
        break;
    }
    }
    Edit(Native())->setTextCursor(cursor);
}

void NTextEdit::OnMouseDown(const CPoint&, int button, bool, bool) {
    if (button == LeftButton) {
        Edit(Native())->NativePress();
    }
}

void NTextEdit::OnMouseMove(const CPoint&, int, bool, bool) { Edit(Native())->NativeMove(); }

void NTextEdit::OnMouseUp(const CPoint&, int button, bool, bool) {
    if (button == LeftButton) {
        Edit(Native())->NativeRelease();
    }
}
