#include "TextKeyFilter.h"
#include "Key.h"
#include "LaunchOptions.h"
#include "QVLookupButton.h"

int TextKeyFilter::Leading(int key, bool shift, bool control, CView* target, const std::function<void()>& copy,
                           const std::function<void()>& paste) {
    if (key == '\'') {
        key = '`';
    }
    if (MySqlCompanyDatabase && !control && key == '\\') {
        key = '/';
    }
    if (key == 6 && !shift) {
        QVLookupButton::RequestFor(target);
        return 0;
    }
    if (control) {
        if (key == 11) {
            copy();
        } else if (key == 8) {
            paste();
        }
        if (key >= 1 && key <= 20) {
            return 0;
        }
    }
    if (IsWindowKey(key)) {
        return 0;
    }
    if (key < 0) {
        key = ((key % 256) + 256) % 256;
    }
    if (key < 32 && key != Key::Backspace) {
        return 0;
    }
    return key;
}

bool TextKeyFilter::IsWindowKey(int key) {
    switch (key) {
    case Key::Tab: case Key::Enter: case Key::Escape: case Key::Up: case Key::Down:
    case Key::BackTab: case Key::PreviousPage: case Key::NextPage: return true;
    default: return false;
    }
}
