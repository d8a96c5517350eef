#include "QVButtonCerca.h"
#include "QVForm.h"
#include "QVLookupButton.h"

QVButtonCerca::QVButtonCerca(CView* parent, const CRect& rect)
    : QVSearchButton(QVButtonDescription{parent, rect, "Cerca", 7001, 8001}, Command) {}

void QVButtonCerca::AfterPress(CView* remembered) {
    QVForm* form = QVForm::Of(this);
    if (!form) {
        return;
    }
    QVLookupButton::SwitchLookupMode(*form);
    if (remembered) {
        form->SetCurrentField(remembered);
        form->FocusCurrentField();
    }
}
