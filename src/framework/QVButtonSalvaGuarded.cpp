#include "QVButtonSalvaGuarded.h"
#include "LaunchOptions.h"

QVButtonSalvaGuarded::QVButtonSalvaGuarded(CView* parent, const CRect& rect, bool guarded)
    : QVButton(QVButtonDescription{parent, rect, "Salva", 7017, 8017}, Command), guarded_(guarded) {}

void QVButtonSalvaGuarded::Enable() {
    if (RecordProtectionSwitch && guarded_) {
        return;
    }
    QVButton::Enable();
}
