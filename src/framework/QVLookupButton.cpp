#include "QVLookupButton.h"
#include "Bell.h"
#include "CWindow.h"
#include "Key.h"
#include "QVTextArea.h"
#include "QVDisplayApplication.h"
#include "QVFieldSearch.h"
#include "QVForm.h"
#include "QVTextField.h"
#include "QVWTableSearch.h"
#include "QVWindow.h"
#include <cstdio>

namespace {
CRect ButtonRect(const CRect& r) {
    return CRect(r.left + 4, r.top - 6, r.left + 2 * static_cast<float>(CellWidth) + 7, r.top + static_cast<float>(CellHeight));
}

// The controls of the current page, or every view of a window without pages.
std::vector<CView*> CurrentPageControls(QVForm& form) {
    if (form.GetTabCount() == 0) {
        return form.Window().GetViews();
    }
    return form.GetPageControls(form.GetCurrentPage() - 1);
}

std::vector<CView*> AllPageControls(QVForm& form) {
    if (form.GetTabCount() == 0) {
        return form.Window().GetViews();
    }
    std::vector<CView*> all;
    for (int page = 0; page < QVForm::MaxTabs; ++page) {
        const auto& controls = form.GetPageControls(page);
        all.insert(all.end(), controls.begin(), controls.end());
    }
    return all;
}
}  // namespace

QVLookupButton::QVLookupButton(CView* parent, const CRect& rect, QVTextField* linked, int initialKey, short targetFlag)
    : QVButton(QVButtonDescription{parent, ButtonRect(rect), "...", 7008, 7008}, targetFlag ? TargetCommand : PlainCommand),
      linked_(linked), initialKey_(initialKey) {}

QVLookupButton::QVLookupButton(CView* parent, const CRect& rect, QVTextField* linked, QVTextField* target, int initialKey,
                               short targetFlag)
    : QVLookupButton(parent, rect, linked, initialKey, targetFlag) {
    fieldTarget_ = target;
    Place(targetFlag);
}

QVLookupButton::QVLookupButton(CView* parent, const CRect& rect, QVTextField* linked, QVTextArea* target, int initialKey,
                               short targetFlag)
    : QVLookupButton(parent, rect, linked, initialKey, targetFlag) {
    areaTarget_ = target;
    Place(targetFlag);
}

void QVLookupButton::Place(short targetFlag) {
    QVForm* form = QVForm::Of(this);
    if (!form || !form->GetLookupMode()) {
        Hide();
    } else if (targetFlag && GetTextTarget()) {
        GetTextTarget()->Enable();
    }
}

CView* QVLookupButton::GetTextTarget() const {
    return fieldTarget_ ? static_cast<CView*>(fieldTarget_) : static_cast<CView*>(areaTarget_);
}

std::string QVLookupButton::TargetText() const {
    if (fieldTarget_) {
        return fieldTarget_->GetText();
    }
    // A text area sends its first line.
    return areaTarget_ ? areaTarget_->GetLine(0) : std::string();
}

void QVLookupButton::OnMouseDown(const CPoint&, int button, bool, bool) {
    DoubleClickFlag = 0;
    CWindow* window = GetCWindow();
    QVForm* form = QVForm::Of(this);
    if (!IsEnabled() || !window || !form) {
        return;
    }
    // The field being left is checked first; when it refuses its value no search is made.
    CView* focused = window->GetFocusedView();
    if (focused && focused != GetTextTarget() && focused->IsEnabled()) {
        form->SetCurrentField(nullptr);
        if (focused->GetId() < 10000) {
            window->DoCommand(focused->GetId(), 0);
        }
        if (form->GetCurrentField()) {
            form->FocusCurrentField();
            return;
        }
    }
    const bool pressedLook = button == LeftButton && !IsTrackingPress();
    if (pressedLook) {
        SetShownPressed(true);
        SetTracking(true);
        RequestRedraw();
    }
    RunRequest();
    if (LookupFocusHandOver) {
        LookupFocusHandOver = false;
        return;
    }
    if (pressedLook) {
        SetShownPressed(false);
        SetTracking(false);
        RequestRedraw();
    }
    window->DoCommand(GetCommand(), 0);
}

void QVLookupButton::RunRequest() {
    CWindow* window = GetCWindow();
    QVForm* form = QVForm::Of(this);
    if (!linked_ || !linked_->GetSearchObject()) {
        Bell::Ring();
        return;
    }
    char table[16];
    std::snprintf(table, sizeof table, "%03i", initialKey_);
    const double kind = GetTextTarget() == linked_ ? QVFieldSearch::OwnText : QVFieldSearch::OtherText;
    QVFieldSearch::Run(window, linked_, TargetText(), table, kind, initialKey_);
    window->SetFocusedView(nullptr);
    if (SearchValueChosen) {
        LookupFocusHandOver = true;
        form->SetCurrentField(linked_);
        window->SetFocusedView(linked_);
        window->DoKey(Key::Enter, false, false);
    } else if (CView* target = GetTextTarget()) {
        form->SetCurrentField(target);
        form->FocusCurrentField();
    }
}

void QVLookupButton::SwitchLookupMode(QVForm& form) {
    const bool wasOn = form.GetLookupMode();
    for (CView* control : CurrentPageControls(form)) {
        if (control->GetId() < QVForm::FirstLookupButtonId) {
            continue;
        }
        auto* lookup = dynamic_cast<QVLookupButton*>(control);
        if (wasOn) {
            control->Hide();
        } else if (!lookup || (lookup->linked_ && lookup->linked_->IsEnabled())) {
            control->Show();
        }
    }
    for (CView* control : AllPageControls(form)) {
        auto* lookup = dynamic_cast<QVLookupButton*>(control);
        if (!lookup || lookup->GetId() != TargetCommand || !lookup->GetTextTarget()) {
            continue;
        }
        if (wasOn) {
            lookup->GetTextTarget()->Disable();
        } else if (lookup->linked_ && lookup->linked_->IsEnabled()) {
            lookup->GetTextTarget()->Enable();
        }
    }
    form.SetLookupMode(!wasOn);
}

void QVLookupButton::FollowField(QVTextField* field, bool enabled) {
    QVForm* form = QVForm::Of(field);
    if (!form || !form->GetLookupMode()) {
        return;
    }
    for (CView* control : CurrentPageControls(*form)) {
        auto* lookup = dynamic_cast<QVLookupButton*>(control);
        if (lookup && lookup->linked_ == field && control->GetId() >= QVForm::FirstLookupButtonId) {
            enabled ? control->Show() : control->Hide();
        }
    }
    for (CView* control : AllPageControls(*form)) {
        auto* lookup = dynamic_cast<QVLookupButton*>(control);
        if (!lookup || lookup->linked_ != field || lookup->GetId() != TargetCommand) {
            continue;
        }
        // A target already in the wanted state is left alone: the field itself, and fields whose
        // buttons target each other, would otherwise follow one another without end.
        CView* target = lookup->GetTextTarget();
        if (!target || target == field || target->IsEnabled() == enabled) {
            continue;
        }
        enabled ? target->Enable() : target->Disable();
    }
}

QVLookupButton* QVLookupButton::ForTarget(QVForm& form, const CView* target) {
    for (CView* control : CurrentPageControls(form)) {
        auto* lookup = dynamic_cast<QVLookupButton*>(control);
        if (lookup && control->GetId() >= QVForm::FirstLookupButtonId && lookup->GetTextTarget() == target) {
            return lookup;
        }
    }
    return nullptr;
}

void QVLookupButton::RequestFor(CView* target) {
    QVForm* form = QVForm::Of(target);
    QVLookupButton* lookup = form && !SearchWindowOpen ? ForTarget(*form, target) : nullptr;
    if (!lookup) {
        return;
    }
    if (!lookup->linked_ || !lookup->linked_->GetSearchObject()) {
        Bell::Ring();
        return;
    }
    lookup->RunRequest();
}
