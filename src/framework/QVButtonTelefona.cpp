#include "QVButtonTelefona.h"
#include "LaunchOptions.h"

namespace {
QVButtonDescription TelephonyDescription(CView* parent, const CRect& rect) {
    if (SkypeSwitch) {
        return QVButtonDescription{parent, rect, "Skype", 7210, 8210};
    }
    return QVButtonDescription{parent, rect, "Telefona", 7034, 8034};
}
}  // namespace

QVButtonTelefona::QVButtonTelefona(CView* parent, const CRect& rect) : QVButton(TelephonyDescription(parent, rect), Command) {}
