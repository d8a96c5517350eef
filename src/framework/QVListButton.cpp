#include "QVListButton.h"
#include "CWindow.h"
#include "Key.h"
#include "QVDisplayApplication.h"

namespace {
CRect Raised(const CRect& rect) { return CRect(rect.left, rect.top - 5, rect.right, rect.bottom - 5); }

// Keys the window handles: field and page moves, Esc, and the Ctrl shortcuts of the buttons.
bool WindowKey(int key, bool control) {
    if (key == Key::Tab || key == Key::Escape || key == Key::BackTab || key == Key::PreviousPage || key == Key::NextPage) {
        return true;
    }
    return control && key >= 1 && key <= 21;
}
}  // namespace

QVListButton::QVListButton(CView* parent, const CRect& rect, const std::vector<std::string>& items, int selection, long attributes)
    : NListButton(parent, Raised(rect), attributes) {
    for (const std::string& item : items) {
        AddItem(item);
    }
    SetSelected(selection);
    SetFont(ProgramFont);
    SetFieldHeight(CellHeight + ItemMargin + FieldEdges);
}

void QVListButton::OnKey(int key, bool shift, bool control) {
    if (WindowKey(key, control)) {
        if (CWindow* window = GetCWindow()) {
            window->DoKey(key, shift, true);
        }
        return;
    }
    NListButton::OnKey(key, shift, control);
}
