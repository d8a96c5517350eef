#include "QVNumberField.h"
#include "Bell.h"
#include "CWindow.h"
#include "Clipboard.h"
#include "DesktopLocale.h"
#include "Key.h"
#include "QVForm.h"
#include "TextAndAmount.h"
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
// Prints a value right-aligned in the width with the decimals, '.' before them.
std::string Printed(double value, int width, int decimals) {
    char format[32];
    std::snprintf(format, sizeof format, "%%%2d.%df", width, decimals);
    std::vector<char> out(static_cast<size_t>(width) + 64);
    std::snprintf(out.data(), out.size(), format, value);
    return out.data();
}

double ReadPlain(const std::string& plain) { return plain.empty() ? 0.0 : std::strtod(plain.c_str(), nullptr); }
}  // namespace

QVNumberField::QVNumberField(CView* parent, const CPoint& origin, float widthInCells, int width, int decimals)
    : QVTextField(parent, origin, widthInCells, std::string()), width_(width), decimals_(decimals) {
    SetFormat(width, decimals);
    SetTypeLetter('N');
}

void QVNumberField::SetFormat(int width, int decimals) {
    width_ = width;
    decimals_ = decimals;
    SetMask(std::string(static_cast<size_t>(width), decimals > 0 ? '#' : '9'));
}

double QVNumberField::Limit() const { return std::pow(10.0, width_ - decimals_ - (decimals_ > 0 ? 1 : 0)); }

std::string QVNumberField::ExchangeSeparators(std::string text) {
    for (char& c : text) {
        c = c == ',' ? '.' : c == '.' ? ',' : c;
    }
    return text;
}

std::string QVNumberField::InternationalText() const {
    std::string text = GetText();
    if (ItalianNumberFormat && (decimals_ == 0 || text.find(',') != std::string::npos)) {
        text = ExchangeSeparators(text);
    }
    return text;
}

std::string QVNumberField::Plain(const std::string& text) {
    std::string plain;
    for (char c : text) {
        if (c == '-' || c == '.' || (c >= '0' && c <= '9')) {
            plain += c;
        }
    }
    return plain;
}

double QVNumberField::GetNumber() const { return ReadPlain(Plain(InternationalText())); }

std::string QVNumberField::Formatted(double value, bool focusedForm) const {
    std::string text;
    if (focusedForm) {
        text = Printed(value, width_, decimals_);
    } else {
        const bool italian = ItalianNumberFormat;
        ItalianNumberFormat = false;
        std::vector<char> out(static_cast<size_t>(width_) + 1);
        FormatAmount(value, width_, decimals_, out.data());
        ItalianNumberFormat = italian;
        text = out.data();
    }
    // The formatted form is kept unless digits were lost: its value may differ from the value only
    // by the rounding to the field's decimals.
    const double rounding = 0.5 * std::pow(10.0, -decimals_);
    if (std::fabs(ReadPlain(Plain(text)) - value) > rounding + 0.000001) {
        text = Printed(value, width_, decimals_);
    }
    return ItalianNumberFormat ? ExchangeSeparators(text) : text;
}

void QVNumberField::SetNumber(double value) { NLineText::SetText(Formatted(value, HasFocus())); }

void QVNumberField::CopyNumber() {
    std::string text = GetText();
    const auto point = text.find('.');
    if (point != std::string::npos) {
        text[point] = DesktopLocale::DecimalSeparator();
    }
    Clipboard::SetText(text);
}

void QVNumberField::PasteNumber() {
    const char decimal = DesktopLocale::DecimalSeparator();
    const char thousands = DesktopLocale::ThousandsSeparator();
    const std::string clip = Clipboard::GetText();
    std::string taken;
    for (size_t i = 0; i < clip.size() && static_cast<int>(taken.size()) < Mask().Length(); ++i) {
        char c = clip[i];
        if (thousands && c == thousands && i + 1 < clip.size()) {
            continue;
        }
        if (c == decimal) {
            c = '.';
        }
        if (!Mask().Accepts(static_cast<int>(taken.size()), static_cast<unsigned char>(c))) {
            break;
        }
        taken += c;
    }
    NLineText::SetText(taken);
    SetCaret(static_cast<int>(taken.size()));
}

int QVNumberField::KeyFilter(int key, bool shift, bool control) {
    if (control) {
        if (key == 11) {
            CopyNumber();
        } else if (key == 8) {
            PasteNumber();
        }
        if (key >= 1 && key <= 20) {
            return 0;
        }
    }
    if (key == Key::Escape || key == Key::PreviousPage || key == Key::NextPage) {
        return 0;
    }
    if (key == ',') {
        key = '.';
    }
    if ((key == '.' || key == '-') && GetText().find(static_cast<char>(key)) != std::string::npos && !replaceOnType_) {
        Bell::Ring();
        return 0;
    }
    switch (key) {
    case Key::Tab: case Key::Enter: case Key::Up: case Key::Down: case Key::Right: case Key::Left: case Key::BackTab:
        replaceOnType_ = false;
        return QVTextField::KeyFilter(key, shift, control);
    default: break;
    }
    if (replaceOnType_) {
        replaceOnType_ = false;
        Clear();
    }
    return QVTextField::KeyFilter(key, shift, control);
}

void QVNumberField::OnFocusGained() {
    replaceOnType_ = true;
    const std::string text = InternationalText();
    TextFocusLost();
    NLineText::SetText(Plain(text));
    TextFocusGained();
}

void QVNumberField::OnMouseDown(const CPoint&, int button, bool, bool) {
    if (button != LeftButton || !IsEnabled()) {
        return;
    }
    if (TakeFocusByClick() && !IsConcealed()) {
        UseLook(Look::Focused);
        NLineText::SetText(Plain(InternationalText()));
    }
}

void QVNumberField::OnFocusLost() {
    replaceOnType_ = false;
    const double value = ReadPlain(Plain(InternationalText()));
    NLineText::SetText(Formatted(value, false));
    if (value - 0.000005 <= Limit()) {
        if (IsEnabled()) {
            UseLook(Look::Normal);
        }
        return;
    }
    Bell::Ring();
    replaceOnType_ = true;
    if (QVForm* form = QVForm::Of(this)) {
        form->SetCurrentField(this);
    }
}
