#include "QVForm.h"
#include "CWindow.h"
#include "NLineText.h"
#include "QVButton.h"
#include "QVCharPoint.h"
#include "QVDisplayApplication.h"
#include "QVLookupButton.h"
#include "QVTextField.h"
#include "TextAndAmount.h"
#include <algorithm>

QVForm::QVForm(CWindow& window) : window_(window) {}

QVForm::~QVForm() = default;

QVForm* QVForm::Of(const CView* view) { return view ? dynamic_cast<QVForm*>(view->GetCWindow()) : nullptr; }

void QVForm::SetLayoutInProgress(bool on) {
    layoutInProgress_ = on;
    if (!on) {
        window_.Invalidate();
        for (CView* view : window_.GetViews()) {
            view->Invalidate();
        }
    }
}

void QVForm::CreateStatusPanes(float helpColumn, float helpWidth, float modeColumn, float modeWidth, float row) {
    helpPane_ = new NLineText(&window_, QVCharPoint(helpColumn, row), helpWidth * static_cast<float>(CellWidth), 0);
    modePane_ = new NLineText(&window_, QVCharPoint(modeColumn, row), modeWidth * static_cast<float>(CellWidth), 0);
    for (NLineText* pane : {helpPane_, modePane_}) {
        pane->SetFont(ScreenFont);
        pane->Disable();
    }
}

void QVForm::ShowHelpText(const std::string& text) {
    if (helpPane_) {
        helpPane_->SetText(text);
    }
}

bool QVForm::StatusLineHasText() const { return helpPane_ && !IsBlank(helpPane_->GetText().c_str()); }

void QVForm::SetModeText(const std::string& text) {
    if (modePane_) {
        modePane_->SetText(text);
    }
}

void QVForm::AddExtraCommand(const std::string& caption, int command) {
    if (static_cast<int>(extraCommands_.size()) < MaxExtraCommands) {
        extraCommands_.push_back({command, caption.substr(0, 63)});
    }
}

void QVForm::AddTab(const std::string& caption) {
    if (tabCount_ < MaxTabs) {
        captions_[tabCount_++] = caption.substr(0, 11);
    }
}

void QVForm::AddToPage(int page, CView* control) {
    if (page < 0 || page >= MaxTabs || static_cast<int>(pages_[page].size()) >= MaxPageControls) {
        return;
    }
    pages_[page].push_back(control);
    if (page != 0) {
        control->Hide();
    }
}

void QVForm::AttachPagePanel(int page, CView* view) {
    if (page < 0 || page >= MaxTabs) {
        return;
    }
    panels_[page] = view;
    if (page == 0 && view) {
        window_.SetFocusedView(view);
    }
}

void QVForm::FocusPagePanel() {
    if (CView* panel = panels_[currentPage_ - 1]) {
        window_.SetFocusedView(panel);
    }
}

bool QVForm::ShownWithPage(const CView* control) const {
    if (control->GetId() < FirstLookupButtonId) {
        return true;
    }
    // A lookup button shows only in lookup mode, and only while the field it looks up is enabled.
    const auto* lookup = dynamic_cast<const QVLookupButton*>(control);
    const QVTextField* linked = lookup ? lookup->GetLinkedField() : nullptr;
    return lookupMode_ && (!linked || linked->IsEnabled());
}

void QVForm::ShowPage(int page) {
    for (CView* control : pages_[page - 1]) {
        if (ShownWithPage(control)) {
            control->Show();
        }
    }
}

void QVForm::HidePage(int page) {
    for (CView* control : pages_[page - 1]) {
        control->Hide();
    }
}

void QVForm::SwitchToPage(int page, bool withEvent, bool withPanel) {
    if (withEvent) {
        window_.DoCommand(PageChangeCommand, page - 1);
    }
    HidePage(currentPage_);
    currentPage_ = page;
    ShowPage(page);
    if (withPanel && panels_[page - 1]) {
        window_.SetFocusedView(panels_[page - 1]);
    }
    window_.Invalidate();
}

void QVForm::SetCurrentField(CView* control) {
    currentField_ = control;
    if (tabCount_ < 2 || !control || control->IsVisible()) {
        return;
    }
    for (int page = 0; page < MaxTabs; ++page) {
        const auto& list = pages_[page];
        if (std::find(list.begin(), list.end(), control) != list.end()) {
            if (page + 1 != currentPage_) {
                SwitchToPage(page + 1, false, false);
            }
            return;
        }
    }
}

void QVForm::FocusCurrentField() {
    if (!currentField_) {
        return;
    }
    if (window_.GetFocusedView() != currentField_) {
        // Taking the focus away may make the field being left refuse its value (it then makes
        // itself the current field again), so the current field is read once more afterwards.
        window_.SetFocusedView(nullptr);
        if (!currentField_) {
            return;
        }
        if (currentField_->GetId() > 10000 && helpPane_) {
            helpPane_->Enable();
            window_.SetFocusedView(helpPane_);
            window_.SetFocusedView(nullptr);
            helpPane_->Disable();
        }
    }
    window_.SetFocusedView(currentField_);
}

short QVForm::CheckAllFields() {
    currentField_ = nullptr;
    const std::vector<CView*> views = window_.GetViews();
    for (auto it = views.rbegin(); it != views.rend(); ++it) {
        CView* view = *it;
        if (view->IsFocusable() && view->IsEnabled() && view->GetId() <= 9999) {
            window_.DoCommand(view->GetId(), -1);
            if (currentField_) {
                return 0;
            }
        }
    }
    return 1;
}

bool QVForm::PressControl(int id, bool newestFirst) {
    const std::vector<CView*>& views = window_.GetViews();
    CView* found = nullptr;
    auto matches = [id](CView* v) { return v->IsEnabled() && v->GetId() == id && v->IsVisible(); };
    if (newestFirst) {
        auto it = std::find_if(views.rbegin(), views.rend(), matches);
        found = it == views.rend() ? nullptr : *it;
    } else {
        auto it = std::find_if(views.begin(), views.end(), matches);
        found = it == views.end() ? nullptr : *it;
    }
    if (!found) {
        return false;
    }
    auto* button = dynamic_cast<QVButton*>(found);
    if (button && (id == 20010 || id == 20011 || id == 20012)) {
        // These buttons act in their own mouse handlers; they are told which view had the focus.
        button->PressByKey(window_.GetFocusedView());
    } else {
        window_.DoCommand(id, 0);
    }
    return true;
}

bool QVForm::ValidateFieldBeingLeft() {
    currentField_ = nullptr;
    CView* focused = window_.GetFocusedView();
    if (focused && focused->GetId() < 10000 && focused->IsEnabled()) {
        window_.DoCommand(focused->GetId(), 0);
    }
    if (focused && currentField_ == focused && focused->IsEnabled()) {
        FocusCurrentField();
        return false;
    }
    return true;
}

CView* QVForm::NeighbourOf(CView* view, bool forward) const {
    const std::vector<CView*>& views = window_.GetViews();
    auto at = std::find(views.begin(), views.end(), view);
    if (at == views.end()) {
        return nullptr;
    }
    auto candidate = [](CView* v) { return v->IsFocusable() && v->IsEnabled() && v->GetId() < LabelId && v->IsVisible(); };
    if (forward) {
        auto it = std::find_if(at + 1, views.end(), candidate);
        return it == views.end() ? nullptr : *it;
    }
    auto rat = std::make_reverse_iterator(at);
    auto it = std::find_if(rat, views.rend(), candidate);
    return it == views.rend() ? nullptr : *it;
}
