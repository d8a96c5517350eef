#include "QVButtonCercaPlus.h"
#include "Bell.h"
#include "CWindow.h"
#include "Key.h"
#include "QVFieldSearch.h"
#include "QVForm.h"
#include "QVTextField.h"
#include "QVUserFields.h"
#include "QVWTableSearch.h"

QVButtonCercaPlus::QVButtonCercaPlus(CView* parent, const CRect& rect)
    : QVSearchButton(QVButtonDescription{parent, rect, "Cerca+", 7018, 8018}, Command) {}

void QVButtonCercaPlus::AfterPress(CView* remembered) {
    CWindow* window = GetCWindow();
    QVForm* form = QVForm::Of(this);
    QVUserFields* userFields = QVUserFields::Of(window);
    if (remembered && userFields && remembered->GetId() >= QVUserFields::FirstId && remembered->GetId() <= -4000) {
        // A user field: its owner, the customisation, searches; no search window opens.
        userFields->SearchRequest(remembered->GetId());
        return;
    }
    auto* field = dynamic_cast<QVTextField*>(remembered);
    if (!remembered || remembered->GetId() > 10000 || !field || !field->GetSearchObject() || !form) {
        Bell::Ring();
        return;
    }
    QVFieldSearch::Run(window, field, "", "", QVFieldSearch::PlusSearch, -1);
    form->SetCurrentField(field);
    window->SetFocusedView(field);
    if (SearchValueChosen) {
        window->DoKey(Key::Enter, false, false);
    } else {
        form->FocusCurrentField();
    }
}
