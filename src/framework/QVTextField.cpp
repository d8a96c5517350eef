#include "QVTextField.h"
#include "QVFieldFocus.h"
#include "QVLookupButton.h"
#include "Bell.h"
#include "CWindow.h"
#include "Clipboard.h"
#include "Key.h"
#include "LaunchOptions.h"
#include "QVAppearance.h"
#include "QVDisplayApplication.h"
#include "QVForm.h"
#include "TextAndAmount.h"
#include "TextKeyFilter.h"

QVTextField::QVTextField(CView* parent, const CPoint& origin, float widthInCells, const std::string& mask,
                         long attributes, float, int, bool concealed)
    : NLineText(parent, origin, widthInCells * static_cast<float>(CellWidth), attributes), concealed_(concealed) {
    SetFont(ScreenFont);
    UseLook(Look::Normal);
    SetMask(mask);
}

void QVTextField::SetMask(const std::string& mask) {
    mask_ = QVInputMask(mask);
    if (mask_.HasLiterals()) {
        NLineText::SetText(mask_.BlankText());
    }
    SetMaxLength(mask_.Length());
}

short QVTextField::Clear() {
    if (mask_.HasLiterals()) {
        NLineText::SetText(mask_.BlankText());
    } else {
        NLineText::SetText(std::string());
    }
    return 1;
}

void QVTextField::SetText(const std::string& text) {
    if (!text.empty()) {
        NLineText::SetText(text);
    } else if (mask_.HasLiterals()) {
        NLineText::SetText(mask_.BlankText());
    } else {
        NLineText::SetText(std::string(static_cast<size_t>(mask_.Length()), ' '));
    }
}

void QVTextField::UseLook(Look look) {
    const bool flat = Appearance.IsFlat();
    if (concealed_) {
        if (look == Look::Disabled) {
            SetColors(CPainter::LightGrey, CPainter::LightGrey);
        } else {
            SetColors(CPainter::White, CPainter::White);
        }
        return;
    }
    switch (look) {
    case Look::Normal: SetColors(CPainter::White, CPainter::Black); break;
    case Look::Focused: SetColors(flat ? CPainter::Rgb(190, 230, 250) : CPainter::Rgb(0, 255, 255), CPainter::Black); break;
    case Look::Disabled: SetColors(flat ? CPainter::Rgb(228, 228, 228) : CPainter::LightGrey, CPainter::Black); break;
    }
}

void QVTextField::MarkModified() {
    if (QVForm* form = QVForm::Of(this)) {
        form->SetModified(1);
    }
}

unsigned char QVTextField::Normalised(unsigned char c, int position) const {
    if (c == '\'') {
        c = '`';
    }
    if (c >= 'a' && c <= 'z' && (mask_.CapitalAt(position) || AllCapitalsInput)) {
        c = static_cast<unsigned char>(c - 'a' + 'A');
    }
    return c;
}

int QVTextField::MoveRight(int caret) const {
    const int length = static_cast<int>(GetText().size());
    int p = std::min(caret + 1, length);
    while (p < length && p < mask_.Length() && !mask_.IsCodeAt(p)) {
        ++p;
    }
    return p;
}

int QVTextField::MoveLeft(int caret) const {
    if (caret == 0) {
        return 0;
    }
    const int code = mask_.CodeBefore(caret);
    return code < 0 ? caret : code;
}

void QVTextField::RemoveWithLiterals(bool backspace) {
    const int caret = GetCaret();
    // A literal next to the caret is stepped over: the entered character beyond it is removed.
    const int position = backspace ? mask_.CodeBefore(caret) : mask_.CodeAtOrAfter(caret);
    if (position < 0 || position >= mask_.Length()) {
        return;
    }
    NLineText::SetText(mask_.RemoveAt(GetText(), position));
    SetCaret(position);
}

int QVTextField::TypeIntoLiteralMask(unsigned char c) {
    const int caret = GetCaret();
    std::string text = mask_.WithLiterals(GetText());
    text[static_cast<size_t>(caret)] = static_cast<char>(c);
    int next = caret + 1;
    while (next < mask_.Length() && !mask_.IsCodeAt(next)) {
        ++next;
    }
    NLineText::SetText(text);
    SetCaret(next);
    return 0;
}

void QVTextField::CopySelection() {
    if (HasSelection()) {
        Clipboard::SetText(GetSelectedText());
    }
}

void QVTextField::PlacePasted(const std::string& source, std::string& text, int& position, bool stopOnRefusal,
                              int& taken, bool& refused) const {
    for (size_t i = 0; i < source.size() && position < mask_.Length();) {
        unsigned char c = static_cast<unsigned char>(source[i]);
        if (MySqlCompanyDatabase && c == '\\') {
            c = '/';
        }
        c = Normalised(c, position);
        const auto at = static_cast<size_t>(position);
        if (!mask_.IsCodeAt(position)) {
            // A literal position takes its literal; the same character is tried at the next one.
            text[at] = mask_.Text()[at];
            if (c == static_cast<unsigned char>(mask_.Text()[at])) {
                ++i;
            }
            ++position;
            continue;
        }
        if (!mask_.Accepts(position, c)) {
            if (stopOnRefusal) {
                refused = true;
                return;
            }
            ++i;
            continue;
        }
        text[at] = static_cast<char>(c);
        ++position;
        ++i;
        ++taken;
    }
}

void QVTextField::Paste() {
    const std::string current = GetText();
    int start = 0;
    int end = 0;
    GetSelection(start, end);
    start = std::min(start, mask_.Length());
    const std::string after = end < static_cast<int>(current.size()) ? current.substr(static_cast<size_t>(end)) : std::string();
    std::string text = current.substr(0, static_cast<size_t>(start));
    text.resize(static_cast<size_t>(mask_.Length()), ' ');
    std::string clip = Clipboard::GetText();
    clip = clip.substr(0, std::min(clip.find_first_of("\r\n"), static_cast<size_t>(mask_.Length() - start)));
    int position = start;
    int taken = 0;
    bool refused = false;
    PlacePasted(clip, text, position, true, taken, refused);
    const int caret = position;
    int moved = 0;
    bool dropped = false;
    PlacePasted(after, text, position, false, moved, dropped);
    if (mask_.HasLiterals()) {
        text = mask_.WithLiterals(text);
    } else {
        text.resize(static_cast<size_t>(position));
    }
    NLineText::SetText(text);
    SetCaret(caret);
    if (refused || taken == 0) {
        Bell::Ring();
    }
    if (taken > 0) {
        MarkModified();
    }
}

int QVTextField::KeyFilter(int key, bool shift, bool control) {
    key = TextKeyFilter::Leading(key, shift, control, this, [this] { CopySelection(); }, [this] { Paste(); });
    if (key == 0) {
        return 0;
    }
    if (shift && (key == Key::Right || key == Key::Left) && typeLetter_ != 'N') {
        return key;
    }
    if (key == Key::Right) {
        SetCaret(MoveRight(GetCaret()));
        return 0;
    }
    if (key == Key::Left) {
        SetCaret(MoveLeft(GetCaret()));
        return 0;
    }
    if (key == Key::Home || key == Key::End) {
        return key;
    }
    if (mask_.HasLiterals() && (key == Key::Backspace || key == Key::Delete)) {
        RemoveWithLiterals(key == Key::Backspace);
        MarkModified();
        return 0;
    }
    if (key == Key::Backspace || key == Key::Delete) {
        MarkModified();
        return key;
    }
    const int caret = GetCaret();
    const unsigned char c = Normalised(static_cast<unsigned char>(key > 255 ? 0 : key), caret);
    if (key > 255 || !mask_.Accepts(caret, c)) {
        Bell::Ring();
        return 0;
    }
    MarkModified();
    if (!mask_.HasLiterals()) {
        return c;
    }
    return TypeIntoLiteralMask(c);
}

void QVTextField::TextFocusGained() {
    QVFieldFocus::ShowHelp(*this, helpText_, helpTopic_);
    SetCaret(0);
    if (!concealed_ && IsEnabled()) {
        UseLook(Look::Focused);
    }
}

void QVTextField::TextFocusLost() {
    std::string text = GetText();
    if (static_cast<int>(text.size()) != mask_.Length()) {
        text.resize(static_cast<size_t>(mask_.Length()) + 1, '\0');
        PadWithSpaces(text.data(), mask_.Length());
        text.resize(static_cast<size_t>(mask_.Length()));
        NLineText::SetText(text);
    }
    if (!concealed_ && IsEnabled()) {
        UseLook(Look::Normal);
    }
}

void QVTextField::OnFocusGained() { TextFocusGained(); }

void QVTextField::OnFocusLost() { TextFocusLost(); }

bool QVTextField::TakeFocusByClick() { return QVFieldFocus::TakeByClick(*this); }

void QVTextField::OnMouseDown(const CPoint& where, int button, bool shift, bool control) {
    if (button != LeftButton || !IsEnabled()) {
        return;
    }
    if (TakeFocusByClick() && !concealed_ && IsEnabled()) {
        UseLook(Look::Focused);
        NLineText::OnMouseDown(where, button, shift, control);
    }
}

void QVTextField::OnMouseUp(const CPoint& where, int button, bool shift, bool control) {
    NLineText::OnMouseUp(where, button, shift, control);
    if (IsBlank(GetText().c_str())) {
        SetCaret(0);
    }
}

void QVTextField::Draw(CPainter& painter) {
    const PixelRect box = BoxRect();
    painter.SetPen(CPainter::Grey);
    painter.DrawLine(box.left, box.top, box.right, box.top);
    painter.DrawLine(box.left, box.top, box.left, box.bottom);
    painter.SetPen(Appearance.IsFlat() ? CPainter::Grey : CPainter::White);
    painter.DrawLine(box.left, box.bottom, box.right, box.bottom);
    painter.DrawLine(box.right, box.top, box.right, box.bottom);
}

void QVTextField::Show() {
    if (!keptHidden_) {
        NLineText::Show();
    }
}

void QVTextField::Hide() { NLineText::Hide(); }

void QVTextField::Enable() {
    NLineText::Enable();
    UseLook(HasFocus() ? Look::Focused : Look::Normal);
    // After the field's own state: targets that lead back to this field then find it settled.
    QVLookupButton::FollowField(this, true);
}

void QVTextField::Disable() {
    NLineText::Disable();
    UseLook(Look::Disabled);
    QVLookupButton::FollowField(this, false);
}

