#include "QVFieldAdapter.h"
#include "NLineText.h"
#include "QVTextArea.h"
#include "QVTextField.h"
#include <cstdio>

void QVFieldAdapter::Bind(CView* control, int kind) {
    kind_ = kind;
    if (kind == LineControl) {
        line_ = dynamic_cast<NLineText*>(control);
    } else if (kind == TextArea) {
        area_ = dynamic_cast<QVTextArea*>(control);
    }
}

void QVFieldAdapter::SetText(const std::string& text) {
    if (kind_ == LineControl && line_) {
        line_->SetText(text);
    } else if (kind_ == TextArea && area_) {
        char line[121];
        std::snprintf(line, sizeof line, "%-120.120s", text.c_str());
        area_->SetText(line);
    }
}

std::string QVFieldAdapter::GetText() const {
    if (kind_ == LineControl && line_) {
        return line_->GetText();
    }
    return kind_ == TextArea && area_ ? area_->GetLine(0) : std::string();
}

std::string QVFieldAdapter::GetTextLine(int n) const {
    if (kind_ == LineControl && line_) {
        return line_->GetText();
    }
    if (kind_ == TextArea && area_) {
        return n == 1000 ? area_->GetText() : area_->GetLine(n);
    }
    return std::string();
}

CView* QVFieldAdapter::GetControl() const {
    if (kind_ == LineControl) {
        return line_;
    }
    return kind_ == TextArea ? area_ : nullptr;
}

void QVFieldAdapter::Enable() {
    if (CView* control = GetControl()) {
        control->Enable();
    }
}

void QVFieldAdapter::Disable() {
    if (CView* control = GetControl()) {
        control->Disable();
    }
}

bool QVFieldAdapter::IsEnabled() const {
    CView* control = GetControl();
    return control && control->IsEnabled();
}

void QVFieldAdapter::SetMask(const std::string& mask) {
    if (kind_ == LineControl) {
        if (auto* field = dynamic_cast<QVTextField*>(line_)) {
            field->SetMask(mask);
        }
    }
}

void QVFieldAdapter::NotifyFocusGained() {
    if (CView* control = GetControl()) {
        control->OnFocusGained();
        if (kind_ == LineControl && area_) {
            area_->OnFocusGained();
        }
    }
}
