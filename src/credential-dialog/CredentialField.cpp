#include "CredentialField.h"
#include "Bell.h"
#include "CWindow.h"
#include "Clipboard.h"
#include "CredentialForm.h"
#include "Key.h"
#include "QVDisplayApplication.h"

namespace {
// Ctrl+V reaches the fields as 8 with the control flag.
constexpr int PasteKey = 8;
}  // namespace

CredentialField::CredentialField(CView* parent, const CPoint& origin, float widthInCells, bool masked)
    : NLineText(parent, origin, widthInCells * static_cast<float>(CellWidth), 0) {
    SetFont(ScreenFont);
    SetMaxLength(static_cast<int>(CredentialForm::MaxLength));
    SetMasked(masked);
}

int CredentialField::KeyFilter(int key, bool, bool control) {
    if (control) {
        if (key == PasteKey) {
            Paste();
        }
        return 0;
    }
    switch (key) {
    case Key::Backspace: case Key::Delete: case Key::Left: case Key::Right: case Key::Home: case Key::End:
        return key;
    default: break;
    }
    if (key < Key::Space || key > 255) {
        return 0;
    }
    if (!TakesCharacter()) {
        Bell::Ring();
        return 0;
    }
    return key;
}

bool CredentialField::TakesCharacter() const {
    const int length = static_cast<int>(GetText().size());
    return length < GetMaxLength() || HasSelection() || (IsOverwrite() && GetCaret() < length);
}

void CredentialField::Paste() {
    const std::string clip = Clipboard::GetText();
    const std::string line = clip.substr(0, clip.find_first_of("\r\n"));
    bool refused = false;
    for (char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < Key::Space) {
            continue;
        }
        if (!TakesCharacter()) {
            refused = true;
            break;
        }
        Apply(byte, false);
    }
    if (refused) {
        Bell::Ring();
    }
}

void CredentialField::OnMouseDown(const CPoint& where, int button, bool shift, bool control) {
    if (button != LeftButton || !IsEnabled()) {
        return;
    }
    GetCWindow()->SetFocusedView(this);
    NLineText::OnMouseDown(where, button, shift, control);
}

void CredentialField::Draw(CPainter& painter) {
    painter.SetPen(CPainter::Grey);
    painter.SetNoBrush();
    painter.DrawRect(BoxRect());
}
