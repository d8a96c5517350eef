#include "KeyTranslator.h"
#include "Key.h"
#include "QtText.h"
#include <QKeyEvent>
#include <utility>

namespace {
// Special keys that carry a kit code whatever the modifiers.
constexpr std::pair<int, int> Specials[] = {
    {Qt::Key_Return, Key::Enter}, {Qt::Key_Enter, Key::Enter},   {Qt::Key_Escape, Key::Escape},
    {Qt::Key_Backspace, Key::Backspace}, {Qt::Key_Delete, Key::Delete}, {Qt::Key_Up, Key::Up},
    {Qt::Key_Down, Key::Down},   {Qt::Key_Right, Key::Right},   {Qt::Key_Left, Key::Left},
    {Qt::Key_Home, Key::Home},   {Qt::Key_End, Key::End},       {Qt::Key_Insert, Key::Insert},
};

int SpecialCode(int qtKey) {
    for (auto [qt, code] : Specials) {
        if (qt == qtKey) {
            return code;
        }
    }
    return 0;
}

// Ctrl+C and Ctrl+V are copy and paste on this desktop; the fields know them as 11 and 8 with Ctrl.
int ControlLetterCode(int qtKey) {
    if (qtKey == Qt::Key_C) {
        return 11;
    }
    if (qtKey == Qt::Key_V) {
        return 8;
    }
    return qtKey - Qt::Key_A + 1;
}
}  // namespace

bool KeyTranslator::FromQt(const QKeyEvent& event, int& key, bool& shift, bool& control) {
    const auto mods = event.modifiers();
    shift = mods.testFlag(Qt::ShiftModifier);
    control = mods.testFlag(Qt::ControlModifier);
    const int qtKey = event.key();
    if (qtKey == Qt::Key_Tab || qtKey == Qt::Key_Backtab) {
        if (control) {
            key = (qtKey == Qt::Key_Backtab || shift) ? Key::PreviousWindow : Key::NextWindow;
            control = false;
        } else {
            key = (qtKey == Qt::Key_Backtab || shift) ? Key::BackTab : Key::Tab;
        }
        return true;
    }
    if (qtKey == Qt::Key_PageUp || qtKey == Qt::Key_PageDown) {
        const bool up = qtKey == Qt::Key_PageUp;
        key = control ? (up ? Key::PreviousPage : Key::NextPage) : (up ? Key::PageUp : Key::PageDown);
        control = false;
        return true;
    }
    if (int code = SpecialCode(qtKey)) {
        key = code;
        return true;
    }
    if (mods.testFlag(Qt::AltModifier) || mods.testFlag(Qt::MetaModifier)) {
        return false;
    }
    if (control && qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        key = ControlLetterCode(qtKey);
        return true;
    }
    const QString text = event.text();
    if (text.isEmpty() || text.at(0).unicode() < 32) {
        return false;
    }
    const std::string byte = QtText::FromQt(text.left(1));
    if (byte.empty() || (byte[0] == '?' && text.at(0) != QLatin1Char('?'))) {
        return false;
    }
    key = static_cast<unsigned char>(byte[0]);
    return true;
}

void KeyTranslator::ToQt(int key, bool shift, bool control, int& qtKey, int& modifiers, std::string& text) {
    modifiers = (shift ? int(Qt::ShiftModifier) : 0) | (control ? int(Qt::ControlModifier) : 0);
    text.clear();
    switch (key) {
    case Key::Tab: qtKey = Qt::Key_Tab; return;
    case Key::BackTab: qtKey = Qt::Key_Backtab; modifiers |= Qt::ShiftModifier; return;
    case Key::PreviousWindow: qtKey = Qt::Key_Backtab; modifiers = Qt::ControlModifier | Qt::ShiftModifier; return;
    case Key::NextWindow: qtKey = Qt::Key_Tab; modifiers = Qt::ControlModifier; return;
    case Key::PageUp: qtKey = Qt::Key_PageUp; return;
    case Key::PageDown: qtKey = Qt::Key_PageDown; return;
    case Key::PreviousPage: qtKey = Qt::Key_PageUp; modifiers = Qt::ControlModifier; return;
    case Key::NextPage: qtKey = Qt::Key_PageDown; modifiers = Qt::ControlModifier; return;
    default: break;
    }
    if (!control || key > 26) {
        for (auto [qt, code] : Specials) {
            if (code == key && !(key < 32 && control)) {
                qtKey = qt;
                return;
            }
        }
    }
    if (control && key >= 1 && key <= 26) {
        qtKey = key == 11 ? Qt::Key_C : key == 8 ? Qt::Key_V : Qt::Key_A + key - 1;
        return;
    }
    text = std::string(1, static_cast<char>(key));
    const QString q = QtText::ToQt(text);
    const char16_t ch = q.isEmpty() ? 0 : q.at(0).toUpper().unicode();
    qtKey = (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == ' ' ? int(ch) : int(Qt::Key_unknown);
}
