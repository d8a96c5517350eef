#include "QVFieldFocus.h"
#include "CWindow.h"
#include "NTextEdit.h"
#include "QVForm.h"

void QVFieldFocus::ShowHelp(CView& field, const std::string& helpText, int helpTopic) {
    if (QVForm* form = QVForm::Of(&field)) {
        if (form->StatusLineHasText() || !helpText.empty()) {
            form->ShowHelpText(helpText);
        }
        if (helpTopic > 0) {
            form->SetHelpTopic(helpTopic);
        }
    }
}

bool QVFieldFocus::TakeByClick(CView& field) {
    QVForm* form = QVForm::Of(&field);
    if (!form) {
        return true;
    }
    form->SetCurrentField(&field);
    CView* focused = field.GetCWindow()->GetFocusedView();
    if (focused && focused != &field && focused->GetId() < 10000) {
        field.GetCWindow()->DoCommand(focused->GetId(), 0);
    }
    form->FocusCurrentField();
    return form->GetCurrentField() == &field;
}

void QVFieldFocus::SelectionRange(const NTextEdit& edit, const std::string& text, int& start, int& end) {
    start = edit.GetCaret();
    end = start;
    if (!edit.HasSelection()) {
        return;
    }
    // The caret stands at one end of the selection: at its end when the text before it is the
    // selected text, else at its start.
    const std::string selected = edit.GetSelectedText();
    const int length = static_cast<int>(selected.size());
    if (start >= length && text.compare(static_cast<size_t>(start - length), selected.size(), selected) == 0) {
        start -= length;
    }
    end = start + length;
}
