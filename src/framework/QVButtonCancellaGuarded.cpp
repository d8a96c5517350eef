#include "QVButtonCancellaGuarded.h"
#include "LaunchOptions.h"

QVButtonCancellaGuarded::QVButtonCancellaGuarded(CView* parent, const CRect& rect, bool guarded)
    : QVButton(QVButtonDescription{parent, rect, "Cancella", 7019, 8019}, Command), guarded_(guarded) {}

void QVButtonCancellaGuarded::Enable() {
    if (RecordProtectionSwitch && guarded_) {
        return;
    }
    QVButton::Enable();
}
